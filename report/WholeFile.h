// Reading and replacing a whole file of the program's own (birth data, page modules, border list,
// border pictures).
#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace ostrel {

struct FileBytes {
    QByteArray Bytes;
    bool Missing = false;  // nothing of that name
    QString Error;         // why the file could not be read; empty when read or missing
};

// The bytes of a regular file of at most mostBytes. Anything else (a folder, a pipe, a device,
// which might never end or never answer) and a larger file are refused without being read.
FileBytes ReadWholeFile(const QString& path, qint64 mostBytes);

// Writes the bytes to the open file and flushes them to it; why that failed, empty when it did not.
// Every step is checked: a buffered write that fails only at the flush reports success otherwise.
QString WriteAndFlush(QFileDevice& file, const QByteArray& bytes);

// Replaces the file with the bytes: they go to a temporary file beside it that is renamed over it
// only once they are all written, so a failure (a full disk, say) leaves the old file as it was
// and no temporary file behind. Why it failed, empty on success.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace ostrel
