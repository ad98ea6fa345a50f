// The Vimshottari pages and the dasha balance on the recording surface, with dictionary texts
// that name their keys (English: the key itself; Hindi: "ह" and the key). Expected dates are
// hand reckonings of the periods in decimal years of twelve 30-day months.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "PagesTestSupport.h"
#include "engine/ChartEngine.h"
#include "engine/CivilDate.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "pages/VimshottariDasha.h"
#include "report/PageFrame.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

const QString kHindiMark = QString::fromUtf8("ह");
constexpr double kTwipTolerance = 0.01;

// Born 15 August 1975 with the Moon at 77.7 degrees (Ardra): q = 5.8275, Rahu maha with
// 14.895 of its 18 years gone, balance 3.105 years. Its antars Rahu..Shukra (14.55 years) were
// over before birth; the Ravi antar (antar 6) runs at birth.
constexpr double kArdraMoon = 77.7;
constexpr double kBirthDay = 15, kBirthMonth = 8, kBirthYear = 1975;

void AddKeyNamedTexts(TextsFixture& texts) {
    std::vector<const char*> keys = {"VIMS", "PRATYANTAR", "Bhogya", "FROM",
                                     "TO",   "YEARS",      "_Month", "DAYS"};
    for (const char* lord : GetReferenceTables().DashaLordNames) keys.push_back(lord);
    for (const char* key : keys) texts.AddDictionaryText(key, kHindiMark + key, key);
}

struct Glyphs {
    const char* dash = "-";
    const char* colon = ":";
    const char* open = "(";
    const char* close = ")";
};

struct DashaRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart;
    RecordingSurface surface;

    DashaRun(double scale, bool hindi, double moon, Glyphs glyphs = {})
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        AddKeyNamedTexts(texts);
        f.style.GlyphDash = glyphs.dash;
        f.style.GlyphColon = glyphs.colon;
        f.style.GlyphOpenParen = glyphs.open;
        f.style.GlyphCloseParen = glyphs.close;
        f.geometry.LeftMarginTw = 1008;
        chart.PlanetLongitudes[kMoon] = moon;
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
    }

    void SetToday(std::optional<CivilDate> today) {
        if (today) {
            f.context.Today = [today] { return *today; };
        } else {
            f.context.Today = nullptr;
        }
    }

    QString Balance() {
        bool balanceOnly = true;
        return PrintVimshottariDasha(surface, kBirthDay, kBirthMonth, kBirthYear,
                                     kVimshottariMahaPage, balanceOnly, f.context);
    }

    void Draw(int16_t mahaPage) {
        PrintPageFrame(surface, false, f.context);
        bool balanceOnly = false;
        EXPECT_TRUE(PrintVimshottariDasha(surface, kBirthDay, kBirthMonth, kBirthYear, mahaPage,
                                          balanceOnly, f.context)
                        .isEmpty());
        EXPECT_FALSE(balanceOnly);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
    }

    // A dictionary text as the key-named dictionary gives it.
    QString T(const QString& key) const { return f.style.HindiText ? kHindiMark + key : key; }
    // Expected text written with the English glyphs, in this run's glyphs.
    QString G(QString text) const {
        text.replace('-', QString::fromStdString(f.style.GlyphDash));
        text.replace(':', QString::fromStdString(f.style.GlyphColon));
        text.replace('(', QString::fromStdString(f.style.GlyphOpenParen));
        text.replace(')', QString::fromStdString(f.style.GlyphCloseParen));
        return text;
    }

    const RecordedText* Find(const QString& text) const {
        for (const RecordedText& t : surface.Texts()) {
            if (t.Text == text) return &t;
        }
        return nullptr;
    }
    // The text whose top-left corner is (x, y), or the one ending at x when rightEdge.
    QString At(double x, double y, bool rightEdge = false) const {
        for (const RecordedText& t : surface.Texts()) {
            const double tx = rightEdge ? t.X + t.Width : t.X;
            if (std::abs(tx - x) < kTwipTolerance && std::abs(t.Y - y) < kTwipTolerance) {
                return t.Text;
            }
        }
        return QStringLiteral("<nothing>");
    }
    // A level rule from x1 to x2 at y, or lower by at most `lower` twips.
    bool HasRule(double x1, double y, double x2, double lower = 0) const {
        for (const RecordedLine& l : surface.Lines()) {
            if (std::abs(l.X1 - x1) < kTwipTolerance && std::abs(l.X2 - x2) < kTwipTolerance &&
                l.Y1 > y - kTwipTolerance && l.Y1 < y + lower + kTwipTolerance && l.Y2 == l.Y1) {
                return true;
            }
        }
        return false;
    }
    double LineSpacing(const RecordedText& t) const {
        RecordingSurface probe;
        probe.SetFontName(t.FontName);
        probe.SetFontSize(t.FontSize);
        return probe.TextHeight(t.Text);
    }
};

struct BalanceCase {
    const char* name;
    double moon;
    bool hindi;
    const char* lord;
    int years, months, days;  // hand reckoning of the balance read as a "dd-mm-yy" date
};

void PrintTo(const BalanceCase& c, std::ostream* os) {
    *os << c.name;
}

class VimshottariBalance : public testing::TestWithParam<BalanceCase> {};

TEST_P(VimshottariBalance, LordAndBalanceReadAsDate) {
    const BalanceCase& c = GetParam();
    DashaRun run(1.0, c.hindi, c.moon);
    const QString expected = run.T(c.lord) + QString(" %1 ").arg(c.years) + run.T("YEARS") +
                             QString(" %1 ").arg(c.months) + run.T("_Month") +
                             QString(" %1 ").arg(c.days) + run.T("DAYS");
    EXPECT_EQ(run.Balance(), expected);
    EXPECT_TRUE(run.surface.Texts().empty());
    EXPECT_TRUE(run.surface.Lines().empty());
    EXPECT_TRUE(run.texts.Dialogs().shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moon, VimshottariBalance,
    testing::Values(
        // b = 7 exactly: month 0 of year 7 reads as the 12th month of year 6, day 1.
        BalanceCase{"AshviniStartFullKetu", 0, false, "Ketu", 6, 12, 1},
        BalanceCase{"MaghaStartFullKetu", 120, false, "Ketu", 6, 12, 1},
        BalanceCase{"MulaStartFullKetuHindi", 240, true, "Ketu", 6, 12, 1},
        // b = 3.105: 1.26 months, day floor(0.26 x 30 + 1).
        BalanceCase{"ArdraRahu", kArdraMoon, false, "Rahu", 3, 1, 8},
        BalanceCase{"ArdraRahuHindi", kArdraMoon, true, "Rahu", 3, 1, 8},
        // q = 8.9925, b = 0.1275: 1.53 months.
        BalanceCase{"AshleshaEndOverAMonthLeft", 119.9, false, "Budha", 0, 1, 16},
        // q = 8.99925, b = 0.01275 (under one month): shown as 0 years 0 months, not as month
        // 12 of year -1; 0.153 months gives day 5.
        BalanceCase{"AshleshaEndUnderAMonthLeft", 119.99, false, "Budha", 0, 0, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct LayoutCase {
    const char* name;
    double scale;
    bool hindi;
    Glyphs glyphs;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

const LayoutCase kLayouts[] = {
    {"PreviewEnglish", 1.0, false, {}},
    // Multi-byte glyphs, as a Hindi font's codes may be.
    {"PrinterHindiOwnGlyphs", 1.5, true, {"–", "꞉", "⟨", "⟩"}},
};

class VimshottariLayout : public testing::TestWithParam<LayoutCase> {};

struct Block {
    int row, column;
    QString head;  // line 0, in the run's words and glyphs
    const char *start, *end;
    std::array<const char*, 9> lords;
    std::array<const char*, 9> ends;  // short form
};

// The blocks' twelve lines: head, start, end, then nine sub-periods.
void ExpectBlock(const DashaRun& run, const Block& b, double x0, double y0, double lowerDrop) {
    const double scale = run.f.geometry.OutputScale;
    const double lh = run.f.style.LineHeight;
    const double xi = RoundHalfEven(x0 + 350 * scale);
    const double edge = xi + 1250 * scale;
    const auto lineY = [&](int j) { return y0 + j * lh + (j == 2 || j == 4 ? lowerDrop : 0); };
    SCOPED_TRACE(b.head.toStdString());

    EXPECT_EQ(run.At(xi, lineY(0)), b.head);
    EXPECT_EQ(run.At(edge, lineY(1), true), run.G(b.start));
    EXPECT_EQ(run.At(edge, lineY(2), true), run.G(b.end));
    // Each rule just under its line, lowered a little where descenders would touch it.
    EXPECT_TRUE(run.HasRule(xi, y0 + lh + 1, xi + 1350 * scale, 15 * scale));
    EXPECT_TRUE(run.HasRule(xi, y0 + 3 * lh + 1, xi + 1350 * scale, 15 * scale));
    if (b.column == 0) {
        EXPECT_EQ(run.At(x0, lineY(1)), run.T("FROM"));
        EXPECT_EQ(run.At(x0, lineY(2)), run.T("TO"));
    } else {
        EXPECT_EQ(run.At(x0, lineY(1)), "<nothing>");
    }
    for (int j = 3; j < 12; ++j) {
        EXPECT_EQ(run.At(xi, lineY(j)), run.T(b.lords[j - 3])) << "line " << j;
        EXPECT_EQ(run.At(edge, y0 + j * lh + 30 * scale, true), run.G(b.ends[j - 3]))
            << "line " << j;
    }
}

TEST_P(VimshottariLayout, MahaPage) {
    const LayoutCase& c = GetParam();
    DashaRun run(c.scale, c.hindi, kArdraMoon, c.glyphs);
    run.SetToday(CivilDate{2024, 6, 1});
    run.Draw(kVimshottariMahaPage);
    const double scale = c.scale;
    const double lh = run.f.style.LineHeight;

    const RecordedText* title = run.Find(run.T("VIMS"));
    ASSERT_NE(title, nullptr);
    const QString balanceLine = run.T("Bhogya") + run.G(" : ") + run.T("Rahu") + " 3 " +
                                run.T("YEARS") + " 1 " + run.T("_Month") + " 8 " + run.T("DAYS");
    const RecordedText* balance = run.Find(balanceLine);
    ASSERT_NE(balance, nullptr);
    EXPECT_NEAR(balance->X, 1008, kTwipTolerance);  // the margin unscaled
    EXPECT_NEAR(balance->Y, title->Y + std::floor(lh * 1.25), kTwipTolerance);
    const double top0 = balance->Y + run.LineSpacing(*balance);
    const auto mahaHead = [&](const char* lord, int years) {
        return run.T(lord) + run.G(QString(" (%1 ").arg(years)) + run.T("YEARS") + run.G(")");
    };

    const Block blocks[] = {
        {0,
         0,
         mahaHead("Rahu", 18),
         "15-08-1975",
         "23-09-1978",
         {"Rahu", "Guru", "Sani", "Budha", "Ketu", "Shukra", "Ravi", "Chandra", "Mangal"},
         // Six antars over before birth.
         {"-", "-", "-", "-", "-", "-", "05-03-76", "05-09-77", "23-09-78"}},
        {1,
         1,
         mahaHead("Ketu", 7),
         "23-09-2030",
         "23-09-2037",
         {"Ketu", "Shukra", "Ravi", "Chandra", "Mangal", "Rahu", "Guru", "Sani", "Budha"},
         {"20-02-31", "20-04-32", "26-08-32", "26-03-33", "23-08-33", "11-09-34", "17-08-35",
          "26-09-36", "23-09-37"}},
        {2,
         2,
         mahaHead("Mangal", 7),
         "23-09-2073",
         "23-09-2080",
         {"Mangal", "Rahu", "Guru", "Sani", "Budha", "Ketu", "Shukra", "Ravi", "Chandra"},
         {"20-02-74", "08-03-75", "14-02-76", "23-03-77", "20-03-78", "17-08-78", "17-10-79",
          "23-02-80", "23-09-80"}},
    };
    for (const Block& b : blocks) {
        ExpectBlock(run, b, (b.column * 2750 + 1008) * scale, top0 + b.row * 13 * lh, 15);
    }
    // The tenth maha (Rahu again) is not shown: nine heads in all.
    int heads = 0;
    for (const RecordedText& t : run.surface.Texts()) {
        heads += t.Text.contains(run.T("YEARS") + run.G(")"));
    }
    EXPECT_EQ(heads, 9);
}

TEST_P(VimshottariLayout, PratyantarPageFromTheAntarRunningAtBirth) {
    const LayoutCase& c = GetParam();
    DashaRun run(c.scale, c.hindi, kArdraMoon, c.glyphs);
    run.SetToday(CivilDate{1975, 8, 15});
    run.Draw(kVimshottariPratyantarPage);
    const double scale = c.scale;
    const double lh = run.f.style.LineHeight;

    const RecordedText* title = run.Find(run.T("VIMS") + " " + run.T("PRATYANTAR"));
    ASSERT_NE(title, nullptr);
    const double top0 = title->Y + std::floor(lh * 1.25) + lh;
    const auto pairHead = [&](const char* maha, const char* antar) {
        return run.T(maha) + run.G(" - ") + run.T(antar);
    };

    // Block 0 is the Ravi antar: its first four pratyantars were over before birth, so it
    // shows no antar ended before birth; it starts at the birth date.
    const Block blocks[] = {
        {0,
         0,
         pairHead("Rahu", "Ravi"),
         "15-08-1975",
         "05-03-1976",
         {"Ravi", "Chandra", "Mangal", "Rahu", "Guru", "Sani", "Budha", "Ketu", "Shukra"},
         {"-", "-", "-", "-", "15-09-75", "07-11-75", "22-12-75", "11-01-76", "05-03-76"}},
        {0,
         1,
         pairHead("Rahu", "Chandra"),
         "05-03-1976",
         "05-09-1977",
         {"Chandra", "Mangal", "Rahu", "Guru", "Sani", "Budha", "Ketu", "Shukra", "Ravi"},
         {"20-04-76", "22-05-76", "13-08-76", "25-10-76", "20-01-77", "07-04-77", "08-05-77",
          "08-08-77", "05-09-77"}},
        // Block 5 is antar 11, the third of the Guru maha.
        {1, 0, pairHead("Guru", "Budha"), "23-05-1983", "29-08-1985", {}, {}},
    };
    for (const Block& b : blocks) {
        const double x0 = 1008 + b.column * 1600 * scale;  // the margin unscaled
        const double y0 = top0 + b.row * 13 * lh;
        if (b.lords[0]) {
            ExpectBlock(run, b, x0, y0, 15 * scale);
        } else {
            const double xi = RoundHalfEven(x0 + 350 * scale);
            EXPECT_EQ(run.At(xi, y0), b.head);
            EXPECT_EQ(run.At(xi + 1250 * scale, y0 + lh, true), run.G(b.start));
            EXPECT_EQ(run.At(xi + 1250 * scale, y0 + 2 * lh + 15 * scale, true), run.G(b.end));
            EXPECT_EQ(run.At(x0, y0 + lh), run.T("FROM"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, VimshottariLayout, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
    const char* name;
    double moon;
    std::optional<CivilDate> today;
    const char* firstHead;  // line 0 of the first block
    const char *start, *end;
    const char* lastHead;  // line 0 of the fifteenth block
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class VimshottariPratyantarStart : public testing::TestWithParam<StartCase> {};

TEST_P(VimshottariPratyantarStart, FirstAndLastBlocks) {
    const StartCase& c = GetParam();
    DashaRun run(1.0, false, c.moon);
    run.SetToday(c.today);
    run.Draw(kVimshottariPratyantarPage);
    const RecordedText* title = run.Find("VIMS PRATYANTAR");
    ASSERT_NE(title, nullptr);
    const double lh = run.f.style.LineHeight;
    const double top0 = title->Y + std::floor(lh * 1.25) + lh;
    const double xi = RoundHalfEven(1008 + 350.0);
    EXPECT_EQ(run.At(xi, top0), c.firstHead);
    EXPECT_EQ(run.At(xi + 1250, top0 + lh, true), c.start);
    EXPECT_EQ(run.At(xi + 1250, top0 + 2 * lh + 15, true), c.end);
    EXPECT_EQ(run.At(RoundHalfEven(1008 + 4 * 1600 + 350.0), top0 + 2 * 13 * lh), c.lastHead);
}

INSTANTIATE_TEST_SUITE_P(
    Today, VimshottariPratyantarStart,
    testing::Values(
        // Today's antar is the first whose end falls in today's month or later; the page
        // opens seven antars before it, never before the antar running at birth (antar 6).
        StartCase{"TodayAtBirth", kArdraMoon, CivilDate{1975, 8, 15}, "Rahu - Ravi", "15-08-1975",
                  "05-03-1976", "Sani - Ketu"},
        StartCase{"TodayUnset", kArdraMoon, std::nullopt, "Rahu - Ravi", "15-08-1975", "05-03-1976",
                  "Sani - Ketu"},
        // Antar 13 ends 05-04-1989: still today's in April, antar 14 in May.
        StartCase{"AntarEndingThisMonth", kArdraMoon, CivilDate{1989, 4, 30}, "Rahu - Ravi",
                  "15-08-1975", "05-03-1976", "Sani - Ketu"},
        StartCase{"AntarEndedLastMonth", kArdraMoon, CivilDate{1989, 5, 1}, "Rahu - Chandra",
                  "05-03-1976", "05-09-1977", "Sani - Shukra"},
        // Today's antar 35 (ends 1 year and some months later): the page opens at antar 28.
        StartCase{"LaterYearEarlierMonth", kArdraMoon, CivilDate{2030, 1, 1}, "Budha - Ketu",
                  "20-02-2016", "17-02-2017", "Ketu - Guru"},
        // Antar 89, the last of the tenth maha, would open at 82: held at 74.
        StartCase{"NeverPastAntar74", kArdraMoon, CivilDate{2098, 1, 1}, "Mangal - Guru",
                  "08-03-2075", "14-02-2076", "Rahu - Chandra"},
        StartCase{"TodayAfterTheTenthMaha", kArdraMoon, CivilDate{2200, 1, 1}, "Rahu - Ravi",
                  "15-08-1975", "05-03-1976", "Sani - Ketu"},
        // Moon at 0 degrees of Ashvini: born at the start of Ketu, antar 0 runs at birth.
        StartCase{"BirthAtTheStartOfKetu", 0, CivilDate{1975, 8, 15}, "Ketu - Ketu", "15-08-1975",
                  "13-01-1976", "Shukra - Guru"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the program's own texts a lord's name ends a blank before its date on both pages.
TEST(VimshottariDashaPage, ProgramTextsKeepANameClearOfItsDate) {
    constexpr double kGap = 30;  // twips; the page keeps 40, less what hinting may add
    for (const bool hindi : {false, true}) {
        ProgramTextsReport report(hindi);
        report.f.context.Today = [] { return CivilDate{2026, 12, 31}; };
        const double lineHeight = report.f.style.LineHeight;
        for (const BirthData& birth : SampleBirths()) {
            ChartState chart;
            ComputeBirthChart(birth, chart);
            report.f.context.Chart = &chart;
            for (const int16_t mahaPage : {int16_t{-1}, int16_t{0}}) {
                SCOPED_TRACE(birth.NativeName + (hindi ? " Hindi" : " English") +
                             (mahaPage ? " maha" : " pratyantar"));
                RecordingSurface s;
                PrintPageFrame(s, false, report.f.context);
                bool balanceOnly = false;
                PrintVimshottariDasha(s, birth.BirthDay, birth.BirthMonth, birth.BirthYear,
                                      mahaPage, balanceOnly, report.f.context);
                const std::vector<RecordedText>& t = s.Texts();
                for (const RecordedText& left : t) {
                    for (const RecordedText& right : t) {
                        const bool sameLine = std::abs(left.Y - right.Y) < lineHeight / 2;
                        if (!sameLine || right.X <= left.X || left.Text.isEmpty()) continue;
                        EXPECT_LE(left.X + left.Width, right.X - kGap)
                            << left.Text.toStdString() << " | " << right.Text.toStdString();
                    }
                }
            }
        }
        EXPECT_TRUE(report.texts.Dialogs().shown.empty());
    }
}

}  // namespace
}  // namespace ostrel
