// The mudda dasha: first lord, the nine periods and the text keys. Period dates are hand
// reckonings of the day counts (checked against a calendar).
#include <gtest/gtest.h>

#include <numeric>

#include "engine/CivilDate.h"
#include "predictions/MuddaDasha.h"

namespace ostrel {
namespace {

struct StartCase {
    const char* name;
    double moon;  // degrees
    double years;
    int16_t lord;
};

TEST(MuddaDasha, FirstLordFromBirthNakshatraAndYears) {
    const StartCase cases[] = {
        {"Ashvini, years 0: Ketu", 0, 0, 8},
        {"Bharani, years 0: Venus", 13.5, 0, 9},
        {"Krittika, years 0: Sun", 27, 0, 1},
        {"Krittika, years 9: Sun again", 27, 9, 1},
        {"Ardra, years 0: Rahu", 77.7, 0, 4},
        {"Anuradha, years 50: Saturn + 50 = Moon", 221.5, 50, 2},
        {"Revati, years 0: Mercury", 359, 0, 7},
        {"Ardra, years 5: 9 lords on is Venus, not 0", 77.7, 5, 9},
    };
    for (const StartCase& c : cases) EXPECT_EQ(MuddaStartLord(c.moon, c.years), c.lord) << c.name;
}

TEST(MuddaDasha, DaysAreThreeTimesVimshottariYearsAndMake360) {
    EXPECT_EQ(std::accumulate(MuddaDashaDays.begin(), MuddaDashaDays.end(), 0), 360);
}

TEST(MuddaDasha, NinePeriodsFromTheAnnualDate) {
    struct Period {
        int16_t lord;
        CivilDate start, end;
    };
    // Ketu first (Ashvini, years 0), from 14-08-2025.
    const Period expected[] = {
        {8, {2025, 8, 14}, {2025, 9, 4}},   {9, {2025, 9, 4}, {2025, 11, 3}},
        {1, {2025, 11, 3}, {2025, 11, 21}}, {2, {2025, 11, 21}, {2025, 12, 21}},
        {3, {2025, 12, 21}, {2026, 1, 11}}, {4, {2026, 1, 11}, {2026, 3, 6}},
        {5, {2026, 3, 6}, {2026, 4, 23}},   {6, {2026, 4, 23}, {2026, 6, 19}},
        {7, {2026, 6, 19}, {2026, 8, 9}},
    };
    ChartState chart;
    MuddaPeriodState s = StartMuddaPeriods({2025, 8, 14}, 8, chart);
    for (int i = 0; i < kMuddaPeriods; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.MuddaPeriodNo, i);
        EXPECT_EQ(s.MuddaLordIndex, expected[i].lord);
        EXPECT_EQ(s.MuddaPeriodStart, expected[i].start);
        EXPECT_EQ(s.MuddaPeriodEnd, expected[i].end);
        NextMuddaPeriod(s);
    }
    // The last period ends 360 days after the annual date.
    EXPECT_EQ(DaysFromCivil(2026, 8, 9) - DaysFromCivil(2025, 8, 14), 360);
}

TEST(MuddaDasha, HousesOfTheSlotsFromTheAnnualAscendant) {
    ChartState chart;
    chart.SaptavargaSigns[kLagna][1] = 11;  // Kumbh ascendant
    chart.HouseCusps[1] = 305;
    chart.PlanetLongitudes[kSun] = 310;      // Kumbh: house 1
    chart.PlanetLongitudes[kMoon] = 5;       // Mesh: house 3
    chart.PlanetLongitudes[kMars] = 299.99;  // Makar: house 12
    chart.PlanetLongitudes[kMercury] = 330;  // Meen: house 2
    chart.PlanetLongitudes[kJupiter] = 150;  // Kanya: house 8
    chart.PlanetLongitudes[kVenus] = 270;    // Makar: house 12
    chart.PlanetLongitudes[kSaturn] = 120;   // Simha: house 7
    chart.PlanetLongitudes[kRahu] = 200;     // Tula: house 9
    chart.PlanetLongitudes[kKetu] = 20;      // Mesh: house 3
    const MuddaPeriodState s = StartMuddaPeriods({2025, 1, 1}, 1, chart);
    // Slots in traditional order: Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu.
    const int16_t houses[] = {1, 3, 12, 2, 8, 12, 7, 9, 3};
    for (int slot = 2; slot <= 10; ++slot) {
        EXPECT_EQ(s.AnnualSlotHouse[slot], houses[slot - 2]) << "slot " << slot;
    }
    EXPECT_EQ(s.AnnualSlotLongitudes[1], 305);
    EXPECT_EQ(s.AnnualSlotLongitudes[3], 5);  // the Moon's slot
}

TEST(MuddaDasha, HouseFromSignWrapsBothWays) {
    EXPECT_EQ(HouseFromSign(0, 1), 1);
    EXPECT_EQ(HouseFromSign(359, 1), 12);
    EXPECT_EQ(HouseFromSign(15, 12), 2);
    EXPECT_EQ(HouseFromSign(330, 12), 1);
    EXPECT_EQ(HouseFromSign(29.999, 2), 12);
}

TEST(MuddaDasha, PeriodKeysNameSlotAndHouseLetters) {
    EXPECT_EQ(VarshphalPeriodKey(2, 1), "XBBA:");    // Sun in the first house
    EXPECT_EQ(VarshphalPeriodKey(10, 12), "XJMA:");  // Ketu in the twelfth
    EXPECT_EQ(VarshphalPeriodKey(5, 7), "XEHA:");    // Mercury in the seventh
}

}  // namespace
}  // namespace ostrel
