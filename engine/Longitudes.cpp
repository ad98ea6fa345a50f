#include "Longitudes.h"

#include <algorithm>
#include <cmath>

#include "Reduction.h"

namespace ostrel {

double ReducedLongitude(double longitude) {
    if (!std::isfinite(longitude)) return longitude;  // the loops would never end
    // A far-off value in one exact step; near ones keep the plain steps.
    if (std::fabs(longitude) >= 1e6) longitude = std::fmod(longitude, 360);
    while (longitude < 0) longitude += 360;
    while (longitude >= 360) longitude -= 360;
    return longitude;
}

int SignOfLongitude(double longitude) {
    const double wrapped = FloorMod(longitude, 360);
    if (!(wrapped >= 0 && wrapped < 360)) return 1;  // NaN, or a value rounding up to 360
    return std::clamp(static_cast<int>(std::floor(wrapped / 30)) + 1, 1, 12);
}

bool IsRetrograde(double now, double hourLater) {
    double step = hourLater - now;
    if (step > 180) step -= 360;
    if (step < -180) step += 360;
    return step < 0;
}

NakshatraPada NakshatraOfLongitude(double longitude) {
    const double part = longitude * 3 / 40;
    NakshatraPada n;
    n.Nakshatra = std::clamp(FloorToInt(part + 1), 1, 27);
    n.Pada = std::clamp(FloorToInt(FractionalPart(part) * 4 + 1), 1, 4);
    return n;
}

}  // namespace ostrel
