#include "report/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ostrel {

namespace {
QString Reason(const QFileDevice& file) {
    const QString error = file.errorString();
    return error.isEmpty() ? QStringLiteral("unknown error") : error;
}
}  // namespace

FileBytes ReadWholeFile(const QString& path, qint64 mostBytes) {
    FileBytes read;
    const QFileInfo info(path);
    if (!info.exists()) {
        read.Missing = true;
        return read;
    }
    // Opening a pipe waits for a writer; reading a device may never end.
    if (!info.isFile()) {
        read.Error = QStringLiteral("not a regular file");
        return read;
    }
    if (info.size() > mostBytes) {
        read.Error = QStringLiteral("larger than %1 bytes").arg(mostBytes);
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.Error = Reason(file);
        return read;
    }
    // The file may have grown since it was measured.
    read.Bytes = file.read(mostBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        read.Error = Reason(file);
        read.Bytes.clear();
    } else if (read.Bytes.size() > mostBytes) {
        read.Error = QStringLiteral("larger than %1 bytes").arg(mostBytes);
        read.Bytes.clear();
    }
    return read;
}

QString WriteAndFlush(QFileDevice& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError)
        return Reason(file);
    if (!file.flush() || file.error() != QFileDevice::NoError) return Reason(file);
    return QString();
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    // The rename would replace a file the user has made read-only.
    if (info.exists() && info.isFile() && !info.isWritable())
        return QStringLiteral("The file is read-only.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Reason(file);
    // QSaveFile::commit() of Qt 6.4 renames the temporary file even when its last buffered
    // bytes could not be written, so the flush is checked here.
    if (const QString error = WriteAndFlush(file, bytes); !error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return Reason(file);
    return QString();
}

}  // namespace ostrel
