// The annual (varshphal) moment of a native: the return of the birth moment in a calendar year
// by the sidereal year, and the muntha of that year. Plain computations, no toolkit.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/ChartTypes.h"
#include "engine/CivilDate.h"

namespace ostrel {

// Hours by which the birth moment moves on per year beyond 52 whole weeks: a sidereal year is
// 364 days and 1 d 6 h 9 min 9.716 s.
inline constexpr double kAnnualShiftHours = 30 + 9.0 / 60 + 9.716 / 3600;

struct AnnualMoment {
    double Years = 0;       // the year asked for minus the birth year, >= 0
    double ShiftHours = 0;  // Years x kAnnualShiftHours
    double WholeDays = 0;   // floor(ShiftHours / 24)
    int TargetWeekday = 1;  // 1 = Sunday .. 7 = Saturday, the weekday of Date
    CivilDate Date;         // within three days of the birthday in the year asked for
    // Clock time of the moment as hours after the start of Date: from 0 up to 47, so a time
    // past midnight stays on Date. The second is rounded and may read 60.
    int16_t Hour = 0;
    int16_t Minute = 0;
    int16_t Second = 0;
};

// The annual moment of the year varshphalYear; nothing when the birth date is not a date or the
// year lies before the birth year.
std::optional<AnnualMoment> FindAnnualMoment(const BirthData& birth, int32_t varshphalYear);

// The birth inputs with the date and clock time of the annual moment in place of the birth's.
BirthData AnnualBirthData(const BirthData& birth, const AnnualMoment& moment);

// Sign 1..12 of the muntha: the natal ascendant's sign (ascendant in degrees [0, 360)) moved on
// one sign for each year.
int MunthaSign(double ascendant, double years);

}  // namespace ostrel
