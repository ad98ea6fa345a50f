// Jaimini chara karakas and the chara (sign) dasha of a chart.
// Plain C++ on engine types: no toolkit, no shared state.
#pragma once

#include <array>
#include <cstdint>

#include "engine/ChartTypes.h"

namespace ostrel {

inline constexpr int kCharaKarakaCount = 7;
inline constexpr int kCharaPeriodCount = 12;

// The karakas by rank from 1, also their dictionary keys.
inline constexpr std::array<const char*, kCharaKarakaCount> kCharaKarakaNames = {
    "Atmakaraka",  "Amatyakaraka", "Bhratrikaraka", "Matrikaraka",
    "Putrakaraka", "Gnatikaraka",  "Darakaraka"};

struct CharaKaraka {
    int Body = 0;       // StorageIndex, kSun..kMoon
    double Degree = 0;  // within its sign, degrees [0, 30)
};

using BodyLongitudes = decltype(ChartState::PlanetLongitudes);
using CharaKarakas = std::array<CharaKaraka, kCharaKarakaCount>;

// The bodies kSun..kMoon by their degree within the sign, largest first; equal degrees keep
// the storage order.
CharaKarakas ComputeCharaKarakas(const BodyLongitudes& planetLongitudes);

// +1 when the periods run forward through the zodiac from the Lagna's sign (1..12), else -1.
int CharaDashaDirection(int lagnaSign);

// The years (1..12) of the period of sign 1..12: the count from the sign to its lord's sign in
// the sign's own counting direction, 12 when the lord is in it. Scorpio and Aquarius have two
// lords each (Mars and Ketu, Saturn and Rahu).
int16_t CharaDashaYears(int sign, const BodyLongitudes& planetLongitudes);

// The signs of the twelve sub-periods of sign 1..12, the sign itself last.
std::array<int16_t, kCharaPeriodCount> CharaSubPeriodSigns(int sign);

struct CharaPeriod {
    int16_t Sign = 1;   // 1..12
    int16_t Years = 1;  // 1..12
    double Start = 0;   // decimal year
    double End = 0;     // decimal year, Start + Years
    std::array<int16_t, kCharaPeriodCount> SubSigns{};
    // Decimal years, each 1/12 of the years after the one before; the last is where the next
    // period starts (it may differ from End in the last bits).
    std::array<double, kCharaPeriodCount> SubEnds{};
};

struct CharaDasha {
    CharaKarakas Karakas{};
    int16_t Karakamsha = 1;  // navamsa sign (1..12) of the Atmakaraka
    std::array<CharaPeriod, kCharaPeriodCount> Periods{};
};

// One cycle of the twelve periods from the Lagna's sign: cycle 0 starts at birthMoment (decimal
// year), any other cycle where the twelve years of cycle 0 end. Reads the longitudes, the ascendant
// and the navamsa signs of the chart.
CharaDasha ComputeCharaDasha(const ChartState& chart, double birthMoment, int cycle);

}  // namespace ostrel
