// The ashtakvarga page on the recording surface, with dictionary texts that name their keys
// (English: the key itself; Hindi: "ह" and the key).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "PagesTestSupport.h"
#include "engine/ChartEngine.h"
#include "engine/ReferenceTables.h"
#include "pages/AshtakvargaPage.h"
#include "pages/PageRenderersFactory.h"
#include "report/DistinctSigns.h"
#include "report/PageDispatcher.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

const QString kHindiMark = QString::fromUtf8("ह");

void AddKeyNamedTexts(TextsFixture& texts) {
    const ReferenceTables& t = GetReferenceTables();
    std::vector<const char*> keys = {"Ashtak",  "Trikon", "Ekadh", "TOTAL",
                                     "SHODHYA", "PINDA",  "RASHI", "PLANET"};
    for (int i = 2; i <= 8; ++i) {
        keys.push_back(t.PlanetKeys[i]);
        keys.push_back(t.PlanetNames[i]);
    }
    for (int i = 1; i <= 12; ++i) {
        keys.push_back(t.RashiKeys[i]);
        keys.push_back(t.RashiShortKeys[i]);
    }
    for (const char* key : keys) texts.AddDictionaryText(key, kHindiMark + key, key);
}

// Sun Mesh, Moon Kark, Mars Tula, Mercury Mesh, Jupiter Makar, Venus Meen, Saturn Simha,
// Lagna Dhanu; Rahu in Vrischika must not make it occupied.
ChartState MixedChart() {
    ChartState c;
    c.PlanetLongitudes[kSun] = 5;
    c.PlanetLongitudes[kMoon] = 100;
    c.PlanetLongitudes[kMars] = 190;
    c.PlanetLongitudes[kMercury] = 15;
    c.PlanetLongitudes[kJupiter] = 280;
    c.PlanetLongitudes[kVenus] = 350;
    c.PlanetLongitudes[kSaturn] = 125;
    c.PlanetLongitudes[kRahu] = 215;
    c.HouseCusps[1] = 245;
    return c;
}

constexpr int kTableTexts = 13 + 8 * 14;  // header, then label and 13 cells a row
constexpr int kPindaTexts = 4 + 7 * 4;

struct TableRecord {
    std::array<RecordedText, 13> header;
    std::array<RecordedText, 8> labels;
    std::array<std::array<RecordedText, 13>, 8> cells;
};

struct PageRecord {
    std::array<RecordedText, 4> titles;
    std::array<TableRecord, 3> tables;
    std::array<std::array<RecordedText, 4>, 8> pindaColumns;  // labels, then Sun..Saturn
};

PageRecord ParsePage(const RecordingSurface& s) {
    PageRecord page;
    const std::vector<RecordedText>& texts = s.Texts();
    EXPECT_EQ(texts.size(), 4u + 3 * kTableTexts + kPindaTexts);
    if (texts.size() != 4u + 3 * kTableTexts + kPindaTexts) return page;
    size_t i = 0;
    for (int t = 0; t < 4; ++t) {
        page.titles[t] = texts[i++];
        if (t == 3) break;
        TableRecord& table = page.tables[t];
        for (RecordedText& h : table.header) h = texts[i++];
        for (int r = 0; r < 8; ++r) {
            table.labels[r] = texts[i++];
            for (RecordedText& cell : table.cells[r]) cell = texts[i++];
        }
    }
    for (auto& column : page.pindaColumns) {
        for (RecordedText& text : column) text = texts[i++];
    }
    return page;
}

struct PageRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart = MixedChart();
    RecordingSurface surface;

    PageRun(double scale, bool hindi)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        AddKeyNamedTexts(texts);
        f.geometry.LeftMarginTw = 1008;
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
        // The font the frame leaves.
        surface.SetFontName(QString::fromStdString(f.style.TextFontName));
        surface.SetFontSize(f.style.TextFontSize * scale);
    }

    PageRecord Draw() {
        PrintAshtakvargaPage(surface, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
        return ParsePage(surface);
    }

    QString Mark() const { return f.style.HindiText ? kHindiMark : QString(); }
};

struct LayoutCase {
    const char* name;
    double scale;
    bool hindi;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class AshtakvargaLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AshtakvargaLayout, TitlesTablesAndPindaColumnsSitWhereTheScaleSays) {
    const LayoutCase& c = GetParam();
    PageRun run(c.scale, c.hindi);
    const PageRecord page = run.Draw();
    const int lh = run.f.style.LineHeight;
    const double titleAdvance = std::floor(lh * 1.25);  // inside the title
    const double gap = RoundHalfEven(lh * 1.25);        // before each later title
    const double left = 1008 * c.scale;

    double y = RoundHalfEven(1440 * c.scale);  // the top margin, not the frame's y
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        const RecordedText& title = page.titles[t];
        EXPECT_DOUBLE_EQ(title.Y, y);
        EXPECT_DOUBLE_EQ(title.X, (run.f.geometry.PageWidth - title.Width) / 2);
        EXPECT_TRUE(title.Bold && title.Underline);
        y += titleAdvance;
        if (t == 3) break;

        const TableRecord& table = page.tables[t];
        for (int col = 0; col < 13; ++col) {
            EXPECT_DOUBLE_EQ(table.header[col].X, (1008 + 600 + 550 * col) * c.scale) << col;
            EXPECT_DOUBLE_EQ(table.header[col].Y, y) << col;
            EXPECT_EQ(table.header[col].Italic, col == 12) << col;
            EXPECT_FALSE(table.header[col].Bold || table.header[col].Underline);
        }
        for (int r = 0; r < 8; ++r) {
            const double rowY = y + lh * (r + 1);
            EXPECT_DOUBLE_EQ(table.labels[r].X, left) << r;
            EXPECT_DOUBLE_EQ(table.labels[r].Y, rowY) << r;
            EXPECT_EQ(table.labels[r].Italic, r == 7) << r;
            for (int col = 0; col < 13; ++col) {
                const RecordedText& cell = table.cells[r][col];
                EXPECT_DOUBLE_EQ(cell.X, (1008 + 600 + 550 * col) * c.scale) << r << "," << col;
                EXPECT_DOUBLE_EQ(cell.Y, rowY) << r << "," << col;
                EXPECT_EQ(cell.Italic, r == 7 || col == 12) << r << "," << col;
                EXPECT_EQ(cell.Text.size(), col == 12 ? 3 : 2) << r << "," << col;
            }
        }
        y += 9 * lh + gap;
    }

    // Pinda columns start under the last title and go down one text line per print.
    const double lineStep = run.surface.TextHeight(QString());
    for (int k = 0; k < 8; ++k) {
        const double x = k == 0 ? left : (1008 + 1650 + 900 * (k - 1)) * c.scale;
        for (int line = 0; line < 4; ++line) {
            const RecordedText& text = page.pindaColumns[k][line];
            EXPECT_DOUBLE_EQ(text.X, x) << k << "," << line;
            EXPECT_NEAR(text.Y, y + line * lineStep, 1e-9) << k << "," << line;
            EXPECT_FALSE(text.Italic || text.Bold);
        }
    }
    EXPECT_DOUBLE_EQ(run.surface.FontSize(), run.f.style.TextFontSize * c.scale);
    EXPECT_FALSE(run.surface.FontItalic());
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, AshtakvargaLayout,
                         ::testing::Values(LayoutCase{"english_preview", 1.0, false},
                                           LayoutCase{"hindi_preview", 1.0, true},
                                           LayoutCase{"english_half_scale", 0.5, false},
                                           LayoutCase{"hindi_half_scale", 0.5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AshtakvargaPage, TextsOfTitlesHeadersAndLabels) {
    for (const bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "Hindi" : "English");
        PageRun run(1.0, hindi);
        const PageRecord page = run.Draw();
        const QString m = run.Mark();
        EXPECT_EQ(page.titles[0].Text, m + "Ashtak");
        EXPECT_EQ(page.titles[1].Text, m + "Trikon");
        EXPECT_EQ(page.titles[2].Text, m + "Ekadh");
        EXPECT_EQ(page.titles[3].Text, m + "SHODHYA " + m + "PINDA");

        // English sign headers (short keys) and the TOTAL header keep their first four characters.
        const TableRecord& table = page.tables[0];
        EXPECT_EQ(table.header[0].Text, hindi ? m + "_Mesh" : "_Mes");
        EXPECT_EQ(table.header[7].Text, hindi ? m + "_Vrischika" : "_Vri");
        EXPECT_EQ(table.header[12].Text, hindi ? m + "TOTAL" : "TOTA");
        const char* const labels[8] = {"RAVI", "CHANDRA", "MANGAL", "BUDHA",
                                       "GURU", "SHUKRA",  "SANI",   "TOTAL"};
        for (int r = 0; r < 8; ++r) EXPECT_EQ(table.labels[r].Text, m + labels[r]) << r;

        const auto& pinda = page.pindaColumns;
        EXPECT_EQ(pinda[0][0].Text, QString());
        EXPECT_EQ(pinda[0][1].Text, m + "RASHI " + m + "PINDA");
        EXPECT_EQ(pinda[0][2].Text, m + "PLANET " + m + "PINDA");
        EXPECT_EQ(pinda[0][3].Text, m + "SHODHYA " + m + "PINDA");
        EXPECT_EQ(pinda[1][0].Text, m + "_RAVI");
        EXPECT_EQ(pinda[5][0].Text, m + "_GURU");
        EXPECT_EQ(pinda[7][0].Text, m + "_SANI");
    }
}

// With the program's own texts the twelve sign heads read differently in four letters.
TEST(AshtakvargaPage, ProgramTextsTellEverySignHeadApart) {
    ProgramTextsReport report(false);
    ChartState chart = MixedChart();
    report.f.context.Chart = &chart;
    RecordingSurface surface;
    PrintAshtakvargaPage(surface, report.f.context);
    EXPECT_TRUE(report.texts.Dialogs().shown.empty());
    const PageRecord page = ParsePage(surface);
    for (const TableRecord& table : page.tables) {
        SignTexts heads;
        for (int s = 1; s <= 12; ++s) heads[s] = table.header[s - 1].Text;
        ExpectTwelveDistinct(heads);
        EXPECT_EQ(heads[2], "Vrsh");
        EXPECT_EQ(heads[8], "Vrch");
    }
}

QStringList RowTexts(const TableRecord& table, int row) {
    QStringList texts;
    for (const RecordedText& cell : table.cells[row]) texts << cell.Text;
    return texts;
}

TEST(AshtakvargaPage, CellsShowEachStageWithItsTotals) {
    PageRun run(1.0, false);
    const PageRecord page = run.Draw();
    // Hand reckoning for the mixed chart (Jupiter's row): benefics, after the trikona
    // reduction, after the ekadhipatya reduction; the last cell is the row's sum.
    EXPECT_EQ(RowTexts(page.tables[0], 4), QStringList({" 6", " 5", " 2", " 6", " 6", " 2", " 5",
                                                        " 5", " 5", " 8", " 3", " 3", " 56"}));
    EXPECT_EQ(RowTexts(page.tables[1], 4), QStringList({" 1", " 3", " 0", " 3", " 1", " 0", " 3",
                                                        " 2", " 0", " 6", " 1", " 0", " 20"}));
    EXPECT_EQ(RowTexts(page.tables[2], 4), QStringList({" 1", " 0", " 0", " 3", " 1", " 0", " 3",
                                                        " 1", " 0", " 6", " 0", " 0", " 15"}));
    // Planet totals and the grand total of the first table are classical constants.
    const char* const totals[8] = {" 48", " 49", " 39", " 54", " 56", " 52", " 39", "337"};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(page.tables[0].cells[r][12].Text, totals[r]) << r;
    // The TOTAL row: column sums, and their sum in its TOTAL cell.
    for (const TableRecord& table : page.tables) {
        int grand = 0;
        for (int col = 0; col < 12; ++col) {
            int sum = 0;
            for (int r = 0; r < 7; ++r) sum += table.cells[r][col].Text.trimmed().toInt();
            EXPECT_EQ(table.cells[7][col].Text.trimmed().toInt(), sum) << col;
            grand += sum;
        }
        EXPECT_EQ(table.cells[7][12].Text.trimmed().toInt(), grand);
    }
    // Pindas, right-aligned in three places: Jupiter 88 + 114, Mars 81 + 15.
    const auto& jupiter = page.pindaColumns[5];
    EXPECT_EQ(jupiter[1].Text, " 88");
    EXPECT_EQ(jupiter[2].Text, "114");
    EXPECT_EQ(jupiter[3].Text, "202");
    const auto& mars = page.pindaColumns[3];
    EXPECT_EQ(mars[1].Text, " 81");
    EXPECT_EQ(mars[2].Text, " 15");
    EXPECT_EQ(mars[3].Text, " 96");
}

TEST(AshtakvargaPage, ColumnsDoNotRunIntoEachOtherWithTheProgramTexts) {
    constexpr double kGap = 40;  // twips of blank before the next column
    for (const bool hindi : {false, true}) {
        ReportFixture f(1.0, hindi);
        TextsFixture texts(TextsFixture::Source::ProgramFolder, f.style);
        f.geometry.LeftMarginTw = 1440;
        f.context.Lookup = &texts.Lookup();
        const double pageRight = f.geometry.PageWidth - 720;
        for (const BirthData& birth : SampleBirths()) {
            SCOPED_TRACE(birth.NativeName + (hindi ? " Hindi" : " English"));
            ChartState chart;
            ComputeBirthChart(birth, chart);
            f.context.Chart = &chart;
            RecordingSurface s;
            s.SetFontName(QString::fromStdString(f.style.TextFontName));
            s.SetFontSize(f.style.TextFontSize);
            PrintAshtakvargaPage(s, f.context);
            EXPECT_TRUE(texts.Dialogs().shown.empty());
            const PageRecord page = ParsePage(s);
            const auto check = [&](const RecordedText& text, double nextColumn) {
                EXPECT_LE(text.X + text.Width, nextColumn - kGap) << text.Text.toStdString();
            };
            for (const TableRecord& table : page.tables) {
                for (int c = 0; c < 13; ++c) {
                    check(table.header[c], c < 12 ? table.header[c + 1].X : pageRight);
                }
                for (int r = 0; r < 8; ++r) {
                    check(table.labels[r], table.cells[r][0].X);
                    for (int c = 0; c < 13; ++c) {
                        check(table.cells[r][c], c < 12 ? table.cells[r][c + 1].X : pageRight);
                    }
                }
            }
            for (int k = 0; k < 8; ++k) {
                for (const RecordedText& text : page.pindaColumns[k]) {
                    check(text, k < 7 ? page.pindaColumns[k + 1][0].X : pageRight);
                }
            }
        }
    }
}

TEST(AshtakvargaPage, DrawnByItsPageCodesBelowTheFrame) {
    PageRun direct(1.0, false);
    direct.Draw();
    const std::vector<RecordedText>& page = direct.surface.Texts();
    for (const char* code : {"l", "Ashtakvarga"}) {
        PageRun run(1.0, false);
        PageRenderers renderers;
        AddChartAndTablePages(renderers);
        PrintReportPage(run.surface, code, false, run.f.context, renderers);
        const std::vector<RecordedText>& texts = run.surface.Texts();
        ASSERT_GT(texts.size(), page.size()) << code;  // the frame's texts come first
        const size_t first = texts.size() - page.size();
        for (size_t i = 0; i < page.size(); ++i) {
            ASSERT_EQ(texts[first + i].Text, page[i].Text) << code << " text " << i;
            ASSERT_DOUBLE_EQ(texts[first + i].X, page[i].X) << code << " text " << i;
            ASSERT_DOUBLE_EQ(texts[first + i].Y, page[i].Y) << code << " text " << i;
        }
    }
}

}  // namespace
}  // namespace ostrel
