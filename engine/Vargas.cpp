#include "engine/Vargas.h"

#include <cmath>

#include "engine/ChartEngine.h"
#include "engine/ReferenceTables.h"

namespace ostrel {
namespace {

// x - 12 * floor(x / 12), with 0 read as 12: a sign number 1..12.
int WrapSign(int x) {
    int r = x % 12;
    if (r < 0) r += 12;
    return r == 0 ? 12 : r;
}

int FloorInt(double x) {
    return static_cast<int>(std::floor(x));
}

// The value for a movable (1 4 7 10), fixed (2 5 8 11) or dual sign.
int ByQuality(int sign, int movable, int fixed, int dual) {
    switch ((sign - 1) % 3) {
        case 0:
            return movable;
        case 1:
            return fixed;
        default:
            return dual;
    }
}

int Thrisamsa(bool odd, int degree) {
    if (odd) {
        if (degree <= 5) return 1;
        if (degree <= 10) return 11;
        if (degree <= 18) return 9;
        if (degree <= 25) return 3;
        return 7;
    }
    if (degree <= 5) return 2;
    if (degree <= 12) return 6;
    if (degree <= 20) return 12;
    if (degree <= 25) return 10;
    return 8;
}

// Raw varga values 1..16 of one longitude, before the reduction to 1..12.
std::array<int, 17> RawShodashvarga(double longitude) {
    const int r = FloorInt(longitude / 30);
    const double d = longitude - 30 * r;
    const int sign = r + 1;
    const bool odd = RealMod(sign, 2) == 1;

    std::array<int, 17> v{};
    v[1] = sign;
    v[2] = odd ? (d < 15 ? 5 : 4) : (d < 15 ? 4 : 5);
    v[3] = FloorInt(d * 3 / 30) * 4 + sign;
    v[4] = FloorInt(d * 4 / 30) * 3 + sign;
    v[5] = FloorInt(d * 7 / 30) + sign + (odd ? 0 : 6);
    v[6] = FloorInt(d * 9 / 30) + 9 * sign - 9 + 1;
    v[7] = FloorInt(d * 10 / 30) + sign + (odd ? 0 : 8);
    v[8] = FloorInt(d * 12 / 30) + sign;
    v[9] = FloorInt(d * 16 / 30) + ByQuality(sign, 1, 5, 9);
    v[10] = FloorInt(d * 20 / 30) + ByQuality(sign, 1, 9, 5);
    v[11] = FloorInt(d * 24 / 30) + (odd ? 5 : 4);
    v[12] = FloorInt(d * 27 / 30) + ((sign - 1) % 4) * 3 + 1;
    v[13] = Thrisamsa(odd, FloorInt(d) + 1);
    v[14] = FloorInt(d * 40 / 30) + (odd ? 1 : 7);
    v[15] = FloorInt(d * 45 / 30) + ByQuality(sign, 1, 5, 9);
    const int wholeDegrees = FloorInt(d);
    const int minutes = wholeDegrees * 60 + FloorInt((d - wholeDegrees) * 60);
    v[16] = minutes / 30 + sign;
    return v;
}

constexpr std::array<const char*, 17> kShodashvargaNames = {
    "",        "Rashi",     "Hora",       "Drekkana",     "Chaturthamsa", "Saptamsa",
    "Navamsa", "Dasamsa",   "Dwadasamsa", "Shodasamsa",   "Vimsamsa",     "Chaturvimsamsa",
    "Bhamsa",  "Thrisamsa", "Khavedamsa", "Akshavedamsa", "Shatyamsa"};

}  // namespace

void ComputeSaptavargaSigns(ChartState& chart, double longitude, int16_t body) {
    const int s = FloorInt(longitude / 30);
    // The fraction of the sign as these charts have always taken it; at a few exact boundaries
    // (40 deg) it falls a rounding step short, unlike the shodashvarga's L - 30 r.
    const double signFraction = Frac(longitude / 30);
    const double d = signFraction * 30;
    auto& row = chart.SaptavargaSigns[body];

    row[1] = static_cast<int16_t>(WrapSign(s + 1));

    const int k = (d >= 0 && d < 10) ? 1 : (d >= 10 && d < 20) ? 5 : 9;
    row[2] = static_cast<int16_t>(WrapSign(s + k));

    // D7 and D16 are counted continuously from 0 deg Mesh.
    row[3] = static_cast<int16_t>(WrapSign(FloorInt(longitude * 7 / 30) + 1));
    row[4] = static_cast<int16_t>(WrapSign(FloorInt(longitude * 9 / 30) + 1));

    const int tenth = FloorInt(signFraction * 10);
    // s is 0-based: an even s is an odd sign.
    row[5] = static_cast<int16_t>(WrapSign(tenth + s + (s % 2 == 0 ? 1 : 9)));

    const int twelfth = FloorInt(signFraction * 12);
    row[6] = static_cast<int16_t>(WrapSign(twelfth + s + 1));
    row[7] = static_cast<int16_t>(WrapSign(FloorInt(longitude * 16 / 30) + 1));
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
            int value = raw[varga];
            while (value >= 13) value -= 12;
            chart.ShodashvargaSigns[varga][i] = static_cast<int16_t>(value);
        }
    }
}

}  // namespace ostrel
