// The Hindi (lunar) month of a birth date, from the "Months" and "MonthsTable" tables of the
// texts database.
#pragma once

#include <QString>
#include <cstdint>

namespace ostrel {

class Database;

// The name of the month whose start is the latest not after the date, in Hindi or English;
// empty for a date before the table's first start or after its last.
QString HindiMonthText(Database& texts, int32_t year, int16_t month, int16_t day, bool hindi);

}  // namespace ostrel
