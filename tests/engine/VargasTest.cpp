#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ReferenceTables.h"
#include "engine/Vargas.h"

namespace ostrel {
namespace {

// Every body (and the ascendant) at the same longitude.
ChartState ChartWithAllAt(double longitude) {
    ChartState chart;
    chart.HouseCusps[1] = longitude;
    for (int b = kSun; b <= kPluto; ++b) chart.PlanetLongitudes[b] = longitude;
    return chart;
}

struct VargaTableCase {
    const char* name;
    double longitude;
    std::array<int, 8> saptavarga;     // charts 1..7
    std::array<int, 17> shodashvarga;  // vargas 1..16
    const char* source;
};

TEST(Vargas, FullTablesAtTheEndsOfTheZodiac) {
    const VargaTableCase cases[] = {
        {"0 deg Mesh",
         0.0,
         {0, 1, 1, 1, 1, 1, 1, 1},
         {0, 1, 5, 1, 1, 1, 1, 1, 1, 1, 1, 5, 1, 1, 1, 1, 1},
         "reference values; Hora and Chaturvimsamsa give Simha"},
        {"29 deg 58.8 min Meen",
         359.98,
         {0, 12, 8, 12, 12, 5, 11, 12},
         {0, 12, 5, 8, 9, 12, 12, 5, 11, 12, 12, 3, 12, 8, 10, 5, 11},
         "reference values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " (" + c.source + ")");
        ChartState chart = ChartWithAllAt(c.longitude);
        ComputeShodashvarga(chart);
        ComputeSaptavargaAll(chart);
        for (int body = kLagna; body <= kPluto; ++body) {
            for (int k = 1; k <= 7; ++k) {
                EXPECT_EQ(chart.SaptavargaSigns[body][k], c.saptavarga[k])
                    << "body " << body << " chart " << k;
            }
        }
        for (int i = 1; i <= 10; ++i) {
            for (int v = 1; v <= 16; ++v) {
                EXPECT_EQ(chart.ShodashvargaSigns[v][i], c.shodashvarga[v])
                    << "body " << i << " varga " << v;
            }
        }
    }
}

TEST(Vargas, BodiesAreReadInTheirOwnIndexOrder) {
    // Body with StorageIndex b at 5 deg of sign b (Pluto, 13, in sign 1), so its rasi sign names
    // the slot it came from.
    ChartState chart;
    chart.HouseCusps[1] = 5;
    for (int b = kSun; b <= kPluto; ++b) chart.PlanetLongitudes[b] = 30.0 * ((b - 1) % 12) + 5;
    chart.SaptavargaSigns[0][1] = 99;  // the work chart is not written
    ComputeShodashvarga(chart);
    ComputeSaptavargaAll(chart);

    const ReferenceTables& tables = GetReferenceTables();
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(chart.ShodashvargaSigns[1][i], tables.TraditionalToStorage[i]) << "graha " << i;
    }
    EXPECT_EQ(chart.ShodashvargaSigns[1][3], kMoon);  // TraditionalIndex 3 is the Moon
    for (int b = kLagna; b <= kPluto; ++b) EXPECT_EQ(chart.SaptavargaSigns[b][1], (b - 1) % 12 + 1);
    EXPECT_EQ(chart.SaptavargaSigns[0][1], 99);
}

struct BoundaryCase {
    const char* name;
    double longitude;
    int saptavargaChart;  // 0 when only the shodashvarga is checked
    int shodashvarga;     // varga number 1..16, 0 when only the saptavarga is checked
    int expected;
};

TEST(Vargas, DivisionBoundaries) {
    const BoundaryCase cases[] = {
        // Drekkana: d = 10 and d = 20 already start the next third.
        {"drekkana Mesh 9.999", 9.999, 2, 3, 1},
        {"drekkana Mesh 10", 10.0, 2, 3, 5},
        {"drekkana Mesh 19.999", 19.999, 2, 3, 5},
        {"drekkana Mesh 20", 20.0, 2, 3, 9},
        // The saptavarga takes the sign fraction as Frac(L / 30), a rounding step short at 40 deg.
        {"drekkana Vrisha 10", 40.0, 0, 3, 6},
        {"saptavarga drekkana Vrisha 10", 40.0, 2, 0, 2},
        {"drekkana Meen 20", 350.0, 0, 3, 8},
        {"saptavarga drekkana Meen 20", 350.0, 2, 0, 4},
        // Hora switches at d = 15, the other way round in even signs.
        {"hora Mesh 14.999", 14.999, 0, 2, 5},
        {"hora Mesh 15", 15.0, 0, 2, 4},
        {"hora Vrisha 14.999", 44.999, 0, 2, 4},
        {"hora Vrisha 15", 45.0, 0, 2, 5},
        // Thrisamsa: d = 5.0 is degree 6, the second band.
        {"thrisamsa Mesh 4.999", 4.999, 0, 13, 1},
        {"thrisamsa Mesh 5", 5.0, 0, 13, 11},
        {"thrisamsa Vrisha 4.999", 34.999, 0, 13, 2},
        {"thrisamsa Vrisha 5", 35.0, 0, 13, 6},
        // Shatyamsa at d = 29.99: 1799 minutes, floor(1799 / 30) = 59, plus the sign, reduced.
        {"shatyamsa Mesh 29.99", 29.99, 0, 16, 12},
        {"shatyamsa Vrisha 29.99", 59.99, 0, 16, 1},
        // Dasamsa from the ninth sign in even signs; D10 of the saptavarga agrees.
        {"dasamsa Vrisha 0", 30.0, 5, 7, 10},
        {"dasamsa Mithun 3", 63.0, 5, 7, 4},
        {"dasamsa Vrisha 3", 33.0, 5, 7, 11},
        {"dwadasamsa Vrisha 2.5", 32.5, 0, 8, 3},
        {"dwadasamsa Vrisha 2.499", 32.499, 6, 8, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartState chart = ChartWithAllAt(c.longitude);
        ComputeShodashvarga(chart);
        ComputeSaptavargaAll(chart);
        if (c.shodashvarga > 0) {
            EXPECT_EQ(chart.ShodashvargaSigns[c.shodashvarga][1], c.expected);
        }
        if (c.saptavargaChart > 0) {
            EXPECT_EQ(chart.SaptavargaSigns[kLagna][c.saptavargaChart], c.expected);
        }
    }
}

TEST(Vargas, SaptavargaAgreesWithTheMatchingShodashvargas) {
    // The two tables are written with different rules (D7 and D16 counted from 0 deg Mesh, the
    // others by sign), but the seven shared charts must give the same signs.
    constexpr std::array<int, 8> kMatchingVarga = {0, 1, 3, 5, 6, 7, 8, 9};
    // Away from the exact division points, where the two ways of taking the sign fraction may
    // round differently.
    std::vector<double> longitudes;
    for (int k = 0; k < 720; ++k) longitudes.push_back(0.5 * k + 0.01);
    for (double longitude = 0.37; longitude < 360; longitude += 1.013)
        longitudes.push_back(longitude);
    for (const double longitude : longitudes) {
        SCOPED_TRACE(longitude);
        ChartState chart = ChartWithAllAt(longitude);
        ComputeShodashvarga(chart);
        ComputeSaptavargaAll(chart);
        for (int k = 1; k <= 7; ++k) {
            EXPECT_EQ(chart.SaptavargaSigns[kLagna][k],
                      chart.ShodashvargaSigns[kMatchingVarga[k]][1])
                << "chart " << k;
        }
    }
}

TEST(Vargas, HigherVargasByQualityAndParityOfTheSign) {
    // Vargas 10..16 (Vimsamsa .. Shatyamsa), which the saptavarga cannot cross-check, in signs of
    // each quality and parity and across the Bhamsa groups and the Thrisamsa bands.
    struct Case {
        const char* name;
        double longitude;
        std::array<int, 7> vargas10to16;
    };
    const Case cases[] = {
        {"Vrisha 17.5: fixed, even", 47.5, {8, 6, 7, 12, 6, 7, 1}},
        {"Mithun 17.9: dual, odd", 77.9, {4, 7, 11, 9, 12, 11, 2}},
        {"Kark 10.25: movable, even", 100.25, {7, 12, 7, 6, 8, 4, 12}},
        {"Simha 11: fixed, odd", 131.0, {4, 1, 10, 9, 3, 9, 3}},
        {"Vrischika 25.6: fixed, even", 215.6, {12, 8, 3, 6, 2, 1, 7}},
        {"Makar 12.2: movable, even", 282.2, {9, 1, 2, 12, 11, 7, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartState chart = ChartWithAllAt(c.longitude);
        ComputeShodashvarga(chart);
        for (int v = 10; v <= 16; ++v) {
            EXPECT_EQ(chart.ShodashvargaSigns[v][1], c.vargas10to16[v - 10]) << "varga " << v;
        }
    }
}

TEST(Vargas, ShodashvargaNames) {
    ChartState chart = ChartWithAllAt(0);
    ComputeShodashvarga(chart);
    EXPECT_STREQ(chart.ShodashvargaNames[1], "Rashi");
    EXPECT_STREQ(chart.ShodashvargaNames[2], "Hora");
    EXPECT_STREQ(chart.ShodashvargaNames[13], "Thrisamsa");
    EXPECT_STREQ(chart.ShodashvargaNames[16], "Shatyamsa");
    for (int v = 1; v <= 16; ++v) {
        ASSERT_NE(chart.ShodashvargaNames[v], nullptr);
        EXPECT_GT(std::string(chart.ShodashvargaNames[v]).size(), 0u) << v;
    }
}

}  // namespace
}  // namespace ostrel
