// Small readings of a longitude shared by the pages.
#pragma once

namespace ostrel {

// A longitude brought into [0, 360); NaN and infinities are returned as they are.
double ReducedLongitude(double longitude);

// The sign 1..12 of a longitude in degrees; any value is wrapped first, NaN reads as Mesh.
int SignOfLongitude(double longitude);

// Whether a body moves backwards between two longitudes an hour apart, compared the short way
// round, so that a body crossing 0 degrees of Mesh keeps its true direction.
bool IsRetrograde(double now, double hourLater);

// The nakshatra 1..27 (13 degrees 20 minutes each, from Ashvini) of a longitude in [0, 360) and
// its pada 1..4; a value outside the circle is held to the first or last nakshatra.
struct NakshatraPada {
    int Nakshatra = 1;
    int Pada = 1;
};
NakshatraPada NakshatraOfLongitude(double longitude);

}  // namespace ostrel
