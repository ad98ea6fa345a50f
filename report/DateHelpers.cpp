#include "DateHelpers.h"

#include <cmath>
#include <cstdio>

#include "engine/ChartEngine.h"
#include "engine/TextHelpers.h"

namespace ostrel {

namespace {
std::string TwoDigits(int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(v));
    return buf;
}
}  // namespace

std::string DecimalYearToDateText(double value, bool fullYear, std::string_view dash) {
    auto year = static_cast<int32_t>(std::floor(value));
    const double m12 = (value - year) * 12;
    auto month = static_cast<int16_t>(std::floor(m12));
    auto day = static_cast<int16_t>(std::floor(Frac(m12) * 30 + 1));
    if (month == 0) {
        month = 12;
        year -= 1;
    } else if (month == 2 && day > 28) {
        month = 3;
        day = static_cast<int16_t>(day - 28);
    }
    const int32_t yearPart = fullYear ? year : year % 100;
    std::string text = TwoDigits(day);
    text += dash;
    text += TwoDigits(month);
    text += dash;
    text += TwoDigits(yearPart);
    return text;
}

std::string DmyDateText(const CivilDate& date, std::string_view dash) {
    std::string text = PadZeros(date.Day, 2);
    text += dash;
    text += PadZeros(date.Month, 2);
    text += dash;
    text += PadZeros(date.Year, 4);
    return text;
}

QString DmyDateQString(const CivilDate& date, const QString& dash) {
    return QString::fromStdString(DmyDateText(date, dash.toStdString()));
}

std::optional<CivilDate> ParseDmyDate(std::string_view text) {
    auto number = [](std::string_view s) -> std::optional<int> {
        if (s.empty()) return std::nullopt;
        int v = 0;
        for (char c : s) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
            if (v > 999999) return std::nullopt;
        }
        return v;
    };
    if (text.size() < 7) return std::nullopt;
    const auto day = number(text.substr(0, 2));
    const auto month = number(text.substr(3, 2));
    const auto year = number(text.substr(6));
    if (!day || !month || !year || !IsValidDate(*year, *month, *day)) return std::nullopt;
    return CivilDate{*year, static_cast<int16_t>(*month), static_cast<int16_t>(*day)};
}

}  // namespace ostrel
