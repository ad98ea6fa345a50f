// Small line-based text files of the program folder (page modules, border list): read whole,
// written whole with CR LF line ends.
#pragma once

#include <QString>
#include <QStringList>

namespace ostrel {

struct TextLines {
    QStringList Lines;
    QString Error;  // why the file could not be read; empty when read or missing
};

// A missing file reads as no lines. CR LF, LF and CR all end a line; a last line without an
// end counts. The bytes are taken as UTF-8, or as Latin-1 when they are not valid UTF-8 (a file
// written by a Windows program in its 8-bit code page).
TextLines ReadTextLines(const QString& path);

// Replaces the file with the lines, each ended by CR LF, as UTF-8 (plain ASCII stays byte for
// byte what an 8-bit writer gives). The text goes to a temporary file in the same folder that
// is renamed over the old one, so a failed write leaves the old file as it was. Returns why it
// failed; empty on success.
QString WriteTextLines(const QString& path, const QStringList& lines);

// The text with its line breaks turned into spaces, so that it stays one line of a file.
QString OneLine(QString text);

}  // namespace ostrel
