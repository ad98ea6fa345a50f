#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/CivilDate.h"
#include "engine/Panchang.h"

namespace ostrel {
namespace {

struct PanchangCase {
    const char* name;
    double sun;
    double moon;
    int tithi;
    int pada;
    int nakshatra;
    int yoga;
    int moonSign;  // 0-based
};

TEST(Panchang, ElementsOfTheMoment) {
    // Hand reckoning: tithi = ceil((M - S) / 12) (+30 when negative), nakshatra and pada from
    // M * 3 / 40, yoga from (M + S) * 3 / 40.
    const PanchangCase cases[] = {
        {"Moon 10 Sun 0, a = 0.83", 0, 10, 1, 4, 1, 0, 0},
        {"Moon 12 Sun 0, a = 1 exactly", 0, 12, 1, 4, 1, 0, 0},
        {"Moon 0 Sun 10, a = 29.17", 10, 0, 30, 1, 1, 0, 0},
        {"exact conjunction", 100, 100, 0, 3, 8, 15, 3},
        {"Moon at 13 deg 20 min", 0, 40.0 / 3, 2, 1, 2, 1, 0},
        {"Sun + Moon = 360, yoga 27", 100, 260, 14, 3, 20, 27, 8},
        {"Sun + Moon = 650, yoga 48 - 27", 300, 350, 5, 2, 27, 21, 11},
        {"Moon behind the Sun across 0", 350, 5, 2, 2, 1, 26, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartState chart;
        chart.PlanetLongitudes[kSun] = c.sun;
        chart.PlanetLongitudes[kMoon] = c.moon;
        const PanchangValues v = ComputePanchang(chart);
        EXPECT_EQ(v[1], c.tithi);
        EXPECT_EQ(v[2], c.pada);
        EXPECT_EQ(v[3], c.nakshatra);
        EXPECT_EQ(v[4], c.yoga);
        EXPECT_EQ(v[5], c.moonSign);
        EXPECT_EQ(v[0], 0);
        EXPECT_EQ(v[6], 0);
    }
}

struct Place {
    double latitude;   // degrees, north positive
    double longitude;  // degrees, east positive
    double meridian;   // zone meridian, degrees east
};

SunTimes SunTimesOn(int year, int month, int day, const Place& place) {
    BirthData birth;
    birth.BirthYear = year;
    birth.BirthMonth = static_cast<int16_t>(month);
    birth.BirthDay = static_cast<int16_t>(day);
    ChartState chart;
    chart.PlaceLatitude = place.latitude;
    chart.PlaceLongitude = place.longitude;
    chart.ZoneMeridianDeg = place.meridian;
    return ComputeSunriseSunset(birth, chart);
}

TEST(Sunrise, EquatorGivesTwelveHourDays) {
    const int dates[][3] = {{1800, 1, 1}, {1950, 3, 21}, {2000, 6, 21}, {2200, 12, 21}};
    for (const auto& d : dates) {
        SCOPED_TRACE(std::to_string(d[0]) + "-" + std::to_string(d[1]));
        const SunTimes t = SunTimesOn(d[0], d[1], d[2], {0, 30, 30});
        EXPECT_NEAR(t[4] - t[3], 12.0, 1e-9);
        EXPECT_NEAR(t[1], t[3], 1e-12);  // meridian = longitude: mean time = standard time
        EXPECT_NEAR(t[2], t[4], 1e-12);
        EXPECT_NEAR(t[3], 6.0, 0.35);  // within the equation of time of 6h
        EXPECT_EQ(t[0], 0);
    }
}

TEST(Sunrise, MeanTimeLeadsStandardTimeByTheLongitudeDifference) {
    // (82.5 - 77.2) / 15 = 0.35333 h.
    const SunTimes t = SunTimesOn(1990, 8, 15, {28.6, 77.2, 82.5});
    EXPECT_NEAR(t[3] - t[1], 0.353333, 1e-6);
    EXPECT_NEAR(t[4] - t[2], 0.353333, 1e-6);
}

TEST(Sunrise, MidLatitudeSolstice) {
    // New Delhi 28N37 77E13, zone 82.5 E, 21 June 2000. Day length by hand: the Sun's centre on
    // the horizon, 2 acos(-tan 28.617 tan 23.44) / 15 = 13.824 h (no refraction in this theory).
    // Almanac times 05:23 and 19:22 IST include refraction, about 4 minutes at each end.
    const SunTimes t = SunTimesOn(2000, 6, 21, {28 + 37 / 60.0, 77 + 13 / 60.0, 82.5});
    EXPECT_NEAR(t[4] - t[3], 13.824, 0.01);
    constexpr double kTenMinutes = 10.0 / 60;
    EXPECT_NEAR(t[3], 5 + 23 / 60.0, kTenMinutes);
    EXPECT_NEAR(t[4], 19 + 22 / 60.0, kTenMinutes);
}

TEST(Sunrise, TimesOfTheSolarTheoryPinned) {
    // Reckoned by hand through the eleven steps of the theory (double precision, independent of
    // this code); the January row takes the month-13 branch of the date count.
    const struct {
        const char* name;
        int year, month, day;
        Place place;
        SunTimes expected;
    } cases[] = {
        {"New Delhi, June solstice",
         2000,
         6,
         21,
         {28 + 37 / 60.0, 77 + 13 / 60.0, 82.5},
         {0, 5.082533813, 18.906873030, 5.434756035, 19.259095252}},
        {"Sydney, January",
         1990,
         1,
         15,
         {-(33 + 52 / 60.0), 151 + 13 / 60.0, 150},
         {0, 5.116576903, 19.124058523, 5.035465792, 19.042947412}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SunTimes t = SunTimesOn(c.year, c.month, c.day, c.place);
        for (int k = 1; k <= 4; ++k) EXPECT_NEAR(t[k], c.expected[k], 1e-8) << k;
    }
}

TEST(Sunrise, PolarDaysStayFinite) {
    // 70N00 18E57 in the 15 E zone: midnight sun in June, polar night in December.
    const Place arctic{70.0, 18 + 57 / 60.0, 15};
    const SunTimes june = SunTimesOn(2001, 6, 21, arctic);
    const SunTimes december = SunTimesOn(2001, 12, 21, arctic);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(std::isfinite(june[k])) << k;
        EXPECT_TRUE(std::isfinite(december[k])) << k;
    }
    EXPECT_NEAR(june[4] - june[3], 24.0, 1e-9);         // the Sun never sets
    EXPECT_NEAR(june[1], 0.0, 0.35);                    // the day starts at local midnight
    EXPECT_NEAR(december[4] - december[3], 0.0, 1e-9);  // nor rises
    EXPECT_NEAR(december[1], 12.0, 0.35);               // at local noon
}

TEST(Sunrise, SweepOfDatesAndLatitudesIsFiniteAndOrdered) {
    const int64_t first = DaysFromCivil(1800, 1, 1);
    const int64_t last = DaysFromCivil(2200, 12, 31);
    for (int64_t day = first; day <= last; day += 41) {
        const CivilDate date = CivilFromDays(day);
        for (double latitude = -89.9; latitude <= 89.9 + 1e-9; latitude += 89.9 / 9) {
            const SunTimes t = SunTimesOn(date.Year, date.Month, date.Day, {latitude, -73.9, -75});
            for (int k = 1; k <= 4; ++k) {
                ASSERT_TRUE(std::isfinite(t[k]))
                    << date.Year << "-" << date.Month << "-" << date.Day << " lat " << latitude;
            }
            ASSERT_GE(t[4], t[3] - 1e-9);
            ASSERT_LE(t[4] - t[3], 24.0 + 1e-9);
        }
    }
}

ChartState ChartWithGrahaSigns(const std::array<int, 10>& signs) {
    ChartState chart;
    for (int g = 1; g <= 9; ++g) chart.ShodashvargaSigns[1][g + 1] = static_cast<int16_t>(signs[g]);
    return chart;
}

TEST(PanchangFriendship, SameSignIsTemporalEnmityBothWays) {
    ChartState chart = ChartWithGrahaSigns({0, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    BuildPlanetFriendships(chart);
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
            if (i == j) continue;
            EXPECT_EQ(chart.PlanetFriendship[i][j][2], '0') << i << "," << j;
        }
    }
}

struct FriendshipCase {
    const char* name;
    int i;
    int j;
    int signI;
    int signJ;
    char natural;
    char temporal;
    char compound;
};

TEST(PanchangFriendship, CompoundFromNaturalAndTemporal) {
    // Natural relations from the Sun's row " 22120000": Moon friend, Mercury neutral, Venus enemy.
    // f = sign(i) - sign(j) + 1 (+12 below 1): 2, 3, 4, 10, 11, 12 are temporal friends.
    const FriendshipCase cases[] = {
        {"friend + friend = great friend", 1, 2, 2, 1, '2', '2', '3'},
        {"friend + enemy = neutral", 1, 2, 5, 1, '2', '0', '1'},
        {"neutral + friend = friend", 1, 4, 4, 1, '1', '2', '2'},
        {"neutral + enemy = enemy", 1, 4, 9, 1, '1', '0', '0'},
        {"enemy + friend = neutral", 1, 6, 10, 1, '0', '2', '1'},
        {"enemy + enemy = great enemy", 1, 6, 1, 1, '0', '0', '4'},
        {"f = 12 wraps below 1", 1, 2, 1, 2, '2', '2', '3'},
        {"f = 9 is enemy", 1, 2, 1, 5, '2', '0', '1'},
        {"Saturn towards Sun", 7, 1, 3, 3, '0', '0', '4'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int, 10> signs{0, 7, 7, 7, 7, 7, 7, 7, 7, 7};
        signs[c.i] = c.signI;
        signs[c.j] = c.signJ;
        ChartState chart = ChartWithGrahaSigns(signs);
        BuildPlanetFriendships(chart);
        const auto& cell = chart.PlanetFriendship[c.i][c.j];
        EXPECT_EQ(cell[1], c.natural);
        EXPECT_EQ(cell[2], c.temporal);
        EXPECT_EQ(cell[3], c.compound);
    }
}

TEST(PanchangFriendship, RowTextsAndUntouchedDiagonal) {
    ChartState chart = ChartWithGrahaSigns({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    BuildPlanetFriendships(chart);
    EXPECT_STREQ(chart.FriendshipRowText[1], " 22120000");
    EXPECT_STREQ(chart.FriendshipRowText[9], "00211200 ");
    for (int i = 1; i <= 9; ++i) {
        ASSERT_NE(chart.FriendshipRowText[i], nullptr);
        EXPECT_EQ(chart.FriendshipRowText[i][i - 1], ' ') << i;
        for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(chart.PlanetFriendship[i][i][kind], 0);
    }
    EXPECT_EQ(chart.PlanetFriendship[5][4][1], '0');  // Jupiter towards Mercury
    EXPECT_EQ(chart.PlanetFriendship[4][1][1], '2');  // Mercury towards Sun
}

}  // namespace
}  // namespace ostrel
