// Sidereal time, ascendant, midheaven, house cusps and junctions.
#pragma once

#include <cstdint>

#include "ChartTypes.h"

namespace ostrel {

void ComputeHouses(ChartState& chart);

// Sidereal longitude (degrees) of the ecliptic point rising at a latitude (degrees) for a local
// sidereal time (hours, may be negative). Uses Engine.Obliquity and Engine.AyanamsaForHouses.
double ComputeAscendant(const EngineState& engine, double lst, double latitude);

void SetThreeCusps(ChartState& chart, double start, double step, int16_t first);

// HouseCusps from the ascendant and midheaven (sidereal degrees), each quadrant in three parts.
void SetHouseCusps(ChartState& chart, double ascendant, double midheaven);
// HouseSandhis from HouseCusps: midpoints of consecutive cusps.
void ComputeHouseSandhis(ChartState& chart);

}  // namespace ostrel
