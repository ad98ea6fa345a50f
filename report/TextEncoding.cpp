#include "report/TextEncoding.h"

#include <QStringDecoder>
#include <optional>

namespace ostrel {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// Code page 1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> Cp1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == c) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

std::optional<QByteArray> EncodeCp1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const std::optional<char> byte = Cp1252Byte(c.unicode());
        if (!byte) return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

QString DecodeCp1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        text.append(QChar(u >= 0x80 && u < 0xA0 ? kCp1252High[u - 0x80] : char16_t(u)));
    }
    return text;
}

bool IsAscii(QByteArrayView bytes) {
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) return false;
    }
    return true;
}

std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return text;
}

}  // namespace

DecodedText DecodeText(QByteArrayView bytes) {
    if (bytes.startsWith(kUtf8Mark)) {
        return {QString::fromUtf8(bytes.sliced(3)), TextEncoding::Utf8WithMark};
    }
    if (IsAscii(bytes)) return {QString::fromLatin1(bytes), TextEncoding::Ansi};
    if (std::optional<QString> text = DecodeUtf8(bytes)) return {*text, TextEncoding::Utf8};
    return {DecodeCp1252(bytes), TextEncoding::Ansi};
}

QByteArray EncodeText(const QString& text, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return text.toUtf8();
        case TextEncoding::Utf8WithMark:
            break;
        case TextEncoding::Ansi:
            if (std::optional<QByteArray> ansi = EncodeCp1252(text)) {
                if (IsAscii(*ansi) || !DecodeUtf8(*ansi)) return *ansi;
            }
            break;
    }
    return QByteArray(kUtf8Mark) + text.toUtf8();
}

}  // namespace ostrel
