// The chara dasha page on the recording surface, with dictionary texts that name their keys
// (English: the key itself, signs by their English names; Hindi: "ह" and the key). The chart is
// hand-built: Lagna in Cancer, so the periods run backward from Cancer; born 15 August 1975, so
// every date text reads the 16th (the decimal year counts the day itself as gone).
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <cmath>
#include <vector>

#include "CharaHandChart.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "predictions/CharaDasha.h"
#include "predictions/CharaDashaPage.h"
#include "predictions/PredictionPagesFactory.h"
#include "report/DistinctSigns.h"
#include "report/PageDispatcher.h"
#include "report/PageFrame.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"
#include "report/TextsFixture.h"

namespace ostrel {
namespace {

const QString kHindiMark = QString::fromUtf8("ह");
constexpr double kTwipTolerance = 0.01;
constexpr double kPointTolerance = 1e-9;
constexpr double kLeftMargin = 1080;
constexpr double kTopMargin = 1152;

// English sign names as the program's dictionary has them, whole and short; the sub-periods
// show the short ones cut to three letters.
const char* const kSignNames[13] = {"",      "Mesh",  "Vrishabh", "Mithun",    "Kark",
                                    "Simha", "Kanya", "Tula",     "Vrishchik", "Dhanu",
                                    "Makar", "Kumbh", "Meen"};
const char* const kShortSignNames[13] = {"",     "Mesh", "Vrsh", "Mith", "Kark", "Simh", "Kany",
                                         "Tula", "Vrch", "Dhan", "Makr", "Kumb", "Meen"};
const char* const kSubPeriodSigns[13] = {"",    "Mes", "Vrs", "Mit", "Kar", "Sim", "Kan",
                                         "Tul", "Vrc", "Dha", "Mak", "Kum", "Mee"};

struct CharaRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart = CharaHandChart();
    BirthData birth = CharaHandBirth();
    RecordingSurface surface;
    double bodySize = 0;  // points, as the frame left it

    CharaRun(double scale, bool hindi)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        const ReferenceTables& tables = GetReferenceTables();
        for (int s = 1; s <= 12; ++s) {
            texts.AddDictionaryText(tables.RashiKeys[s], kHindiMark + tables.RashiKeys[s],
                                    kSignNames[s]);
            texts.AddDictionaryText(tables.RashiShortKeys[s], kHindiMark + tables.RashiShortKeys[s],
                                    kShortSignNames[s]);
        }
        for (int body = kSun; body <= kKetu; ++body) AddKeyNamed(tables.PlanetKeys[body]);
        for (const char* key : kCharaKarakaNames) AddKeyNamed(key);
        for (const char* key : {"Chara Dasha", "Years", "to", "Karka", "KARAKAMSHA"}) {
            AddKeyNamed(key);
        }
        if (hindi) f.style.GlyphDash = "\u2013";
        f.geometry.LeftMarginTw = kLeftMargin;
        f.geometry.TopMarginTw = kTopMargin;
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
        f.context.Birth = &birth;
    }

    void AddKeyNamed(const char* key) { texts.AddDictionaryText(key, kHindiMark + key, key); }

    bool Hindi() const { return f.style.HindiText; }
    double Scale() const { return f.geometry.OutputScale; }

    void Draw(int16_t cycle) {
        PrintPageFrame(surface, false, f.context);
        bodySize = surface.FontSize();
        PrintCharaDashaPage(cycle, surface, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
    }

    QString T(const QString& key) const { return Hindi() ? kHindiMark + key : key; }
    QString Sign(int s) const {
        return Hindi() ? kHindiMark + GetReferenceTables().RashiKeys[s] : kSignNames[s];
    }
    // A date written with the English dash, in this run's dash.
    QString G(QString text) const {
        return text.replace('-', QString::fromStdString(f.style.GlyphDash));
    }
    const RecordedText* At(double x, double y) const {
        for (const RecordedText& t : surface.Texts()) {
            if (std::abs(t.X - x) < kTwipTolerance && std::abs(t.Y - y) < kTwipTolerance) {
                return &t;
            }
        }
        return nullptr;
    }
    QString TextAt(double x, double y) const {
        const RecordedText* t = At(x, y);
        return t ? t->Text : QStringLiteral("<nothing>");
    }
    const RecordedText* Find(const QString& text) const {
        for (const RecordedText& t : surface.Texts()) {
            if (t.Text == text) return &t;
        }
        return nullptr;
    }
};

// One period block: its cell, sign, years, start and end, and its twelve sub-periods.
struct Block {
    int cell;
    int sign;
    int years;
    const char *start, *end;
    std::array<int, 12> subSigns;
    std::array<const char*, 12> subEnds;  // "DD-MM-YY"
};

void ExpectBlock(const CharaRun& run, const Block& b) {
    SCOPED_TRACE(std::string("cell ") + std::to_string(b.cell));
    const double s = run.Scale();
    const double x0 = RoundHalfEven(((b.cell % 5) * 1800 + kLeftMargin) * s);
    const double y0 = RoundHalfEven(((b.cell / 5) * 4000 + kTopMargin + 800) * s);
    const double d = 0.8 * run.f.style.LineHeight;
    const auto line = [&](int n) { return RoundHalfEven(y0 + n * d); };
    const double dateX = RoundHalfEven(x0 + 400 * s);
    const double subX = RoundHalfEven(x0 + 600 * s);
    const double blockSize = run.bodySize - s;

    const RecordedText* head = run.At(x0, y0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Text, run.Sign(b.sign) + QString(" %1 ").arg(b.years) + run.T("Years"));
    EXPECT_TRUE(head->Bold);
    EXPECT_NEAR(head->FontSize, blockSize, kPointTolerance);
    EXPECT_EQ(run.TextAt(dateX, line(1)), run.G(b.start));
    EXPECT_EQ(run.TextAt(x0, line(2)), run.T("to"));
    EXPECT_EQ(run.TextAt(dateX, line(2)), run.G(b.end));
    ASSERT_NE(run.At(dateX, line(2)), nullptr);
    EXPECT_TRUE(run.At(dateX, line(2))->Bold);
    for (int k = 0; k < 12; ++k) {
        const RecordedText* name = run.At(x0, line(3 + k));
        ASSERT_NE(name, nullptr) << "sub-period " << k;
        EXPECT_EQ(name->Text,
                  run.Hindi() ? run.Sign(b.subSigns[k]) : kSubPeriodSigns[b.subSigns[k]])
            << "sub-period " << k;
        EXPECT_FALSE(name->Bold);
        EXPECT_NEAR(name->FontSize, blockSize, kPointTolerance);
        EXPECT_EQ(run.TextAt(subX, line(3 + k)), run.G(b.subEnds[k])) << "sub-period " << k;
    }
}

// Cancer 5 years (Moon in Aquarius, counted backward); sub-periods backward from Gemini, five
// months each.
const Block kCancerFirst = {
    0,
    4,
    5,
    "16-08-1975",
    "16-08-1980",
    {3, 2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4},
    {"16-01-76", "16-06-76", "16-11-76", "16-04-77", "16-09-77", "16-02-78", "16-07-78", "16-12-78",
     "16-05-79", "16-10-79", "16-03-80", "16-08-80"}};
// Aries 12 years (Mars in it), after Cancer 5, Gemini 2 and Taurus 4; sub-periods forward from
// Taurus, a year each.
const Block kAriesFirst = {
    3,
    1,
    12,
    "16-08-1986",
    "16-08-1998",
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1},
    {"16-08-87", "16-08-88", "16-08-89", "16-08-90", "16-08-91", "16-08-92", "16-08-93", "16-08-94",
     "16-08-95", "16-08-96", "16-08-97", "16-08-98"}};
// The second cycle starts after the 66 years of the first: Cancer again from 2041.
const Block kCancerSecond = {
    0,
    4,
    5,
    "16-08-2041",
    "16-08-2046",
    {3, 2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4},
    {"16-01-42", "16-06-42", "16-11-42", "16-04-43", "16-09-43", "16-02-44", "16-07-44", "16-12-44",
     "16-05-45", "16-10-45", "16-03-46", "16-08-46"}};

struct PageCase {
    const char* name;
    double scale;
    bool hindi;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class CharaPage : public testing::TestWithParam<PageCase> {};

TEST_P(CharaPage, PeriodBlocksOfBothCycles) {
    const PageCase& c = GetParam();
    CharaRun first(c.scale, c.hindi);
    first.Draw(kCharaFirstCycle);
    ExpectBlock(first, kCancerFirst);
    ExpectBlock(first, kAriesFirst);
    // The last cell, Leo 12 years (the Sun in it), ends where the second cycle starts; it sits
    // in the third row, second column.
    const double s = c.scale;
    const double leoX = RoundHalfEven((1800 + kLeftMargin) * s);
    const double leoY = RoundHalfEven((8000 + kTopMargin + 800) * s);
    EXPECT_EQ(first.TextAt(leoX, leoY), first.Sign(5) + " 12 " + first.T("Years"));
    EXPECT_EQ(first.TextAt(RoundHalfEven(leoX + 400 * s),
                           RoundHalfEven(leoY + 1.6 * first.f.style.LineHeight)),
              first.G("16-08-2041"));

    CharaRun second(c.scale, c.hindi);
    second.Draw(kCharaSecondCycle);
    ExpectBlock(second, kCancerSecond);
}

TEST_P(CharaPage, TitleKarakasAndKarakamsha) {
    const PageCase& c = GetParam();
    CharaRun run(c.scale, c.hindi);
    run.Draw(kCharaFirstCycle);
    const double s = c.scale;
    const double lh = run.f.style.LineHeight;

    const RecordedText* title = run.Find(run.T("Chara Dasha"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->Bold);
    EXPECT_TRUE(title->Underline);
    EXPECT_NEAR(title->FontSize, run.bodySize + s, kPointTolerance);

    const double x = RoundHalfEven(6000 * s);
    const double bodyX = RoundHalfEven(7500 * s);
    const double headingY = RoundHalfEven((kTopMargin + 8800) * s);
    const RecordedText* heading = run.At(x, headingY);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->Text, run.T("Karka"));
    EXPECT_TRUE(heading->Italic);

    // Each row half a line below the line the one before it ended.
    RecordingSurface probe;
    probe.SetFontName(run.surface.FontName());
    probe.SetFontSize(run.bodySize);
    probe.SetFontItalic(true);
    double y = headingY + probe.TextHeight("");
    probe.SetFontItalic(false);
    const double rowHeight = probe.TextHeight("");
    const char* const bodies[7] = {"_BUDHA", "_CHANDRA", "_MANGAL", "_SHUKRA",
                                   "_RAVI",  "_GURU",    "_SANI"};
    for (int rank = 0; rank < 7; ++rank) {
        SCOPED_TRACE(kCharaKarakaNames[rank]);
        y = RoundHalfEven(y + 0.5 * lh);
        const RecordedText* name = run.At(x, y);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->Text, run.T(kCharaKarakaNames[rank]));
        EXPECT_FALSE(name->Italic);
        EXPECT_NEAR(name->FontSize, run.bodySize, kPointTolerance);
        EXPECT_EQ(run.TextAt(bodyX, y), run.T(bodies[rank]));
        y += rowHeight;
    }
    // No blank between the label and the sign: the label's text carries its separator.
    EXPECT_EQ(run.TextAt(x, RoundHalfEven(y + lh)), run.T("KARAKAMSHA") + run.Sign(9));

    // The page leaves the font as the frame left it.
    EXPECT_NEAR(run.surface.FontSize(), run.bodySize, kPointTolerance);
    EXPECT_FALSE(run.surface.FontBold());
    EXPECT_FALSE(run.surface.FontItalic());
}

INSTANTIATE_TEST_SUITE_P(Output, CharaPage,
                         testing::Values(PageCase{"EnglishPreview", 1.0, false},
                                         PageCase{"HindiPreview", 1.0, true},
                                         PageCase{"EnglishPrinter", 1.4, false},
                                         PageCase{"HindiPrinter", 1.4, true}),
                         [](const testing::TestParamInfo<PageCase>& p) { return p.param.name; });

TEST(CharaPageCodes, ChoosesTheCycleByCode) {
    struct Case {
        const char* code;
        const char* firstStart;
    };
    const Case cases[] = {{"r", "16-08-1975"},
                          {"Chara", "16-08-1975"},
                          {"s", "16-08-2041"},
                          {"Chara 1", "16-08-2041"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CharaRun run(1.0, false);
        PageRenderers renderers;
        AddPredictionPages(renderers);
        PrintReportPage(run.surface, c.code, false, run.f.context, renderers);
        const double x0 = kLeftMargin;
        const double y0 = kTopMargin + 800;
        EXPECT_EQ(run.TextAt(x0 + 400, y0 + 0.8 * run.f.style.LineHeight), c.firstStart);
    }
}

// The first cycle's page of the hand chart drawn with the program's own texts.
struct ProgramTextsPage {
    ProgramTextsReport report;
    ChartState chart = CharaHandChart();
    BirthData birth = CharaHandBirth();
    RecordingSurface surface;

    explicit ProgramTextsPage(bool hindi) : report(hindi) {
        report.f.context.Chart = &chart;
        report.f.context.Birth = &birth;
        PrintPageFrame(surface, false, report.f.context);
        PrintCharaDashaPage(kCharaFirstCycle, surface, report.f.context);
    }
};

TEST(CharaPageTexts, ProgramDictionaryGivesEveryTextAndTheKarakamshaSeparator) {
    for (const bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "Hindi" : "English");
        ProgramTextsPage page(hindi);
        QStringList missing;
        for (const QString& m : page.report.texts.Dialogs().MessageTexts()) missing << m;
        EXPECT_EQ(missing, QStringList());
        const QString expected =
            hindi ? QString::fromUtf8("कारकांश : धनु") : QStringLiteral("Karakamsha : Dhanu");
        EXPECT_EQ(page.surface.Texts().back().Text, expected);
    }
}

// With the program's own texts a period's twelve sub-period signs read differently in their
// three letters.
TEST(CharaPageTexts, ProgramTextsTellEverySubPeriodSignApart) {
    ProgramTextsPage page(false);
    EXPECT_TRUE(page.report.texts.Dialogs().shown.empty());

    // The first block (Cancer) at its origin, its sub-periods one line step apart under the head
    // and the two date lines.
    const double x0 = ProgramTextsReport::kLeftMarginTw;
    const double y0 = ProgramTextsReport::kTopMarginTw + 800;
    const double d = 0.8 * page.report.f.style.LineHeight;
    SignTexts signs;
    for (int k = 0; k < 12; ++k) {
        const double y = RoundHalfEven(y0 + (3 + k) * d);
        for (const RecordedText& t : page.surface.Texts()) {
            if (std::abs(t.X - x0) < kTwipTolerance && std::abs(t.Y - y) < kTwipTolerance) {
                signs[kCancerFirst.subSigns[k]] = t.Text;
            }
        }
    }
    ExpectTwelveDistinct(signs);
    EXPECT_EQ(signs[2], "Vrs");
    EXPECT_EQ(signs[8], "Vrc");
}

}  // namespace
}  // namespace ostrel
