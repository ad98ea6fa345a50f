// The aspect predictions: the classifier's bands, the pairs and their order, and the pages of
// seven entries drawn on the recording surface with dictionary texts that name their keys and
// prediction texts "text of" the code ("पाठ" and the code in Hindi).
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "pages/KeyNamedTexts.h"
#include "predictions/PlanetPairPredictions.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"
#include "report/TextsFixture.h"
#include "db/TextKeys.h"

namespace ostrel {
namespace {

constexpr double kTwipTolerance = 0.01;
constexpr double kPointTolerance = 1e-9;
constexpr double kLeftMargin = 1080;
constexpr double kTopMargin = 1152;

struct BandCase {
    int16_t distance;
    int16_t cls;
    int16_t type;
};

TEST(ClassifyAspectAngle, BandsAreInclusiveAndFoldedAtHalfCircle) {
    // Bounds from the band table; the rest are the gaps between bands.
    const BandCase cases[] = {
        {0, 1, 1},   {8, 1, 1},   {9, 0, 0},   {40, 0, 0},  {41, 3, 4},  {49, 3, 4},  {50, 0, 0},
        {51, 0, 0},  {52, 2, 2},  {68, 2, 2},  {69, 0, 0},  {70, 0, 0},  {81, 0, 0},  {82, 3, 6},
        {98, 3, 6},  {99, 0, 0},  {111, 0, 0}, {112, 2, 3}, {128, 2, 3}, {131, 0, 0}, {132, 3, 5},
        {138, 3, 5}, {139, 0, 0}, {171, 0, 0}, {172, 3, 7}, {180, 3, 7}, {181, 3, 7}, {188, 3, 7},
        {189, 0, 0}, {300, 2, 2}, {318, 3, 4}, {352, 1, 1}, {359, 1, 1},
    };
    for (const BandCase& c : cases) {
        const AspectKind kind = ClassifyAspectAngle(c.distance);
        EXPECT_EQ(kind.Class, c.cls) << c.distance << " degrees";
        EXPECT_EQ(kind.Type, c.type) << c.distance << " degrees";
    }
}

// Longitudes by body: Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Uranus, Neptune, Pluto
// (the traditional order without Lagna, Rahu and Ketu).
constexpr std::array<int16_t, 10> kBodies = {2, 3, 4, 5, 6, 7, 8, 11, 12, 13};

ChartState ChartWith(const std::array<double, 10>& longitudes) {
    ChartState chart;
    const ReferenceTables& t = GetReferenceTables();
    for (size_t i = 0; i < kBodies.size(); ++i) {
        chart.PlanetLongitudes[t.TraditionalToStorage[kBodies[i]]] = longitudes[i];
    }
    return chart;
}

// Sun 10, Moon 18.5, Mars 100, Mercury 1.6, Jupiter 220, Venus 55, Saturn 280, Uranus 150,
// Neptune 330, Pluto 250.
ChartState MixedChart() {
    return ChartWith({10, 18.5, 100, 1.6, 220, 55, 280, 150, 330, 250});
}

QStringList Codes(const std::vector<AspectFound>& found) {
    QStringList codes;
    for (const AspectFound& a : found) codes << a.Code;
    return codes;
}

TEST(FindAspects, MixedChartInPairOrder) {
    // Hand reckoning of every pair's rounded distance: Sun-Moon 8.5 rounds to 8, Moon-Venus 36.5
    // to 36 (no aspect), Sun-Venus 45 is dropped (the pair takes conjunctions only), Mars and
    // Mercury are the pair MEMA, Venus and Mars VEMA.
    const QStringList expected = {"FA_SUMO1", "FA_SUMA3", "FA_SUME1", "FA_SUSA3", "FA_SUPL2",
                                  "FA_MOMA3", "FA_MOSA3", "FA_MOUR3", "FA_MONE3", "FA_MOPL2",
                                  "FA_MAJU2", "FA_MASA3", "FA_MEMA3", "FA_MEVE2", "FA_MESA3",
                                  "FA_MEPL2", "FA_JUSA2", "FA_VESA3", "FA_VEMA3", "FA_VEUR3",
                                  "FA_VENE3", "FA_URNE3"};
    const std::vector<AspectFound> found = FindAspects(MixedChart());
    EXPECT_EQ(Codes(found), expected);

    ASSERT_GE(found.size(), 19u);
    EXPECT_EQ(found[12].First, 5) << "MEMA: Mercury first";
    EXPECT_EQ(found[12].Second, 4);
    EXPECT_EQ(found[12].Kind.Type, 6) << "98 degrees is a square";
    EXPECT_EQ(found[18].First, 7) << "VEMA: Venus first";
    EXPECT_EQ(found[18].Kind.Type, 4) << "45 degrees is a semisquare";
}

struct PairCase {
    const char* name;
    double sun, moon, venus;
    QStringList sunCodes;  // the codes of the Sun's pairs with the Moon and Venus
};

TEST(FindAspects, RoundsBeforeFoldingAndHonoursTheClassesAPairTakes) {
    // Mars to Pluto far from the Sun, Moon and Venus.
    const PairCase cases[] = {
        {"8.5 rounds to 8", 10, 18.5, 200, {"FA_SUMO1"}},
        {"9.5 rounds to 10", 10, 19.5, 200, {}},
        {"351.6 rounds to 352, folds to 8", 351.6, 0, 200, {"FA_SUMO1"}},
        {"359.6 rounds to 360, folds to 0", 359.6, 0, 200, {"FA_SUMO1"}},
        {"45: semisquare, class 3", 0, 45, 200, {"FA_SUMO3"}},
        {"120: trine class 2", 10, 130, 200, {"FA_SUMO2"}},
        {"40 is no aspect", 0, 40, 200, {}},
        {"Sun-Venus 45 gives nothing", 0, 200, 45, {}},
        {"Sun-Venus 6 is a conjunction", 0, 200, 6, {"FA_SUVE1"}},
    };
    for (const PairCase& c : cases) {
        const ChartState chart =
            ChartWith({c.sun, c.moon, 300, c.sun, 300, c.venus, 300, 300, 300, 300});
        QStringList sunCodes;
        for (const QString& code : Codes(FindAspects(chart))) {
            if (code.startsWith("FA_SUMO") || code.startsWith("FA_SUVE")) sunCodes << code;
        }
        EXPECT_EQ(sunCodes, c.sunCodes) << c.name;
    }
}

const char* const kAspectNames[] = {"CONJUNCTION", "SEXTILE", "TRINE",   "SEMISQUARE",
                                    "SESQUARE",    "SQUARE",  "OPPOSITE"};
const QString kHindiTextMark = QString::fromUtf8("पाठ ");

struct AspectRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart;
    RecordingSurface surface;
    QStringList stored;  // the prediction codes added

    AspectRun(const ChartState& c, bool hindi, double scale = 1.0)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style), chart(c) {
        AddKeyNamedTexts(texts, {"Aspect Predictions"});
        for (const char* name : kAspectNames) {
            texts.AddDictionaryText(name, kKeyNamedHindiMark + name, name);
        }
        f.geometry.LeftMarginTw = kLeftMargin;
        f.geometry.TopMarginTw = kTopMargin;
        f.context.Lookup = &texts.Lookup();
        f.context.Texts = &texts.Db();
        f.context.Chart = &chart;
    }

    // Every code the chart has that is not stored yet, with "text of" the code, except those
    // in missing; those in empty get an empty text.
    void AddPredictions(const QStringList& missing = {}, const QStringList& empty = {}) {
        TableRecordset rs = texts.Db().OpenRecordset(QStringLiteral("Predictions"));
        for (const AspectFound& a : FindAspects(chart)) {
            if (missing.contains(a.Code) || stored.contains(a.Code)) continue;
            stored << a.Code;
            const bool blank = empty.contains(a.Code);
            rs.AddNew();
            rs.SetValue("CODE", PredictionCode(a.Code));
            rs.SetValue("Hindi", blank ? QString() : kHindiTextMark + a.Code);
            rs.SetValue("English", blank ? QString() : "text of " + a.Code);
            rs.Update();
        }
    }

    void Draw(int16_t page) { PrintAspectPredictionsPage(surface, page, f.context); }

    // The headings printed, in order: the bold underlined texts below the title.
    std::vector<const RecordedText*> Headings() const {
        std::vector<const RecordedText*> out;
        for (const RecordedText& t : surface.Texts()) {
            if (t.Bold && t.Underline && t.Text != Title()) out.push_back(&t);
        }
        return out;
    }
    QStringList HeadingTexts() const {
        QStringList out;
        for (const RecordedText* t : Headings()) out << t->Text;
        return out;
    }
    QString Title() const {
        return f.style.HindiText ? kKeyNamedHindiMark + "Aspect Predictions"
                                 : QStringLiteral("Aspect Predictions");
    }
    const RecordedText* Find(const QString& text) const {
        for (const RecordedText& t : surface.Texts()) {
            if (t.Text == text) return &t;
        }
        return nullptr;
    }
};

ChartState AllConjoined() {
    return ChartWith({100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
}

TEST(AspectPredictionsPage, FourthPartShowsEntriesTwentyTwoToTwentyEightInBothLanguages) {
    // All ten bodies together: 45 conjunctions; entries 22-28 are the pairs MAPL to MENE.
    for (const bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "Hindi" : "English");
        AspectRun run(AllConjoined(), hindi);
        run.AddPredictions();
        run.Draw(4);
        EXPECT_TRUE(run.texts.Dialogs().shown.empty());

        const QString h = hindi ? kKeyNamedHindiMark : QString();
        const auto heading = [&](const char* a, const char* b) {
            return h + a + " " + h + "CONJUNCTION " + h + b;
        };
        EXPECT_EQ(run.HeadingTexts(),
                  (QStringList{heading("_MANGAL", "_PLUTO"), heading("_BUDHA", "_GURU"),
                               heading("_BUDHA", "_MANGAL"), heading("_BUDHA", "_SHUKRA"),
                               heading("_BUDHA", "_SANI"), heading("_BUDHA", "_URANUS"),
                               heading("_BUDHA", "_NEPTUNE")}));
        const QString text = hindi ? kHindiTextMark : QStringLiteral("text of ");
        EXPECT_NE(run.Find(text + "FA_MAPL1"), nullptr);
        EXPECT_NE(run.Find(text + "FA_MENE1"), nullptr);
        EXPECT_EQ(run.Find(text + "FA_MEPL1"), nullptr) << "entry 29 is never printed";
        EXPECT_EQ(run.Find(text + "FA_MEMA1")->FontName,
                  QString::fromStdString(run.f.style.TextFontName));
    }
}

TEST(AspectPredictionsPage, CompactBlocksBelowTheTitle) {
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        AspectRun run(MixedChart(), false, scale);
        run.AddPredictions();
        run.Draw(1);
        const LanguageStyle& style = run.f.style;
        const double lh = style.LineHeight;

        const RecordedText* title = run.Find("Aspect Predictions");
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->Y, RoundHalfEven(kTopMargin * scale), kTwipTolerance);
        EXPECT_TRUE(title->Bold && title->Underline);

        const std::vector<const RecordedText*> headings = run.Headings();
        ASSERT_EQ(headings.size(), 7u);
        EXPECT_EQ(headings[0]->Text, "_RAVI CONJUNCTION _CHANDRA");
        EXPECT_EQ(headings[1]->Text, "_RAVI SQUARE _MANGAL");
        EXPECT_NEAR(headings[0]->Y, title->Y + std::floor(lh * 1.25), kTwipTolerance);
        for (size_t i = 0; i < headings.size(); ++i) {
            const RecordedText& head = *headings[i];
            EXPECT_NEAR(head.X, kLeftMargin, kTwipTolerance) << "the margin is not scaled";
            EXPECT_NEAR(head.FontSize, (style.TextFontSize + 1) * scale, kPointTolerance);

            // The text: one short paragraph right under the heading, one line further on the
            // next heading.
            const RecordedText* text = run.Find("text of " + FindAspects(run.chart)[i].Code);
            ASSERT_NE(text, nullptr);
            EXPECT_NEAR(text->X, RoundHalfEven(kLeftMargin + 50 * scale), kTwipTolerance);
            EXPECT_NEAR(text->Y,
                        RoundHalfEven(head.Y + LineSpacingOf(head.FontName, head.FontSize, true)),
                        kTwipTolerance);
            EXPECT_NEAR(text->FontSize, style.TextFontSize * scale, kPointTolerance);
            EXPECT_FALSE(text->Bold || text->Underline);
            if (i + 1 < headings.size()) {
                EXPECT_NEAR(headings[i + 1]->Y, text->Y + 2 * lh, kTwipTolerance);
            }
        }
        EXPECT_NEAR(run.surface.FontSize(), style.TextFontSize * scale, kPointTolerance);
    }
}

TEST(AspectPredictionsPage, ParagraphsWrapEightThousandTwipsWide) {
    AspectRun run(MixedChart(), false);
    TableRecordset rs = run.texts.Db().OpenRecordset(QStringLiteral("Predictions"));
    QString longText;
    for (int i = 0; i < 40; ++i) longText += QStringLiteral("word%1 ").arg(i);
    rs.AddNew();
    rs.SetValue("CODE", PredictionCode("FA_SUMO1"));
    rs.SetValue("English", longText.trimmed() + "\r\n\r\nsecond");
    rs.Update();
    run.AddPredictions({"FA_SUMO1"});
    run.Draw(1);

    const RecordedText* first = run.Find("word0 ");
    const RecordedText* second = run.Find("second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    double right = 0;
    for (const RecordedText& t : run.surface.Texts()) {
        if (t.Text.startsWith("word") && t.Y == first->Y) right = std::max(right, t.X + t.Width);
    }
    // Justified to the right edge, short of it by at most the rounding of each blank.
    const double edge = kLeftMargin + 50 + 8000;
    EXPECT_LE(right, edge + 1);
    EXPECT_GT(right, edge - 30);
    // Three lines or more of words, an empty paragraph, then "second".
    EXPECT_GT(second->Y - first->Y, 3 * run.f.style.LineHeight - kTwipTolerance);
    EXPECT_NEAR(std::fmod(second->Y - first->Y, run.f.style.LineHeight), 0, kTwipTolerance);
}

TEST(AspectPredictionsPage, MissingOrEmptyTextsPrintNothingOfTheirEntry) {
    AspectRun run(MixedChart(), false);
    run.AddPredictions({"FA_SUMO1"}, {"FA_SUMA3"});
    run.Draw(1);
    EXPECT_EQ(run.texts.Dialogs().MessageTexts(), std::vector<QString>{"Not Found:FA_SUMO1  "});
    EXPECT_EQ(run.HeadingTexts(),
              (QStringList{"_RAVI CONJUNCTION _BUDHA", "_RAVI SQUARE _SANI", "_RAVI TRINE _PLUTO",
                           "_CHANDRA SQUARE _MANGAL", "_CHANDRA SQUARE _SANI"}));
}

TEST(AspectPredictionsPage, PageBeyondTheEntriesShowsFrameAndTitleOnly) {
    // Bodies 36 degrees apart: only oppositions, four of them (Sun and Venus take none), all on
    // the first page.
    AspectRun run(ChartWith({0, 36, 72, 108, 144, 180, 216, 252, 288, 324}), false);
    run.AddPredictions();
    ASSERT_EQ(FindAspects(run.chart).size(), 4u);
    run.Draw(2);
    EXPECT_TRUE(run.texts.Dialogs().shown.empty());
    EXPECT_NE(run.Find("Aspect Predictions"), nullptr);
    EXPECT_NE(run.Find("Asha Verma"), nullptr) << "the frame's header";
    EXPECT_TRUE(run.Headings().empty());
    for (const RecordedText& t : run.surface.Texts()) {
        EXPECT_FALSE(t.Text.startsWith("text of")) << t.Text.toStdString();
    }
}

TEST(AspectPredictionsPage, LaterChartShowsOnlyItsOwnEntries) {
    // 45 entries first, then the mixed chart's 22: its fourth page holds the 22nd alone.
    AspectRun run(AllConjoined(), false);
    run.AddPredictions();
    run.Draw(4);
    ASSERT_EQ(run.Headings().size(), 7u);

    run.chart = MixedChart();
    run.AddPredictions();
    run.surface = RecordingSurface();
    run.Draw(4);
    EXPECT_EQ(run.HeadingTexts(), QStringList{"_URANUS OPPOSITE _NEPTUNE"});
    EXPECT_TRUE(run.texts.Dialogs().shown.empty());
}

}  // namespace
}  // namespace ostrel
