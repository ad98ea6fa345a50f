#include "CharaDasha.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Longitudes.h"
#include "engine/ReferenceTables.h"
#include "report/DateHelpers.h"

namespace ostrel {

namespace {

constexpr int kSigns = 12;
constexpr int kScorpio = 8;
constexpr int kAquarius = 11;
constexpr int kNavamsaVarga = 6;  // row of ShodashvargaSigns

double DegreeInSign(double longitude) {
    return longitude - 30 * std::floor(longitude / 30);
}

bool CountsForward(int sign) {
    return sign == 1 || sign == 2 || sign == 3 || sign == 7 || sign == 8 || sign == 9;
}

// Steps from sign `from` to sign `to` in the counting direction of `from`, 12 for the sign
// itself.
int16_t Count(int from, int to) {
    const int steps = CountsForward(from) ? to - from : from - to;
    const int wrapped = ((steps % kSigns) + kSigns) % kSigns;
    return static_cast<int16_t>(wrapped == 0 ? kSigns : wrapped);
}

int TraditionalIndexOf(int body, const ReferenceTables& tables) {
    for (size_t i = 1; i < tables.TraditionalToStorage.size(); ++i) {
        if (tables.TraditionalToStorage[i] == body) return static_cast<int>(i);
    }
    throw std::out_of_range("no traditional index for the body");
}

// Of the two lords of Scorpio or Aquarius, neither in the sign: the one standing with more of
// the nine grahas, then the one further on in its sign, then the node.
int StrongerLord(int planet, int node, const BodyLongitudes& longitudes) {
    const auto company = [&](int lord) {
        const int sign = SignOfLongitude(longitudes[lord]);
        int n = 0;
        for (int body = kSun; body <= kKetu; ++body) n += SignOfLongitude(longitudes[body]) == sign;
        return n;
    };
    const int planetCount = company(planet);
    const int nodeCount = company(node);
    if (planetCount != nodeCount) return planetCount > nodeCount ? planet : node;
    return DegreeInSign(longitudes[planet]) > DegreeInSign(longitudes[node]) ? planet : node;
}

int16_t DualLordYears(int sign, int planet, int node, const BodyLongitudes& longitudes) {
    const int planetSign = SignOfLongitude(longitudes[planet]);
    const int nodeSign = SignOfLongitude(longitudes[node]);
    const bool planetIn = planetSign == sign;
    const bool nodeIn = nodeSign == sign;
    if (planetIn && nodeIn) return kSigns;
    if (planetIn) return Count(sign, nodeSign);
    if (nodeIn) return Count(sign, planetSign);
    return Count(sign, SignOfLongitude(longitudes[StrongerLord(planet, node, longitudes)]));
}

}  // namespace

CharaKarakas ComputeCharaKarakas(const BodyLongitudes& planetLongitudes) {
    CharaKarakas karakas{};
    for (int body = kSun; body <= kMoon; ++body) {
        karakas[body - kSun] = {body, DegreeInSign(planetLongitudes[body])};
    }
    std::stable_sort(
        karakas.begin(), karakas.end(),
        [](const CharaKaraka& a, const CharaKaraka& b) { return a.Degree > b.Degree; });
    return karakas;
}

int CharaDashaDirection(int lagnaSign) {
    switch (lagnaSign) {
        case 1:
        case 5:
        case 6:
        case 7:
        case 11:
        case 12:
            return 1;
        default:
            return -1;
    }
}

int16_t CharaDashaYears(int sign, const BodyLongitudes& planetLongitudes) {
    if (sign == kScorpio) return DualLordYears(sign, kMars, kKetu, planetLongitudes);
    if (sign == kAquarius) return DualLordYears(sign, kSaturn, kRahu, planetLongitudes);
    const ReferenceTables& tables = GetReferenceTables();
    const int lord = tables.TraditionalToStorage[tables.SignLord[sign]];
    return Count(sign, SignOfLongitude(planetLongitudes[lord]));
}

std::array<int16_t, kCharaPeriodCount> CharaSubPeriodSigns(int sign) {
    const bool backward =
        sign == 2 || sign == 3 || sign == 4 || sign == 8 || sign == 9 || sign == 10;
    std::array<int16_t, kCharaPeriodCount> signs{};
    for (int k = 0; k < kCharaPeriodCount; ++k) {
        signs[k] =
            static_cast<int16_t>(WrapToRange(backward ? sign - 1 - k : sign + 1 + k, kSigns));
    }
    return signs;
}

CharaDasha ComputeCharaDasha(const ChartState& chart, double birthMoment, int cycle) {
    CharaDasha dasha;
    dasha.Karakas = ComputeCharaKarakas(chart.PlanetLongitudes);
    const ReferenceTables& tables = GetReferenceTables();
    dasha.Karakamsha =
        chart.ShodashvargaSigns[kNavamsaVarga][TraditionalIndexOf(dasha.Karakas[0].Body, tables)];

    const int lagna = SignOfLongitude(chart.HouseCusps[1]);
    const int direction = CharaDashaDirection(lagna);
    double cycleYears = 0;
    for (int v = 0; v < kCharaPeriodCount; ++v) {
        CharaPeriod& p = dasha.Periods[v];
        p.Sign = static_cast<int16_t>(WrapToRange(lagna + direction * v, kSigns));
        p.Years = CharaDashaYears(p.Sign, chart.PlanetLongitudes);
        p.SubSigns = CharaSubPeriodSigns(p.Sign);
        cycleYears += p.Years;
    }

    double t = cycle == 0 ? birthMoment : birthMoment + cycleYears;
    for (CharaPeriod& p : dasha.Periods) {
        p.Start = t;
        p.End = t + p.Years;
        for (double& end : p.SubEnds) {
            t += p.Years / 12.0;
            end = t;
        }
    }
    return dasha;
}

}  // namespace ostrel
