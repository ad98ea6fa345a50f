// Sign wrap and decimal-year date texts.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CivilDate.h"

namespace ostrel {

// One step each way: value > n loses n, then value < 1 gains n.
template <typename T>
T WrapToRange(T value, int16_t n) {
    if (value > n) value = value - n;
    if (value < 1) value = value + n;
    return value;
}

// Decimal year of twelve 30-day months to "DD-MM-YYYY" (or "DD-MM-YY"), joined by the dash glyph.
std::string DecimalYearToDateText(double value, bool fullYear, std::string_view dash);

// A calendar date as "DD-MM-YYYY", joined by the dash glyph.
std::string DmyDateText(const CivilDate& date, std::string_view dash);
// The same, for a report text.
QString DmyDateQString(const CivilDate& date, const QString& dash);

// Reads the program's own "DD-MM-YYYY" form (separators not read); nothing for an impossible date.
std::optional<CivilDate> ParseDmyDate(std::string_view text);

}  // namespace ostrel
