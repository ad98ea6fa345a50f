// Small line-based text files of the program folder (page modules, border list): read whole,
// written whole with CR LF line ends.
#pragma once

#include <QString>
#include <QStringList>

#include "report/TextEncoding.h"

namespace ostrel {

// More than this is refused rather than read: such a file is not one the program wrote, and
// writing back the part that was read would lose the rest.
inline constexpr qint64 kMostTextLinesFileBytes = 1 << 20;

struct TextLines {
    QStringList Lines;
    QString Error;  // why the file could not be read; empty when read or missing
    TextEncoding Encoding = TextEncoding::Ansi;
};

// A missing file reads as no lines. CR LF, LF and CR all end a line; a last line without an
// end counts. The bytes are UTF-8 when they are valid UTF-8, else code page 1252 (a file written
// by a Windows program). Only a regular file is read.
TextLines ReadTextLines(const QString& path);

// Replaces the file with the lines, each ended by CR LF, in the encoding (the one ReadTextLines
// found, Ansi for a new file; see EncodeText). The old file stays as it was when the write
// fails. Returns why it failed; empty on success.
QString WriteTextLines(const QString& path, const QStringList& lines, TextEncoding encoding);

// The same in the encoding the file has now (see DecodeText), for a caller that has not just
// read it.
QString WriteTextLines(const QString& path, const QStringList& lines);

// CR LF, LF and CR end a line; text after the last line end is a line when it is not empty.
QStringList SplitLines(const QString& text);

// The text with its line breaks turned into spaces, so that it stays one line of a file.
QString OneLine(QString text);

}  // namespace ostrel
