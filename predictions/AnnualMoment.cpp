#include "AnnualMoment.h"

#include <array>
#include <cmath>

#include "engine/ChartEngine.h"
#include "engine/TextHelpers.h"

namespace ostrel {

namespace {

// Days tried from the birthday in that year, in this order, for the weekday of the moment. The
// first seven cover every weekday, so the last one never decides.
constexpr std::array<int, 8> kWeekdaySearch = {0, -1, -2, -3, 4, 3, 2, 1};

}  // namespace

std::optional<AnnualMoment> FindAnnualMoment(const BirthData& birth, int32_t varshphalYear) {
    if (!IsValidDate(birth.BirthYear, birth.BirthMonth, birth.BirthDay)) return std::nullopt;
    AnnualMoment m;
    m.Years = static_cast<double>(varshphalYear) - birth.BirthYear;
    if (m.Years < 0) return std::nullopt;

    m.ShiftHours = m.Years * kAnnualShiftHours;
    m.WholeDays = std::floor(m.ShiftHours / 24);
    const int birthWeekday = WeekdayNumber(birth.BirthYear, birth.BirthMonth, birth.BirthDay);
    m.TargetWeekday = static_cast<int>(RealMod(birthWeekday - 1 + RealMod(m.WholeDays, 7), 7)) + 1;

    const double hours = birth.BirthHour + (m.ShiftHours - 24 * m.WholeDays) +
                         birth.BirthMinute / 60.0 + birth.BirthSecond / 3600.0;
    m.Hour = static_cast<int16_t>(std::floor(hours));
    m.Minute = static_cast<int16_t>(std::floor(Frac(hours) * 60));
    m.Second = static_cast<int16_t>(RoundHalfEven((Frac(hours) - m.Minute / 60.0) * 3600));

    // The birthday in that year; one on 29 February is kept on the 28th, which every year has.
    const int month = birth.BirthMonth;
    const int day = month == 2 && birth.BirthDay == 29 ? 28 : birth.BirthDay;
    const int64_t birthday = DaysFromCivil(varshphalYear, month, day);
    m.Date = CivilFromDays(birthday);
    for (const int offset : kWeekdaySearch) {
        const CivilDate candidate = CivilFromDays(birthday + offset);
        if (WeekdayNumber(candidate.Year, candidate.Month, candidate.Day) == m.TargetWeekday) {
            m.Date = candidate;
            break;
        }
    }
    return m;
}

BirthData AnnualBirthData(const BirthData& birth, const AnnualMoment& moment) {
    BirthData annual = birth;
    annual.BirthDay = moment.Date.Day;
    annual.BirthMonth = moment.Date.Month;
    annual.BirthYear = moment.Date.Year;
    annual.BirthHour = moment.Hour;
    annual.BirthMinute = moment.Minute;
    annual.BirthSecond = moment.Second;
    return annual;
}

int MunthaSign(double ascendant, double years) {
    const double sign = std::floor(1 + ascendant / 30);
    const int muntha = static_cast<int>(RealMod(years + sign, 12));
    return muntha == 0 ? 12 : muntha;
}

}  // namespace ostrel
