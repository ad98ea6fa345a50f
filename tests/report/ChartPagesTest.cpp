// The work charts (bhava chalit placement) and the chart blocks and divisional chart pages on the
// recording surface.
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "engine/ChartEngine.h"
#include "report/ChartPages.h"
#include "report/PageDispatcher.h"

namespace ostrel {
namespace {

using Boundaries = std::array<double, 13>;

// Twelve boundaries b(1).. from the first, 30 degrees apart, brought into [0, 360).
Boundaries EvenFrom(double first) {
    Boundaries b{};
    for (int h = 1; h <= 12; ++h) b[h] = std::fmod(first + 30 * (h - 1), 360);
    return b;
}

// Uneven junctions: house 12 runs from 350 across 0 degrees to 10.
const Boundaries kJunctions = {0, 10, 42, 71, 100, 131, 163, 190, 222, 251, 280, 311, 350};

TEST(BuildChalit, PlacesBodiesByHouseBoundaries) {
    struct Case {
        const char* name;
        Boundaries boundaries;
        double longitude;  // degrees, given to every body Sun..Pluto
        int16_t lagnaSign;
        int16_t sign;  // expected work-chart sign
    };
    const Case cases[] = {
        {"355 in house 12 across 0", kJunctions, 355, 1, 12},
        {"5 in house 12 across 0", kJunctions, 5, 1, 12},
        {"on b(1): house 1 begins there", kJunctions, 10, 1, 1},
        {"on b(2): the later house wins", kJunctions, 42, 1, 2},
        {"inside house 7", kJunctions, 200, 1, 7},
        {"on b(12) when house 12 spans 0: stays in house 11", kJunctions, 350, 1, 11},
        {"b(1) = 0: on b(12) stays in house 11", EvenFrom(0), 330, 1, 11},
        {"b(1) = 0: 0 itself in house 1", EvenFrom(0), 0, 1, 1},
        {"b(1) = 0: 359.5 in house 12", EvenFrom(0), 359.5, 1, 12},
        {"house 6 spans 0: on its start stays in house 5", EvenFrom(200), 350, 1, 5},
        {"house 6 spans 0: 0 in house 6", EvenFrom(200), 0, 1, 6},
        {"house 6 spans 0: on b(7) in house 7", EvenFrom(200), 20, 1, 7},
        {"on b(1): house 12, tried last, ends there", EvenFrom(200), 200, 1, 12},
        {"Lagna in Dhanu: house 2 is Makar", EvenFrom(0), 45, 9, 10},
        {"Lagna in Dhanu: house 5 wraps to Mesh", EvenFrom(0), 130, 9, 1},
        {"Lagna in Dhanu: house 12 is Vrischika", EvenFrom(0), 359.5, 9, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<double, 27> longitudes{};
        for (int body = kSun; body <= kPluto; ++body) longitudes[body] = c.longitude;
        SignTable table{};
        for (auto& row : table) row.fill(99);
        BuildChalit(c.boundaries, longitudes, c.lagnaSign, table);
        EXPECT_EQ(table[kLagna][0], c.lagnaSign);
        for (int body = kSun; body <= kPluto; ++body) EXPECT_EQ(table[body][0], c.sign) << body;
        EXPECT_EQ(table[0][0], 99);  // only rows 1..13 of the work chart are written
        EXPECT_EQ(table[kSun][1], 99);
    }
}

// The texts of each chart drawn, cut at the bold titles.
struct DrawnChart {
    RecordedText title;
    std::vector<RecordedText> texts;
};

std::vector<DrawnChart> Charts(const RecordingSurface& s) {
    std::vector<DrawnChart> charts;
    for (const RecordedText& t : s.Texts()) {
        if (t.Bold) {
            charts.push_back({t, {}});
        } else if (!charts.empty()) {
            charts.back().texts.push_back(t);
        }
    }
    return charts;
}

// North style: the number shown in the house whose names contain the name (0: not drawn).
int NumberOfHouseWith(const DrawnChart& chart, const QString& name, double numberSize) {
    int number = 0;
    for (const RecordedText& t : chart.texts) {
        if (t.FontSize == numberSize) number = t.Text.toInt();
        if ((t.Text + QLatin1Char(' ')).contains(QLatin1Char(' ') + name + QLatin1Char(' '))) {
            return number;
        }
    }
    return 0;
}

// The texts the chart pages look up, each reading as its key.
void AddTitleTexts(ChartFixture& f, const ChartState& chart) {
    for (const char* key : {"_LAGNAOSTREL", "_CHANDRAOSTREL", "_NIRAYANA", "_BHAVACHALIT", "BHAV",
                            "_CHALIT", "Navamsa"}) {
        f.texts.AddDictionaryText(key, key, key);
    }
    for (int v = 1; v <= 16; ++v) {
        const QString key = QStringLiteral("DIV") + chart.ShodashvargaNames[v];
        f.texts.AddDictionaryText(key, key, key);
    }
}

ChartState SampleChart() {
    ChartState chart;
    ComputeBirthChart(SampleBirths().front(), chart);
    return chart;
}

constexpr double kEntryY = 5000;

TEST(ShodashvargaChartPage, FourVargasOfThePageInTwoRows) {
    const ChartState chart = SampleChart();
    struct Case {
        const char* code;
        int first;  // first varga drawn
    };
    for (const Case& c :
         {Case{"g", 1}, Case{"h", 5}, Case{"Shodash3", 9}, Case{"j", 13}, Case{"Shodash4", 13}}) {
        SCOPED_TRACE(c.code);
        ChartFixture f;
        AddTitleTexts(f, chart);
        f.Context().Chart = &chart;
        f.surface.SetCurrentY(kEntryY);
        PrintShodashvargaChartPage(f.surface, QString::fromLatin1(c.code), f.Context());

        const std::vector<DrawnChart> charts = Charts(f.surface);
        ASSERT_EQ(charts.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const int varga = c.first + i;
            const DrawnChart& d = charts[i];
            EXPECT_EQ(d.title.Text, QStringLiteral("DIV") + chart.ShodashvargaNames[varga]);
            ExpectTitleAt(d.title, kEntryY + 500 + (i < 2 ? 0 : 5500));
            EXPECT_NEAR(d.title.X + d.title.Width / 2, (i % 2 == 0 ? 1000 : 5360) + 2000, 1e-9);
            // House 1 carries the varga's Lagna sign, the Moon sits in its own varga sign.
            const int lagna = chart.ShodashvargaSigns[varga][1];
            const int moon = chart.ShodashvargaSigns[varga][3];  // TraditionalIndex 3
            EXPECT_EQ(NumberOfHouseWith(d, "LAGNA", 10), lagna);
            EXPECT_EQ(NumberOfHouseWith(d, "CHANDRA", 10), moon);
        }
        EXPECT_DOUBLE_EQ(f.surface.CurrentY(), kEntryY + 500 + 5500);
    }

    for (const char* code : {"k", "G", "Shodash5", "Shodash"}) {
        ChartFixture f;
        f.Context().Chart = &chart;
        f.surface.SetCurrentY(kEntryY);
        PrintShodashvargaChartPage(f.surface, QString::fromLatin1(code), f.Context());
        EXPECT_TRUE(f.surface.Texts().empty()) << code;
        EXPECT_DOUBLE_EQ(f.surface.CurrentY(), kEntryY) << code;
    }
}

TEST(NirayanaChartBlock, BirthNavamsaChandraAndChalitCharts) {
    const ChartState chart = SampleChart();
    ChartFixture f;
    AddTitleTexts(f, chart);
    f.Context().Chart = &chart;
    f.surface.SetCurrentY(kEntryY);
    PrintNirayanaChartBlock(f.surface, f.Context());

    const std::vector<DrawnChart> charts = Charts(f.surface);
    ASSERT_EQ(charts.size(), 4u);
    const struct {
        QString title;
        double y;
        int lagnaNumber;  // number of house 1
        bool lagnaDrawn;
    } expected[] = {
        {"_LAGNAOSTREL", kEntryY, chart.SaptavargaSigns[kLagna][1], true},
        {"Navamsa", kEntryY, chart.SaptavargaSigns[kLagna][4], true},
        {"_CHANDRAOSTREL", kEntryY + 4300, chart.SaptavargaSigns[kMoon][1], false},
        {"_NIRAYANA _BHAVACHALIT", kEntryY + 4300, chart.SaptavargaSigns[kLagna][1], false},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].title.toStdString());
        EXPECT_EQ(charts[i].title.Text, expected[i].title);
        ExpectTitleAt(charts[i].title, expected[i].y);
        ASSERT_FALSE(charts[i].texts.empty());
        EXPECT_EQ(charts[i].texts.front().Text.toInt(), expected[i].lagnaNumber);
        EXPECT_EQ(NumberOfHouseWith(charts[i], "LAGNA", 10) != 0, expected[i].lagnaDrawn);
    }
    // The Chandra chart's Moon is in its first house.
    EXPECT_EQ(NumberOfHouseWith(charts[2], "CHANDRA", 10), chart.SaptavargaSigns[kMoon][1]);
    EXPECT_DOUBLE_EQ(f.surface.CurrentY(), kEntryY + 4300);
}

TEST(BhavChalitChartBlock, CuspsOnTheLeftJunctionsOnTheRight) {
    ChartState chart;
    chart.SaptavargaSigns = SignsOf({1, 2, 1, 1, 1, 1, 1, 1, 1, 1});
    chart.HouseCusps = EvenFrom(15);   // house 1 from 15 to 45
    chart.HouseSandhis = EvenFrom(0);  // house 1 from 0 to 30
    for (int body = kSun; body <= kPluto; ++body) chart.PlanetLongitudes[body] = 100;
    chart.PlanetLongitudes[kSun] = 40;

    ChartFixture f;
    for (const char* key : {"_NIRAYANA", "BHAV", "_CHALIT"})
        f.texts.AddDictionaryText(key, key, key);
    f.Context().Chart = &chart;
    f.surface.SetCurrentY(kEntryY);
    PrintBhavChalitChartBlock(f.surface, f.Context());

    const std::vector<DrawnChart> charts = Charts(f.surface);
    ASSERT_EQ(charts.size(), 2u);
    EXPECT_EQ(charts[0].title.Text, "_NIRAYANA BHAV _CHALIT");
    EXPECT_EQ(charts[1].title.Text, "_CHALIT");
    for (const DrawnChart& c : charts) ExpectTitleAt(c.title, kEntryY + 500);
    EXPECT_EQ(NumberOfHouseWith(charts[0], "RAVI", 10), 1);  // 40 lies in cusp house 15..45
    EXPECT_EQ(NumberOfHouseWith(charts[1], "RAVI", 10), 2);  // and in junction house 30..60
    EXPECT_EQ(NumberOfHouseWith(charts[0], "LAGNA", 10), 0);
    EXPECT_DOUBLE_EQ(f.surface.CurrentY(), kEntryY + 500);
}

// The boy: live signs that must not be read (all 7), saved signs with the Lagna in Vrisha, the
// Moon in Kark and the navamsa Lagna in Dhanu; junctions from 0, his Sun at 100. The girl: Lagna
// in Makar, Moon in Meen, navamsa Lagna in Mithun; junctions from 350 (house 1 across 0
// degrees), her Sun at 5.
struct Couple {
    ChartState boy;
    ChartState girl;
    SignTable boySigns{};

    Couple() {
        for (auto& row : boy.SaptavargaSigns) row.fill(7);
        boySigns[kLagna][1] = 2;
        for (int body = kSun; body <= kKetu; ++body) boySigns[body][1] = 3;
        boySigns[kMoon][1] = 4;
        boySigns[kLagna][4] = 9;
        boySigns[kSun][4] = 10;
        boy.HouseSandhis = EvenFrom(0);
        boy.HouseCusps = EvenFrom(15);  // cusps are not read by this page
        for (int body = kSun; body <= kPluto; ++body) boy.PlanetLongitudes[body] = 200;
        boy.PlanetLongitudes[kSun] = 100;

        girl.SaptavargaSigns[kLagna][1] = 10;
        for (int body = kSun; body <= kKetu; ++body) girl.SaptavargaSigns[body][1] = 11;
        girl.SaptavargaSigns[kMoon][1] = 12;
        girl.SaptavargaSigns[kLagna][4] = 3;
        girl.SaptavargaSigns[kSun][4] = 5;
        girl.HouseSandhis = EvenFrom(350);
        for (int body = kSun; body <= kPluto; ++body) girl.PlanetLongitudes[body] = 200;
        girl.PlanetLongitudes[kSun] = 5;
    }

    void Into(ReportContext& context) {
        context.Chart = &boy;
        context.SecondChart = &girl;
        context.SaptavargaSignsFirst = &boySigns;
    }
};

void AddMatchTitleTexts(ChartFixture& f) {
    for (const char* key : {"_CHALIT", "_CHANDRAOSTREL", "Navamsa"}) {
        f.texts.AddDictionaryText(key, key, key);
    }
}

TEST(MatchChartPage, ChalitChandraAndNavamsaOfTheBoyLeftAndTheGirlRight) {
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        Couple couple;
        ChartFixture f(kNorthIndianChart, scale);
        AddMatchTitleTexts(f);
        couple.Into(f.Context());
        f.surface.SetCurrentY(kEntryY);
        PrintMatchChartPage(f.surface, f.Context());
        EXPECT_TRUE(f.texts.Dialogs().shown.empty());

        const std::vector<DrawnChart> charts = Charts(f.surface);
        ASSERT_EQ(charts.size(), 6u);
        const double box = RoundHalfEven(4000 * scale);
        const double left = RoundHalfEven(1000 * scale);
        const double numberSize = 10 * scale;
        const struct {
            QString title;
            int house1;  // the sign number of house 1
            int sun;     // the sign number of the house holding the Sun
            bool lagnaDrawn;
        } expected[] = {
            // His Sun at 100 in junction house 4 from his Vrisha Lagna; hers at 5 in house 1.
            {"_CHALIT", 2, 5, false},
            {"_CHALIT", 10, 10, false},
            // Chandra charts: house 1 is the Moon's sign.
            {"_CHANDRAOSTREL", 4, 3, false},
            {"_CHANDRAOSTREL", 12, 11, false},
            {"Navamsa", 9, 10, true},
            {"Navamsa", 3, 5, true},
        };
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const DrawnChart& d = charts[i];
            EXPECT_EQ(d.title.Text, expected[i].title);
            ExpectTitleAt(d.title, kEntryY + (i / 2) * 4300 * scale, scale);
            const double centre = i % 2 == 0 ? left + box / 2 : left + box + 360 + box / 2;
            EXPECT_NEAR(d.title.X + d.title.Width / 2, centre, 1e-9);
            ASSERT_FALSE(d.texts.empty());
            EXPECT_EQ(d.texts.front().Text.toInt(), expected[i].house1);
            EXPECT_EQ(NumberOfHouseWith(d, "RAVI", numberSize), expected[i].sun);
            EXPECT_EQ(NumberOfHouseWith(d, "LAGNA", numberSize) != 0, expected[i].lagnaDrawn);
        }
        EXPECT_NEAR(f.surface.CurrentY(), kEntryY + 2 * 4300 * scale, 1e-9);
    }
}

TEST(MatchChartPage, DrawnByTheDispatcherInMatchModeUnderTheFrame) {
    Couple couple;
    ChartFixture f;
    AddMatchTitleTexts(f);
    f.report.geometry.TopMarginTw = 1152;
    couple.Into(f.Context());
    PageRenderers renderers;
    AddChartPages(renderers);

    f.Context().MatchMode = true;
    for (const char* code : {"c", "Navamsa"}) {
        RecordingSurface s;
        PrintReportPage(s, code, false, f.Context(), renderers);
        const std::vector<DrawnChart> charts = Charts(s);
        // The frame's bold name line comes first, then the six charts from the top margin.
        ASSERT_EQ(charts.size(), 7u) << code;
        EXPECT_EQ(charts[1].title.Text, "_CHALIT");
        EXPECT_DOUBLE_EQ(charts[1].title.Y, 1152);
    }
    RecordingSurface horoscope;
    f.Context().MatchMode = false;
    PrintReportPage(horoscope, "Navamsa", false, f.Context(), renderers);
    EXPECT_TRUE(horoscope.Texts().empty());
}

}  // namespace
}  // namespace ostrel
