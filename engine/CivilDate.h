// Proleptic Gregorian calendar dates.
#pragma once

#include <compare>
#include <cstdint>

namespace ostrel {

struct CivilDate {
    int32_t Year = 2000;
    int16_t Month = 1;  // 1..12
    int16_t Day = 1;    // 1..31
    // Calendar order: year, then month, then day.
    friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

bool IsLeapYear(int32_t year);
int DaysInMonth(int32_t year, int month);
bool IsValidDate(int32_t year, int month, int day);

// Days since 1970-01-01 (negative before it).
int64_t DaysFromCivil(int32_t year, int month, int day);
CivilDate CivilFromDays(int64_t days);

// 1 = Sunday .. 7 = Saturday.
int WeekdayNumber(int32_t year, int month, int day);

}  // namespace ostrel
