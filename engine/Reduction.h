// Inline forms of Frac and RealMod for the engine's own loops; included only by engine sources so
// that they are compiled with the engine's floating-point flags.
#pragma once

#include <cmath>

namespace ostrel {

// x - floor(x), in [0, 1). The same bits as subtracting floor(x) taken through an int32 (-0
// stays -0), but defined for every value: NaN and infinities give NaN.
inline double FractionalPart(double x) {
    return x - (std::floor(x) + 0.0);
}

// floor(x) as an int, for indexes and whole-number parts; NaN, infinities and values beyond
// +-2e9 give 0, so that no table is read with them and no sum of them overflows.
inline int FloorToInt(double x) {
    if (!(x > -2e9 && x < 2e9)) return 0;
    const int t = static_cast<int>(x);
    return x < t ? t - 1 : t;
}

// a - b * floor(a / b).
inline double FloorMod(double a, double b) {
    return a - b * std::floor(a / b);
}

}  // namespace ostrel
