// The chart computation: birth inputs in, chart state out.
#pragma once

#include <cstdint>

#include "ChartTypes.h"

namespace ostrel {

// Runs every engine step in its fixed order: reference tables, time argument, both passes of
// the bodies, the ayanamsa choice, houses, vargas and friendships.
void ComputeBirthChart(const BirthData& birth, ChartState& chart);

// Day number of a civil date (1900-01-01 gives 694026); the day is not checked against the month.
// Counted in 64 bits, so that no year overflows it.
int64_t ComputeDayNumber(int16_t day, int16_t month, int32_t year);

// Ayanamsa steps; they work on chart.Engine.CenturiesT and chart.PlanetLongitudes.
void ComputeLahiriAyanamsa(ChartState& chart);
void ApplyRamanAyanamsa(ChartState& chart);
void ApplyKPAyanamsa(const BirthData& birth, ChartState& chart);

// x - floor(x), in [0, 1).
double Frac(double x);
// a - b * floor(a / b): the floor modulus, with the sign of b.
double RealMod(double a, double b);

}  // namespace ostrel
