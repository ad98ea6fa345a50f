// Panchang, sunrise and sunset, planetary friendship.
#pragma once

#include "ChartTypes.h"

namespace ostrel {

PanchangValues ComputePanchang(const ChartState& chart);

// Sunrise and sunset on the civil birth date at the birth place. Always finite.
SunTimes ComputeSunriseSunset(const BirthData& birth, const ChartState& chart);

void BuildPlanetFriendships(ChartState& chart);

}  // namespace ostrel
