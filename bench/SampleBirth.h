// The birth every benchmark computes and draws: Delhi (28N39 77E13), 15 August 1975, 9:35 zone
// time (5.5 hours east), true lunar node.
#pragma once

#include "engine/ChartTypes.h"

namespace ostrel {

inline BirthData SampleBirth() {
    BirthData b;
    b.NativeName = "Delhi 1975";
    b.SexText = "Male";
    b.BirthDay = 15;
    b.BirthMonth = 8;
    b.BirthYear = 1975;
    b.BirthHour = 9;
    b.BirthMinute = 35;
    b.LatitudeDeg = 28;
    b.LatitudeMin = 39;
    b.LongitudeDeg = 77;
    b.LongitudeMin = 13;
    b.ZoneMeridian = 82.5;
    b.ZoneHours = 5.5;
    b.TrueRahu = true;
    return b;
}

}  // namespace ostrel
