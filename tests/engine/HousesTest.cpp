#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AngleDiff.h"
#include "engine/ChartEngine.h"
#include "engine/Houses.h"

namespace ostrel {
namespace {

constexpr double kAyanamsa = 23;

EngineState HouseEngine() {
    EngineState engine;
    engine.Obliquity = 23.45;
    engine.AyanamsaForHouses = kAyanamsa;
    return engine;
}

struct AscendantCase {
    const char* name;
    double lst;       // hours
    double latitude;  // degrees
    double expected;  // sidereal degrees
    double tolerance;
    const char* source;
};

TEST(Houses, AscendantAndMidheaven) {
    // Tropical values from atan2(cos RAMC, -(sin e tan phi + cos e sin RAMC)) with e = 23.45.
    const AscendantCase cases[] = {
        {"equator LST 0: ascendant", 0, 0, 90 - kAyanamsa, 1e-12, "90 tropical, the 0/0 point"},
        {"equator LST 0: midheaven", -6, 0, 360 - kAyanamsa, 1e-9, "0 tropical (quadrant mend)"},
        {"midheaven 1e-13 h after LST 0", -6 + 1e-13, 0, 360 - kAyanamsa, 1e-9, "0 tropical"},
        {"midheaven 1e-11 h after LST 0", -6 + 1e-11, 0, 360 - kAyanamsa, 1e-8, "0 tropical"},
        {"midheaven 1e-11 h before LST 24", 18 - 1e-11, 0, 360 - kAyanamsa, 1e-8, "0 tropical"},
        {"equator LST 6: ascendant", 6, 0, 180 - kAyanamsa, 1e-9, "180 tropical"},
        {"equator LST 12: ascendant", 12, 0, 270 - kAyanamsa, 1e-9, "270 tropical"},
        {"equator LST 18: ascendant", 18, 0, 360 - kAyanamsa, 1e-9, "0 tropical"},
        {"28.65 N, LST 3", 3, 28.65, 140.771693242 - kAyanamsa, 1e-7, "atan2 formula"},
        {"33.9 S, LST 15.5", 15.5, -33.9, 328.546970945 - kAyanamsa, 1e-7, "atan2 formula"},
        {"51.5 N, LST 9", 9, 51.5, 211.608688981 - kAyanamsa, 1e-7, "atan2 formula"},
        {"70 N, LST 20", 20, 70, 120.867310169 - kAyanamsa, 1e-7, "atan2 formula"},
        {"70 N, LST 18: ecliptic beyond the pole", 18, 70, 180 - kAyanamsa, 1e-9, "180 tropical"},
        {"70 S, LST 5: the 75-degree rule takes the opposite point", 5, -70,
         51.319699942 + 180 - kAyanamsa, 1e-7, "atan2 formula + 180, half rule as it stands"},
    };
    const EngineState engine = HouseEngine();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " (" + c.source + ")");
        const double a = ComputeAscendant(engine, c.lst, c.latitude);
        EXPECT_NEAR(AngleDiff(a, c.expected), 0, c.tolerance) << a;
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
    }
}

TEST(Houses, QuadrantsInThreeEqualParts) {
    struct Case {
        const char* name;
        double asc, mc;
        double cusps[13];
    };
    constexpr double kThird = 80.0 / 3;  // (20 + 180 - 120) / 3
    const Case cases[] = {
        // m = (280 + 180 - 10) / 3 - 120 = 30; cusp 4 starts from MC + 180 = 460, stored as 100.
        {"MC above ASC: ASC 10, MC 280",
         10,
         280,
         {0, 10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340}},
        {"ASC 100, MC 10: m = n = 30",
         100,
         10,
         {0, 100, 130, 160, 190, 220, 250, 280, 310, 340, 10, 40, 70}},
        {"ASC 120, MC 20: m = 80/3, n = 60 - m",
         120,
         20,
         {0, 120, 120 + kThird, 120 + 2 * kThird, 200, 200 + (60 - kThird), 200 + 2 * (60 - kThird),
          300, 300 + kThird, 300 + 2 * kThird, 20, 20 + (60 - kThird), 20 + 2 * (60 - kThird)}},
        // m = (100 + 180 - 10) / 3 - 120 = -30: cusps 2 and 3 at -20 and -50 are stored as 340
        // and 310, not below 0 where signs, nakshatras and chalit houses would be misread.
        {"ASC behind MC: ASC 10, MC 100, m = -30",
         10,
         100,
         {0, 10, 340, 310, 280, 10, 100, 190, 160, 130, 100, 190, 280}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartState chart;
        SetHouseCusps(chart, c.asc, c.mc);
        for (int i = 1; i <= 12; ++i) {
            EXPECT_NEAR(chart.HouseCusps[i], c.cusps[i], 1e-9) << "cusp " << i;
        }
    }
}

TEST(Houses, JunctionsAcrossZero) {
    struct Case {
        const char* name;
        double cusp11, cusp12;
        double expected;  // HouseSandhis[12]
    };
    const Case cases[] = {
        {"350 / 10", 350, 10, 0},
        {"340 / 20", 340, 20, 0},
        {"350 / 30", 350, 30, 10},
        {"100 / 130", 100, 130, 115},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartState chart;
        for (int i = 1; i <= 12; ++i) chart.HouseCusps[i] = 30.0 * (i - 1);
        chart.HouseCusps[11] = c.cusp11;
        chart.HouseCusps[12] = c.cusp12;
        ComputeHouseSandhis(chart);
        EXPECT_NEAR(chart.HouseSandhis[12], c.expected, 1e-12);
        EXPECT_LT(chart.HouseSandhis[12], 360);
    }
    // [1] joins cusp 12 and cusp 1 across the wrap.
    ChartState chart;
    for (int i = 1; i <= 12; ++i) chart.HouseCusps[i] = 30.0 * (i - 1) + 10;
    ComputeHouseSandhis(chart);
    EXPECT_NEAR(chart.HouseSandhis[1], 355, 1e-12);
    EXPECT_NEAR(chart.HouseSandhis[2], 25, 1e-12);
}

TEST(Houses, SiderealTimeAndEqualHousesAtTheEquator) {
    // T = 0, noon UT: Greenwich sidereal time at 0h is 0.2769 x 24 = 6.6456 h, so LST at
    // longitude 0 is 18.6456 h; at 9.684 W it is 18 h, where the ascendant is 0 tropical.
    struct Case {
        const char* name;
        double longitude;
        double lst;
    };
    const Case cases[] = {{"longitude 0", 0, 18.6456}, {"9.684 W", -9.684, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartState chart;
        chart.PlanetLongitudes[1] = kAyanamsa;
        chart.PlaceLongitude = c.longitude;
        ComputeHouses(chart);
        EXPECT_NEAR(chart.LocalSiderealTime, c.lst, 1e-9);
        EXPECT_DOUBLE_EQ(chart.Engine.Obliquity, 23.452294);
        EXPECT_DOUBLE_EQ(chart.Engine.AyanamsaForHouses, kAyanamsa);
    }
    ChartState chart;
    chart.PlanetLongitudes[1] = kAyanamsa;
    chart.PlaceLongitude = -9.684;
    ComputeHouses(chart);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_NEAR(AngleDiff(chart.HouseCusps[i], 30.0 * (i - 1) - kAyanamsa), 0, 1e-6)
            << "cusp " << i;
    }
}

// Every house lies ahead of the one before it, the twelve widths add up to one turn, cusps 4,
// 7 and 10 are the lower midheaven, descendant and midheaven, and each junction is a midpoint.
TEST(Houses, CuspsGoRoundOnceAtOrdinaryLatitudes) {
    int mcAboveAsc = 0;
    for (double latitude : {-60.0, -33.9, 0.0, 28.65, 51.5, 60.0}) {
        for (double longitude = -180; longitude < 180; longitude += 7.3) {
            SCOPED_TRACE("latitude " + std::to_string(latitude) + ", longitude " +
                         std::to_string(longitude));
            ChartState chart;
            chart.PlanetLongitudes[1] = kAyanamsa;
            chart.PlaceLatitude = latitude;
            chart.PlaceLongitude = longitude;
            ComputeHouses(chart);
            const auto& c = chart.HouseCusps;
            if (c[10] > c[1]) ++mcAboveAsc;
            double turn = 0;
            for (int i = 1; i <= 12; ++i) {
                const int next = i % 12 + 1;
                const double width = std::fmod(c[next] - c[i] + 720, 360);
                EXPECT_GT(width, 0) << "house " << i;
                EXPECT_LT(width, 180) << "house " << i;
                turn += width;
                const double mid = c[i] + AngleDiff(c[next], c[i]) / 2;
                EXPECT_NEAR(AngleDiff(chart.HouseSandhis[next], mid), 0, 1e-9) << "junction";
            }
            EXPECT_NEAR(turn, 360, 1e-9);
            EXPECT_NEAR(AngleDiff(c[7], c[1] + 180), 0, 1e-9);
            EXPECT_NEAR(AngleDiff(c[4], c[10] + 180), 0, 1e-9);
            EXPECT_NEAR(c[10], ComputeAscendant(chart.Engine, chart.LocalSiderealTime - 6, 0),
                        1e-12);
        }
    }
    EXPECT_GT(mcAboveAsc, 0);  // the -120 branch of the quadrant step was exercised
}

}  // namespace
}  // namespace ostrel
