#include "shell/BirthDataFiles.h"

#include <QStringList>

#include "report/TextEncoding.h"
#include "report/TextLinesFile.h"

namespace ostrel {

namespace {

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
    return EncodeText(text, TextEncoding::Ansi);
}

BirthDataFileRead ReadBirthDataFile(const QByteArray& bytes) {
    const QStringList lines = SplitLines(DecodeText(bytes).Text);
    BirthDataFileRead read;
    LineReader in(lines);
    ReadContents(in, read.Contents);
    read.GoodLines = in.Taken();
    return read;
}

}  // namespace ostrel
