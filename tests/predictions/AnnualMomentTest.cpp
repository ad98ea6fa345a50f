// The annual moment and the muntha. Expected dates, weekdays and times are hand reckonings: a
// shift of 30 h 9 min 9.716 s per year, the weekday moved on by its whole days, the date found
// near the birthday (weekdays checked against a calendar).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "predictions/AnnualMoment.h"

namespace ostrel {
namespace {

BirthData Born(int16_t day, int16_t month, int32_t year, int16_t hour, int16_t minute,
               int16_t second) {
    BirthData b;
    b.BirthDay = day;
    b.BirthMonth = month;
    b.BirthYear = year;
    b.BirthHour = hour;
    b.BirthMinute = minute;
    b.BirthSecond = second;
    return b;
}

struct MomentCase {
    std::string name;
    BirthData birth;
    int32_t year;
    int targetWeekday;  // 1 = Sunday
    CivilDate date;
    int16_t hour, minute, second;
    const char* source;
};

void PrintTo(const MomentCase& c, std::ostream* os) {
    *os << c.name;
}

class AnnualMomentCases : public testing::TestWithParam<MomentCase> {};

TEST_P(AnnualMomentCases, FindsDateAndTime) {
    const MomentCase& c = GetParam();
    SCOPED_TRACE(c.source);
    const std::optional<AnnualMoment> m = FindAnnualMoment(c.birth, c.year);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->TargetWeekday, c.targetWeekday);
    EXPECT_EQ(m->Date, c.date);
    EXPECT_EQ(m->Hour, c.hour);
    EXPECT_EQ(m->Minute, c.minute);
    EXPECT_EQ(m->Second, c.second);
}

INSTANTIATE_TEST_SUITE_P(
    HandReckoned, AnnualMomentCases,
    testing::Values(
        MomentCase{"BirthYearIsTheBirthMoment",
                   Born(15, 8, 1975, 9, 35, 12),
                   1975,
                   6,
                   {1975, 8, 15},
                   9,
                   35,
                   12,
                   "years 0: no shift; 15-08-1975 a Friday"},
        MomentCase{"LateBirthPassesMidnight",
                   Born(15, 8, 1975, 21, 0, 0),
                   1976,
                   7,
                   {1976, 8, 14},
                   27,
                   9,
                   10,
                   "21:00 + 6:09:09.716; Friday + 1 = Saturday, 14-08-1976 (the 15th a Sunday)"},
        MomentCase{"FiftyYearsLater",
                   Born(15, 8, 1975, 9, 35, 0),
                   2025,
                   5,
                   {2025, 8, 14},
                   29,
                   13,
                   6,
                   "shift 1507.635 h = 62 d + 19.635 h; Friday + 6 = Thursday"},
        MomentCase{"LeapDayBirthStartsFrom28February",
                   Born(29, 2, 1980, 12, 0, 0),
                   1981,
                   7,
                   {1981, 2, 28},
                   18,
                   9,
                   10,
                   "Friday + 1 = Saturday; 28-02-1981 a Saturday, found at once"},
        MomentCase{"SaturdayBirthThreeDaysOnIsTuesday",
                   Born(16, 8, 1975, 0, 0, 0),
                   1978,
                   3,
                   {1978, 8, 15},
                   18,
                   27,
                   29,
                   "g = 3; Saturday + 3 = Tuesday; 16-08-1978 a Wednesday, the 15th a Tuesday"},
        MomentCase{"SecondRoundsUpTo60",
                   Born(15, 8, 1975, 10, 0, 50),
                   1976,
                   7,
                   {1976, 8, 14},
                   16,
                   9,
                   60,
                   "00:50 + 09:09.716 = 09:59.716 min:s, rounded second 60"},
        MomentCase{"NewYearBirthdayFallsBackIntoTheOldYear",
                   Born(1, 1, 1980, 0, 0, 0),
                   1981,
                   4,
                   {1980, 12, 31},
                   6,
                   9,
                   10,
                   "01-01-1980 a Tuesday, + 1 = Wednesday; 01-01-1981 a Thursday, 31-12-1980 "
                   "a Wednesday"}),
    [](const testing::TestParamInfo<MomentCase>& info) { return info.param.name; });

TEST(AnnualMoment, YearsAndShiftOfTheMoment) {
    const std::optional<AnnualMoment> m = FindAnnualMoment(Born(15, 8, 1975, 9, 35, 0), 2025);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->Years, 50);
    EXPECT_NEAR(m->ShiftHours, 1507.634944, 1e-6);  // 50 x 30.15269889 h
    EXPECT_EQ(m->WholeDays, 62);
}

TEST(AnnualMoment, NoMomentBeforeBirthOrForAnImpossibleDate) {
    EXPECT_FALSE(FindAnnualMoment(Born(15, 8, 1975, 9, 35, 0), 1974).has_value());
    EXPECT_FALSE(FindAnnualMoment(Born(31, 2, 1975, 9, 35, 0), 1980).has_value());
}

TEST(AnnualMoment, BirthDataTakesTheMomentAndKeepsThePlace) {
    BirthData natal = Born(15, 8, 1975, 21, 0, 0);
    natal.LatitudeDeg = 28;
    natal.TrueRahu = true;
    const AnnualMoment m = *FindAnnualMoment(natal, 1976);
    const BirthData annual = AnnualBirthData(natal, m);
    EXPECT_EQ(annual.BirthDay, 14);
    EXPECT_EQ(annual.BirthMonth, 8);
    EXPECT_EQ(annual.BirthYear, 1976);
    EXPECT_EQ(annual.BirthHour, 27);
    EXPECT_EQ(annual.BirthMinute, 9);
    EXPECT_EQ(annual.BirthSecond, 10);
    EXPECT_EQ(annual.LatitudeDeg, 28);
    EXPECT_TRUE(annual.TrueRahu);
}

struct MunthaCase {
    const char* name;
    double ascendant;  // degrees
    double years;
    int muntha;
};

TEST(Muntha, AscendantSignMovedOnByYears) {
    const MunthaCase cases[] = {
        {"Pisces ascendant, years 0, is 12 not 0", 345, 0, 12},
        {"first degree of Mesh", 0, 0, 1},
        {"last minute of Mesh, 11 years on", 29.99, 11, 12},
        {"Kark, 50 years on: 54 mod 12", 100, 50, 6},
        {"end of Meen, one year on wraps to Mesh", 359.999, 1, 1},
    };
    for (const MunthaCase& c : cases) {
        EXPECT_EQ(MunthaSign(c.ascendant, c.years), c.muntha) << c.name;
    }
}

}  // namespace
}  // namespace ostrel
