// The friendship page on the recording surface, with dictionary texts that name their keys
// (English: the key itself; Hindi: "ह" and the key).
#include <gtest/gtest.h>

#include <QSet>
#include <map>
#include <utility>
#include <vector>

#include "PagesTestSupport.h"
#include "engine/ChartEngine.h"
#include "engine/ReferenceTables.h"
#include "pages/MaitriPage.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

const QString kHindiMark = QString::fromUtf8("ह");
constexpr int kGrahas = 9;
const char* const kWords[] = {"Shatru", "Sam", "Mitra", "Ati-Mitra", "Ati-Shatru"};

struct PageRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart;
    RecordingSurface surface;

    PageRun(double scale, bool hindi, double leftMargin = 1008)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        const ReferenceTables& t = GetReferenceTables();
        std::vector<const char*> keys = {"NAISARGIK", "TATKALIK", "PANCHDHA", "MAITRI"};
        keys.insert(keys.end(), std::begin(kWords), std::end(kWords));
        for (int i = 1; i <= 13; ++i) keys.push_back(t.PlanetKeys[i]);
        for (const char* key : keys) texts.AddDictionaryText(key, Mark() + key, key);
        f.geometry.LeftMarginTw = leftMargin;
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
    }

    QString Mark() const { return f.style.HindiText ? kHindiMark : QString(); }

    // Draws from the given y in the body font, as the frame leaves it.
    void Draw(double startY = 1440) {
        surface.SetFontName(QString::fromStdString(f.style.TextFontName));
        surface.SetFontSize(f.style.TextFontSize * f.geometry.OutputScale);
        surface.SetCurrentY(startY);
        PrintMaitriPage(surface, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
    }

    // The texts printed at each place.
    std::map<std::pair<double, double>, QString> ByPlace() const {
        std::map<std::pair<double, double>, QString> place;
        for (const RecordedText& t : surface.Texts()) place[{t.X, t.Y}] = t.Text;
        return place;
    }
};

// Where the grid of one kind lies: its title, its head row and its first planet row.
struct GridRows {
    double title, head, firstRow;
};

struct LayoutCase {
    const char* name;
    double scale;
    bool hindi;
    double leftMargin;           // twips, unscaled
    std::array<double, 3> x0x1;  // x(0), x(1), x(9) in twips, hand reckoned
    GridRows first, second;      // hand reckoned from y = 1440 x scale
    double bodySize;             // points
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class MaitriLayout : public ::testing::TestWithParam<LayoutCase> {};

// English at LineHeight 250: title 1440, +floor(312.5) +250 head 2002, +250 +125 first row
// 2377, nine rows and one blank line: next title 2377 + 10 x 250 = 4877. Hindi at 310: 1440,
// head 1440 + 387 + 310 = 2137, first row 2137 + 310 + 155 = 2602, next title 5702. Half
// scale English at 125: 720, head 720 + 156 + 125 = 1001, first row round(1126 + 62.5) =
// 1188 (halves to even), next title 2438, head 2719, first row round(2844 + 62.5) = 2906.
TEST_P(MaitriLayout, TitlesHeadsAndRowsKeepTheirPitch) {
    const LayoutCase& c = GetParam();
    PageRun run(c.scale, c.hindi, c.leftMargin);
    for (int j = 1; j <= kGrahas; ++j) {
        for (int k = 1; k <= kGrahas; ++k) {
            if (j != k) run.chart.PlanetFriendship[j][k] = {'\0', '2', '0', '3'};
        }
    }
    run.Draw(1440 * c.scale);
    const std::vector<RecordedText>& texts = run.surface.Texts();
    // Per grid: title, 9 heads, 9 labels and 72 words.
    ASSERT_EQ(texts.size(), 3 * (1 + 9 + 9 + 72u));
    const QString mark = run.Mark();
    const ReferenceTables& t = GetReferenceTables();
    const double lineHeight = run.f.style.LineHeight;

    const RecordedText& title1 = texts[0];
    const RecordedText& title2 = texts[91];
    EXPECT_EQ(title1.Text, mark + "NAISARGIK " + mark + "MAITRI");
    EXPECT_EQ(title2.Text, mark + "TATKALIK " + mark + "MAITRI");
    EXPECT_EQ(texts[182].Text, mark + "PANCHDHA " + mark + "MAITRI");
    EXPECT_DOUBLE_EQ(title1.Y, c.first.title);
    EXPECT_DOUBLE_EQ(title2.Y, c.second.title);
    EXPECT_TRUE(title1.Bold && title1.Underline);
    EXPECT_DOUBLE_EQ(title1.FontSize, c.bodySize + c.scale);

    for (int grid = 0; grid < 2; ++grid) {
        const GridRows& rows = grid == 0 ? c.first : c.second;
        const size_t base = 91 * grid;
        for (int k = 1; k <= kGrahas; ++k) {
            const RecordedText& head = texts[base + k];
            EXPECT_EQ(head.Text, mark + t.PlanetKeys[t.TraditionalToStorage[k + 1]]);
            EXPECT_DOUBLE_EQ(head.Y, rows.head) << k;
            EXPECT_FALSE(head.Bold || head.Underline);
        }
        EXPECT_DOUBLE_EQ(texts[base + 1].X, c.x0x1[1]);
        size_t i = base + 10;
        for (int j = 1; j <= kGrahas; ++j) {
            const RecordedText& label = texts[i++];
            EXPECT_EQ(label.Text, mark + t.PlanetKeys[t.TraditionalToStorage[j + 1]]);
            EXPECT_DOUBLE_EQ(label.X, c.x0x1[0]);
            EXPECT_DOUBLE_EQ(label.Y, rows.firstRow + (j - 1) * lineHeight) << j;
            for (int k = 1; k < kGrahas; ++k) {
                EXPECT_DOUBLE_EQ(texts[i++].Y, label.Y) << j << "," << k;
            }
        }
    }
    EXPECT_DOUBLE_EQ(texts[9].X, c.x0x1[2]);

    for (const RecordedText& text : texts) {
        if (&text == &title1 || &text == &title2 || &text == &texts[182]) continue;
        EXPECT_EQ(text.FontName, QString::fromStdString(run.f.style.TextFontName));
        EXPECT_DOUBLE_EQ(text.FontSize, c.bodySize) << text.Text.toStdString();
    }
    // The frame's font size again for whatever follows.
    EXPECT_DOUBLE_EQ(run.surface.FontSize(), run.f.style.TextFontSize * c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    ScalesAndLanguages, MaitriLayout,
    ::testing::Values(LayoutCase{"english_preview",
                                 1.0,
                                 false,
                                 1008,
                                 {1008, 1908, 9108},
                                 {1440, 2002, 2377},
                                 {4877, 5439, 5814},
                                 8},
                      LayoutCase{"hindi_preview",
                                 1.0,
                                 true,
                                 1008,
                                 {1008, 1908, 9108},
                                 {1440, 2137, 2602},
                                 {5702, 6399, 6864},
                                 14},
                      // Margins at half a twip round to even: 504.5 -> 504, 954.5 -> 954.
                      LayoutCase{"english_half_scale",
                                 0.5,
                                 false,
                                 1009,
                                 {504, 954, 4554},
                                 {720, 1001, 1188},
                                 {2438, 2719, 2906},
                                 3.5}),
    [](const auto& info) { return std::string(info.param.name); });

struct CellCase {
    const char* name;
    int kind;    // 1 natural, 2 temporal, 3 five-fold
    int row;     // GrahaIndex of the row planet
    int column;  // GrahaIndex of the column planet
    char stored;
    const char* word;  // key printed; nullptr: the cell stays empty
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class MaitriCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(MaitriCell, StoredRelationBecomesItsWordInItsOwnGridRowAndColumn) {
    const CellCase& c = GetParam();
    PageRun run(1.0, false);
    run.chart.PlanetFriendship[c.row][c.column][c.kind] = c.stored;
    run.Draw();
    const std::vector<RecordedText>& texts = run.surface.Texts();
    // Only titles, heads and labels besides the one cell.
    ASSERT_EQ(texts.size(), 3 * 19u + (c.word ? 1 : 0));
    if (!c.word) return;

    // Grid rows as in the English layout: first rows 2377, 5814, 9251, 250 apart.
    const double firstRow = 2377 + 3437 * (c.kind - 1);
    const auto word = std::find_if(texts.begin(), texts.end(),
                                   [&](const RecordedText& t) { return t.Text == c.word; });
    ASSERT_NE(word, texts.end());
    EXPECT_DOUBLE_EQ(word->X, 1008 + 900 * c.column);
    EXPECT_DOUBLE_EQ(word->Y, firstRow + 250 * (c.row - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Relations, MaitriCell,
    ::testing::Values(CellCase{"enemy", 1, 1, 7, '0', "Shatru"},
                      CellCase{"neutral", 1, 2, 3, '1', "Sam"},
                      CellCase{"friend_temporal", 2, 3, 1, '2', "Mitra"},
                      CellCase{"great_friend", 3, 9, 8, '3', "Ati-Mitra"},
                      CellCase{"great_enemy", 3, 8, 9, '4', "Ati-Shatru"},
                      CellCase{"row_towards_column_not_transposed", 1, 7, 1, '2', "Mitra"},
                      CellCase{"diagonal_written_still_prints", 2, 5, 5, '2', "Mitra"},
                      CellCase{"blank_of_the_row_text", 1, 4, 6, ' ', nullptr},
                      CellCase{"out_of_range_digit", 3, 2, 6, '5', nullptr},
                      CellCase{"never_written", 3, 6, 2, '\0', nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaitriPage, EngineRelationsFillEveryCellButTheDiagonal) {
    for (const BirthData& birth : SampleBirths()) {
        SCOPED_TRACE(birth.NativeName);
        PageRun run(1.0, true);
        ComputeBirthChart(birth, run.chart);
        run.Draw();
        const std::vector<RecordedText>& texts = run.surface.Texts();
        ASSERT_EQ(texts.size(), 3 * (1 + 9 + 9 + 72u));

        const QSet<QString> temporal = {kHindiMark + "Mitra", kHindiMark + "Shatru"};
        QSet<QString> allWords;
        for (const char* w : kWords) allWords << kHindiMark + w;
        const auto place = run.ByPlace();
        for (int grid = 0; grid < 3; ++grid) {
            const size_t base = 91 * grid;
            size_t i = base + 10;
            for (int j = 1; j <= kGrahas; ++j) {
                const RecordedText& label = texts[i++];
                for (int k = 1; k <= kGrahas; ++k) {
                    const double x = 1008 + 900 * k;
                    const auto cell = place.find({x, label.Y});
                    if (j == k) {
                        EXPECT_EQ(cell, place.end()) << "diagonal " << j;
                        continue;
                    }
                    ASSERT_NE(cell, place.end()) << grid << ": " << j << "," << k;
                    EXPECT_TRUE((grid == 1 ? temporal : allWords).contains(cell->second))
                        << grid << ": " << cell->second.toStdString();
                }
                i += kGrahas - 1;
            }
        }
    }
}

TEST(MaitriPage, WordsStayInsideTheirColumnsWithTheProgramTexts) {
    for (const bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "Hindi" : "English");
        ReportFixture f(1.0, hindi);
        TextsFixture texts(TextsFixture::Source::ProgramFolder, f.style);
        f.geometry.LeftMarginTw = 1008;
        ChartState chart;
        // Every word and the longest planet names in every column.
        for (int j = 1; j <= kGrahas; ++j) {
            for (int k = 1; k <= kGrahas; ++k) {
                if (j != k) chart.PlanetFriendship[j][k] = {'\0', '3', '4', char('0' + k % 5)};
            }
        }
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
        RecordingSurface s;
        s.SetFontName(QString::fromStdString(f.style.TextFontName));
        s.SetFontSize(f.style.TextFontSize);
        s.SetCurrentY(1152);
        PrintMaitriPage(s, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
        for (const RecordedText& t : s.Texts()) {
            if (t.Bold) continue;                                  // titles are centred
            EXPECT_LE(t.Width, 900 - 20) << t.Text.toStdString();  // a small gap to the next
        }
        // The third grid ends above the footer.
        EXPECT_LT(s.Texts().back().Y + f.style.LineHeight, f.geometry.FooterTop * 1440);
    }
}

}  // namespace
}  // namespace ostrel
