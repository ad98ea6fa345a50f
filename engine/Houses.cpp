#include "Houses.h"

#include <cmath>

#include "Reduction.h"

namespace ostrel {

namespace {

// The ascendant with the obliquity's sine and cosine given: both houses' points share them.
double Ascendant(const EngineState& engine, double sinObliquity, double cosObliquity, double lst,
                 double latitude) {
    double reference = lst * 15 + 90;
    if (reference >= 360) reference = reference - 360;
    const double theta = (engine.Pi / 12) * lst;
    const double phi = latitude * engine.DegToRad;

    double a = 90;
    if (!(theta == 0 && phi == 0)) {
        const double cosTheta = std::cos(theta);
        const double tanPhi = phi == 0 ? phi : std::tan(phi);  // tan(+-0) is +-0
        const double denominator = sinObliquity * tanPhi + cosObliquity * std::sin(theta);
        if (std::fabs(cosTheta) < 1e-12) {
            // At a quadrant point the 12-digit Pi leaves cos theta a spurious sign, which put the
            // midheaven of LST 0 180 degrees off; take the limit, the half atan2 would give.
            a = denominator > 0 ? 180 : 0;
        } else {
            a = std::atan(-cosTheta / denominator) / engine.DegToRad;
            if (a < 0) a = a + 180;
        }
        // The plain difference, not folded into +-180.
        if (reference - a > 75) a = a + 180;
    }

    a = a - engine.AyanamsaForHouses;
    if (a < 0) a = a + 360;
    if (a > 360) a = a - 360;
    return a;
}

}  // namespace

double ComputeAscendant(const EngineState& engine, double lst, double latitude) {
    const double obliquity = engine.Obliquity * engine.DegToRad;
    return Ascendant(engine, std::sin(obliquity), std::cos(obliquity), lst, latitude);
}

void SetThreeCusps(ChartState& chart, double start, double step, int16_t first) {
    for (int k = 0; k < 3; ++k) {
        double v = start + k * step;
        if (v >= 360) v = v - 360;
        if (v < 0) v = v + 360;  // a negative step from the ascendant's half rule
        chart.HouseCusps[first + k] = v;
    }
}

void ComputeHouses(ChartState& chart) {
    EngineState& en = chart.Engine;
    const double t = en.CenturiesT;
    en.AyanamsaForHouses = chart.PlanetLongitudes[1];
    en.Obliquity = 23.452294 - 0.0130125 * t;

    const double greenwich = FractionalPart(0.2769 + 100.00214 * t) * 24;
    const double universal = en.DayFraction * 24 + 12;
    chart.LocalSiderealTime =
        FractionalPart((universal + greenwich + chart.PlaceLongitude / 15) / 24) * 24;

    const double obliquity = en.Obliquity * en.DegToRad;
    const double sinObliquity = std::sin(obliquity);
    const double cosObliquity = std::cos(obliquity);
    const double asc =
        Ascendant(en, sinObliquity, cosObliquity, chart.LocalSiderealTime, chart.PlaceLatitude);
    const double mc = Ascendant(en, sinObliquity, cosObliquity, chart.LocalSiderealTime - 6, 0);

    SetHouseCusps(chart, asc, mc);
    ComputeHouseSandhis(chart);
}

void SetHouseCusps(ChartState& chart, double ascendant, double midheaven) {
    // m: a third of the arc from the ascendant to the lower midheaven; n: from there onwards.
    double m = (midheaven + 180 - ascendant) / 3;
    if (midheaven > ascendant) m = m - 120;
    const double n = 60 - m;

    SetThreeCusps(chart, ascendant, m, 1);
    SetThreeCusps(chart, midheaven + 180, n, 4);
    SetThreeCusps(chart, ascendant + 180, m, 7);
    SetThreeCusps(chart, midheaven, n, 10);
}

void ComputeHouseSandhis(ChartState& chart) {
    const auto& cusps = chart.HouseCusps;
    for (int i = 1; i <= 12; ++i) {
        const int prev = i == 1 ? 12 : i - 1;
        double j = (cusps[i] + cusps[prev]) / 2;
        if (cusps[i] < cusps[prev]) j = j + 180;
        if (j >= 360) j = j - 360;
        chart.HouseSandhis[i] = j;
    }
}

}  // namespace ostrel
