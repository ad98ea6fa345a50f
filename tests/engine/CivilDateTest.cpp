#include <gtest/gtest.h>

#include "engine/CivilDate.h"

namespace ostrel {
namespace {

TEST(CivilDate, DaysRoundTripAcrossCenturies) {
    for (int64_t d = DaysFromCivil(1799, 1, 1); d <= DaysFromCivil(2201, 12, 31); d += 17) {
        const CivilDate c = CivilFromDays(d);
        EXPECT_EQ(DaysFromCivil(c.Year, c.Month, c.Day), d);
    }
    EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(DaysFromCivil(2000, 3, 1) - DaysFromCivil(2000, 2, 28), 2);  // 2000 is leap
    EXPECT_EQ(DaysFromCivil(1900, 3, 1) - DaysFromCivil(1900, 2, 28), 1);  // 1900 is not
}

TEST(CivilDate, WeekdaysAndValidity) {
    EXPECT_EQ(WeekdayNumber(2026, 12, 31), 5);  // a Thursday
    EXPECT_EQ(WeekdayNumber(1900, 1, 1), 2);    // a Monday
    EXPECT_TRUE(IsValidDate(2024, 2, 29));
    EXPECT_FALSE(IsValidDate(2023, 2, 29));
    EXPECT_FALSE(IsValidDate(2023, 4, 31));
    EXPECT_FALSE(IsValidDate(2023, 0, 1));
}

TEST(CivilDate, OrdersByYearThenMonthThenDay) {
    EXPECT_LT((CivilDate{1999, 12, 31}), (CivilDate{2000, 1, 1}));
    EXPECT_LT((CivilDate{2000, 1, 31}), (CivilDate{2000, 2, 1}));
    EXPECT_LT((CivilDate{2000, 2, 1}), (CivilDate{2000, 2, 2}));
    EXPECT_FALSE((CivilDate{2000, 2, 2}) < (CivilDate{2000, 2, 2}));
}

}  // namespace
}  // namespace ostrel
