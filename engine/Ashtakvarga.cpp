#include "Ashtakvarga.h"

#include <algorithm>
#include <initializer_list>

#include "engine/Longitudes.h"
#include "engine/ReferenceTables.h"

namespace ostrel {

namespace {

constexpr int kSigns = 12;

constexpr BeneficHouses Houses(std::initializer_list<int> houses) {
    BeneficHouses flags{};
    for (const int h : houses) flags[h - 1] = 1;
    return flags;
}

using BeneficRow = std::array<BeneficHouses, kAshtakvargaReferences>;

// The Parashari benefic houses. Rows: the ashtakvarga of Sun, Moon, Mars, Mercury, Jupiter,
// Venus, Saturn; columns: counted from Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Lagna.
constexpr std::array<BeneficRow, kAshtakvargaPlanets> kBeneficHouses = {{
    {Houses({1, 2, 4, 7, 8, 9, 10, 11}), Houses({3, 6, 10, 11}), Houses({1, 2, 4, 7, 8, 9, 10, 11}),
     Houses({3, 5, 6, 9, 10, 11, 12}), Houses({5, 6, 9, 11}), Houses({6, 7, 12}),
     Houses({1, 2, 4, 7, 8, 9, 10, 11}), Houses({3, 4, 6, 10, 11, 12})},
    {Houses({3, 6, 7, 8, 10, 11}), Houses({1, 3, 6, 7, 10, 11}), Houses({2, 3, 5, 6, 9, 10, 11}),
     Houses({1, 3, 4, 5, 7, 8, 10, 11}), Houses({1, 4, 7, 8, 10, 11, 12}),
     Houses({3, 4, 5, 7, 9, 10, 11}), Houses({3, 5, 6, 11}), Houses({3, 6, 10, 11})},
    {Houses({3, 5, 6, 10, 11}), Houses({3, 6, 11}), Houses({1, 2, 4, 7, 8, 10, 11}),
     Houses({3, 5, 6, 11}), Houses({6, 10, 11, 12}), Houses({6, 8, 11, 12}),
     Houses({1, 4, 7, 8, 9, 10, 11}), Houses({1, 3, 6, 10, 11})},
    {Houses({5, 6, 9, 11, 12}), Houses({2, 4, 6, 8, 10, 11}), Houses({1, 2, 4, 7, 8, 9, 10, 11}),
     Houses({1, 3, 5, 6, 9, 10, 11, 12}), Houses({6, 8, 11, 12}), Houses({1, 2, 3, 4, 5, 8, 9, 11}),
     Houses({1, 2, 4, 7, 8, 9, 10, 11}), Houses({1, 2, 4, 6, 8, 10, 11})},
    {Houses({1, 2, 3, 4, 7, 8, 9, 10, 11}), Houses({2, 5, 7, 9, 11}),
     Houses({1, 2, 4, 7, 8, 10, 11}), Houses({1, 2, 4, 5, 6, 9, 10, 11}),
     Houses({1, 2, 3, 4, 7, 8, 10, 11}), Houses({2, 5, 6, 9, 10, 11}), Houses({3, 5, 6, 12}),
     Houses({1, 2, 4, 5, 6, 7, 9, 10, 11})},
    {Houses({8, 11, 12}), Houses({1, 2, 3, 4, 5, 8, 9, 11, 12}), Houses({3, 5, 6, 9, 11, 12}),
     Houses({3, 5, 6, 9, 11}), Houses({5, 8, 9, 10, 11}), Houses({1, 2, 3, 4, 5, 8, 9, 10, 11}),
     Houses({3, 4, 5, 8, 9, 10, 11}), Houses({1, 2, 3, 4, 5, 8, 9, 11})},
    {Houses({1, 2, 4, 7, 8, 10, 11}), Houses({3, 6, 11}), Houses({3, 5, 6, 10, 11, 12}),
     Houses({6, 8, 9, 10, 11, 12}), Houses({5, 6, 11, 12}), Houses({6, 11, 12}),
     Houses({3, 5, 6, 11}), Houses({1, 3, 4, 6, 10, 11})},
}};

// Pinda multipliers: by sign Mesh..Meen, and by planet in row order Sun..Saturn.
constexpr std::array<int32_t, kSigns> kSignMultiplier = {7, 10, 8, 4, 10, 5, 7, 8, 9, 5, 11, 12};
constexpr std::array<int32_t, kAshtakvargaPlanets> kPlanetMultiplier = {5, 5, 8, 5, 10, 7, 5};

// Sign pairs of one lord (columns): Mars, Venus, Mercury, Jupiter, Saturn.
constexpr std::array<std::array<int, 2>, 5> kLordPairs = {
    {{0, 7}, {1, 6}, {2, 5}, {8, 11}, {9, 10}}};

constexpr int kLagnaReference = 7;

// Column 0..11 of a sign number, wrapped so that any whole number names a sign.
int SignColumn(int sign) {
    return ((sign - 1) % kSigns + kSigns) % kSigns;
}

}  // namespace

const BeneficHouses& BeneficHousesOf(int planetRow, int reference) {
    return kBeneficHouses.at(planetRow).at(reference);
}

void AddBenefics(const BeneficHouses& houses, int referenceSign,
                 AshtakvargaAccumulator& accumulator) {
    for (int h = 1; h <= kSigns; ++h) {
        int16_t& counter = accumulator[SignColumn(referenceSign + h - 1)];
        counter = static_cast<int16_t>(counter + houses[h - 1]);
    }
}

void StoreAshtakvargaRow(int row, AshtakvargaAccumulator& accumulator, AshtakvargaTable& table) {
    for (int c = 0; c < kSigns; ++c) {
        table[row - 1][c] = accumulator[c];
        accumulator[c] = 0;
    }
}

std::array<int, kAshtakvargaReferences> AshtakvargaReferenceSigns(const ChartState& chart) {
    const ReferenceTables& tables = GetReferenceTables();
    std::array<int, kAshtakvargaReferences> signs{};
    for (int p = 0; p < kAshtakvargaPlanets; ++p) {
        signs[p] = SignOfLongitude(chart.PlanetLongitudes[tables.TraditionalToStorage[p + 2]]);
    }
    signs[kLagnaReference] = SignOfLongitude(chart.HouseCusps[1]);
    return signs;
}

std::array<bool, 12> OccupiedSigns(const std::array<int, kAshtakvargaReferences>& signs) {
    std::array<bool, 12> occupied{};
    for (const int sign : signs) occupied[SignColumn(sign)] = true;
    return occupied;
}

AshtakvargaTable ComputeBenefics(const std::array<int, kAshtakvargaReferences>& signs) {
    AshtakvargaTable table{};
    AshtakvargaAccumulator accumulator{};
    for (int p = 0; p < kAshtakvargaPlanets; ++p) {
        for (int r = 0; r < kAshtakvargaReferences; ++r) {
            AddBenefics(kBeneficHouses[p][r], signs[r], accumulator);
        }
        StoreAshtakvargaRow(p + 1, accumulator, table);
    }
    return table;
}

void FillAshtakvargaTotals(AshtakvargaTable& table) {
    table[kAshtakvargaTotal].fill(0);
    for (int r = 0; r < kAshtakvargaPlanets; ++r) {
        int16_t rowSum = 0;
        for (int c = 0; c < kSigns; ++c) {
            rowSum = static_cast<int16_t>(rowSum + table[r][c]);
            table[kAshtakvargaTotal][c] =
                static_cast<int16_t>(table[kAshtakvargaTotal][c] + table[r][c]);
        }
        table[r][kAshtakvargaTotalColumn] = rowSum;
    }
    int16_t grand = 0;
    for (int c = 0; c < kSigns; ++c) {
        grand = static_cast<int16_t>(grand + table[kAshtakvargaTotal][c]);
    }
    table[kAshtakvargaTotal][kAshtakvargaTotalColumn] = grand;
}

void ApplyTrikonaReduction(AshtakvargaTable& table) {
    for (int p = 0; p < kAshtakvargaPlanets; ++p) {
        for (int t = 0; t < 4; ++t) {
            int16_t& a = table[p][t];
            int16_t& b = table[p][t + 4];
            int16_t& c = table[p][t + 8];
            const int16_t m = std::min({a, b, c});
            a = static_cast<int16_t>(a - m);
            b = static_cast<int16_t>(b - m);
            c = static_cast<int16_t>(c - m);
        }
    }
}

void ReduceEkadhipatyaPair(int16_t& a, int16_t& b, bool occupiedA, bool occupiedB) {
    if (a == 0 || b == 0) return;
    if (occupiedA && occupiedB) return;
    const int16_t smaller = std::min(a, b);
    if (!occupiedA && !occupiedB) {
        if (a == b) {
            a = 0;
            b = 0;
        } else {
            a = smaller;
            b = smaller;
        }
        return;
    }
    int16_t& occupiedValue = occupiedA ? a : b;
    int16_t& emptyValue = occupiedA ? b : a;
    if (occupiedValue >= emptyValue) {
        emptyValue = 0;
    } else {
        emptyValue = occupiedValue;
    }
}

void ApplyEkadhipatyaReduction(AshtakvargaTable& table, const std::array<bool, 12>& occupied) {
    for (int p = 0; p < kAshtakvargaPlanets; ++p) {
        for (const auto& [first, second] : kLordPairs) {
            ReduceEkadhipatyaPair(table[p][first], table[p][second], occupied[first],
                                  occupied[second]);
        }
    }
}

AshtakvargaPindas ComputePindas(const AshtakvargaTable& reduced,
                                const std::array<int, kAshtakvargaReferences>& signs) {
    AshtakvargaPindas pindas;
    for (int p = 0; p < kAshtakvargaPlanets; ++p) {
        int32_t rashi = 0;
        for (int c = 0; c < kSigns; ++c) rashi += reduced[p][c] * kSignMultiplier[c];
        int32_t graha = 0;
        for (int q = 0; q < kAshtakvargaPlanets; ++q) {
            graha += reduced[p][SignColumn(signs[q])] * kPlanetMultiplier[q];
        }
        pindas.Rashi[p] = rashi;
        pindas.Graha[p] = graha;
        pindas.Shodhya[p] = rashi + graha;
    }
    return pindas;
}

AshtakvargaResult ComputeAshtakvarga(const std::array<int, kAshtakvargaReferences>& signs) {
    AshtakvargaResult result;
    result.Signs = signs;
    result.Occupied = OccupiedSigns(signs);
    result.Benefics = ComputeBenefics(signs);
    FillAshtakvargaTotals(result.Benefics);
    result.Trikona = result.Benefics;
    ApplyTrikonaReduction(result.Trikona);
    FillAshtakvargaTotals(result.Trikona);
    result.Ekadhipatya = result.Trikona;
    ApplyEkadhipatyaReduction(result.Ekadhipatya, result.Occupied);
    FillAshtakvargaTotals(result.Ekadhipatya);
    result.Pindas = ComputePindas(result.Ekadhipatya, signs);
    return result;
}

AshtakvargaResult ComputeAshtakvarga(const ChartState& chart) {
    return ComputeAshtakvarga(AshtakvargaReferenceSigns(chart));
}

}  // namespace ostrel
