// Sun and planets from mean elements, one Kepler solution each.
#pragma once

#include <cstdint>

#include "ChartTypes.h"

namespace ostrel {

void ComputeJupiterSaturnPerturbations(EngineState& engine);

// The Sun's mean longitude and perigee (degrees) at T; the Moon step reads them too.
double SunMeanLongitude(double t);
double SunPerigee(double t);

// Geocentric longitude in degrees [0, 360); code is the StorageIndex (2 also stores the Sun
// vector).
double ComputeGeocentricLongitude(EngineState& engine, double meanLongitude, double perihelion,
                                  double node, double eccentricity, double inclination,
                                  double semiMajorAxis, int16_t code);

// Body steps: each stores into PlanetLongitudes[k], or [k + 13] in the second pass.
void ComputeSun(ChartState& chart);
void ComputeMercury(ChartState& chart);
void ComputeVenus(ChartState& chart);
void ComputeMars(ChartState& chart);
void ComputeJupiter(ChartState& chart);
void ComputeSaturn(ChartState& chart);
void ComputeUranus(ChartState& chart);
void ComputeNeptune(ChartState& chart);
void ComputePluto(ChartState& chart);

}  // namespace ostrel
