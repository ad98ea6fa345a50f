// The aspect grid on the recording surface, with dictionary texts that name their keys
// (English: the key itself; Hindi: "ह" and the key).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "KeyNamedTexts.h"
#include "PagesTestSupport.h"
#include "engine/ChartEngine.h"
#include "engine/ReferenceTables.h"
#include "pages/DrishtiPage.h"
#include "pages/PageRenderersFactory.h"
#include "pages/PlanetSpashtPage.h"
#include "report/PageDispatcher.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

const QString kHindiMark = QString::fromUtf8("ह");
constexpr int kBodies = 11;  // rows Sun..Neptune, columns Moon..Pluto
constexpr int kCells = kBodies * (kBodies + 1) / 2;

void AddKeyNamedTexts(TextsFixture& texts) {
    const ReferenceTables& t = GetReferenceTables();
    std::vector<const char*> keys = {"DRISHTI",   "PLANET", "RASHI",        "ANSH",        "DIR",
                                     "NAKSHATRA", "PAD",    "LORD",         "SAYANBHAV",   "SPASHT",
                                     "_RET",      "_DIR",   "TRUERAHUKETU", "MEANRAHUKETU"};
    for (int i = 1; i <= 13; ++i) keys.push_back(t.PlanetNames[i]);
    for (int i = 1; i <= 13; ++i) keys.push_back(t.PlanetKeys[i]);
    for (int i = 1; i <= 12; ++i) keys.push_back(t.RashiKeys[i]);
    for (int i = 1; i <= 27; ++i) keys.push_back(t.NakshatraKeys[i]);
    for (const char* key : keys) texts.AddDictionaryText(key, kHindiMark + key, key);
}

// The grid's texts in print order.
struct DrishtiRecord {
    RecordedText title;
    std::vector<RecordedText> heads;   // Moon..Pluto
    std::vector<RecordedText> labels;  // Sun..Neptune
    // By row, then column from the row's next body on: the distance, then its code.
    std::vector<std::vector<std::pair<RecordedText, RecordedText>>> cells;
};

DrishtiRecord ParseDrishti(const RecordingSurface& s, size_t first) {
    const std::vector<RecordedText>& texts = s.Texts();
    DrishtiRecord page;
    const size_t count = 1 + kBodies + kBodies + 2 * kCells;
    EXPECT_EQ(texts.size(), first + count);
    if (texts.size() < first + count) return page;
    size_t i = first;
    page.title = texts[i++];
    for (int k = 0; k < kBodies; ++k) page.heads.push_back(texts[i++]);
    for (int r = 0; r < kBodies; ++r) {
        page.labels.push_back(texts[i++]);
        page.cells.emplace_back();
        for (int c = r; c < kBodies; ++c) {
            const RecordedText& number = texts[i++];
            page.cells.back().emplace_back(number, texts[i++]);
        }
    }
    return page;
}

struct GridRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart;
    RecordingSurface surface;

    GridRun(double scale, bool hindi)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        AddKeyNamedTexts(texts);
        f.geometry.LeftMarginTw = 1008;
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
        for (int body = kSun; body <= kPluto; ++body) chart.PlanetLongitudes[body] = 10 * body;
    }

    // Draws from y = 5000 in the body font, as the planet table leaves it.
    DrishtiRecord Draw() {
        surface.SetFontName(QString::fromStdString(f.style.TextFontName));
        surface.SetFontSize(f.style.TextFontSize * f.geometry.OutputScale);
        surface.SetCurrentY(5000);
        PrintDrishtiPage(surface, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
        return ParseDrishti(surface, 0);
    }

    // The distance and code printed for two bodies given by StorageIndex, Sun before Moon.
    std::pair<QString, QString> Cell(int rowBody, int columnBody) {
        const ReferenceTables& t = GetReferenceTables();
        int row = 0, column = 0;
        for (int i = 2; i <= 13; ++i) {
            if (t.TraditionalToStorage[i] == rowBody) row = i - 2;
            if (t.TraditionalToStorage[i] == columnBody) column = i - 2;
        }
        const DrishtiRecord page = Draw();
        if (page.cells.empty()) return {};
        const auto& cell = page.cells[row][column - row - 1];
        return {cell.first.Text, cell.second.Text};
    }
};

struct LayoutCase {
    const char* name;
    double scale;
    bool hindi;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class DrishtiLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DrishtiLayout, HeadsRulesLabelsAndCellsSitOnTheScaledGrid) {
    const LayoutCase& c = GetParam();
    GridRun run(c.scale, c.hindi);
    const DrishtiRecord page = run.Draw();
    ASSERT_EQ(page.cells.size(), size_t{kBodies});
    const LanguageStyle& style = run.f.style;
    const double s = c.scale;
    const double lm = 1008;
    const QString textFont = QString::fromStdString(style.TextFontName);
    const double textSize = style.TextFontSize * s;
    const QString mark = c.hindi ? kHindiMark : QString();
    const ReferenceTables& t = GetReferenceTables();

    EXPECT_EQ(page.title.Text, mark + "DRISHTI");
    EXPECT_EQ(page.title.Y, 5000);
    EXPECT_TRUE(page.title.Bold && page.title.Underline);
    const double y0 = 5000 + std::floor(style.LineHeight * 1.25);

    for (int k = 0; k < kBodies; ++k) {
        const RecordedText& head = page.heads[k];
        EXPECT_EQ(head.Text, mark + t.PlanetNames[t.TraditionalToStorage[k + 3]]);
        EXPECT_DOUBLE_EQ(head.X, (lm + 675 * (k + 1)) * s) << k;
        EXPECT_DOUBLE_EQ(head.Y, y0) << k;
        EXPECT_FALSE(head.Bold || head.Underline) << k;
        EXPECT_EQ(head.FontName, textFont);
        EXPECT_DOUBLE_EQ(head.FontSize, textSize);
    }

    // 13 vertical rules 675 apart, then 13 horizontal ones 550 apart.
    const std::vector<RecordedLine>& lines = run.surface.Lines();
    ASSERT_EQ(lines.size(), 26u);
    for (int k = 0; k < 13; ++k) {
        const RecordedLine& v = lines[k];
        EXPECT_DOUBLE_EQ(v.X1, (lm - 100 + 675 * k) * s) << k;
        EXPECT_DOUBLE_EQ(v.X2, v.X1) << k;
        EXPECT_DOUBLE_EQ(v.Y1, y0 - 30 * s) << k;
        EXPECT_DOUBLE_EQ(v.Y2, y0 + 6570 * s) << k;
        const RecordedLine& h = lines[13 + k];
        EXPECT_DOUBLE_EQ(h.X1, (lm - 100) * s) << k;
        EXPECT_DOUBLE_EQ(h.X2, (lm + 8000) * s) << k;
        EXPECT_DOUBLE_EQ(h.Y1, y0 + (550 * k - 30) * s) << k;
        EXPECT_DOUBLE_EQ(h.Y2, h.Y1) << k;
    }

    for (int r = 0; r < kBodies; ++r) {
        const double rowY = y0 + 550 * (r + 1) * s;
        const RecordedText& label = page.labels[r];
        EXPECT_EQ(label.Text, mark + t.PlanetNames[t.TraditionalToStorage[r + 2]]);
        EXPECT_DOUBLE_EQ(label.X, lm * s);
        EXPECT_DOUBLE_EQ(label.Y, rowY);
        EXPECT_TRUE(label.Bold);
        EXPECT_EQ(label.FontName, textFont);
        EXPECT_DOUBLE_EQ(label.FontSize, textSize);
        ASSERT_EQ(page.cells[r].size(), size_t(kBodies - r));
        for (size_t i = 0; i < page.cells[r].size(); ++i) {
            const int column = r + 1 + static_cast<int>(i);  // 0 = Sun
            const auto& [number, code] = page.cells[r][i];
            EXPECT_DOUBLE_EQ(number.X, (lm + 675 * column) * s) << r << "," << column;
            EXPECT_DOUBLE_EQ(number.Y, rowY);
            EXPECT_FALSE(number.Bold);
            EXPECT_EQ(number.FontName, textFont);
            EXPECT_DOUBLE_EQ(number.FontSize, textSize);
            EXPECT_DOUBLE_EQ(code.X, number.X);
            // One line under the distance at most, raised where the tail of a Q would reach
            // the rule under the cell (the geometry of the ink is checked over whole pages);
            // every code in one size, the small size or less where the widest code needs it.
            EXPECT_LE(code.Y, rowY + style.LineHeight);
            EXPECT_GT(code.Y, rowY + 200 * s);
            EXPECT_EQ(code.FontName, "Ostrel English");
            EXPECT_DOUBLE_EQ(code.FontSize, page.cells[0][0].second.FontSize);
            EXPECT_LE(code.FontSize, 10 * s);
            EXPECT_GE(code.FontSize, 7 * s);
        }
    }

    // Left under the last code (Neptune to Pluto), in the small English font.
    const RecordedText& last = page.cells.back().back().second;
    EXPECT_DOUBLE_EQ(run.surface.CurrentY(),
                     last.Y + LineSpacingOf("Ostrel English", last.FontSize, false));
    EXPECT_EQ(run.surface.FontName(), "Ostrel English");
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, DrishtiLayout,
                         ::testing::Values(LayoutCase{"english_preview", 1.0, false},
                                           LayoutCase{"hindi_preview", 1.0, true},
                                           LayoutCase{"english_printer", 0.87, false},
                                           LayoutCase{"hindi_half_scale", 0.5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DistanceCase {
    const char* name;
    double sun;   // degrees
    double moon;  // degrees
    const char* distance;
    const char* code;
    const char* source;  // tolerance: texts match exactly
};

void PrintTo(const DistanceCase& c, std::ostream* os) {
    *os << c.name;
}

class DrishtiDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(DrishtiDistance, CellShowsTruncatedFoldedDistanceAndItsAspect) {
    const DistanceCase& c = GetParam();
    GridRun run(1.0, false);
    run.chart.PlanetLongitudes[kSun] = c.sun;
    run.chart.PlanetLongitudes[kMoon] = c.moon;
    const auto [distance, code] = run.Cell(kSun, kMoon);
    EXPECT_EQ(distance, c.distance) << c.source;
    EXPECT_EQ(code, c.code) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Bands, DrishtiDistance,
    ::testing::Values(
        DistanceCase{"exact_conjunction", 100, 100, "000", "CONJ", "band 0..8"},
        DistanceCase{"one_degree_is_parallel", 100, 101, "001", "PARL", "d = 1 tried first"},
        DistanceCase{"just_under_two_is_parallel", 100, 101.99, "001", "PARL", "floor 1.99"},
        DistanceCase{"two_degrees_conjunct", 100, 102, "002", "CONJ", "band 0..8"},
        DistanceCase{"eight_conjunct", 100, 108.9, "008", "CONJ", "upper bound 8"},
        DistanceCase{"nine_in_the_gap", 100, 109, "009", "", "gap 9..40"},
        DistanceCase{"forty_in_the_gap", 100, 140.5, "040", "", "gap 9..40"},
        DistanceCase{"semisquare_low", 100, 141, "041", "SSQR", "band 41..49"},
        DistanceCase{"semisquare_high", 100, 149.5, "049", "SSQR", "band 41..49"},
        DistanceCase{"fifty_in_the_gap", 100, 150.5, "050", "", "gap 50, 51"},
        DistanceCase{"sextile_low", 100, 152, "052", "SEXT", "band 52..68"},
        DistanceCase{"sextile_high", 100, 168.5, "068", "SEXT", "band 52..68"},
        DistanceCase{"sixty_nine_in_the_gap", 100, 169.5, "069", "", "gap 69"},
        DistanceCase{"quintile_low", 100, 170, "070", "QUIN", "band 70..74"},
        DistanceCase{"quintile_high", 100, 174.5, "074", "QUIN", "band 70..74"},
        DistanceCase{"seventy_five_in_the_gap", 100, 175, "075", "", "gap 75..81"},
        DistanceCase{"square_low", 100, 182, "082", "SQUR", "band 82..98"},
        DistanceCase{"square_high", 100, 198.5, "098", "SQUR", "band 82..98"},
        DistanceCase{"ninety_nine_in_the_gap", 100, 199, "099", "", "gap 99..111"},
        DistanceCase{"trine_low", 100, 212, "112", "TRIN", "band 112..128"},
        DistanceCase{"trine_high", 100, 228.5, "128", "TRIN", "band 112..128"},
        DistanceCase{"one_thirty_in_the_gap", 100, 230, "130", "", "gap 129..131"},
        DistanceCase{"sesquiquadrate_low", 100, 232, "132", "SESQ", "band 132..138"},
        DistanceCase{"sesquiquadrate_high", 100, 238.5, "138", "SESQ", "band 132..138"},
        DistanceCase{"one_forty_six_in_the_gap", 100, 246.5, "146", "", "gap 139..146"},
        DistanceCase{"quincunx_low", 100, 247, "147", "QUQU", "band 147..153"},
        DistanceCase{"quincunx_high", 100, 253.5, "153", "QUQU", "band 147..153"},
        DistanceCase{"one_seventy_one_in_the_gap", 100, 271.5, "171", "", "gap 154..171"},
        DistanceCase{"opposition_low", 100, 272, "172", "OPPO", "band 172..188"},
        DistanceCase{"exact_opposition", 10, 190, "180", "OPPO", "band 172..188"},
        DistanceCase{"moon_behind_the_sun", 250, 10, "120", "TRIN", "|a - b| 240 folded"},
        DistanceCase{"just_under_181_stays_180", 0, 180.9, "180", "OPPO", "floor before fold"},
        DistanceCase{"over_181_folds_to_179", 0, 181.3, "179", "OPPO", "181 folded to 179"},
        DistanceCase{"half_degree_across_zero", 0.2, 359.7, "001", "PARL",
                     "359.5 truncated to 359, folded to 1"}),
    [](const auto& info) { return std::string(info.param.name); });

double TextWidthIn(const RecordedText& text) {
    RecordingSurface probe;
    probe.SetFontName(text.FontName);
    probe.SetFontSize(text.FontSize);
    return probe.TextWidth(text.Text);
}

// The widest codes (quincunx, opposition) in every cell of a row: each stays between its own
// cell's rules, in the code font at 10 points unless it needs a little less.
TEST(DrishtiPage, WideCodesStayInsideTheirCells) {
    for (const bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "Hindi" : "English");
        GridRun run(1.0, hindi);
        const ReferenceTables& t = GetReferenceTables();
        for (int body = 3; body <= 13; ++body) {
            run.chart.PlanetLongitudes[t.TraditionalToStorage[body]] = body % 2 ? 150.5 : 180.5;
        }
        run.chart.PlanetLongitudes[kSun] = 0;
        const DrishtiRecord page = run.Draw();
        ASSERT_EQ(page.cells.size(), size_t{kBodies});
        const double y0 = page.heads.front().Y;
        for (size_t i = 0; i < page.cells[0].size(); ++i) {
            const RecordedText& code = page.cells[0][i].second;
            ASSERT_TRUE(code.Text == "QUQU" || code.Text == "OPPO") << code.Text.toStdString();
            const double rightRule = 1008 - 100 + 675 * (i + 2);
            EXPECT_LE(code.X + TextWidthIn(code), rightRule) << i;
            EXPECT_GE(code.FontSize, 7);
            EXPECT_LE(code.FontSize, 10);
            const double bottomRule = y0 - 30 + 550 * 2;
            EXPECT_LT(code.Y + 0.8 * LineSpacingOf(code.FontName, code.FontSize, false), bottomRule)
                << i;
        }
    }
}

TEST(DrishtiPage, RahuAndKetuAreOppositeInEveryChart) {
    for (const BirthData& birth : SampleBirths()) {
        SCOPED_TRACE(birth.NativeName);
        GridRun run(1.0, false);
        ComputeBirthChart(birth, run.chart);
        const auto [distance, code] = run.Cell(kRahu, kKetu);
        EXPECT_TRUE(distance == "179" || distance == "180") << distance.toStdString();
        EXPECT_EQ(code, "OPPO");
    }
}

TEST(DrishtiPage, SayanaPageCarriesTheGridUnderItsFootnote) {
    for (const bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "Hindi" : "English");
        GridRun run(1.0, hindi);
        BirthData birth;
        ComputeBirthChart(SampleBirths()[0], run.chart);
        run.f.geometry.TopMarginTw = 1152;
        run.f.context.Birth = &birth;
        PageRenderers renderers;
        AddChartAndTablePages(renderers);

        RecordingSurface table;
        PrintPlanetSpashtPage(table, kSayanaKind, false, run.f.context);
        PrintReportPage(run.surface, "c", false, run.f.context, renderers);
        EXPECT_TRUE(run.texts.Dialogs().shown.empty());

        const std::vector<RecordedText>& texts = run.surface.Texts();
        ASSERT_EQ(texts.size(), table.Texts().size() + 1 + 2 * kBodies + 2 * kCells);
        const DrishtiRecord grid = ParseDrishti(run.surface, table.Texts().size());
        const QString mark = hindi ? kHindiMark : QString();
        EXPECT_EQ(grid.title.Text, mark + "DRISHTI");
        EXPECT_EQ(grid.title.Y, RoundHalfEven(table.CurrentY()));
        // The whole grid stays above the footer.
        const RecordedLine& bottom = run.surface.Lines().back();
        EXPECT_LT(bottom.Y1, run.f.geometry.FooterTop * 1440);
    }
}

}  // namespace
}  // namespace ostrel
