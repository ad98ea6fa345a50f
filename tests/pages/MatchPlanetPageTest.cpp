// The match planet page on the recording surface, with dictionary texts that name their keys
// (English: the key itself; Hindi: "ह" and the key), so that every cell shows what it looked up.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "KeyNamedTexts.h"
#include "PagesTestSupport.h"
#include "engine/ChartEngine.h"
#include "engine/ReferenceTables.h"
#include "pages/MatchPlanetPage.h"
#include "report/DistinctSigns.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

const QString kHindiMark = kKeyNamedHindiMark;

// The page's keys and the short planet names of its first column and its charts.
void AddPageTexts(TextsFixture& texts) {
    const ReferenceTables& t = GetReferenceTables();
    AddKeyNamedTexts(texts, {"PLANET", "RASHI", "LORD", "ANSH", "NAKSHATRA", "PAD", "NIRYANABHAV",
                             "SPASHT", "_DIR", "_RET", "TRUERAHUKETU", "MEANRAHUKETU",
                             "_LAGNAOSTREL", "_NIRAYANA", "_BHAVACHALIT"});
    for (int i = 1; i <= 13; ++i) {
        const QString key = QLatin1String(t.PlanetNames[i]);
        texts.AddDictionaryText(key, kHindiMark + key, key);
    }
}

void SetBody(ChartState& c, int body, double now, double hourLater) {
    c.PlanetLongitudes[body] = now;
    c.PlanetLongitudes[body + kOneHourLater] = hourLater;
}

// Cusps 30 degrees apart from the first.
void EvenCusps(ChartState& c, double first) {
    for (int h = 1; h <= 12; ++h) c.HouseCusps[h] = std::fmod(first + 30 * (h - 1), 360);
}

// The boy: Lagna at 0 Vrisha, Mars crossing 0 degrees of Mesh forwards within the hour, Mercury
// and a mean Rahu moving backwards.
ChartState BoyChart() {
    ChartState c;
    EvenCusps(c, 30);
    SetBody(c, kSun, 100.5, 100.54);
    SetBody(c, kMoon, 200, 200.6);
    SetBody(c, kMars, 359.75, 0.05);
    SetBody(c, kMercury, 45, 44.9);
    SetBody(c, kJupiter, 336.5, 336.51);
    SetBody(c, kVenus, 250, 250.05);
    SetBody(c, kSaturn, 15, 14.999);
    SetBody(c, kRahu, 120, 119.99);
    SetBody(c, kKetu, 300, 299.99);
    SetBody(c, kUranus, 210, 210.001);
    SetBody(c, kNeptune, 240, 240.001);
    SetBody(c, kPluto, 180, 180.001);
    // The live signs differ from the boy's saved copy, which the page must read.
    for (int body = kLagna; body <= kPluto; ++body) c.SaptavargaSigns[body][1] = 7;
    return c;
}

// The girl: Lagna at 5:15 Vrischika, Mars retrograde, a node moving forwards.
ChartState GirlChart() {
    ChartState c;
    EvenCusps(c, 215.25);
    SetBody(c, kSun, 10, 10.04);
    SetBody(c, kMoon, 100, 100.5);
    SetBody(c, kMars, 200, 199.9);
    SetBody(c, kMercury, 20, 21);
    SetBody(c, kJupiter, 60, 60.01);
    SetBody(c, kVenus, 30, 30.05);
    SetBody(c, kSaturn, 90, 90.01);
    SetBody(c, kRahu, 125, 125.01);
    SetBody(c, kKetu, 305, 305.01);
    SetBody(c, kUranus, 10, 10.001);
    SetBody(c, kNeptune, 20, 20.001);
    SetBody(c, kPluto, 30, 30.001);
    c.SaptavargaSigns[kLagna][1] = 8;
    for (int body = kSun; body <= kPluto; ++body) c.SaptavargaSigns[body][1] = 12;
    return c;
}

// The boy's saved D1 signs: Lagna in Vrisha, every body in Mithun.
decltype(ChartState::SaptavargaSigns) BoySigns() {
    decltype(ChartState::SaptavargaSigns) s{};
    s[kLagna][1] = 2;
    for (int body = kSun; body <= kPluto; ++body) s[body][1] = 3;
    return s;
}

// The page's texts in print order from its title on.
struct MatchRecord {
    RecordedText title;
    std::array<RecordedText, 7> headers;
    std::array<std::array<RecordedText, 7>, 10> cells;
    RecordedText footnote;
    std::vector<RecordedText> charts;  // everything after the footnote
};

struct PageRun {
    ReportFixture f;
    TextsFixture texts;
    BirthData birth;
    ChartState boy = BoyChart();
    ChartState girl = GirlChart();
    decltype(ChartState::SaptavargaSigns) boySigns = BoySigns();
    RecordingSurface surface;

    PageRun(double scale, bool hindi, bool trueRahu = true,
            TextsFixture::Source source = TextsFixture::Source::EmptySchema)
        : f(scale, hindi), texts(source, f.style) {
        if (source == TextsFixture::Source::EmptySchema) AddPageTexts(texts);
        f.geometry.LeftMarginTw = 1008;
        birth.TrueRahu = trueRahu;
        f.context.Lookup = &texts.Lookup();
        f.context.Birth = &birth;
        f.context.Chart = &boy;
        f.context.SecondChart = &girl;
        f.context.SaptavargaSignsFirst = &boySigns;
        f.context.MatchMode = true;
    }

    QString Mark() const { return f.style.HindiText ? kHindiMark : QString(); }

    MatchRecord Draw() {
        PrintMatchPlanetPage(surface, false, f.context);
        EXPECT_TRUE(texts.Dialogs().shown.empty());
        const std::vector<RecordedText>& t = surface.Texts();
        const QString title =
            texts.Lookup().LookupText("NIRYANABHAV") + " " + texts.Lookup().LookupText("SPASHT");
        size_t i = 0;
        while (i < t.size() && t[i].Text != title) ++i;
        MatchRecord page;
        EXPECT_GE(t.size(), i + 1 + 7 + 70 + 1) << "no page title";
        if (t.size() < i + 1 + 7 + 70 + 1) return page;
        page.title = t[i++];
        for (RecordedText& h : page.headers) h = t[i++];
        for (auto& row : page.cells) {
            for (RecordedText& cell : row) cell = t[i++];
        }
        page.footnote = t[i++];
        page.charts.assign(t.begin() + static_cast<std::ptrdiff_t>(i), t.end());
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

class MatchPlanetLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MatchPlanetLayout, TableFootnoteAndChartsSitWhereTheScaleSays) {
    const LayoutCase& c = GetParam();
    PageRun run(c.scale, c.hindi);
    const MatchRecord page = run.Draw();
    const LanguageStyle& style = run.f.style;
    const QString bodyFont = QString::fromStdString(style.TextFontName);
    const double bodySize = style.TextFontSize * c.scale;
    const double left = RoundHalfEven(1008 * c.scale);
    const double offsets[7] = {0, 800, 1900, 3100, 5000, 6100, 7300};

    EXPECT_EQ(page.title.Y, RoundHalfEven(1440 * c.scale));
    EXPECT_TRUE(page.title.Bold && page.title.Underline);

    const double headerY = page.title.Y + std::floor(style.LineHeight * 1.25);
    for (int col = 0; col < 7; ++col) {
        const RecordedText& h = page.headers[col];
        EXPECT_DOUBLE_EQ(h.X, left + RoundHalfEven(offsets[col] * c.scale)) << col;
        EXPECT_DOUBLE_EQ(h.Y, headerY) << col;
        EXPECT_TRUE(h.Bold && h.Underline) << col;
        EXPECT_DOUBLE_EQ(h.FontSize, bodySize);
    }
    // 300 twips (scaled) under the header in both languages, then rows LineHeight apart.
    const double bodyY = headerY + RoundHalfEven(300 * c.scale);
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 7; ++col) {
            const RecordedText& cell = page.cells[row][col];
            EXPECT_DOUBLE_EQ(cell.X, left + RoundHalfEven(offsets[col] * c.scale))
                << row << "," << col;
            EXPECT_DOUBLE_EQ(cell.Y, bodyY + row * style.LineHeight) << row << "," << col;
            EXPECT_FALSE(cell.Bold || cell.Underline);
        }
    }
    EXPECT_EQ(page.cells[9][0].Text, run.Mark() + "KETU");  // Uranus to Pluto are not printed

    // Footnote: the unscaled left margin, one line under the last row, 2 points smaller.
    const RecordedText& last = page.cells[9][6];
    EXPECT_EQ(page.footnote.Text, run.Mark() + "TRUERAHUKETU");
    EXPECT_EQ(page.footnote.X, 1008);
    EXPECT_EQ(page.footnote.Y, RoundHalfEven(last.Y + LineSpacingOf(bodyFont, bodySize, false)));
    EXPECT_DOUBLE_EQ(page.footnote.FontSize, bodySize - 2);
    EXPECT_TRUE(page.footnote.Bold);

    // Four chart titles (bold): two Lagna charts one footnote line lower, then two chalit
    // charts 4300 twips (scaled) below them; left box at the scaled margin, right box beside it.
    std::vector<RecordedText> titles;
    for (const RecordedText& t : page.charts) {
        if (t.Bold) titles.push_back(t);
    }
    ASSERT_EQ(titles.size(), 4u);
    const double chartsY = page.footnote.Y + LineSpacingOf(bodyFont, bodySize - 2, true);
    const double box = RoundHalfEven(4000 * c.scale);
    const double centres[2] = {left + box / 2, left + box + 360 + box / 2};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(titles[i].Text, i < 2 ? run.Mark() + "_LAGNAOSTREL"
                                        : run.Mark() + "_NIRAYANA " + run.Mark() + "_BHAVACHALIT");
        EXPECT_NEAR(titles[i].Y, chartsY + (i < 2 ? 0 : 4300 * c.scale), 1e-9);
        EXPECT_NEAR(titles[i].X + titles[i].Width / 2, centres[i % 2], 1e-9);
    }
    EXPECT_NEAR(run.surface.CurrentY(), chartsY + 4300 * c.scale, 1e-9);
    EXPECT_DOUBLE_EQ(run.surface.FontSize(), bodySize);
    EXPECT_FALSE(run.surface.FontBold());
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, MatchPlanetLayout,
                         ::testing::Values(LayoutCase{"english_preview", 1.0, false},
                                           LayoutCase{"hindi_preview", 1.0, true},
                                           LayoutCase{"english_half_scale", 0.5, false},
                                           LayoutCase{"hindi_half_scale", 0.5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchPlanetPage, CellsOfTheBoyLeftAndTheGirlRight) {
    // Hand reckoning from BoyChart and GirlChart: sign floor(L/30)+1 by its short key cut to four
    // letters with the lord's short name, degrees in the sign with the motion mark from Mars on,
    // nakshatra floor(L*3/40)+1 and pada from the fraction.
    const struct {
        const char* name;
        int row;  // traditional order, 1 = Lagna
        std::array<const char*, 7> cells;
    } cases[] = {
        {"lagnas from the first cusps",
         1,
         {"LAGNA", "_Vri-SHUKRA", "00:00:00", "_Krittika-2", "_Vri-MANGAL", "05:15:00",
          "_Anuradha-1"}},
        {"sun shows no motion",
         2,
         {"RAVI", "_Kar-CHANDRA", "10:30:00", "_Pushya-3", "_Mes-MANGAL", "10:00:00",
          "_Ashvini-4"}},
        {"moon shows no motion",
         3,
         {"CHANDRA", "_Tul-SHUKRA", "20:00:00", "_Vishakha-1", "_Kar-CHANDRA", "10:00:00",
          "_Pushya-3"}},
        {"mars crossing Mesh forwards is direct; hers retrograde",
         4,
         {"MANGAL", "_Mee-GURU", "29:45:00_DIR", "_Revati-4", "_Tul-SHUKRA", "20:00:00_RET",
          "_Vishakha-1"}},
        {"mercury retrograde; hers direct",
         5,
         {"BUDHA", "_Vri-SHUKRA", "15:00:00_RET", "_Rohini-2", "_Mes-MANGAL", "20:00:00_DIR",
          "_Bharni-3"}},
        {"mean rahu backwards; hers forwards",
         9,
         {"RAHU", "_Sim-RAVI", "00:00:00_RET", "_Maagh-1", "_Sim-RAVI", "05:00:00_DIR",
          "_Maagh-2"}},
    };
    PageRun run(1.0, false);
    const MatchRecord page = run.Draw();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int col = 0; col < 7; ++col) {
            EXPECT_EQ(page.cells[c.row - 1][col].Text, c.cells[col]) << "column " << col;
        }
    }
    const std::array<const char*, 7> headers = {
        "PLANET", "RASHI-LORD", "ANSH", "NAKSHATRA-PAD", "RASHI-LORD", "ANSH", "NAKSHATRA-PAD"};
    for (int col = 0; col < 7; ++col) EXPECT_EQ(page.headers[col].Text, headers[col]);
}

TEST(MatchPlanetPage, HindiKeepsTheWholeSignName) {
    PageRun run(1.0, true);
    const MatchRecord page = run.Draw();
    const QString h = kHindiMark;
    EXPECT_EQ(page.cells[0][1].Text, h + "_Vrisha-" + h + "SHUKRA");
    EXPECT_EQ(page.cells[0][4].Text, h + "_Vrischika-" + h + "MANGAL");
    EXPECT_EQ(page.cells[3][5].Text, "20:00:00" + h + "_RET");
    EXPECT_EQ(page.headers[1].Text, h + "RASHI-" + h + "LORD");
}

// With the program's own texts the twelve signs read differently in their four letters: the
// boy's rows stand in Mesh to Makar, the girl's first two in Kumbh and Meen.
TEST(MatchPlanetPage, ProgramTextsTellEverySignApart) {
    PageRun run(1.0, false, true, TextsFixture::Source::ProgramFolder);
    const ReferenceTables& t = GetReferenceTables();
    run.boy.HouseCusps[1] = 10;
    for (int r = 2; r <= 10; ++r) run.boy.PlanetLongitudes[t.TraditionalToStorage[r]] = 30 * r - 20;
    run.girl.HouseCusps[1] = 310;
    run.girl.PlanetLongitudes[kSun] = 340;
    const MatchRecord page = run.Draw();
    const QString dash = QString::fromStdString(run.f.style.GlyphDash);
    const auto signOf = [&](int row, int column) {
        return page.cells[row - 1][column].Text.section(dash, 0, 0);
    };
    SignTexts signs;
    for (int s = 1; s <= 10; ++s) signs[s] = signOf(s, 1);
    signs[11] = signOf(1, 4);
    signs[12] = signOf(2, 4);
    ExpectTwelveDistinct(signs);
    EXPECT_EQ(signs[2], "Vrsh");
    EXPECT_EQ(signs[8], "Vrch");
}

TEST(MatchPlanetPage, MeanNodeFootnote) {
    PageRun run(1.0, false, false);
    EXPECT_EQ(run.Draw().footnote.Text, "MEANRAHUKETU");
}

// North style: the sign number shown in the house whose names contain the name, or 0.
int NumberOfHouseWith(const std::vector<RecordedText>& chart, const QString& name) {
    int number = 0;
    for (const RecordedText& t : chart) {
        bool isNumber = false;
        const int value = t.Text.toInt(&isNumber);
        if (isNumber) number = value;
        if (t.Text.split(' ').contains(name)) return number;
    }
    return 0;
}

TEST(MatchPlanetPage, LagnaChartsFromTheSavedSignsChalitByEachOnesCusps) {
    PageRun run(1.0, false);
    const MatchRecord page = run.Draw();
    std::vector<std::vector<RecordedText>> charts;
    for (const RecordedText& t : page.charts) {
        if (t.Bold) {
            charts.emplace_back();
        } else if (!charts.empty()) {
            charts.back().push_back(t);
        }
    }
    ASSERT_EQ(charts.size(), 4u);
    // Lagna charts: the boy's saved copy (Vrisha, bodies in Mithun), the girl's own signs
    // (Vrischika, bodies in Meen); the Lagna is drawn.
    EXPECT_EQ(NumberOfHouseWith(charts[0], "LAGNA"), 2);
    EXPECT_EQ(NumberOfHouseWith(charts[0], "RAVI"), 3);
    EXPECT_EQ(NumberOfHouseWith(charts[1], "LAGNA"), 8);
    EXPECT_EQ(NumberOfHouseWith(charts[1], "RAVI"), 12);
    // Chalit: his Sun at 100.5 lies in the house 90..120 of cusps from 30, the 3rd from his
    // Vrisha Lagna (Kark); her Sun at 10 in the 6th house of cusps from 215.25, the 6th from her
    // Vrischika Lagna (Mesh). No Lagna drawn.
    EXPECT_EQ(NumberOfHouseWith(charts[2], "RAVI"), 4);
    EXPECT_EQ(NumberOfHouseWith(charts[2], "LAGNA"), 0);
    EXPECT_EQ(NumberOfHouseWith(charts[3], "RAVI"), 1);
    EXPECT_EQ(NumberOfHouseWith(charts[3], "LAGNA"), 0);
}

// With the program's texts a long nakshatra name of the boy stays clear of the girl's columns.
TEST(MatchPlanetPage, ProgramTextsKeepTheBoysNakshatraClearOfTheGirlsSign) {
    constexpr double kGap = 30;  // twips
    const std::vector<BirthData> births = SampleBirths();
    for (const bool hindi : {false, true}) {
        ProgramTextsReport report(hindi);
        const double left = report.f.geometry.LeftMarginTw;
        for (size_t i = 0; i + 1 < births.size(); ++i) {
            SCOPED_TRACE(births[i].NativeName + (hindi ? " Hindi" : " English"));
            ChartState boy, girl;
            ComputeBirthChart(births[i], boy);
            ComputeBirthChart(births[i + 1], girl);
            // The longest names: Mercury in Purva, Venus in Uttara Bhadrapada.
            SetBody(boy, kMercury, 325, 325.05);
            SetBody(boy, kVenus, 340, 340.05);
            report.f.context.Birth = &births[i];
            report.f.context.Chart = &boy;
            report.f.context.SecondChart = &girl;
            report.f.context.SaptavargaSignsFirst = &boy.SaptavargaSigns;
            report.f.context.MatchMode = true;
            RecordingSurface s;
            PrintMatchPlanetPage(s, false, report.f.context);
            int cells = 0;
            for (const RecordedText& t : s.Texts()) {
                if (t.X != left + 3100 || t.Underline) continue;
                ++cells;
                EXPECT_LE(t.X + t.Width, left + 5000 - kGap) << t.Text.toStdString();
            }
            EXPECT_EQ(cells, 10);
        }
        EXPECT_TRUE(report.texts.Dialogs().shown.empty());
    }
}

}  // namespace
}  // namespace ostrel
