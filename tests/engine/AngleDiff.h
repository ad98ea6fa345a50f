// Angle comparisons for the engine tests.
#pragma once

#include <cmath>

namespace ostrel {

// a - b in degrees, folded into [-180, 180).
inline double AngleDiff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d < -180) d += 360;
    if (d >= 180) d -= 360;
    return d;
}

}  // namespace ostrel
