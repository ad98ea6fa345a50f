// The bhav spasht page on the recording surface, with key-named dictionary texts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "KeyNamedTexts.h"
#include "PagesTestSupport.h"
#include "engine/ChartEngine.h"
#include "pages/BhavSpashtPage.h"
#include "report/PageFrame.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

constexpr int kColumns = 9;
constexpr double kLeftMargin = 1008;
const double kColumnOffsets[kColumns] = {0, 300, 1300, 2100, 3600, 5000, 6000, 6800, 8300};

// The page's texts in print order from its title on.
struct BhavRecord {
    RecordedText title;
    RecordedText beginHead, middleHead;
    std::array<std::array<RecordedText, kColumns>, 12> cells;
};

// Junctions and cusps of the first six houses, chosen for their edges; the other houses keep
// the computed chart's values.
struct HouseInput {
    double sandhi, cusp;
};
constexpr HouseInput kHouses[] = {{0, 15},    {29.75, 45},  {40, 60},
                                  {110, 120}, {233.5, 240}, {359.75, 350}};

struct PageRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart;
    RecordingSurface surface;

    PageRun(double scale, bool hindi)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        AddKeyNamedTexts(texts, {"_NIRAYANA", "BHAV", "SPASHT", "BEGIN", "MIDDLE"});
        f.geometry.LeftMarginTw = kLeftMargin;
        ComputeBirthChart(SampleBirths()[0], chart);
        for (int h = 1; h <= 6; ++h) {
            chart.HouseSandhis[h] = kHouses[h - 1].sandhi;
            chart.HouseCusps[h] = kHouses[h - 1].cusp;
        }
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
    }

    QString Mark() const { return f.style.HindiText ? kKeyNamedHindiMark : QString(); }

    BhavRecord Draw() {
        PrintPageFrame(surface, false, f.context);
        PrintBhavSpashtPage(surface, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
        const std::vector<RecordedText>& t = surface.Texts();
        const QString title = Mark() + "_NIRAYANA " + Mark() + "BHAV " + Mark() + "SPASHT";
        size_t i = 0;
        while (i < t.size() && t[i].Text != title) ++i;
        BhavRecord page;
        EXPECT_EQ(t.size(), i + 3 + 12 * kColumns) << "title " << title.toStdString();
        if (t.size() != i + 3 + 12 * kColumns) return page;
        page.title = t[i++];
        page.beginHead = t[i++];
        page.middleHead = t[i++];
        for (auto& row : page.cells) {
            for (RecordedText& cell : row) cell = t[i++];
        }
        return page;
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

double WidthOf(const QString& text, const QString& font, double points) {
    RecordingSurface probe;
    probe.SetFontName(font);
    probe.SetFontSize(points);
    return probe.TextWidth(text);
}

class BhavLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BhavLayout, TitleRulesHeadsAndRowsSitWhereTheScaleSays) {
    const LayoutCase& c = GetParam();
    PageRun run(c.scale, c.hindi);
    const BhavRecord page = run.Draw();
    const LanguageStyle& style = run.f.style;
    const QString font = QString::fromStdString(style.TextFontName);
    const double size = style.TextFontSize * c.scale;
    const auto x = [&](double offset) { return (kLeftMargin + offset) * c.scale; };

    // Title: one line under the top margin, centred, one scaled point larger.
    EXPECT_EQ(page.title.Y, RoundHalfEven(1440 * c.scale + style.LineHeight));
    EXPECT_DOUBLE_EQ(page.title.X, (run.f.geometry.PageWidth - page.title.Width) / 2);
    EXPECT_DOUBLE_EQ(page.title.FontSize, size + c.scale);
    EXPECT_TRUE(page.title.Bold && page.title.Underline);

    // Rules over each half at the title's advanced y, heads 50 (scaled) under them, bold.
    const double ruleY = page.title.Y + std::floor(style.LineHeight * 1.25);
    const double headY = ruleY + RoundHalfEven(50 * c.scale);
    EXPECT_EQ(page.beginHead.Text, run.Mark() + "BHAV " + run.Mark() + "BEGIN");
    EXPECT_EQ(page.middleHead.Text, run.Mark() + "BHAV " + run.Mark() + "MIDDLE");
    EXPECT_EQ(page.beginHead.X, RoundHalfEven(x(2000)));
    EXPECT_EQ(page.middleHead.X, RoundHalfEven(x(6750)));
    for (const RecordedText* head : {&page.beginHead, &page.middleHead}) {
        EXPECT_EQ(head->Y, headY);
        EXPECT_TRUE(head->Bold);
        EXPECT_FALSE(head->Underline);
        EXPECT_DOUBLE_EQ(head->FontSize, size);
    }
    const double underY = RoundHalfEven(headY + LineSpacingOf(font, size, true) + 50 * c.scale);
    const std::vector<RecordedLine>& lines = run.surface.Lines();
    ASSERT_EQ(lines.size(), 4u);
    const double ys[4] = {ruleY, ruleY, underY, underY};
    const double spans[4][2] = {{300, 4500}, {5000, 9200}, {300, 4500}, {5000, 9200}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(lines[i].X1, x(spans[i][0])) << "rule " << i;
        EXPECT_DOUBLE_EQ(lines[i].X2, x(spans[i][1])) << "rule " << i;
        EXPECT_EQ(lines[i].Y1, ys[i]) << "rule " << i;
        EXPECT_EQ(lines[i].Y2, ys[i]) << "rule " << i;
    }

    // Twelve rows one line apart from one line under the lower rules; x not rounded.
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const RecordedText& cell = page.cells[row][col];
            EXPECT_DOUBLE_EQ(cell.X, x(kColumnOffsets[col])) << row << "," << col;
            EXPECT_EQ(cell.Y, underY + (row + 1) * style.LineHeight) << row << "," << col;
            EXPECT_FALSE(cell.Bold || cell.Underline);
            EXPECT_EQ(cell.FontName, font);
            // A text wider than its column (less a 60 twip gap) is printed just small enough
            // to fit; the house numbers and the last column keep the body size.
            const bool fitted = col > 0 && col + 1 < kColumns;
            const double room =
                fitted ? (kColumnOffsets[col + 1] - kColumnOffsets[col] - 60) * c.scale : 1e9;
            if (WidthOf(cell.Text, font, size) <= room) {
                EXPECT_DOUBLE_EQ(cell.FontSize, size) << row << "," << col;
            } else {
                EXPECT_LT(cell.FontSize, size) << row << "," << col;
                EXPECT_GE(cell.FontSize, 0.7 * size) << row << "," << col;
                if (cell.FontSize > 0.7 * size) {
                    EXPECT_LE(WidthOf(cell.Text, font, cell.FontSize), room + 0.5) << row;
                }
            }
        }
    }

    // The chalit charts go on one body line under the twelfth row.
    EXPECT_DOUBLE_EQ(run.surface.CurrentY(),
                     page.cells[11][8].Y + LineSpacingOf(font, size, false));
    EXPECT_FALSE(run.surface.FontBold());
    EXPECT_DOUBLE_EQ(run.surface.FontSize(), size);
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, BhavLayout,
                         ::testing::Values(LayoutCase{"english_preview", 1.0, false},
                                           LayoutCase{"hindi_preview", 1.0, true},
                                           LayoutCase{"english_printer", 0.97, false},
                                           LayoutCase{"hindi_printer", 0.97, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
    const char* name;
    int house;
    std::array<const char*, kColumns> cells;
};

TEST(BhavSpashtPage, CellsOfJunctionAndCuspFollowFromTheirLongitudes) {
    // Hand reckoning from kHouses: sign floor(L/30)+1, nakshatra floor(L*3/40)+1 and its
    // Vimshottari lord (nakshatras 9, 18 and 27 are Mercury's).
    const RowCase cases[] = {
        {"junction at 0 Mesh",
         1,
         {"01", "_Mesh", "00:00:00", "_Ashvini", "_KETU", "_Mesh", "15:00:00", "_Bharni",
          "_SHUKRA"}},
        {"junction and cusp in different signs",
         2,
         {"02", "_Mesh", "29:45:00", "_Krittika", "_RAVI", "_Vrisha", "15:00:00", "_Rohini",
          "_CHANDRA"}},
        {"junction where Rohini begins, cusp where Mithun begins",
         3,
         {"03", "_Vrisha", "10:00:00", "_Rohini", "_CHANDRA", "_Mithun", "00:00:00", "_Mrig",
          "_MANGAL"}},
        {"nakshatra 9 and the one after",
         4,
         {"04", "_Kark", "20:00:00", "_Ashlesha", "_BUDHA", "_Simha", "00:00:00", "_Maagh",
          "_KETU"}},
        {"nakshatra 18 and the one after",
         5,
         {"05", "_Vrischika", "23:30:00", "_Jyeshtha", "_BUDHA", "_Dhanu", "00:00:00", "_Moola",
          "_KETU"}},
        {"nakshatra 27 at both points",
         6,
         {"06", "_Meen", "29:45:00", "_Revati", "_BUDHA", "_Meen", "20:00:00", "_Revati",
          "_BUDHA"}},
    };
    PageRun run(1.0, false);
    const BhavRecord page = run.Draw();
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int col = 0; col < kColumns; ++col) {
            EXPECT_EQ(page.cells[c.house - 1][col].Text, c.cells[col]) << "column " << col + 1;
        }
    }
    // House numbers keep two digits to the end.
    EXPECT_EQ(page.cells[8][0].Text, "09");
    EXPECT_EQ(page.cells[11][0].Text, "12");
}

TEST(BhavSpashtPage, HindiCellsAreWholeNamesAndNumbersStayPlain) {
    PageRun run(1.0, true);
    const BhavRecord page = run.Draw();
    const std::array<RecordedText, kColumns>& row = page.cells[4];
    EXPECT_EQ(row[0].Text, "05");
    EXPECT_EQ(row[1].Text, kKeyNamedHindiMark + "_Vrischika");
    EXPECT_EQ(row[2].Text, "23:30:00");
    EXPECT_EQ(row[3].Text, kKeyNamedHindiMark + "_Jyeshtha");
    EXPECT_EQ(row[4].Text, kKeyNamedHindiMark + "_BUDHA");
}

}  // namespace
}  // namespace ostrel
