// The shodashvarga page and its tara chakra on the recording surface, with key-named texts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "KeyNamedTexts.h"
#include "PagesTestSupport.h"
#include "engine/ChartEngine.h"
#include "pages/ShodashvargaPage.h"
#include "pages/TaraChakra.h"
#include "report/DistinctSigns.h"
#include "report/PageFrame.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

constexpr double kLeftMargin = 1008;

// The page's texts in print order from its title on.
struct ShodashRecord {
    RecordedText title;
    std::array<RecordedText, 10> heads;
    std::array<std::array<RecordedText, 11>, 16> rows;  // label, then the ten bodies
    RecordedText taraTitle;
    std::array<RecordedText, 9> taraHeads;
    std::array<std::array<RecordedText, 9>, 3> taraRows;
};

struct PageRun {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart;
    RecordingSurface surface;

    PageRun(double scale, bool hindi, double moon = 359.75)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        AddKeyNamedTexts(texts, {"SHODASHVARGA", "TARACHAKRA"});
        for (int k = 1; k <= 9; ++k) {
            const QString key = TaraKey(k);
            texts.AddDictionaryText(key, kKeyNamedHindiMark + key, key);
        }
        ComputeBirthChart(SampleBirths()[0], chart);
        for (int v = 1; v <= 16; ++v) {
            const QString key = QStringLiteral("DIV") + chart.ShodashvargaNames[v];
            texts.AddDictionaryText(key, kKeyNamedHindiMark + key, key);
        }
        chart.PlanetLongitudes[kMoon] = moon;
        f.geometry.LeftMarginTw = kLeftMargin;
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
    }

    QString Mark() const { return f.style.HindiText ? kKeyNamedHindiMark : QString(); }

    ShodashRecord Draw() {
        PrintPageFrame(surface, false, f.context);
        PrintShodashvargaPage(surface, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
        const std::vector<RecordedText>& t = surface.Texts();
        size_t i = 0;
        while (i < t.size() && t[i].Text != Mark() + "SHODASHVARGA") ++i;
        ShodashRecord page;
        const size_t count = 1 + 10 + 16 * 11 + 1 + 9 + 27;
        EXPECT_EQ(t.size(), i + count);
        if (t.size() != i + count) return page;
        page.title = t[i++];
        for (RecordedText& h : page.heads) h = t[i++];
        for (auto& row : page.rows) {
            for (RecordedText& cell : row) cell = t[i++];
        }
        page.taraTitle = t[i++];
        for (RecordedText& h : page.taraHeads) h = t[i++];
        for (auto& row : page.taraRows) {
            for (RecordedText& cell : row) cell = t[i++];
        }
        return page;
    }
};

struct LayoutCase {
    const char* name;
    double scale;
    bool hindi;
    double topGap;  // twips under the top margin, never scaled
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class ShodashLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ShodashLayout, TableAndTaraChakraSitWhereTheScaleSays) {
    const LayoutCase& c = GetParam();
    PageRun run(c.scale, c.hindi);
    const ShodashRecord page = run.Draw();
    const LanguageStyle& style = run.f.style;
    const QString font = QString::fromStdString(style.TextFontName);
    const double size = style.TextFontSize * c.scale;
    const auto x = [&](double offset) { return RoundHalfEven((kLeftMargin + offset) * c.scale); };

    EXPECT_EQ(page.title.Y, RoundHalfEven(1440 * c.scale + c.topGap));
    EXPECT_DOUBLE_EQ(page.title.X, (run.f.geometry.PageWidth - page.title.Width) / 2);
    EXPECT_DOUBLE_EQ(page.title.FontSize, size + c.scale);
    EXPECT_TRUE(page.title.Bold && page.title.Underline);

    const double headY = page.title.Y + std::floor(style.LineHeight * 1.25);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(page.heads[i].X, x(1400 + 700 * i)) << i;
        EXPECT_EQ(page.heads[i].Y, headY) << i;
        EXPECT_TRUE(page.heads[i].Bold);
        EXPECT_DOUBLE_EQ(page.heads[i].FontSize, size);
    }
    const double firstRowY =
        RoundHalfEven(headY + LineSpacingOf(font, size, true)) + style.LineHeight;
    for (int v = 0; v < 16; ++v) {
        const RecordedText& label = page.rows[v][0];
        EXPECT_EQ(label.X, x(0)) << v;
        // A label may be printed smaller to keep to its column (measured with the program's
        // texts below), never larger.
        EXPECT_LE(label.FontSize, size) << v;
        for (int i = 0; i < 11; ++i) {
            const RecordedText& cell = page.rows[v][i];
            if (i > 0) {
                EXPECT_EQ(cell.X, x(700 + 700 * i)) << v << "," << i;
                EXPECT_DOUBLE_EQ(cell.FontSize, size);
            }
            EXPECT_EQ(cell.Y, firstRowY + v * style.LineHeight) << v << "," << i;
            EXPECT_FALSE(cell.Bold);
        }
    }

    // The tara chakra: title 1000 (scaled) under the line after the sixteenth row, its names
    // one line under the title's top, a point smaller.
    const double taraTitleY = firstRowY + 16 * style.LineHeight + RoundHalfEven(1000 * c.scale);
    EXPECT_EQ(page.taraTitle.Y, taraTitleY);
    EXPECT_DOUBLE_EQ(page.taraTitle.FontSize, size + c.scale);
    EXPECT_TRUE(page.taraTitle.Bold && page.taraTitle.Underline);
    const double small = (style.TextFontSize - 1) * c.scale;
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(page.taraHeads[k].X, x(1000 * k)) << k;
        EXPECT_EQ(page.taraHeads[k].Y, taraTitleY + style.LineHeight) << k;
        EXPECT_TRUE(page.taraHeads[k].Bold);
        EXPECT_DOUBLE_EQ(page.taraHeads[k].FontSize, small);
        for (int r = 0; r < 3; ++r) {
            const RecordedText& cell = page.taraRows[r][k];
            EXPECT_EQ(cell.X, x(1000 * k)) << r << "," << k;
            EXPECT_EQ(cell.Y, taraTitleY + (3 + r) * style.LineHeight) << r << "," << k;
            EXPECT_FALSE(cell.Bold);
            // A name too long for its column (a whole Hindi name) is printed smaller, so that
            // a blank wider than the one inside a two-word name parts it from the next.
            EXPECT_LE(cell.FontSize, small);
            EXPECT_GE(cell.FontSize, 0.7 * small - 1e-9);
            // Glyph widths do not scale exactly with the size: within 2 percent of the room.
            EXPECT_LE(cell.X + cell.Width, x(1000 * (k + 1)) - 80 * c.scale + 0.02 * 920 * c.scale);
            if (!c.hindi) EXPECT_DOUBLE_EQ(cell.FontSize, small);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, ShodashLayout,
                         ::testing::Values(LayoutCase{"english_preview", 1.0, false, 2500},
                                           LayoutCase{"hindi_preview", 1.0, true, 1000},
                                           LayoutCase{"english_printer", 0.97, false, 2500},
                                           LayoutCase{"hindi_printer", 0.97, true, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShodashvargaPage, EnglishCellsAndHeadsAreCutToFourLettersButLabelsAreWhole) {
    PageRun english(1.0, false);
    english.chart.ShodashvargaSigns[1][1] = 8;
    english.chart.ShodashvargaSigns[11][5] = 2;
    english.chart.ShodashvargaSigns[16][10] = 12;
    const ShodashRecord page = english.Draw();

    // Heads in traditional order, Lagna to Ketu.
    std::array<QString, 10> heads;
    for (int i = 0; i < 10; ++i) heads[i] = page.heads[i].Text;
    EXPECT_EQ(heads, (std::array<QString, 10>{"_LAG", "_RAV", "_CHA", "_MAN", "_BUD", "_GUR",
                                              "_SHU", "_SAN", "_RAH", "_KET"}));
    EXPECT_EQ(page.rows[0][0].Text, "DIVRashi");
    EXPECT_EQ(page.rows[10][0].Text, "DIVChaturvimsamsa");
    EXPECT_EQ(page.rows[15][0].Text, "DIVShatyamsa");
    // Cells show their short keys cut; key-named, Vrisha and Vrischika read alike here (the
    // program's texts tell them apart, below).
    EXPECT_EQ(page.rows[0][1].Text, "_Vri");   // Lagna in Vrischika in the rashi chart
    EXPECT_EQ(page.rows[10][5].Text, "_Vri");  // Mercury in Vrisha in the chaturvimsamsa
    EXPECT_EQ(page.rows[15][10].Text, "_Mee");

    PageRun hindi(1.0, true);
    hindi.chart.ShodashvargaSigns[1][1] = 8;
    const ShodashRecord h = hindi.Draw();
    EXPECT_EQ(h.heads[0].Text, kKeyNamedHindiMark + "_LAGNA");
    EXPECT_EQ(h.heads[9].Text, kKeyNamedHindiMark + "_KETU");
    EXPECT_EQ(h.rows[0][1].Text, kKeyNamedHindiMark + "_Vrischika");
    EXPECT_EQ(h.rows[10][0].Text, kKeyNamedHindiMark + "DIVChaturvimsamsa");
}

// With the program's own texts no varga label, head or cell runs into the column on its right.
TEST(ShodashvargaPage, ProgramTextsKeepABlankBetweenColumns) {
    constexpr double kGap = 30;  // twips; the page keeps 40, less what hinting may add
    for (const bool hindi : {false, true}) {
        ProgramTextsReport report(hindi);
        for (const BirthData& birth : SampleBirths()) {
            SCOPED_TRACE(birth.NativeName + (hindi ? " Hindi" : " English"));
            ChartState chart;
            ComputeBirthChart(birth, chart);
            report.f.context.Chart = &chart;
            RecordingSurface s;
            PrintPageFrame(s, false, report.f.context);
            const double bodySize = s.FontSize();
            PrintShodashvargaPage(s, report.f.context);
            const QString title = report.texts.Lookup().LookupText("SHODASHVARGA");
            const std::vector<RecordedText>& t = s.Texts();
            size_t i = 0;
            while (i < t.size() && t[i].Text != title) ++i;
            ASSERT_LT(i + 11 + 16 * 11, t.size());
            // The last column has one pitch of room like the others.
            const auto checkRow = [&](size_t first, int cells) {
                for (int c = 0; c < cells; ++c) {
                    const RecordedText& cell = t[first + c];
                    const double next = c + 1 < cells ? t[first + c + 1].X : cell.X + 700;
                    EXPECT_LE(cell.X + cell.Width, next - kGap) << cell.Text.toStdString();
                }
            };
            checkRow(i + 1, 10);
            for (int v = 0; v < 16; ++v) {
                const size_t row = i + 11 + 11 * v;
                checkRow(row, 11);
                // Only a label that needs it is printed smaller.
                if (t[row].Text.size() <= 10) {
                    EXPECT_DOUBLE_EQ(t[row].FontSize, bodySize);
                }
            }
        }
        EXPECT_TRUE(report.texts.Dialogs().shown.empty());
    }
}

// With the program's own texts the twelve signs read differently in their four-letter cells.
TEST(ShodashvargaPage, ProgramTextsTellEverySignApart) {
    ProgramTextsReport report(false);
    ChartState chart;
    ComputeBirthChart(SampleBirths()[0], chart);
    for (int s = 1; s <= 12; ++s) chart.ShodashvargaSigns[1 + (s - 1) / 10][1 + (s - 1) % 10] = s;
    report.f.context.Chart = &chart;
    RecordingSurface surface;
    PrintPageFrame(surface, false, report.f.context);
    PrintShodashvargaPage(surface, report.f.context);
    EXPECT_TRUE(report.texts.Dialogs().shown.empty());

    const QString title = report.texts.Lookup().LookupText("SHODASHVARGA");
    const std::vector<RecordedText>& t = surface.Texts();
    size_t i = 0;
    while (i < t.size() && t[i].Text != title) ++i;
    ASSERT_LT(i + 11 + 2 * 11, t.size());
    SignTexts cells;
    for (int s = 1; s <= 12; ++s) {
        const int row = (s - 1) / 10, body = 1 + (s - 1) % 10;
        cells[s] = t[i + 11 + 11 * row + body].Text;
    }
    ExpectTwelveDistinct(cells);
    EXPECT_EQ(cells[2], "Vrsh");
    EXPECT_EQ(cells[8], "Vrch");
}

TEST(TaraChakra, KeysAreTaraAndThePlainNumber) {
    EXPECT_EQ(TaraKey(1), "TARA1");
    EXPECT_EQ(TaraKey(9), "TARA9");
}

struct CountCase {
    const char* name;
    int janma, tara, row;
    int expected;  // hand count from the janma nakshatra, 27 wrapping to 1
};

TEST(TaraChakra, NakshatrasAreCountedOnFromTheJanmaNakshatra) {
    const CountCase cases[] = {
        {"first cell is the janma nakshatra", 14, 1, 0, 14},
        {"revati wraps to ashvini", 27, 2, 0, 1},
        {"revati's first row ends with 8", 27, 9, 0, 8},
        {"revati's third row ends with 26", 27, 9, 2, 26},
        {"ashvini's third row ends with revati itself", 1, 9, 2, 27},
        {"second row wraps", 14, 9, 1, 4},
        {"third row starts 18 on", 19, 1, 2, 10},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(TaraNakshatra(c.janma, c.tara, c.row), c.expected) << c.name;
    }
}

TEST(TaraChakra, MoonInRevatiGivesTheWholeCircleFromRevatiCutToTenLetters) {
    PageRun run(1.0, false, 359.75);
    const ShodashRecord page = run.Draw();
    const std::array<std::array<QString, 9>, 3> expected = {{
        {"_Revati", "_Ashvini", "_Bharni", "_Krittika", "_Rohini", "_Mrig", "_AAdra", "_P_vasu",
         "_Pushya"},
        {"_Ashlesha", "_Maagh", "_P_Phalgun", "_U_Phalgun", "_Hast", "_Chitra", "_Swati",
         "_Vishakha", "_Anuradha"},
        {"_Jyeshtha", "_Moola", "_P_ashadha", "_U_ashadha", "_Shravan", "_Dhanishth", "_Satabhisa",
         "_P_BHADRA", "_U_BHADRA"},
    }};
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 9; ++k) EXPECT_EQ(page.taraRows[r][k].Text, expected[r][k]) << r << k;
    }
    for (int k = 0; k < 9; ++k) EXPECT_EQ(page.taraHeads[k].Text, TaraKey(k + 1));
}

TEST(TaraChakra, JanmaNakshatraFollowsTheMoonAndHindiNamesAreWhole) {
    const struct {
        const char* name;
        double moon;
        const char* first;
    } cases[] = {
        {"moon at 0 Mesh", 0, "_Ashvini"},
        {"moon where Rohini begins", 40, "_Rohini"},
        {"moon just before Rohini", 39.99, "_Krittika"},
        {"moon in Shatabhisha", 310, "_Satabhisaj"},
    };
    for (const auto& c : cases) {
        PageRun run(1.0, true, c.moon);
        const ShodashRecord page = run.Draw();
        EXPECT_EQ(page.taraRows[0][0].Text, kKeyNamedHindiMark + c.first) << c.name;
    }
}

}  // namespace
}  // namespace ostrel
