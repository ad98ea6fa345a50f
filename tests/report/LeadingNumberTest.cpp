#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "report/LeadingNumber.h"

namespace ostrel {
namespace {

struct NumberCase {
    const char* name;
    const char* text;
    double expected;  // exact: both sides read the same decimal text
    friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
};

class LeadingNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    testing::Values(NumberCase{"Year", "1985", 1985}, NumberCase{"TrailingText", "1985abc", 1985},
                    NumberCase{"BlanksInside", " 19 85", 1985}, NumberCase{"Word", "abc", 0},
                    NumberCase{"Empty", "", 0}, NumberCase{"Negative", "-5", -5},
                    NumberCase{"ExplicitPlus", "+7", 7}, NumberCase{"Fraction", "12.5x", 12.5},
                    NumberCase{"FractionAbove1900", "1900.5", 1900.5},
                    NumberCase{"LeadingPoint", ".5", 0.5}, NumberCase{"Exponent", "1e3", 1000},
                    NumberCase{"ExponentD", "1D2", 100},
                    NumberCase{"ExponentWithoutDigits", "1e", 1}, NumberCase{"SignOnly", "-", 0},
                    NumberCase{"SecondPoint", "1.2.3", 1.2}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(WholeNumber, ReadsAWholeFieldAsANumberRoundedHalvesToEven) {
    EXPECT_EQ(WholeNumber(u" 2024 "), 2024.0);
    EXPECT_EQ(WholeNumber(u"2.5"), 2.0);
    EXPECT_EQ(WholeNumber(u"3.5"), 4.0);
    EXPECT_EQ(WholeNumber(u"-1.5"), -2.0);
    for (const char16_t* text : {u"", u"abc", u"2024abc", u"1e999", u"nan", u"inf"})
        EXPECT_FALSE(WholeNumber(text).has_value()) << QString::fromUtf16(text).toStdString();
}

}  // namespace
}  // namespace ostrel
