// The birth-data file format: the exact lines written, round trips, and where reading stops on
// short or damaged files.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "shell/BirthDataFiles.h"

namespace ostrel {

namespace {

QByteArray Lines(const QStringList& lines, const char* end = "\r\n") {
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toLatin1() + end;
    return bytes;
}

PersonLines Native() {
    return {QStringLiteral("Ravi Kumar"),
            QStringLiteral("03-May-1985"),
            QStringLiteral("09:05:00 PM"),
            0,
            QStringLiteral("1"),
            QStringLiteral("7"),
            1,
            2,
            30};
}

PersonLines Girl() {
    return {QStringLiteral("Sita Devi"),
            QStringLiteral("21-Nov-1988"),
            QStringLiteral("06:15:00 AM"),
            1,
            QStringLiteral("2"),
            QStringLiteral("3"),
            0,
            23,
            59};
}

BirthDataFileContents Horoscope(PersonLines native = Native()) {
    BirthDataFileContents c;
    c.Persons[0] = std::move(native);
    c.AyanamsaIndex = 2;
    c.ChartingIndex = 1;
    c.LanguageIndex = 1;
    c.VarshphalFrom = QStringLiteral("2024");
    c.VarshphalYears = QStringLiteral("3");
    return c;
}

BirthDataFileContents Match() {
    BirthDataFileContents c = Horoscope();
    c.Match = true;
    c.Persons[1] = Girl();
    return c;
}

const QStringList kHoroscopeLines = {"Horo", "Ravi Kumar", "03-May-1985", "09:05:00 PM", "0",
                                     "1",    "7",          "1",           "2",           "30",
                                     "2",    "1",          "1",           "2024",        "3"};

const QStringList kGirlLines = {"Sita Devi", "21-Nov-1988", "06:15:00 AM", "1", "2",
                                "3",         "0",           "23",          "59"};

QStringList MatchLines() {
    QStringList lines = kHoroscopeLines;
    lines[0] = QStringLiteral("Match");
    for (int i = 0; i < kGirlLines.size(); ++i) lines.insert(10 + i, kGirlLines[i]);
    return lines;
}

// Lines of a file with one line replaced (1-based).
QStringList WithLine(QStringList lines, int number, const QString& text) {
    lines[number - 1] = text;
    return lines;
}

struct WriteCase {
    const char* name;
    BirthDataFileContents contents;
    QByteArray expected;  // the whole file, from the line tables of the format
    bool roundTrips;
};

std::vector<WriteCase> WriteCases() {
    BirthDataFileContents girlIgnored = Horoscope();
    girlIgnored.Persons[1] = Girl();  // a horoscope file holds one person only

    BirthDataFileContents nothingChosen;
    nothingChosen.Persons[0].SexIndex = -1;
    nothingChosen.Persons[0].WarSignIndex = -1;
    nothingChosen.Persons[0].WarHoursIndex = -1;
    nothingChosen.Persons[0].WarMinutesIndex = -1;
    nothingChosen.AyanamsaIndex = -1;
    nothingChosen.ChartingIndex = -1;
    nothingChosen.LanguageIndex = -1;

    PersonLines accented = Native();
    accented.Name = QString::fromUtf8("Zoë Müller €");
    PersonLines devanagari = Native();
    devanagari.Name = QString::fromUtf8("राम");
    PersonLines twoLines = Native();
    twoLines.Name = QStringLiteral("Ravi\r\nKumar\nJr");

    QByteArray ansi = Lines(kHoroscopeLines);
    ansi.replace("Ravi Kumar", "Zo\xEB M\xFCller \x80");
    const QByteArray utf8 = "\xEF\xBB\xBF" + Lines(kHoroscopeLines)
                                                 .replace("Ravi Kumar",
                                                          "\xE0\xA4\xB0\xE0\xA4\xBE"
                                                          "\xE0\xA4\xAE");
    QByteArray joined = Lines(kHoroscopeLines);
    joined.replace("Ravi Kumar", "Ravi Kumar Jr");

    return {
        {"horoscope: 15 lines", Horoscope(), Lines(kHoroscopeLines), true},
        {"match making: the girl after the boy, 24 lines", Match(), Lines(MatchLines()), true},
        {"horoscope leaves the girl out", girlIgnored, Lines(kHoroscopeLines), false},
        {"nothing chosen is -1, empty texts stay empty lines", nothingChosen,
         Lines({"Horo", "", "", "", "-1", "", "", "-1", "-1", "-1", "-1", "-1", "-1", "", ""}),
         true},
        {"code page 1252 when every character fits", Horoscope(accented), ansi, true},
        {"UTF-8 behind a mark when one does not", Horoscope(devanagari), utf8, true},
        {"a line break inside a value becomes a blank", Horoscope(twoLines), joined, false},
    };
}

TEST(BirthDataFileTest, WritesTheLinesInTheirOrder) {
    for (const WriteCase& c : WriteCases()) {
        SCOPED_TRACE(c.name);
        const QByteArray written = WriteBirthDataFile(c.contents);
        EXPECT_EQ(written, c.expected);
        if (!c.roundTrips) continue;
        const BirthDataFileRead read = ReadBirthDataFile(written);
        EXPECT_TRUE(read.Complete());
        EXPECT_EQ(read.Contents, c.contents);
    }
}

struct ReadCase {
    const char* name;
    QByteArray bytes;
    int goodLines;  // lines read before the first failure, counted by hand
    bool match;
    bool complete;
};

TEST(BirthDataFileTest, ReadingStopsAtTheFirstMissingOrBadLine) {
    const QStringList horo = kHoroscopeLines;
    const QStringList match = MatchLines();
    const std::vector<ReadCase> cases = {
        {"empty file", QByteArray(), 0, false, false},
        {"only the first line, unended", "Horo", 1, false, false},
        {"lower-case horo means match making", "horo\r\n", 1, true, false},
        {"any other first line means match making", Lines(WithLine(match, 1, "Anything")), 24, true,
         true},
        // Line 14, the girl's sex, holds the year "2024".
        {"horoscope lines read as match making", Lines(WithLine(horo, 1, "Match")), 13, true,
         false},
        {"horoscope whole", Lines(horo), 15, false, true},
        {"match making whole", Lines(match), 24, true, true},
        {"match file cut after the girl", Lines(match.mid(0, 19)), 19, true, false},
        {"lines ended by LF", Lines(horo, "\n"), 15, false, true},
        {"lines ended by CR", Lines(horo, "\r"), 15, false, true},
        {"last line unended", Lines(horo).chopped(2), 15, false, true},
        {"lines after the last are ignored", Lines(horo + QStringList{"extra", "x"}), 15, false,
         true},
        {"cut inside the person", Lines(horo.mid(0, 6)), 6, false, false},
        {"sex 2 is outside its list", Lines(WithLine(horo, 5, "2")), 4, false, false},
        {"sex not a number", Lines(WithLine(horo, 5, "Male")), 4, false, false},
        {"sex -2 is outside its list", Lines(WithLine(horo, 5, "-2")), 4, false, false},
        {"hours 24 is outside its list", Lines(WithLine(horo, 9, "24")), 8, false, false},
        {"minutes 60 is outside its list", Lines(WithLine(horo, 10, "60")), 9, false, false},
        {"a fraction is not a whole number", Lines(WithLine(horo, 10, "1.5")), 9, false, false},
        {"ayanamsa 3 is outside its list", Lines(WithLine(horo, 11, "3")), 10, false, false},
        {"language 2 is outside its list", Lines(WithLine(horo, 13, "2")), 12, false, false},
        {"blanks around a number are read", Lines(WithLine(horo, 10, " 30 ")), 15, false, true},
        {"an empty index line is no number", Lines(WithLine(horo, 8, "")), 7, false, false},
        {"zone and place ids are texts", Lines(WithLine(WithLine(horo, 6, "x"), 7, "")), 15, false,
         true},
        {"girl's hours 24 in a match file", Lines(WithLine(match, 18, "24")), 17, true, false},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BirthDataFileRead read = ReadBirthDataFile(c.bytes);
        EXPECT_EQ(read.GoodLines, c.goodLines);
        EXPECT_EQ(read.Contents.Match, c.match);
        EXPECT_EQ(read.Complete(), c.complete);
    }
}

TEST(BirthDataFileTest, AShortFileGivesTheValuesBeforeTheCutAndDefaultsAfter) {
    const BirthDataFileRead read = ReadBirthDataFile(Lines(kHoroscopeLines.mid(0, 6)));
    const PersonLines& p = read.Contents.Persons[0];
    EXPECT_EQ(p.Name, QStringLiteral("Ravi Kumar"));
    EXPECT_EQ(p.BirthTime, QStringLiteral("09:05:00 PM"));
    EXPECT_EQ(p.ZoneId, QStringLiteral("1"));
    EXPECT_EQ(p.PlaceId, QString());
    EXPECT_EQ(p.WarMinutesIndex, 0);
}

TEST(BirthDataFileTest, ReadsCodePage1252AndMarkedUtf8) {
    struct Case {
        const char* name;
        QByteArray nameLine;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"Latin-1 letters", "Zo\xEB M\xFCller", QString::fromUtf8("Zoë Müller")},
        {"the 1252 block 0x80..0x9F", "\x80\x8A\x99\x9F", QString::fromUtf8("€Š™Ÿ")},
        {"a byte 1252 leaves undefined", "\x81", QString(QChar(0x81))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = Lines(kHoroscopeLines);
        bytes.replace("Ravi Kumar", c.nameLine);
        const BirthDataFileRead read = ReadBirthDataFile(bytes);
        EXPECT_TRUE(read.Complete());
        EXPECT_EQ(read.Contents.Persons[0].Name, c.expected);
    }
    // The mark is no part of the first line: the file is still a horoscope.
    QByteArray marked = "\xEF\xBB\xBF" + Lines(kHoroscopeLines);
    marked.replace("Ravi Kumar", "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE");
    const BirthDataFileRead read = ReadBirthDataFile(marked);
    EXPECT_FALSE(read.Contents.Match);
    EXPECT_EQ(read.Contents.Persons[0].Name, QString::fromUtf8("राम"));
}

TEST(BirthDataFileTest, EveryControlCharacterThat1252LeavesUndefinedRoundTrips) {
    // 0x81, 0x8D, 0x8F, 0x90, 0x9D: written back as the byte they were read from.
    const QByteArray odd = "\x81\x8D\x8F\x90\x9D";
    QByteArray bytes = Lines(kHoroscopeLines);
    bytes.replace("Ravi Kumar", odd);
    EXPECT_EQ(WriteBirthDataFile(ReadBirthDataFile(bytes).Contents), bytes);
}

}  // namespace
}  // namespace ostrel
