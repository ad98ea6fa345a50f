#include "TextLinesFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace ostrel {

namespace {
QString Reason(const QString& error) {
    return error.isEmpty() ? QStringLiteral("unknown error") : error;
}
}  // namespace

TextLines ReadTextLines(const QString& path) {
    TextLines read;
    QFile file(path);
    if (!file.exists()) return read;
    if (!file.open(QIODevice::ReadOnly)) {
        read.Error = Reason(file.errorString());
        return read;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        read.Error = Reason(file.errorString());
        return read;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    read.Lines = text.split(QLatin1Char('\n'));
    // The line end of the last line opens no further line.
    if (read.Lines.last().isEmpty()) read.Lines.removeLast();
    return read;
}

QString WriteTextLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Reason(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString error = Reason(file.errorString());
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return Reason(file.errorString());
    return QString();
}

QString OneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace ostrel
