#include "engine/Vargas.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/Longitudes.h"
#include "engine/Reduction.h"
#include "engine/ReferenceTables.h"

namespace ostrel {
namespace {

// x - 12 * floor(x / 12), with 0 read as 12: a sign number 1..12.
int WrapSign(int x) {
    int r = x % 12;
    if (r < 0) r += 12;
    return r == 0 ? 12 : r;
}

// 12 taken off until the value is at most 12; smaller values stay as they are.
int WithinTwelve(int x) {
    return x >= 13 ? (x - 1) % 12 + 1 : x;
}

// The value for a movable (1 4 7 10), fixed (2 5 8 11) or dual sign; selects rather than
// branches, as the sign is different for every body.
int ByQuality(int sign, int movable, int fixed, int dual) {
    const int q = (sign - 1) % 3;
    return q == 0 ? movable : q == 1 ? fixed : dual;
}

// Thrisamsa sign by whole degree 1..30 of an odd and of an even sign (0 and 31 as the ends).
constexpr std::array<std::array<int8_t, 32>, 2> kThrisamsa = [] {
    std::array<std::array<int8_t, 32>, 2> t{};
    for (int degree = 0; degree < 32; ++degree) {
        t[1][degree] = degree <= 5    ? 1
                       : degree <= 10 ? 11
                       : degree <= 18 ? 9
                       : degree <= 25 ? 3
                                      : 7;
        t[0][degree] = degree <= 5    ? 2
                       : degree <= 12 ? 6
                       : degree <= 20 ? 12
                       : degree <= 25 ? 10
                                      : 8;
    }
    return t;
}();

int Thrisamsa(bool odd, int degree) {
    return kThrisamsa[odd ? 1 : 0][degree < 0 ? 0 : degree > 31 ? 31 : degree];
}

// A longitude outside [0, 360] (a damaged input) is brought into the circle, so that the sign
// numbers below stay small; NaN stays NaN and reads as 0 degrees Mesh.
double WithinCircle(double longitude) {
    return longitude >= 0 && longitude <= 360 ? longitude : ReducedLongitude(longitude);
}

// Raw varga values 1..16 of one longitude, before the reduction to 1..12.
std::array<int, 17> RawShodashvarga(double rawLongitude) {
    const double longitude = WithinCircle(rawLongitude);
    const int r = FloorToInt(longitude / 30);
    const double d = longitude - 30 * r;
    const int sign = r + 1;
    const bool odd = (sign & 1) != 0;

    std::array<int, 17> v{};
    v[1] = sign;
    v[2] = 4 + (odd == (d < 15) ? 1 : 0);
    v[3] = FloorToInt(d * 3 / 30) * 4 + sign;
    v[4] = FloorToInt(d * 4 / 30) * 3 + sign;
    v[5] = FloorToInt(d * 7 / 30) + sign + (odd ? 0 : 6);
    v[6] = FloorToInt(d * 9 / 30) + 9 * sign - 9 + 1;
    v[7] = FloorToInt(d * 10 / 30) + sign + (odd ? 0 : 8);
    v[8] = FloorToInt(d * 12 / 30) + sign;
    v[9] = FloorToInt(d * 16 / 30) + ByQuality(sign, 1, 5, 9);
    v[10] = FloorToInt(d * 20 / 30) + ByQuality(sign, 1, 9, 5);
    v[11] = FloorToInt(d * 24 / 30) + (odd ? 5 : 4);
    v[12] = FloorToInt(d * 27 / 30) + ((sign - 1) % 4) * 3 + 1;
    v[13] = Thrisamsa(odd, FloorToInt(d) + 1);
    v[14] = FloorToInt(d * 40 / 30) + (odd ? 1 : 7);
    v[15] = FloorToInt(d * 45 / 30) + ByQuality(sign, 1, 5, 9);
    const int wholeDegrees = FloorToInt(d);
    const int minutes = wholeDegrees * 60 + FloorToInt((d - wholeDegrees) * 60);
    v[16] = minutes / 30 + sign;
    return v;
}

constexpr std::array<const char*, 17> kShodashvargaNames = {
    "",        "Rashi",     "Hora",       "Drekkana",     "Chaturthamsa", "Saptamsa",
    "Navamsa", "Dasamsa",   "Dwadasamsa", "Shodasamsa",   "Vimsamsa",     "Chaturvimsamsa",
    "Bhamsa",  "Thrisamsa", "Khavedamsa", "Akshavedamsa", "Shatyamsa"};

}  // namespace

void ComputeSaptavargaSigns(ChartState& chart, double rawLongitude, int16_t body) {
    const double longitude = WithinCircle(rawLongitude);
    const int s = FloorToInt(longitude / 30);
    // The fraction of the sign as these charts have always taken it; at a few exact boundaries
    // (40 deg) it falls a rounding step short, unlike the shodashvarga's L - 30 r.
    const double signFraction = FractionalPart(longitude / 30);
    const double d = signFraction * 30;
    auto& row = chart.SaptavargaSigns[body];

    row[1] = static_cast<int16_t>(WrapSign(s + 1));

    // Without branches: d is different for every body.
    const bool first = (d >= 0) & (d < 10);
    const bool second = (d >= 10) & (d < 20);
    const int k = 9 - 8 * first - 4 * second;
    row[2] = static_cast<int16_t>(WrapSign(s + k));

    // D7 and D16 are counted continuously from 0 deg Mesh.
    row[3] = static_cast<int16_t>(WrapSign(FloorToInt(longitude * 7 / 30) + 1));
    row[4] = static_cast<int16_t>(WrapSign(FloorToInt(longitude * 9 / 30) + 1));

    const int tenth = FloorToInt(signFraction * 10);
    // s is 0-based: an even s is an odd sign.
    row[5] = static_cast<int16_t>(WrapSign(tenth + s + (s % 2 == 0 ? 1 : 9)));

    const int twelfth = FloorToInt(signFraction * 12);
    row[6] = static_cast<int16_t>(WrapSign(twelfth + s + 1));
    row[7] = static_cast<int16_t>(WrapSign(FloorToInt(longitude * 16 / 30) + 1));
}

void ComputeSaptavargaAll(ChartState& chart) {
    for (int16_t body = kLagna; body <= kPluto; ++body) {
        const double longitude =
            body == kLagna ? chart.HouseCusps[1] : chart.PlanetLongitudes[body];
        ComputeSaptavargaSigns(chart, longitude, body);
    }
}

void ComputeShodashvarga(ChartState& chart) {
    const ReferenceTables& tables = GetReferenceTables();
    chart.ShodashvargaNames = kShodashvargaNames;
    for (int i = 1; i <= 10; ++i) {
        const double longitude =
            i == 1 ? chart.HouseCusps[1] : chart.PlanetLongitudes[tables.TraditionalToStorage[i]];
        const std::array<int, 17> raw = RawShodashvarga(longitude);
        for (int varga = 1; varga <= 16; ++varga) {
            chart.ShodashvargaSigns[varga][i] = static_cast<int16_t>(WithinTwelve(raw[varga]));
        }
    }
}

}  // namespace ostrel
