// The Saturn ingress table, the sade sati periods found in it and the page on the recording
// surface.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "KeyNamedTexts.h"
#include "pages/SadeSatiPage.h"
#include "pages/SaturnIngressFile.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"
#include "db/TextKeys.h"

namespace ostrel {

void PrintTo(const CivilDate& d, std::ostream* os) {
    *os << d.Day << "-" << d.Month << "-" << d.Year;
}

namespace {

CivilDate D(int day, int month, int year) {
    return {year, static_cast<int16_t>(month), static_cast<int16_t>(day)};
}

struct Period {
    CivilDate start, end;
    bool operator==(const Period&) const = default;
};

void PrintTo(const Period& p, std::ostream* os) {
    PrintTo(p.start, os);
    *os << " to ";
    PrintTo(p.end, os);
}

std::vector<Period> Periods(const std::vector<SaturnIngress>& table, CivilDate birth, int moon) {
    std::vector<Period> out;
    for (const SadeSatiPeriod& p : FindSadeSatiPeriods(table, birth, moon)) {
        out.push_back({p.Start, p.End});
    }
    return out;
}

const SaturnIngressTable& CommittedTable() {
    static const SaturnIngressTable table = [] {
        QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/data/shani.dat"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return ParseSaturnIngresses(file.readAll());
    }();
    return table;
}

TEST(SaturnIngressFile, ReadsTheDateAndSignColumnsOnly) {
    const QByteArray text =
        "29-04-2022 07:54    11\r\n"
        "\r\n"
        "12-07-2022 anything  10\n"
        "17/01/2023 xxxxxxxxx 11  \n";
    const SaturnIngressTable t = ParseSaturnIngresses(text);
    EXPECT_EQ(t.State, IngressFileState::Short);  // ends long before 2150
    ASSERT_EQ(t.Ingresses.size(), 3u);
    EXPECT_EQ(t.Ingresses[0].Date, D(29, 4, 2022));
    EXPECT_EQ(t.Ingresses[0].Sign, 11);
    EXPECT_EQ(t.Ingresses[1].Date, D(12, 7, 2022));
    EXPECT_EQ(t.Ingresses[1].Sign, 10);
    EXPECT_EQ(t.Ingresses[2].Date, D(17, 1, 2023));
    EXPECT_EQ(t.Ingresses[2].Sign, 11);
}

struct DamageCase {
    const char* name;
    QByteArray text;
    int line;     // the first line not understood
    size_t kept;  // ingresses read before it
};

TEST(SaturnIngressFile, DamagedLineEndsTheTableThere) {
    const QByteArray good = "29-04-2022 07:54    11\n";
    const DamageCase cases[] = {
        {"line ends before the sign", good + "12-07-2022 14:49\n", 2, 1},
        {"impossible date", good + "31-02-2023 00:00    11\n", 2, 1},
        {"date not digits", "2022-04-29 07:54    11\n", 1, 0},
        {"sign 0", good + "12-07-2022 14:49    0\n", 2, 1},
        {"sign 13", good + "12-07-2022 14:49    13\n", 2, 1},
        {"sign not a number", good + "12-07-2022 14:49    1x\n", 2, 1},
        {"date before the line above", good + "\n12-07-2021 14:49    10\n", 3, 1},
        {"empty file", "", 1, 0},
        {"blank lines only", "\r\n  \n", 1, 0},
        {"cut off inside a line", good + "12-07-20", 2, 1},
    };
    for (const DamageCase& c : cases) {
        const SaturnIngressTable t = ParseSaturnIngresses(c.text);
        EXPECT_EQ(t.State, IngressFileState::Damaged) << c.name;
        EXPECT_EQ(t.DamagedLine, c.line) << c.name;
        EXPECT_EQ(t.Ingresses.size(), c.kept) << c.name;
    }
}

TEST(SaturnIngressFile, ReadingStopsAfterTheFirstLineAfter2150) {
    const SaturnIngressTable t = ParseSaturnIngresses(
        "31-12-2150 00:00    3\n"
        "01-01-2151 00:00    4\n"
        "not read at all\n");
    EXPECT_EQ(t.State, IngressFileState::Read);
    ASSERT_EQ(t.Ingresses.size(), 2u);
    EXPECT_EQ(t.Ingresses[1].Date, D(1, 1, 2151));
}

TEST(SaturnIngressFile, MissingFileIsToldApart) {
    QTemporaryDir dir;
    const SaturnIngressTable t = ReadSaturnIngressFile(dir.filePath("shani.dat"));
    EXPECT_EQ(t.State, IngressFileState::Missing);
    EXPECT_TRUE(t.Ingresses.empty());
}

TEST(SaturnIngressFile, CommittedTableIsWholeAndMovesOneSignAtATime) {
    const SaturnIngressTable& t = CommittedTable();
    ASSERT_EQ(t.State, IngressFileState::Read);
    ASSERT_GT(t.Ingresses.size(), 100u);
    EXPECT_LE(t.Ingresses.front().Date.Year, 1801);
    EXPECT_EQ(t.Ingresses.back().Date.Year, 2151);  // the first line after 2150 ends the reading
    for (size_t i = 1; i < t.Ingresses.size(); ++i) {
        const int from = t.Ingresses[i - 1].Sign;
        const int to = t.Ingresses[i].Sign;
        EXPECT_TRUE(to == from % 12 + 1 || from == to % 12 + 1)
            << "line " << i + 1 << ": sign " << from << " to " << to;
    }
}

struct TableCase {
    const char* name;
    int moon;
    CivilDate birth;
    std::vector<Period> first;  // the first periods listed, read off data/shani.dat by hand
};

// Against the committed table. Where Saturn returns into the twelfth sign from the Moon sign the
// period keeps the start it had (Scorpio 1985, Aries 2027); a return after leaving for the
// eleventh sign starts anew (Scorpio 2012, Pisces 1993 and 2023).
TEST(SadeSatiPeriods, HandCheckedMoonSignsAgainstTheCommittedTable) {
    const TableCase cases[] = {
        {"Moon in Aries: Pisces ingress to the one after Taurus",
         1,
         D(1, 1, 2000),
         {{D(16, 2, 1996), D(23, 7, 2002)},
          {D(16, 2, 1996), D(7, 4, 2003)},  // back into Taurus, retrograde
          {D(29, 3, 2025), D(5, 10, 2029)},
          {D(29, 3, 2025), D(31, 5, 2032)}}},
        {"Moon in Pisces: Aquarius ingress to the one after Aries",
         12,
         D(1, 1, 2000),
         {{D(10, 11, 1993), D(7, 6, 2000)},
          {D(17, 1, 2023), D(20, 10, 2027)},
          {D(17, 1, 2023), D(8, 8, 2029)},
          {D(17, 1, 2023), D(17, 4, 2030)}}},
        {"Moon in Scorpio",
         8,
         D(15, 8, 1975),
         {{D(6, 10, 1982), D(21, 3, 1990)},
          {D(6, 10, 1982), D(15, 12, 1990)},
          {D(4, 8, 2012), D(21, 6, 2017)},
          {D(4, 8, 2012), D(24, 1, 2020)}}},
        {"a period ending on the birth day is listed",
         1,
         D(23, 7, 2002),
         {{D(16, 2, 1996), D(23, 7, 2002)}, {D(16, 2, 1996), D(7, 4, 2003)}}},
        {"one ending the day before is not; one holding the birth day is",
         1,
         D(24, 7, 2002),
         {{D(16, 2, 1996), D(7, 4, 2003)}, {D(29, 3, 2025), D(5, 10, 2029)}}},
    };
    for (const TableCase& c : cases) {
        std::vector<Period> found = Periods(CommittedTable().Ingresses, c.birth, c.moon);
        if (found.size() > c.first.size()) found.resize(c.first.size());
        EXPECT_EQ(found, c.first) << c.name;
    }
}

TEST(SadeSatiPeriods, NoPeriodEndsAfterTheTableIsLeft) {
    for (int moon = 1; moon <= 12; ++moon) {
        const std::vector<Period> found = Periods(CommittedTable().Ingresses, D(1, 1, 1810), moon);
        ASSERT_FALSE(found.empty()) << moon;
        for (const Period& p : found) EXPECT_LE(p.start.Year, 2150) << moon;
        for (size_t i = 1; i < found.size(); ++i) {
            EXPECT_FALSE(found[i].end.Year * 10000 + found[i].end.Month * 100 + found[i].end.Day <
                         found[i - 1].end.Year * 10000 + found[i - 1].end.Month * 100 +
                             found[i - 1].end.Day)
                << moon;
        }
    }
}

std::vector<SaturnIngress> Table(std::initializer_list<std::pair<int, int>> yearSigns) {
    std::vector<SaturnIngress> t;
    for (const auto& [year, sign] : yearSigns)
        t.push_back({D(1, 6, year), static_cast<int16_t>(sign)});
    return t;
}

TEST(SadeSatiPeriods, EdgesOfTheTable) {
    // Moon in Gemini (3): twelfth Taurus (2), second Cancer (4).
    const CivilDate birth = D(1, 1, 1900);
    EXPECT_EQ(Periods(Table({{2000, 2}, {2002, 3}, {2005, 4}}), birth, 3), std::vector<Period>())
        << "a second-sign ingress on the last line has no end";
    EXPECT_EQ(Periods(Table({{2000, 4}, {2002, 5}, {2020, 2}}), birth, 3), std::vector<Period>())
        << "a second-sign ingress before any start";
    EXPECT_EQ(Periods(Table({{2000, 2}, {2002, 3}, {2005, 4}, {2007, 5}, {2008, 4}, {2009, 5}}),
                      birth, 3),
              (std::vector<Period>{{D(1, 6, 2000), D(1, 6, 2007)}, {D(1, 6, 2000), D(1, 6, 2009)}}))
        << "a retrograde return into the second sign gives a further line, same start";
    EXPECT_EQ(Periods(Table({{2000, 2}, {2002, 3}, {2003, 2}, {2004, 3}, {2005, 4}, {2007, 5}}),
                      birth, 3),
              (std::vector<Period>{{D(1, 6, 2000), D(1, 6, 2007)}}))
        << "back into the twelfth sign from the Moon sign keeps the start";
    EXPECT_EQ(Periods(Table({{2000, 2}, {2001, 1}, {2002, 2}, {2003, 3}, {2005, 4}, {2007, 5}}),
                      birth, 3),
              (std::vector<Period>{{D(1, 6, 2002), D(1, 6, 2007)}}))
        << "back from the eleventh sign starts anew";
    EXPECT_EQ(Periods(Table({{2148, 2}, {2150, 3}, {2151, 4}, {2153, 5}}), birth, 3),
              std::vector<Period>())
        << "an ingress after 2150 is not read";
    EXPECT_EQ(Periods(Table({{2146, 2}, {2148, 3}, {2150, 4}, {2152, 5}}), birth, 3),
              (std::vector<Period>{{D(1, 6, 2146), D(1, 6, 2152)}}))
        << "but it ends the period of the ingress before it";
    EXPECT_EQ(Periods(Table({{2000, 3}, {2001, 2}, {2002, 3}, {2005, 4}, {2007, 5}}), birth, 3),
              (std::vector<Period>{{D(1, 6, 2001), D(1, 6, 2007)}}))
        << "a table opening in the Moon sign starts at its first twelfth-sign ingress";
}

void AddPrediction(Database& db, const QString& code, const QString& hindi,
                   const QString& english) {
    TableRecordset rs = db.OpenRecordset(QStringLiteral("Predictions"));
    rs.AddNew();
    rs.SetValue("CODE", PredictionCode(code));
    rs.SetValue("Hindi", hindi);
    rs.SetValue("English", english);
    rs.Update();
}

const char* const kCodes[] = {"SADESATI0", "SADESATI1", "SADESATI2", "SADESATI3",
                              "SADESATI4", "SADESATI5", "SADESATI6"};

// Moon in Gemini: two periods, 2000-2007 and 2000-2009, with a third line ended in 1990.
const QByteArray kSmallTable =
    "01-06-1985 00:00    2\n"
    "01-06-1988 00:00    4\n"
    "01-06-1990 00:00    5\n"
    "01-06-2000 00:00    2\n"
    "01-06-2002 00:00    3\n"
    "01-06-2005 00:00    4\n"
    "01-06-2007 00:00    5\n"
    "15-08-2008 00:00    4\n"
    "20-09-2009 00:00    5\n"
    "01-06-2151 00:00    6\n";

struct Page {
    ReportFixture f;
    TextsFixture texts;
    QTemporaryDir folder;
    RecordingSurface surface;

    Page(double scale, bool hindi, const char* skippedCode = nullptr)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        AddKeyNamedTexts(texts, {"From", "SHANIDAT MISSING", "SHANIDAT DAMAGED", "SHANIDAT SHORT"});
        for (const char* code : kCodes) {
            if (skippedCode && QLatin1String(code) == QLatin1String(skippedCode)) continue;
            AddPrediction(texts.Db(), code, kKeyNamedHindiMark + code, code);
        }
        f.geometry.LeftMarginTw = 1080;
        f.geometry.TopMarginTw = 1152;
        f.context.Lookup = &texts.Lookup();
        f.context.Texts = &texts.Db();
        f.context.ProgramDir = folder.path();
    }

    void WriteTable(const QByteArray& text) {
        QFile file(QDir(folder.path()).filePath("shani.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The texts printed, without the empty lines.
    std::vector<RecordedText> Draw(int day, int month, int year, int moon) {
        PrintSadeSatiPage(day, month, year, moon, surface, f.context);
        std::vector<RecordedText> printed;
        for (const RecordedText& t : surface.Texts()) {
            if (!t.Text.isEmpty()) printed.push_back(t);
        }
        return printed;
    }
};

class SadeSatiLayout : public ::testing::TestWithParam<double> {};

TEST_P(SadeSatiLayout, TitlePeriodsAndTextsSitWhereTheScaleSays) {
    const double scale = GetParam();
    Page page(scale, false);
    page.WriteTable(kSmallTable);
    const std::vector<RecordedText> t = page.Draw(1, 1, 1995, 3);
    EXPECT_TRUE(page.texts.Dialogs().shown.empty());
    ASSERT_EQ(t.size(), 1u + 2 + 6);

    const double size = 9 * scale;
    const double bold = LineSpacingOf("Ostrel English", size, true);
    const double plain = LineSpacingOf("Ostrel English", size, false);
    EXPECT_EQ(t[0].Text, "SADESATI0");
    EXPECT_TRUE(t[0].Bold);
    EXPECT_DOUBLE_EQ(t[0].FontSize, size);
    EXPECT_DOUBLE_EQ(t[0].X, 1080 * scale);
    EXPECT_DOUBLE_EQ(t[0].Y, 1152 * scale);

    // The 1985-1990 period ended before the birth; the other two are listed, one a line.
    const char* const periods[] = {"From 01-06-2000 - 01-06-2007", "From 01-06-2000 - 20-09-2009"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(t[1 + i].Text, periods[i]);
        EXPECT_FALSE(t[1 + i].Bold);
        EXPECT_DOUBLE_EQ(t[1 + i].X, (1080 + 500) * scale);
        EXPECT_NEAR(t[1 + i].Y, 1152 * scale + bold + (1 + i) * plain, 1e-6);
    }

    // Two empty lines, then the paragraphs at the margin itself, SADESATI1 bold.
    double y = RoundHalfEven(1152 * scale + bold + 5 * plain);
    for (int k = 1; k <= 6; ++k) {
        const RecordedText& p = t[2 + k];
        EXPECT_EQ(p.Text, kCodes[k]);
        EXPECT_EQ(p.Bold, k == 1) << k;
        EXPECT_DOUBLE_EQ(p.X, 1080) << k;
        EXPECT_DOUBLE_EQ(p.Y, y) << k;
        y += page.f.style.LineHeight;
    }
}

INSTANTIATE_TEST_SUITE_P(PreviewAndPrinter, SadeSatiLayout, ::testing::Values(1.0, 0.97));

TEST(SadeSatiPage, HindiLinesHaveNoFromAndUseTheDashGlyph) {
    Page page(1.0, true);
    page.f.style.GlyphDash = "~";
    page.WriteTable(kSmallTable);
    const std::vector<RecordedText> t = page.Draw(1, 1, 1995, 3);
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0].Text, kKeyNamedHindiMark + "SADESATI0");
    EXPECT_EQ(t[1].Text, "01~06~2000 ~ 01~06~2007");
    EXPECT_EQ(t[2].Text, "01~06~2000 ~ 20~09~2009");
    EXPECT_EQ(t[1].FontName, "Ostrel");
}

TEST(SadeSatiPage, MissingTableIsToldWhereThePeriodsGoAndTheTextsFollow) {
    Page page(1.0, false);
    const std::vector<RecordedText> t = page.Draw(1, 1, 1995, 3);
    ASSERT_EQ(t.size(), 1u + 1 + 6);
    EXPECT_EQ(t[1].Text, "SHANIDAT MISSING");
    EXPECT_DOUBLE_EQ(t[1].X, 1080 + 500);
    EXPECT_EQ(t[2].Text, "SADESATI1");
    EXPECT_EQ(t[7].Text, "SADESATI6");
}

TEST(SadeSatiPage, DamagedTableKeepsThePeriodsBeforeTheDamageAndNamesTheLine) {
    Page page(1.0, false);
    page.WriteTable(kSmallTable.left(kSmallTable.indexOf("15-08-2008")) +
                    "15-08-2008 00:00    Cancer\n20-09-2009 00:00    5\n");
    const std::vector<RecordedText> t = page.Draw(1, 1, 1995, 3);
    ASSERT_EQ(t.size(), 1u + 2 + 6);
    EXPECT_EQ(t[1].Text, "From 01-06-2000 - 01-06-2007");
    EXPECT_EQ(t[2].Text, "SHANIDAT DAMAGED 8");
    EXPECT_EQ(t[3].Text, "SADESATI1");
}

TEST(SadeSatiPage, TableEndingBefore2150IsToldWithItsLastDate) {
    Page page(1.0, false);
    page.WriteTable(kSmallTable.left(kSmallTable.indexOf("01-06-2151")));
    const std::vector<RecordedText> t = page.Draw(1, 1, 1995, 3);
    EXPECT_TRUE(page.texts.Dialogs().shown.empty());
    ASSERT_EQ(t.size(), 1u + 3 + 6);
    EXPECT_EQ(t[2].Text, "From 01-06-2000 - 20-09-2009");
    EXPECT_EQ(t[3].Text, "SHANIDAT SHORT 20-09-2009");
    EXPECT_DOUBLE_EQ(t[3].X, 1080 + 500);
    EXPECT_EQ(t[4].Text, "SADESATI1");
}

TEST(SadeSatiPage, MissingTextIsToldAndLeftOut) {
    Page page(1.0, false, "SADESATI3");
    page.WriteTable(kSmallTable);
    const std::vector<RecordedText> t = page.Draw(1, 1, 1995, 3);
    ASSERT_EQ(page.texts.Dialogs().shown.size(), 1u);
    EXPECT_EQ(page.texts.Dialogs().shown[0].text, "Not Found:SADESATI3 ");
    ASSERT_EQ(t.size(), 1u + 2 + 5);
    EXPECT_EQ(t[4].Text, "SADESATI2");
    EXPECT_EQ(t[5].Text, "SADESATI4");
    EXPECT_DOUBLE_EQ(t[5].Y, t[4].Y + page.f.style.LineHeight);
}

}  // namespace
}  // namespace ostrel
