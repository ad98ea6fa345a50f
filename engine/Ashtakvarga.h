// Ashtakvarga of the seven planets Sun to Saturn: the benefic points (bindus) each receives in
// the twelve signs from the eight references (the seven planets and the Lagna), the trikona and
// ekadhipatya reductions, and the rashi, graha and shodhya pindas of the reduced table.
#pragma once

#include <array>
#include <cstdint>

#include "engine/ChartTypes.h"

namespace ostrel {

// Rows: Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn.
inline constexpr int kAshtakvargaPlanets = 7;
inline constexpr int kAshtakvargaReferences = 8;  // the seven planets, then the Lagna
inline constexpr int kAshtakvargaTotal = 7;       // the TOTAL row
inline constexpr int kAshtakvargaTotalColumn = 12;

// Rows 0..6 the planets (traditional order Sun..Saturn), row 7 the column sums; columns 0..11
// the signs Mesh..Meen, column 12 the row sums.
using AshtakvargaTable = std::array<std::array<int16_t, 13>, 8>;

// Points of one planet by sign, column 0 = Mesh, while its eight references are added.
using AshtakvargaAccumulator = std::array<int16_t, 12>;

// Flags for the houses 1..12 counted from a reference (index 0 = house 1, its own sign).
using BeneficHouses = std::array<uint8_t, 12>;

// The benefic houses of one planet's ashtakvarga (row 0..6) from one reference (0..7).
const BeneficHouses& BeneficHousesOf(int planetRow, int reference);

// Adds each flagged house h, counted from referenceSign (1..12; other whole numbers wrap), to
// the counter of the sign referenceSign + h - 1, brought into 1..12.
void AddBenefics(const BeneficHouses& houses, int referenceSign,
                 AshtakvargaAccumulator& accumulator);

// Copies the counters into table row (row - 1), columns 0..11, and clears them. row 1..7.
void StoreAshtakvargaRow(int row, AshtakvargaAccumulator& accumulator, AshtakvargaTable& table);

// Signs 1..12 of the references in benefic-table order: Sun, Moon, Mars, Mercury, Jupiter,
// Venus, Saturn, Lagna (HouseCusps[1]).
std::array<int, kAshtakvargaReferences> AshtakvargaReferenceSigns(const ChartState& chart);

// Flags by sign (index 0 = Mesh) of the signs holding the Lagna or any of Sun..Saturn.
std::array<bool, 12> OccupiedSigns(const std::array<int, kAshtakvargaReferences>& signs);

// Rows 0..6 from the benefic tables; the TOTAL row and column are left 0.
AshtakvargaTable ComputeBenefics(const std::array<int, kAshtakvargaReferences>& signs);

// Fills the TOTAL column (row sums) and the TOTAL row (column sums, its own TOTAL the grand
// total) from the sign cells of rows 0..6.
void FillAshtakvargaTotals(AshtakvargaTable& table);

// In each trine of signs (Mesh-Simha-Dhanu, Vrisha-Kanya-Makar, Mithun-Tula-Kumbh,
// Kark-Vrischika-Meen) of every planet row, every value is reduced by the trine's smallest.
void ApplyTrikonaReduction(AshtakvargaTable& table);

// One pair of signs with the same lord: a and b are the values of the two signs, occupiedA
// and occupiedB whether they hold the Lagna or a planet. Reduces a and b in place.
void ReduceEkadhipatyaPair(int16_t& a, int16_t& b, bool occupiedA, bool occupiedB);

// The pair reduction on Mesh-Vrischika, Vrisha-Tula, Mithun-Kanya, Dhanu-Meen and
// Makar-Kumbh of every planet row.
void ApplyEkadhipatyaReduction(AshtakvargaTable& table, const std::array<bool, 12>& occupied);

// By planet row. Rashi: the points of each sign times the sign's multiplier; graha: the points
// in the sign of each planet times the planet's multiplier; shodhya: their sum.
struct AshtakvargaPindas {
    std::array<int32_t, kAshtakvargaPlanets> Rashi{};
    std::array<int32_t, kAshtakvargaPlanets> Graha{};
    std::array<int32_t, kAshtakvargaPlanets> Shodhya{};
};

// Pindas of every planet row of the reduced table; signs as from AshtakvargaReferenceSigns.
AshtakvargaPindas ComputePindas(const AshtakvargaTable& reduced,
                                const std::array<int, kAshtakvargaReferences>& signs);

// All stages of one chart, each table with its totals filled.
struct AshtakvargaResult {
    std::array<int, kAshtakvargaReferences> Signs{};
    std::array<bool, 12> Occupied{};
    AshtakvargaTable Benefics{};
    AshtakvargaTable Trikona{};      // after the trikona reduction
    AshtakvargaTable Ekadhipatya{};  // after both reductions
    AshtakvargaPindas Pindas;
};

AshtakvargaResult ComputeAshtakvarga(const std::array<int, kAshtakvargaReferences>& signs);
AshtakvargaResult ComputeAshtakvarga(const ChartState& chart);

}  // namespace ostrel
