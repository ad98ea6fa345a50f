#include <gtest/gtest.h>

#include "report/DateHelpers.h"

namespace ostrel {
namespace {

TEST(WrapToRange, OneStepEachWay) {
    struct Case {
        int value;
        int expected;
    };
    // 25 and -12 show that only one step is taken.
    for (const Case& c : {Case{0, 12}, {12, 12}, {13, 1}, {23, 11}, {-11, 1}, {25, 13}, {-12, 0}}) {
        EXPECT_EQ(WrapToRange(c.value, 12), c.expected) << c.value;
    }
    EXPECT_DOUBLE_EQ(WrapToRange(13.5, 12), 1.5);  // the numeric type is kept
}

TEST(DecimalYearToDateText, TwelveThirtyDayMonths) {
    struct Case {
        const char* name;
        double value;
        bool fullYear;
        const char* expected;
    };
    const Case cases[] = {
        {"fraction 0 is December of the year before", 2003.0, true, "01-12-2002"},
        {"short year", 2003.125, false, "16-01-03"},
        {"a quarter is 1 March", 2003.25, true, "01-03-2003"},
        {"29 February becomes 1 March", 2003.24609375, true, "01-03-2003"},
        {"double rounding falls below the day", 2003 + 1.0 / 12 + 14.0 / 360, true, "14-01-2003"},
        {"short year keeps two digits", 2005.5, false, "01-06-05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalYearToDateText(c.value, c.fullYear, "-"), c.expected) << c.name;
    }
    EXPECT_EQ(DecimalYearToDateText(2003.125, true, "/"), "16/01/2003");
}

TEST(DmyDateText, PadsDayMonthAndYearAroundTheDash) {
    EXPECT_EQ(DmyDateText(CivilDate{2003, 3, 5}, "-"), "05-03-2003");
    EXPECT_EQ(DmyDateText(CivilDate{987, 12, 31}, "/"), "31/12/0987");
    EXPECT_EQ(ParseDmyDate(DmyDateText(CivilDate{1975, 8, 15}, "-")), (CivilDate{1975, 8, 15}));
}

TEST(ParseDmyDate, ReadsDayMonthYearWhateverTheSeparator) {
    EXPECT_EQ(ParseDmyDate("05-03-2003"), (CivilDate{2003, 3, 5}));
    EXPECT_EQ(ParseDmyDate("05/03/2003"), (CivilDate{2003, 3, 5}));
    EXPECT_EQ(ParseDmyDate("31-12-1899"), (CivilDate{1899, 12, 31}));
}

TEST(ParseDmyDate, ImpossibleDatesGiveNothing) {
    for (const char* text :
         {"31-02-2003", "05-13-2003", "00-01-2003", "5-3-2003", "", "ab-cd-efgh"}) {
        EXPECT_FALSE(ParseDmyDate(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace ostrel
