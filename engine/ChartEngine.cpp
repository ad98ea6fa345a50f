#include "ChartEngine.h"

#include <cmath>
#include <string>

#include "Houses.h"
#include "Longitudes.h"
#include "Moon.h"
#include "Panchang.h"
#include "Planets.h"
#include "Reduction.h"
#include "ReferenceTables.h"
#include "Vargas.h"

#ifdef __FAST_MATH__
#error "The chart engine must be built without fast-math: its results are pinned bit for bit."
#endif

namespace ostrel {

namespace {

constexpr double kTwelveDigitPi = 3.14159265359;
constexpr double kOneHourInCenturies = (1.0 / 24) / 36525;

// Floor division of integers (the C++ operator truncates towards zero).
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

double SignedAngle(int16_t degrees, int16_t minutes, const std::string& dir, const char* negative) {
    const double sign = dir == negative ? -1.0 : 1.0;
    return sign * (degrees + minutes / 60.0);
}

// One pass of the ten bodies; the Sun goes first because the planets add its vector.
void ComputeBodies(const BirthData& birth, ChartState& chart) {
    ComputeSun(chart);
    ComputeMercury(chart);
    ComputeVenus(chart);
    ComputeMars(chart);
    ComputeJupiter(chart);
    ComputeSaturn(chart);
    ComputeMoonAndNodes(birth, chart);
    ComputeUranus(chart);
    ComputeNeptune(chart);
    ComputePluto(chart);
}

// Shifts every body of both passes from the Lahiri reference to the ayanamsa `chosen`.
void ReReferenceBodies(ChartState& chart, double chosen) {
    const double shift = chart.PlanetLongitudes[1] - chosen;
    for (int k = kSun; k <= kPluto; ++k) {
        for (int slot : {k, k + kOneHourLater}) {
            chart.PlanetLongitudes[slot] = ReducedLongitude(chart.PlanetLongitudes[slot] + shift);
        }
    }
    chart.PlanetLongitudes[1] = chosen;
}

}  // namespace

double Frac(double x) {
    return FractionalPart(x);
}

double RealMod(double a, double b) {
    return FloorMod(a, b);
}

int64_t ComputeDayNumber(int16_t day, int16_t month, int32_t year) {
    int64_t m = month;
    int64_t y = year;
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    const int64_t c = FloorDiv(y, 100);
    return 365 * y + FloorDiv(y, 4) + static_cast<int64_t>(std::floor((m + 1) * 30.6)) + 2 - c +
           FloorDiv(c, 4) + day;
}

void ComputeLahiriAyanamsa(ChartState& chart) {
    const double t = chart.Engine.CenturiesT;
    chart.PlanetLongitudes[1] = 22.460148 + 1.396042 * t + 0.000308 * t * t;
}

void ApplyRamanAyanamsa(ChartState& chart) {
    ReReferenceBodies(chart, 21.013972 + 1.398191 * chart.Engine.CenturiesT);
}

void ApplyKPAyanamsa(const BirthData& birth, ChartState& chart) {
    // 22°21'50" plus 50" a year after 1900 and 50/12" per month number; the civil date only.
    const int64_t yearSeconds = (int64_t{birth.BirthYear} - 1900) * 50;
    const double kp =
        22 + 21 / 60.0 + 50 / 3600.0 + yearSeconds / 3600.0 + (50 / 12.0) * birth.BirthMonth / 3600;
    ReReferenceBodies(chart, kp);
}

void ComputeBirthChart(const BirthData& birth, ChartState& chart) {
    EngineState& engine = chart.Engine;
    chart.Tables = &GetReferenceTables();

    engine.DegToRad = kTwelveDigitPi / 180;
    engine.SecondPass = 0;
    engine.SunVectorX = 0;
    engine.SunVectorY = 0;
    engine.Pi = kTwelveDigitPi;

    chart.PlaceLongitude =
        SignedAngle(birth.LongitudeDeg, birth.LongitudeMin, birth.LongitudeDir, "W");
    chart.PlaceLatitude = SignedAngle(birth.LatitudeDeg, birth.LatitudeMin, birth.LatitudeDir, "S");
    chart.ZoneMeridianDeg = birth.ZoneMeridian;

    const int64_t dayNumber = ComputeDayNumber(birth.BirthDay, birth.BirthMonth, birth.BirthYear);
    // Hours of 24 or more simply push the moment past the civil date.
    engine.DayFraction = (birth.BirthHour + birth.BirthMinute / 60.0 + birth.BirthSecond / 3600.0 -
                          (birth.ZoneHours + 12) + birth.WarTimeCorrection) /
                         24;
    engine.CenturiesT = (dayNumber - 694025 + engine.DayFraction) / 36525;

    ComputeJupiterSaturnPerturbations(engine);
    ComputeLahiriAyanamsa(chart);
    ComputeBodies(birth, chart);

    // One hour later, for direct or retrograde motion; perturbations and ayanamsa are kept.
    engine.SecondPass = 1;
    engine.CenturiesT = engine.CenturiesT + kOneHourInCenturies;
    ComputeBodies(birth, chart);

    // The chosen ayanamsa is taken at the second pass's T, before T returns to the birth moment.
    if (birth.AyanamsaChoice == 2) {
        ApplyRamanAyanamsa(chart);
    } else if (birth.AyanamsaChoice == 1) {
        ApplyKPAyanamsa(birth, chart);
    }
    engine.CenturiesT = engine.CenturiesT - kOneHourInCenturies;

    ComputeHouses(chart);
    ComputeShodashvarga(chart);
    ComputeSaptavargaAll(chart);
    BuildPlanetFriendships(chart);
}

}  // namespace ostrel
