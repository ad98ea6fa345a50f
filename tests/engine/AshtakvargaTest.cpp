#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "engine/Ashtakvarga.h"
#include "engine/Longitudes.h"

namespace ostrel {
namespace {

using Signs = std::array<int, kAshtakvargaReferences>;  // Sun..Saturn, Lagna
using Row = std::array<int16_t, 12>;                    // Mesh..Meen

constexpr int kSunRow = 0;
constexpr int kMarsRow = 2;
constexpr int kJupiterRow = 4;

Row SignCells(const AshtakvargaTable& table, int row) {
    Row cells{};
    for (int c = 0; c < 12; ++c) cells[c] = table[row][c];
    return cells;
}

// Sun Mesh, Moon Kark, Mars Tula, Mercury Mesh, Jupiter Makar, Venus Meen, Saturn Simha,
// Lagna Dhanu: occupied Mesh, Kark, Simha, Tula, Dhanu, Makar, Meen.
constexpr Signs kMixedChart = {1, 4, 7, 1, 10, 12, 5, 9};
constexpr Signs kAllInMesh = {1, 1, 1, 1, 1, 1, 1, 1};

struct StageCase {
    const char* name;
    Signs signs;
    int row;
    Row benefics, trikona, ekadhipatya;
    int32_t rashiPinda, grahaPinda, shodhyaPinda;
};

TEST(Ashtakvarga, HandWorkedRowsThroughBothReductionsAndPindas) {
    // Hand reckoning: each listed house counted from each reference's sign; trines reduced by
    // their smallest; lord pairs by the occupancy rule; pindas with the sign multipliers
    // 7 10 8 4 10 5 7 8 9 5 11 12 and the planet multipliers 5 5 8 5 10 7 5.
    const StageCase cases[] = {
        {"sun, everything in Mesh: only Makar-Kumbh, both empty, meet at the smaller",
         kAllInMesh,
         kSunRow,
         {3, 3, 3, 4, 2, 5, 4, 3, 5, 6, 7, 3},
         {1, 0, 0, 1, 0, 2, 1, 0, 3, 3, 4, 0},
         {1, 0, 0, 1, 0, 2, 1, 0, 3, 3, 3, 0},
         103,
         45,
         148},
        {"jupiter, mixed chart: Vrischika rises to Mesh's, Vrisha and Kumbh are cleared",
         kMixedChart,
         kJupiterRow,
         {6, 5, 2, 6, 6, 2, 5, 5, 5, 8, 3, 3},
         {1, 3, 0, 3, 1, 0, 3, 2, 0, 6, 1, 0},
         {1, 0, 0, 3, 1, 0, 3, 1, 0, 6, 0, 0},
         88,
         114,
         202},
        {"mars, mixed chart: every pair has a 0, nothing changes",
         kMixedChart,
         kMarsRow,
         {2, 4, 4, 1, 5, 4, 4, 3, 3, 3, 5, 1},
         {0, 1, 0, 0, 3, 1, 0, 2, 1, 0, 1, 0},
         {0, 1, 0, 0, 3, 1, 0, 2, 1, 0, 1, 0},
         81,
         15,
         96},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AshtakvargaResult r = ComputeAshtakvarga(c.signs);
        EXPECT_EQ(SignCells(r.Benefics, c.row), c.benefics);
        EXPECT_EQ(SignCells(r.Trikona, c.row), c.trikona);
        EXPECT_EQ(SignCells(r.Ekadhipatya, c.row), c.ekadhipatya);
        EXPECT_EQ(r.Trikona[c.row][kAshtakvargaTotalColumn],
                  std::accumulate(c.trikona.begin(), c.trikona.end(), 0));
        EXPECT_EQ(r.Ekadhipatya[c.row][kAshtakvargaTotalColumn],
                  std::accumulate(c.ekadhipatya.begin(), c.ekadhipatya.end(), 0));
        EXPECT_EQ(r.Pindas.Rashi[c.row], c.rashiPinda);
        EXPECT_EQ(r.Pindas.Graha[c.row], c.grahaPinda);
        EXPECT_EQ(r.Pindas.Shodhya[c.row], c.shodhyaPinda);
    }
}

TEST(Ashtakvarga, EveryReferenceGivesItsClassicalNumberOfPoints) {
    // Classical Parashari counts: the houses each reference gives each planet.
    constexpr int kCounts[7][8] = {
        {8, 4, 8, 7, 4, 3, 8, 6},  // Sun 48
        {6, 6, 7, 8, 7, 7, 4, 4},  // Moon 49
        {5, 3, 7, 4, 4, 4, 7, 5},  // Mars 39
        {5, 6, 8, 8, 4, 8, 8, 7},  // Mercury 54
        {9, 5, 7, 8, 8, 6, 4, 9},  // Jupiter 56
        {3, 9, 6, 5, 5, 9, 7, 8},  // Venus 52
        {7, 3, 6, 6, 4, 3, 4, 6},  // Saturn 39
    };
    for (int p = 0; p < 7; ++p) {
        for (int r = 0; r < 8; ++r) {
            const BeneficHouses& h = BeneficHousesOf(p, r);
            EXPECT_EQ(std::accumulate(h.begin(), h.end(), 0), kCounts[p][r]) << p << "," << r;
        }
    }
}

TEST(Ashtakvarga, EveryPlanetRowWithEachReferenceInItsOwnSign) {
    // Sun Mesh, Moon Vrisha, ... Saturn Tula, Lagna Vrischika: each house of each reference
    // lands in its own place, so a house listed under the wrong reference or planet shows.
    // Expected rows reckoned by hand from the classical Parashari benefic houses.
    const Signs signs = {1, 2, 3, 4, 5, 6, 7, 8};
    const Row expected[7] = {
        {6, 3, 4, 4, 3, 3, 4, 3, 4, 5, 5, 4},  // Sun 48
        {3, 4, 3, 5, 4, 3, 4, 6, 2, 4, 6, 5},  // Moon 49
        {4, 3, 4, 5, 4, 4, 2, 2, 2, 5, 2, 2},  // Mars 39
        {5, 3, 6, 5, 4, 5, 3, 4, 6, 4, 4, 5},  // Mercury 54
        {4, 5, 5, 5, 3, 5, 4, 5, 5, 4, 5, 6},  // Jupiter 56
        {4, 6, 5, 4, 3, 4, 2, 5, 6, 4, 4, 5},  // Venus 52
        {4, 3, 2, 4, 4, 1, 3, 3, 3, 3, 5, 4},  // Saturn 39
    };
    const AshtakvargaResult r = ComputeAshtakvarga(signs);
    for (int p = 0; p < 7; ++p) EXPECT_EQ(SignCells(r.Benefics, p), expected[p]) << "row " << p;
}

// Deterministic spread of charts: every reference in every sign many times over.
Signs PseudoRandomSigns(uint32_t& state) {
    Signs s{};
    for (int& sign : s) {
        state = state * 1664525u + 1013904223u;
        sign = static_cast<int>((state >> 16) % 12) + 1;
    }
    return s;
}

TEST(Ashtakvarga, PlanetTotalsAreFixedAndSumTo337InEveryChart) {
    constexpr std::array<int16_t, 7> kTotals = {48, 49, 39, 54, 56, 52, 39};  // classical
    uint32_t state = 12345;
    for (int chart = 0; chart < 500; ++chart) {
        const Signs signs = chart == 0 ? kAllInMesh : PseudoRandomSigns(state);
        const AshtakvargaResult r = ComputeAshtakvarga(signs);
        for (int p = 0; p < 7; ++p) {
            ASSERT_EQ(r.Benefics[p][kAshtakvargaTotalColumn], kTotals[p]) << chart << " row " << p;
        }
        int columnSums = 0;
        for (int c = 0; c < 12; ++c) columnSums += r.Benefics[kAshtakvargaTotal][c];
        ASSERT_EQ(columnSums, 337) << chart;
        ASSERT_EQ(r.Benefics[kAshtakvargaTotal][kAshtakvargaTotalColumn], 337) << chart;
    }
}

TEST(Ashtakvarga, ReductionsLeaveAZeroInEveryTrineAndNeverRaiseAValue) {
    uint32_t state = 777;
    for (int chart = 0; chart < 500; ++chart) {
        const AshtakvargaResult r = ComputeAshtakvarga(PseudoRandomSigns(state));
        for (int p = 0; p < 7; ++p) {
            for (int t = 0; t < 4; ++t) {
                const int16_t least =
                    std::min({r.Trikona[p][t], r.Trikona[p][t + 4], r.Trikona[p][t + 8]});
                ASSERT_EQ(least, 0) << chart << " row " << p << " trine " << t;
            }
            for (int c = 0; c < 12; ++c) {
                ASSERT_LE(r.Trikona[p][c], r.Benefics[p][c]);
                ASSERT_GE(r.Ekadhipatya[p][c], 0);
                ASSERT_LE(r.Ekadhipatya[p][c], r.Trikona[p][c]);
            }
        }
    }
}

struct PairCase {
    const char* name;
    int16_t a, b;
    bool occupiedA, occupiedB;
    int16_t expectedA, expectedB;
};

TEST(Ashtakvarga, LordPairReduction) {
    // The rule by hand, with Mesh (a) and Vrischika (b) as the pair.
    const PairCase cases[] = {
        {"occupied larger: empty cleared", 5, 3, true, false, 5, 0},
        {"empty larger: takes the occupied value", 2, 4, true, false, 2, 2},
        {"equal, one occupied: empty cleared", 3, 3, true, false, 3, 0},
        {"occupied second and larger", 3, 5, false, true, 0, 5},
        {"empty first and larger", 6, 1, false, true, 1, 1},
        {"neither occupied, unequal: both the smaller", 2, 4, false, false, 2, 2},
        {"neither occupied, equal: both cleared", 3, 3, false, false, 0, 0},
        {"both occupied: unchanged", 2, 6, true, true, 2, 6},
        {"a zero first: unchanged", 0, 4, false, false, 0, 4},
        {"a zero second: unchanged", 5, 0, true, false, 5, 0},
    };
    for (const PairCase& c : cases) {
        int16_t a = c.a, b = c.b;
        ReduceEkadhipatyaPair(a, b, c.occupiedA, c.occupiedB);
        EXPECT_EQ(a, c.expectedA) << c.name;
        EXPECT_EQ(b, c.expectedB) << c.name;
    }
}

TEST(Ashtakvarga, PairsAreTheSignsOfOneLord) {
    // A 2 in the first sign and 3 in the second of each pair, nothing occupied: the pair
    // meets at 2; Kark and Simha (the luminaries' signs) keep their values.
    AshtakvargaTable table{};
    const int firsts[] = {1, 2, 3, 9, 10}, seconds[] = {8, 7, 6, 12, 11};
    for (int i = 0; i < 5; ++i) {
        table[0][firsts[i] - 1] = 2;
        table[0][seconds[i] - 1] = 3;
    }
    table[0][3] = 3;
    table[0][4] = 4;
    ApplyEkadhipatyaReduction(table, {});
    EXPECT_EQ(SignCells(table, 0), (Row{2, 2, 2, 3, 4, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(Ashtakvarga, OccupiedSignsCountEachSignOnceAndTheLagnaAlone) {
    // Sun, Moon and Mars together in Kark; the Lagna alone in Makar.
    const std::array<bool, 12> occupied = OccupiedSigns({4, 4, 4, 2, 2, 6, 6, 10});
    const std::array<bool, 12> expected = {false, true,  false, true, false, true,
                                           false, false, false, true, false, false};
    EXPECT_EQ(occupied, expected);
}

TEST(Ashtakvarga, AddBeneficsWrapsPastMeen) {
    AshtakvargaAccumulator acc{};
    BeneficHouses houses{};
    houses[0] = houses[1] = houses[11] = 1;  // houses 1, 2 and 12
    AddBenefics(houses, 12, acc);            // from Meen: Meen, Mesh, Kumbh
    AddBenefics(houses, 1, acc);             // from Mesh: Mesh, Vrisha, Meen
    EXPECT_EQ(acc, (AshtakvargaAccumulator{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));

    AshtakvargaTable table{};
    StoreAshtakvargaRow(3, acc, table);
    EXPECT_EQ(SignCells(table, 2), (Row{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(acc, AshtakvargaAccumulator{});
}

struct SignCase {
    const char* name;
    double longitude;  // degrees
    int expected;
};

TEST(Ashtakvarga, SignOfLongitude) {
    const SignCase cases[] = {
        {"start of Mesh", 0, 1},
        {"end of Mesh", 29.999999, 1},
        {"exactly Vrisha", 30, 2},
        {"end of Meen", 359.99, 12},
        {"full circle wraps", 360, 1},
        {"negative wraps", -0.5, 12},
        {"not a number falls to Mesh", std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const SignCase& c : cases) EXPECT_EQ(SignOfLongitude(c.longitude), c.expected) << c.name;
}

TEST(Ashtakvarga, ReferenceSignsComeInTraditionalOrderWithTheLagnaLast) {
    ChartState chart;
    chart.PlanetLongitudes[kSun] = 5;        // Mesh
    chart.PlanetLongitudes[kMoon] = 100;     // Kark
    chart.PlanetLongitudes[kMars] = 190;     // Tula
    chart.PlanetLongitudes[kMercury] = 15;   // Mesh
    chart.PlanetLongitudes[kJupiter] = 280;  // Makar
    chart.PlanetLongitudes[kVenus] = 350;    // Meen
    chart.PlanetLongitudes[kSaturn] = 125;   // Simha
    chart.PlanetLongitudes[kRahu] = 60;      // not a reference
    chart.HouseCusps[1] = 245;               // Dhanu
    EXPECT_EQ(AshtakvargaReferenceSigns(chart), kMixedChart);
    EXPECT_EQ(ComputeAshtakvarga(chart).Pindas.Shodhya[kJupiterRow], 202);
}

}  // namespace
}  // namespace ostrel
