// The 8-bit text of the program's files: UTF-8 when the bytes are valid UTF-8, else Windows
// code page 1252, and every file written back in the encoding it was read in.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "report/TextEncoding.h"
#include "report/TextLinesFile.h"

namespace ostrel {
namespace {

TEST(TextEncoding, DecodingTakesValidUtf8AsUtf8AndTheRestAs1252) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"plain ASCII", "a1b0", "a1b0", TextEncoding::Ansi},
        {"an en dash and e acute in 1252", "Caf\xE9 \x96 x", QString::fromUtf8("Café – x"),
         TextEncoding::Ansi},
        {"the 1252 block", "\x80\x8A\x99\x9F", QString::fromUtf8("€Š™Ÿ"), TextEncoding::Ansi},
        {"a byte 1252 leaves undefined", "\x81", QString(QChar(0x81)), TextEncoding::Ansi},
        {"UTF-8", "Caf\xC3\xA9 \xE2\x80\x93 x", QString::fromUtf8("Café – x"), TextEncoding::Utf8},
        {"UTF-8 behind a mark", "\xEF\xBB\xBF\xE0\xA4\xB0", QString::fromUtf8("र"),
         TextEncoding::Utf8WithMark},
        {"a mark alone", "\xEF\xBB\xBF", "", TextEncoding::Utf8WithMark},
        {"UTF-8 cut in the middle of a letter", "Caf\xC3", QString::fromUtf8("CafÃ"),
         TextEncoding::Ansi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText decoded = DecodeText(c.bytes);
        EXPECT_EQ(decoded.Text, c.text);
        EXPECT_EQ(decoded.Encoding, c.encoding);
    }
}

TEST(TextEncoding, EncodingKeepsTheEncodingAndFallsBackToMarkedUtf8) {
    struct Case {
        const char* name;
        QString text;
        TextEncoding encoding;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"1252 text in 1252", QString::fromUtf8("Café – x"), TextEncoding::Ansi, "Caf\xE9 \x96 x"},
        {"Devanagari in an ANSI file", QString::fromUtf8("र"), TextEncoding::Ansi,
         "\xEF\xBB\xBF\xE0\xA4\xB0"},
        // Its 1252 bytes C3 A9 would read back as UTF-8 "é".
        {"1252 text that reads as UTF-8", QString::fromUtf8("Ã©"), TextEncoding::Ansi,
         "\xEF\xBB\xBF\xC3\x83\xC2\xA9"},
        {"UTF-8 stays without a mark", QString::fromUtf8("Café"), TextEncoding::Utf8,
         "Caf\xC3\xA9"},
        {"marked UTF-8 keeps its mark", "a1", TextEncoding::Utf8WithMark,
         "\xEF\xBB\xBF"
         "a1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = EncodeText(c.text, c.encoding);
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(DecodeText(bytes).Text, c.text);
    }
}

TEST(TextLinesFile, ARewriteKeepsTheEncodingTheFileHad) {
    struct Case {
        const char* name;
        QByteArray before;  // absent when empty
        QStringList lines;
        QByteArray after;
    };
    const Case cases[] = {
        {"a new file of 1252 text", "", {QString::fromUtf8("Café – x")}, "Caf\xE9 \x96 x\r\n"},
        {"an ANSI file", "Caf\xE9\r\n", {QString::fromUtf8("Café"), "b"}, "Caf\xE9\r\nb\r\n"},
        {"a UTF-8 file",
         "Caf\xC3\xA9\r\n",
         {QString::fromUtf8("Café"), QString::fromUtf8("é")},
         "Caf\xC3\xA9\r\n\xC3\xA9\r\n"},
        {"a marked file",
         "\xEF\xBB\xBF"
         "a\r\n",
         {"a", "b"},
         "\xEF\xBB\xBF"
         "a\r\nb\r\n"},
        {"an ANSI file given Devanagari",
         "Caf\xE9\r\n",
         {QString::fromUtf8("र")},
         "\xEF\xBB\xBF\xE0\xA4\xB0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("HOROMOD.DAT"));
        if (!c.before.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.before);
        }
        EXPECT_EQ(ReadTextLines(path).Error, "");
        ASSERT_EQ(WriteTextLines(path, c.lines), "");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.after);
        EXPECT_EQ(ReadTextLines(path).Lines, c.lines);
    }
}

}  // namespace
}  // namespace ostrel
