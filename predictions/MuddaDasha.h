// The mudda dasha of an annual chart: nine periods of 360 days in all, ruled in the Vimshottari
// order from the Sun, the first lord set by the birth nakshatra and the years since birth; and
// the key of a lord's text in a house of the annual chart. Plain computations, no toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/ChartTypes.h"
#include "engine/CivilDate.h"

namespace ostrel {

inline constexpr int kMuddaPeriods = 9;

// Mudda lords 1..9: Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury, Ketu, Venus (element 0
// unused). Their dictionary keys, their TraditionalIndex slots and their days (three times the
// Vimshottari years).
inline constexpr std::array<const char*, 10> MuddaLordKeys = {
    "", "_RAVI", "_CHANDRA", "_MANGAL", "_RAHU", "_GURU", "_SANI", "_BUDHA", "_KETU", "_SHUKRA"};
inline constexpr std::array<int16_t, 10> MuddaLordSlot = {0, 2, 3, 4, 9, 6, 8, 5, 10, 7};
inline constexpr std::array<int16_t, 10> MuddaDashaDays = {0, 18, 30, 21, 54, 48, 57, 51, 21, 60};

// The first lord 1..9 from the natal Moon (degrees [0, 360)) and the years since birth: the
// Vimshottari lord of the birth nakshatra at years 0, one lord on for each year.
int16_t MuddaStartLord(double moonLongitude, double years);

// The current period of an annual chart and what its heading needs.
struct MuddaPeriodState {
    CivilDate MuddaPeriodStart;
    CivilDate MuddaPeriodEnd;    // the day the next period begins
    int16_t MuddaLordIndex = 1;  // 1..9
    int16_t MuddaPeriodNo = 0;   // 0..8
    // Longitudes of the annual chart by TraditionalIndex 1..13 (1 the ascendant), degrees.
    std::array<double, 14> AnnualSlotLongitudes{};
    // Houses 1..12 from the annual ascendant's sign, of the slots 2..10 (Sun to Ketu).
    std::array<int16_t, 11> AnnualSlotHouse{};
};

// The first period, from the annual date, with the annual chart's longitudes and houses.
MuddaPeriodState StartMuddaPeriods(const CivilDate& annualDate, int16_t startLord,
                                   const ChartState& annualChart);

// Moves to the next period: it begins where the current one ends, under the next lord.
void NextMuddaPeriod(MuddaPeriodState& state);

// House 1..12 of a longitude (degrees [0, 360)) counted from the ascendant's sign 1..12.
int16_t HouseFromSign(double longitude, int16_t lagnaSign);

// The "Varshphal" key of a lord's slot 2..10 in a house 1..12: "X", the letters "B".."J" of the
// slot and "B".."M" of the house, "A:" (XBBA: is the Sun in the first house).
std::string VarshphalPeriodKey(int slot, int house);

}  // namespace ostrel
