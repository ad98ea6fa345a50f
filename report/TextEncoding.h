// The 8-bit text of the program's own files (birth data, page modules, border list): Windows
// ANSI (code page 1252) as older files were written, UTF-8 where a text does not fit it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace ostrel {

enum class TextEncoding {
    // Code page 1252 while the text fits it, else UTF-8 behind a byte-order mark. Also what a
    // new file and a plain ASCII one get.
    Ansi,
    Utf8,          // no byte-order mark
    Utf8WithMark,  // behind a byte-order mark
};

struct DecodedText {
    QString Text;
    TextEncoding Encoding = TextEncoding::Ansi;  // what writing the file back should use
};

// A byte-order mark means UTF-8; so do bytes that are valid UTF-8; anything else is code page
// 1252. Its five unassigned bytes stand for the control characters of the same number, so that
// they come back unchanged.
DecodedText DecodeText(QByteArrayView bytes);

// The text in the encoding. Ansi falls back to UTF-8 with a mark for a character outside code
// page 1252, and for a text whose 1252 bytes would read back as UTF-8 ("Ã©"), so that what is
// written always decodes to the same text.
QByteArray EncodeText(const QString& text, TextEncoding encoding);

}  // namespace ostrel
