#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "AngleDiff.h"
#include "engine/ChartEngine.h"
#include "engine/CivilDate.h"

namespace ostrel {
namespace {

BirthData Birth(int32_t year, int16_t month, int16_t day, int16_t hour, int16_t minute = 0) {
    BirthData b;
    b.BirthYear = year;
    b.BirthMonth = month;
    b.BirthDay = day;
    b.BirthHour = hour;
    b.BirthMinute = minute;
    return b;
}

BirthData Delhi(int32_t year, int16_t month, int16_t day, int16_t hour, int16_t minute = 0) {
    BirthData b = Birth(year, month, day, hour, minute);
    b.LatitudeDeg = 28;
    b.LatitudeMin = 39;
    b.LongitudeDeg = 77;
    b.LongitudeMin = 13;
    b.ZoneHours = 5.5;
    b.ZoneMeridian = 82.5;
    return b;
}

ChartState Compute(const BirthData& birth) {
    ChartState chart;
    ComputeBirthChart(birth, chart);
    return chart;
}

constexpr int kBodies[] = {kSun,  kMercury, kVenus, kMars,   kJupiter, kSaturn,
                           kMoon, kRahu,    kKetu,  kUranus, kNeptune, kPluto};

TEST(ChartEngine, DayNumbers) {
    struct Case {
        int16_t day, month;
        int32_t year;
        int32_t expected;
        const char* source;
    };
    const Case cases[] = {
        {1, 1, 1900, 694026, "the epoch day"},
        {31, 12, 1899, 694025, "T = 0 at its noon"},
        {28, 2, 1900, 694084, "February counts in the year before"},
        {1, 3, 1900, 694085, "1900 is not a leap year"},
        {29, 2, 2000, 730609, "2000 is"},
        {1, 3, 2000, 730610, "proleptic Gregorian count"},
        {31, 2, 1901, 694452, "unchecked day: 3 March 1901"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeDayNumber(c.day, c.month, c.year), c.expected)
            << c.day << "-" << c.month << "-" << c.year << " (" << c.source << ")";
    }
    const int64_t offset = 694026 - DaysFromCivil(1900, 1, 1);
    for (int64_t d = DaysFromCivil(1800, 1, 1); d <= DaysFromCivil(2200, 12, 31); d += 13) {
        const CivilDate c = CivilFromDays(d);
        ASSERT_EQ(ComputeDayNumber(c.Day, c.Month, c.Year), d + offset)
            << c.Day << "-" << c.Month << "-" << c.Year;
    }
}

TEST(ChartEngine, TimeArgument) {
    struct Case {
        const char* name;
        BirthData birth;
        double dayFraction;
        double centuries;
    };
    BirthData ist = Birth(1900, 1, 1, 2);
    ist.ZoneHours = 5.5;
    BirthData war = Birth(1900, 1, 1, 11);
    war.WarTimeCorrection = 1;
    BirthData west = Birth(1900, 1, 1, 12, 30);
    west.BirthSecond = 36;
    west.ZoneHours = -5;
    const Case cases[] = {
        {"noon UT on 1 January 1900", Birth(1900, 1, 1, 12), 0, 1.0 / 36525},
        {"02:00 in zone +5.5: the day before in UT", ist, (2 - 17.5) / 24,
         (1 + (2 - 17.5) / 24) / 36525},
        {"war time adds an hour", war, 0, 1.0 / 36525},
        {"12:30:36 in zone -5", west, 5.51 / 24, (1 + 5.51 / 24) / 36525},
        {"hour 30 runs into the next day", Birth(1900, 1, 1, 30), 0.75, 1.75 / 36525},
        {"T = 0", Birth(1899, 12, 31, 12), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartState chart = Compute(c.birth);
        EXPECT_NEAR(chart.Engine.DayFraction, c.dayFraction, 1e-15);
        EXPECT_NEAR(chart.Engine.CenturiesT, c.centuries, 1e-15);  // back at the birth moment
        EXPECT_EQ(chart.Engine.SecondPass, 1);
        EXPECT_EQ(chart.Engine.Pi, 3.14159265359);
        EXPECT_EQ(chart.Engine.DegToRad, 3.14159265359 / 180);
    }
    EXPECT_DOUBLE_EQ(Compute(Birth(1899, 12, 31, 12)).PlanetLongitudes[1], 22.460148);
}

TEST(ChartEngine, FracAndRealMod) {
    struct Case {
        double a, b, expected;
    };
    const Case fracs[] = {{-0.25, 0, 0.75}, {2.75, 0, 0.75}, {3, 0, 0}, {-3, 0, 0}};
    for (const auto& c : fracs) EXPECT_EQ(Frac(c.a), c.expected) << "Frac(" << c.a << ")";
    const Case mods[] = {{-1, 3, 2}, {7.5, 3, 1.5}, {-7.5, 3, 1.5}, {5, -3, -1}, {6, 3, 0}};
    for (const auto& c : mods) {
        EXPECT_EQ(RealMod(c.a, c.b), c.expected) << "RealMod(" << c.a << ", " << c.b << ")";
    }
}

TEST(ChartEngine, DirectionLetters) {
    struct Case {
        const char* latitudeDir;
        const char* longitudeDir;
        double latitude, longitude;
    };
    const Case cases[] = {
        {"N", "E", 12.5, 45.25}, {"S", "W", -12.5, -45.25}, {"s", "w", 12.5, 45.25},
        {"", "", 12.5, 45.25},   {"S ", "W ", 12.5, 45.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.latitudeDir + "' '" + c.longitudeDir + "'");
        BirthData b = Birth(2000, 1, 1, 12);
        b.LatitudeDeg = 12;
        b.LatitudeMin = 30;
        b.LatitudeDir = c.latitudeDir;
        b.LongitudeDeg = 45;
        b.LongitudeMin = 15;
        b.LongitudeDir = c.longitudeDir;
        b.ZoneMeridian = -75;
        const ChartState chart = Compute(b);
        EXPECT_EQ(chart.PlaceLatitude, c.latitude);
        EXPECT_EQ(chart.PlaceLongitude, c.longitude);
        EXPECT_EQ(chart.ZoneMeridianDeg, -75);
    }
}

TEST(ChartEngine, HourlyMotionInTheSecondPass) {
    const ChartState chart = Compute(Delhi(1975, 8, 15, 9, 35));
    struct Case {
        int body;
        double low, high;  // degrees per hour
    };
    const Case cases[] = {{kSun, 0.038, 0.043}, {kMoon, 0.45, 0.70}};
    for (const auto& c : cases) {
        const double d = AngleDiff(chart.PlanetLongitudes[c.body + kOneHourLater],
                                   chart.PlanetLongitudes[c.body]);
        EXPECT_GT(d, c.low) << "body " << c.body;
        EXPECT_LT(d, c.high) << "body " << c.body;
    }
    // The mean node moves -5.376495 turns a century.
    const double node = -5.376495 * 360 / 36525 / 24;
    for (int body : {kRahu, kKetu}) {
        EXPECT_NEAR(
            AngleDiff(chart.PlanetLongitudes[body + kOneHourLater], chart.PlanetLongitudes[body]),
            node, 1e-9);
    }
}

TEST(ChartEngine, AyanamsaChoices) {
    BirthData birth = Delhi(2000, 6, 21, 6, 10);
    const ChartState lahiri = Compute(birth);
    const double t = lahiri.Engine.CenturiesT;
    EXPECT_DOUBLE_EQ(lahiri.PlanetLongitudes[1], 22.460148 + 1.396042 * t + 0.000308 * t * t);

    struct Case {
        const char* name;
        int16_t choice;
        double ayanamsa;
    };
    const Case cases[] = {
        // 22 deg 21' 50" + 100 years x 50" + 6 x 50/12".
        {"K.P.", 1, 22 + 21 / 60.0 + 50 / 3600.0 + 5000 / 3600.0 + 25 / 3600.0},
        // Taken after the second pass, at T + 1 h.
        {"B.V. Raman", 2, 21.013972 + 1.398191 * (t + 1.0 / 24 / 36525)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        birth.AyanamsaChoice = c.choice;
        const ChartState chosen = Compute(birth);
        EXPECT_NEAR(chosen.PlanetLongitudes[1], c.ayanamsa, 1e-12);
        const double shift = lahiri.PlanetLongitudes[1] - c.ayanamsa;
        for (int k : kBodies) {
            for (int slot : {k, k + kOneHourLater}) {
                EXPECT_NEAR(AngleDiff(chosen.PlanetLongitudes[slot], lahiri.PlanetLongitudes[slot]),
                            shift, 1e-9)
                    << "slot " << slot;
            }
        }
        for (int i = 1; i <= 12; ++i) {
            EXPECT_NEAR(AngleDiff(chosen.HouseCusps[i], lahiri.HouseCusps[i]), shift, 1e-9)
                << "cusp " << i;
        }
    }
}

TEST(ChartEngine, ReReferenceWrapsPast360) {
    // T = 1: Lahiri 23.856498, Raman 22.412163, so a body at 359 moves to 0.444335.
    ChartState chart;
    chart.Engine.CenturiesT = 1;
    chart.PlanetLongitudes.fill(359);
    chart.PlanetLongitudes[1] = 22.460148 + 1.396042 + 0.000308;
    for (int k : kBodies) chart.PlanetLongitudes[k + kOneHourLater] = 359.01;
    ApplyRamanAyanamsa(chart);
    EXPECT_NEAR(chart.PlanetLongitudes[1], 22.412163, 1e-12);
    for (int k : kBodies) {
        EXPECT_NEAR(chart.PlanetLongitudes[k], 0.444335, 1e-9) << "body " << k;
        EXPECT_NEAR(chart.PlanetLongitudes[k + kOneHourLater], 0.454335, 1e-9) << "body " << k;
    }
}

// A moment given as hour 30 of one day is hour 6 of the next, except where the civil date itself
// is read: the annual term of the true node and the K.P. ayanamsa.
TEST(ChartEngine, HoursOf24OrMoreContinueIntoTheNextDay) {
    auto expectSameMoment = [](const ChartState& a, const ChartState& b, bool nodes) {
        EXPECT_NEAR(a.Engine.CenturiesT, b.Engine.CenturiesT, 1e-15);
        EXPECT_NEAR(a.LocalSiderealTime, b.LocalSiderealTime, 1e-9);
        for (int k : kBodies) {
            if (!nodes && (k == kRahu || k == kKetu)) continue;
            for (int slot : {k, k + kOneHourLater}) {
                EXPECT_NEAR(AngleDiff(a.PlanetLongitudes[slot], b.PlanetLongitudes[slot]), 0, 1e-8)
                    << "slot " << slot;
            }
        }
        for (int i = 1; i <= 12; ++i) {
            EXPECT_NEAR(AngleDiff(a.HouseCusps[i], b.HouseCusps[i]), 0, 1e-7) << "cusp " << i;
            EXPECT_NEAR(AngleDiff(a.HouseSandhis[i], b.HouseSandhis[i]), 0, 1e-7) << "sandhi " << i;
        }
    };
    {
        SCOPED_TRACE("mean node, Lahiri");
        const ChartState late = Compute(Delhi(1975, 8, 15, 30, 20));
        const ChartState early = Compute(Delhi(1975, 8, 16, 6, 20));
        expectSameMoment(late, early, true);
        EXPECT_DOUBLE_EQ(late.PlanetLongitudes[1], early.PlanetLongitudes[1]);
    }
    {
        SCOPED_TRACE("true node: 2 January carries 1/6' of annual part, 3 January none");
        BirthData a = Delhi(1990, 1, 2, 47, 59);
        BirthData b = Delhi(1990, 1, 3, 23, 59);  // 47:59 on the 2nd
        a.TrueRahu = b.TrueRahu = true;
        const ChartState late = Compute(a);
        const ChartState early = Compute(b);
        expectSameMoment(late, early, false);
        for (int k : {int{kRahu}, int{kKetu}, kRahu + kOneHourLater, kKetu + kOneHourLater}) {
            EXPECT_NEAR(AngleDiff(late.PlanetLongitudes[k], early.PlanetLongitudes[k]),
                        (1.0 / 6) / 60, 1e-9)
                << "slot " << k;
        }
    }
    {
        SCOPED_TRACE("K.P.: 31 January is month 1, 1 February month 2");
        BirthData a = Delhi(1990, 1, 31, 30);
        BirthData b = Delhi(1990, 2, 1, 6);
        a.AyanamsaChoice = b.AyanamsaChoice = 1;
        const ChartState late = Compute(a);
        const ChartState early = Compute(b);
        EXPECT_NEAR(late.PlanetLongitudes[1] - early.PlanetLongitudes[1], -(50 / 12.0) / 3600,
                    1e-12);
        EXPECT_NEAR(AngleDiff(late.PlanetLongitudes[kSun], early.PlanetLongitudes[kSun]),
                    (50 / 12.0) / 3600, 1e-8);
    }
}

void ExpectSameChart(const ChartState& a, const ChartState& b) {
    EXPECT_EQ(a.PlanetLongitudes, b.PlanetLongitudes);
    EXPECT_EQ(a.HouseCusps, b.HouseCusps);
    EXPECT_EQ(a.HouseSandhis, b.HouseSandhis);
    EXPECT_EQ(a.LocalSiderealTime, b.LocalSiderealTime);
    EXPECT_EQ(a.Engine.CenturiesT, b.Engine.CenturiesT);
    EXPECT_EQ(a.Engine.JupiterPerturbation, b.Engine.JupiterPerturbation);
    EXPECT_EQ(a.Engine.SunVectorX, b.Engine.SunVectorX);
    EXPECT_EQ(a.SaptavargaSigns, b.SaptavargaSigns);
    EXPECT_EQ(a.ShodashvargaSigns, b.ShodashvargaSigns);
    EXPECT_EQ(a.PlanetFriendship, b.PlanetFriendship);
}

TEST(ChartEngine, RunsAreRepeatableAndChartsIndependent) {
    BirthData first = Delhi(1975, 8, 15, 9, 35);
    first.TrueRahu = true;
    BirthData second = Delhi(1962, 3, 2, 23, 5);
    second.LatitudeDir = "S";
    second.AyanamsaChoice = 2;

    ChartState a;
    ComputeBirthChart(first, a);
    const ChartState snapshot = a;
    ChartState b;
    ComputeBirthChart(second, b);  // side by side: leaves a alone
    ExpectSameChart(a, snapshot);
    ComputeBirthChart(first, b);  // over the other chart's state: nothing of it remains
    ExpectSameChart(a, b);
    EXPECT_NE(a.Tables, nullptr);
}

// Every output finite and in range for 1800..2200 at every latitude the program accepts.
TEST(ChartEngine, FiniteAndInRangeEverywhere) {
    const double latitudes[] = {-89.9, -75, -66.5, -45, -10, 0, 23.5, 51.5, 66.5, 75, 89.9};
    int failures = 0;
    std::ostringstream first;
    int n = 0;
    for (int64_t d = DaysFromCivil(1800, 1, 1); d <= DaysFromCivil(2200, 12, 31); d += 37) {
        const CivilDate date = CivilFromDays(d);
        for (double latitude : latitudes) {
            ++n;
            BirthData b = Birth(date.Year, date.Month, date.Day, static_cast<int16_t>(n % 48),
                                static_cast<int16_t>(n % 60));
            const double absLat = std::abs(latitude);
            b.LatitudeDeg = static_cast<int16_t>(absLat);
            b.LatitudeMin = static_cast<int16_t>(std::lround((absLat - b.LatitudeDeg) * 60));
            b.LatitudeDir = latitude < 0 ? "S" : "N";
            b.LongitudeDeg = static_cast<int16_t>(n % 180);
            b.LongitudeDir = n % 2 ? "W" : "E";
            b.ZoneHours = (n % 27) - 12;
            b.TrueRahu = n % 2 == 0;
            b.AyanamsaChoice = static_cast<int16_t>(n % 3);
            ChartState chart;
            ComputeBirthChart(b, chart);

            auto inRange = [](double v, double high) {
                return std::isfinite(v) && v >= 0 && v < high;
            };
            bool ok =
                std::isfinite(chart.PlanetLongitudes[1]) && inRange(chart.LocalSiderealTime, 24);
            for (int k : kBodies) {
                ok = ok && inRange(chart.PlanetLongitudes[k], 360) &&
                     inRange(chart.PlanetLongitudes[k + kOneHourLater], 360);
            }
            for (int i = 1; i <= 12; ++i) {
                ok = ok && inRange(chart.HouseCusps[i], 360) && inRange(chart.HouseSandhis[i], 360);
            }
            if (!ok && failures++ == 0) {
                first << date.Day << "-" << date.Month << "-" << date.Year << " hour "
                      << b.BirthHour << " latitude " << latitude;
            }
        }
    }
    EXPECT_EQ(failures, 0) << "first: " << first.str();
}

}  // namespace
}  // namespace ostrel
