#include "shell/BirthDataFiles.h"

#include <QStringList>
#include <optional>

#include "report/TextLinesFile.h"

namespace ostrel {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// Code page 1252 differs from Latin-1 only in 0x80..0x9F. The five bytes it leaves undefined
// stand for the control characters of the same number, as Windows reads them, so that they
// survive a round trip.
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

// The text in code page 1252, or nothing when a character does not fit it.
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

QString Decode(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Mark)) return QString::fromUtf8(bytes.mid(3));
    return DecodeCp1252(bytes);
}

// Lines ended by CR LF, LF or CR; text after the last break is a line when it is not empty.
QStringList SplitLines(const QString& text) {
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty()) lines.append(current);
    return lines;
}


// Takes the lines in order and counts those taken.
class LineReader {
  public:
    explicit LineReader(const QStringList& lines) : lines_(lines) {}

    bool Text(QString& value) {
        if (next_ >= lines_.size()) return false;
        value = lines_[next_++];
        return true;
    }

    // A whole number from -1 (nothing chosen) to items - 1.
    bool Index(int& value, int items) {
        if (next_ >= lines_.size()) return false;
        bool ok = false;
        const int number = lines_[next_].trimmed().toInt(&ok);
        if (!ok || number < -1 || number >= items) return false;
        value = number;
        ++next_;
        return true;
    }

    int Taken() const { return static_cast<int>(next_); }

  private:
    const QStringList& lines_;
    qsizetype next_ = 0;
};

bool ReadPerson(LineReader& in, PersonLines& p) {
    return in.Text(p.Name) && in.Text(p.BirthDate) && in.Text(p.BirthTime) &&
           in.Index(p.SexIndex, kSexItems) && in.Text(p.ZoneId) && in.Text(p.PlaceId) &&
           in.Index(p.WarSignIndex, kWarSignItems) && in.Index(p.WarHoursIndex, kWarHoursItems) &&
           in.Index(p.WarMinutesIndex, kWarMinutesItems);
}

bool ReadContents(LineReader& in, BirthDataFileContents& c) {
    QString tag;
    if (!in.Text(tag)) return false;
    c.Match = tag != QLatin1String(kHoroscopeFileTag);
    for (int p = 0; p < (c.Match ? 2 : 1); ++p) {
        if (!ReadPerson(in, c.Persons[p])) return false;
    }
    return in.Index(c.AyanamsaIndex, kAyanamsaItems) && in.Index(c.ChartingIndex, kChartingItems) &&
           in.Index(c.LanguageIndex, kLanguageItems) && in.Text(c.VarshphalFrom) &&
           in.Text(c.VarshphalYears);
}

}  // namespace

QByteArray WriteBirthDataFile(const BirthDataFileContents& c) {
    QStringList lines;
    lines << QLatin1String(c.Match ? kMatchFileTag : kHoroscopeFileTag);
    for (int i = 0; i < (c.Match ? 2 : 1); ++i) {
        const PersonLines& p = c.Persons[i];
        lines << OneLine(p.Name) << OneLine(p.BirthDate) << OneLine(p.BirthTime)
              << QString::number(p.SexIndex) << OneLine(p.ZoneId) << OneLine(p.PlaceId)
              << QString::number(p.WarSignIndex) << QString::number(p.WarHoursIndex)
              << QString::number(p.WarMinutesIndex);
    }
    lines << QString::number(c.AyanamsaIndex) << QString::number(c.ChartingIndex)
          << QString::number(c.LanguageIndex) << OneLine(c.VarshphalFrom)
          << OneLine(c.VarshphalYears);

    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (std::optional<QByteArray> ansi = EncodeCp1252(text)) return *ansi;
    return QByteArray(kUtf8Mark) + text.toUtf8();
}

BirthDataFileRead ReadBirthDataFile(const QByteArray& bytes) {
    const QStringList lines = SplitLines(Decode(bytes));
    BirthDataFileRead read;
    LineReader in(lines);
    ReadContents(in, read.Contents);
    read.GoodLines = in.Taken();
    return read;
}

}  // namespace ostrel
