#include "Moon.h"

#include <array>
#include <cmath>

#include "CivilDate.h"
#include "Longitudes.h"
#include "Planets.h"
#include "Reduction.h"

namespace ostrel {

namespace {

// Node part of the true node, minutes of arc, every 3 degrees of the folded angle 0..45.
constexpr std::array<double, 16> kNodeTable = {0,  10, 20, 30, 40, 49, 58, 66,
                                               73, 79, 85, 90, 93, 96, 98, 98};

struct AnnualPoint {
    int yearOffset;  // -1, 0 or +1 from the civil year
    int month;
    int day;
    double minutes;  // minutes of arc
};

// Annual part of the true node: reference dates through the year, linearly interpolated.
constexpr std::array<AnnualPoint, 32> kAnnualTable = {{
    {-1, 12, 22, 2}, {0, 1, 3, 0},   {0, 1, 15, -2}, {0, 1, 27, -4}, {0, 2, 9, -5},  {0, 2, 21, -7},
    {0, 3, 5, -8},   {0, 3, 17, -9}, {0, 3, 29, -9}, {0, 4, 11, -9}, {0, 4, 23, -9}, {0, 5, 5, -8},
    {0, 5, 17, -7},  {0, 5, 29, -5}, {0, 6, 10, -4}, {0, 6, 23, -2}, {0, 7, 5, 0},   {0, 7, 17, 2},
    {0, 7, 29, 4},   {0, 8, 10, 5},  {0, 8, 22, 7},  {0, 9, 4, 8},   {0, 9, 16, 9},  {0, 9, 28, 9},
    {0, 10, 10, 9},  {0, 10, 22, 9}, {0, 11, 3, 8},  {0, 11, 16, 7}, {0, 11, 28, 5}, {0, 12, 10, 4},
    {0, 12, 22, 2},  {1, 1, 3, 0},
}};

double NodePartMinutes(double sunMinusNode) {
    // A value that is not finite has no place in the table; a far-off one is folded in one
    // exact step. Both come only from damaged inputs.
    if (!std::isfinite(sunMinusNode)) return 0;
    double x = std::fabs(sunMinusNode) < 1e6 ? sunMinusNode : std::fmod(sunMinusNode, 180);
    while (x < 0) x += 180;
    if (x > 180) x -= 180;
    double sign = 1;
    if (x > 90) {
        x -= 90;
        sign = -1;
    }
    const int k = FloorToInt(x / 3);
    int f;
    int g;
    if (x >= 45) {  // the second half mirrors the first
        f = 30 - k;
        g = f - 1;
    } else {
        f = k;
        g = k + 1;
    }
    const double frac = FloorMod(x, 3) / 3;
    // x/3 can round up to an integer while FloorMod leaves a tiny negative remainder; the
    // neighbour then lies past the table's ends and adds nothing.
    if (frac == 0 || g < 0 || g >= static_cast<int>(kNodeTable.size())) {
        return sign * kNodeTable[f];
    }
    return sign * (kNodeTable[f] + (kNodeTable[g] - kNodeTable[f]) * frac);
}

double AnnualPartMinutes(int32_t civilYear, int month, int day) {
    // The calendar repeats every 400 years, so only the differences of days matter: any year
    // is taken in the cycle 2000..2399, which also keeps year + 1 from overflowing.
    const auto year = static_cast<int32_t>(2000 + ((int64_t{civilYear} - 2000) % 400 + 400) % 400);
    const int64_t d = DaysFromCivil(year, month, day);
    auto dateOf = [year](const AnnualPoint& p) {
        return DaysFromCivil(year + p.yearOffset, p.month, p.day);
    };
    // The first point at or after d (binary search: the points are in date order). Every date
    // of the year lies after the first point and at or before the last.
    size_t lo = 1;
    size_t hi = kAnnualTable.size() - 1;
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (d > dateOf(kAnnualTable[mid])) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    const size_t j = lo;
    const AnnualPoint& after = kAnnualTable[j];
    const AnnualPoint& before = kAnnualTable[j - 1];
    const int64_t afterDate = dateOf(after);
    return after.minutes - static_cast<double>(afterDate - d) * (after.minutes - before.minutes) /
                               static_cast<double>(afterDate - dateOf(before));
}

}  // namespace

double ApplyTrueNodeCorrection(const BirthData& birth, const ChartState& chart, double meanNode) {
    if (!birth.TrueRahu) return meanNode;
    // The first-pass Sun serves both passes.
    const double n = NodePartMinutes(chart.PlanetLongitudes[kSun] - meanNode);
    const double a = AnnualPartMinutes(birth.BirthYear, birth.BirthMonth, birth.BirthDay);
    return ReducedLongitude(meanNode + (n + a) / 60);
}

void ComputeMoonAndNodes(const BirthData& birth, ChartState& chart) {
    const EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    const double rad = en.DegToRad;

    const double ls = SunMeanLongitude(t);
    const double sunPerigee = SunPerigee(t);
    const double lm = FractionalPart(0.68882 + 1336.851353 * t) * 360;
    const double moonPerigee = FractionalPart(0.8663 + 11.298994 * t - 0.00003 * (t * t)) * 360;
    double node = FractionalPart(0.65756 - 5.376495 * t) * 360;
    if (node < 0) node = node + 360;

    const double mp = (lm - moonPerigee) * rad;
    const double m = (ls - sunPerigee) * rad;
    const double d = (lm - ls) * rad;
    const double f = (lm - node) * rad;

    // 37 periodic terms, added one by one in this order.
    double lambda = lm;
    lambda += 6.2888 * std::sin(mp);
    lambda += 0.2136 * std::sin(2 * mp);
    lambda += 0.01 * std::sin(3 * mp);
    lambda += 1.274 * std::sin(2 * d - mp);
    lambda += 0.0085 * std::sin(4 * d - 2 * mp);
    lambda += -0.0347 * std::sin(d);
    lambda += 0.6583 * std::sin(2 * d);
    lambda += 0.0039 * std::sin(4 * d);
    lambda += -0.1856 * std::sin(m);
    lambda += -0.0021 * std::sin(2 * m);
    lambda += 0.0052 * std::sin(mp - d);
    lambda += -0.0588 * std::sin(2 * mp - 2 * d);
    lambda += 0.0572 * std::sin(2 * d - mp - m);
    lambda += 0.0533 * std::sin(2 * d + mp);
    lambda += 0.0458 * std::sin(2 * d - m);
    lambda += 0.041 * std::sin(mp - m);
    lambda += -0.0305 * std::sin(m + mp);
    lambda += -0.0237 * std::sin(2 * f - mp);
    lambda += -0.0153 * std::sin(2 * f - 2 * d);
    lambda += 0.0107 * std::sin(4 * d - mp);
    lambda += -0.0079 * std::sin(m - mp + 2 * d);
    lambda += -0.0068 * std::sin(2 * d + m);
    lambda += 0.005 * std::sin(m + d);
    lambda += -0.0023 * std::sin(d + mp);
    lambda += 0.004 * std::sin(2 * d + 2 * mp);
    lambda += 0.004 * std::sin(mp - m + 2 * d);
    lambda += -0.0037 * std::sin(3 * mp - 2 * d);
    lambda += -0.0026 * std::sin(mp - 2 * d + 2 * f);
    lambda += 0.0027 * std::sin(2 * mp - m);
    lambda += -0.0024 * std::sin(2 * mp + m - 2 * d);
    lambda += 0.0022 * std::sin(2 * d - 2 * m);
    lambda += -0.0021 * std::sin(2 * mp + m);
    lambda += 0.0021 * std::sin(node * rad);
    lambda += 0.0021 * std::sin(2 * d - mp - 2 * m);
    lambda += -0.0018 * std::sin(2 * d + mp - 2 * f);
    lambda += 0.0012 * std::sin(4 * d - mp - m);
    lambda += -0.0008 * std::sin(3 * d - mp);

    // Reduction from the orbit to the ecliptic.
    const double moon =
        ReducedLongitude(lambda - 0.1143 * std::sin(2 * (lambda - node) * rad) + 0.004);

    const double rahu = ApplyTrueNodeCorrection(birth, chart, node);
    const double ketu = ReducedLongitude(rahu + 180);

    const int base = en.SecondPass == 0 ? 0 : kOneHourLater;
    chart.PlanetLongitudes[kMoon + base] = moon;
    chart.PlanetLongitudes[kRahu + base] = rahu;
    chart.PlanetLongitudes[kKetu + base] = ketu;
}

}  // namespace ostrel
