// The program's version and the credits that the about and splash boxes show.
#pragma once

#include <QString>

namespace ostrel {

inline constexpr int kVersionMajor = 4;
inline constexpr int kVersionMinor = 10;
inline constexpr int kVersionRevision = 0;

// The program title and its version: "Ostrel for Windows (Version 4.10.0)".
QString VersionLine();

// The licence of the shipped places data asks for this line wherever the data is used.
inline constexpr char kPlaceDataAttribution[] =
    "Place data \u00A9 GeoNames (https://www.geonames.org), CC BY 4.0 "
    "(https://creativecommons.org/licenses/by/4.0/); filtered and converted.";

}  // namespace ostrel
