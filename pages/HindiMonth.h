// The Hindi (lunar) month of a birth date, from the "Months" and "MonthsTable" tables of the
// texts database, which cover the years 1941 to 2000.
#pragma once

#include <QString>
#include <cstdint>

namespace ostrel {

class Database;

// The name of the month whose start is the latest not after the date, in Hindi or English;
// empty for a date outside 1941-01-01 .. 2000-12-31 or when no month starts before it.
QString HindiMonthText(Database& texts, int32_t year, int16_t month, int16_t day, bool hindi);

}  // namespace ostrel
