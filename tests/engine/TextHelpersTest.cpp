#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "engine/TextHelpers.h"

namespace ostrel {
namespace {

TEST(TextHelpers, RoundHalfEven) {
    struct Case {
        double value;
        double expected;
    };
    const Case cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0}, {-1.5, -2},
                          {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7},    {-7.6, -8}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(TextHelpers, RoundHalfEvenInt16HoldsTheValueToTheRange) {
    struct Case {
        double value;
        int16_t expected;
    };
    const Case cases[] = {{2.5, 2},          {-3.5, -4},         {32767.4, 32767},
                          {32768, 32767},    {1e300, 32767},     {-40000, -32768},
                          {-1e300, -32768},  {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEvenInt16(c.value), c.expected) << c.value;
}

TEST(TextHelpers, NumberTextIsPlainAndShortest) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {7, "7"},
        {1.5, "1.5"},
        {-3, "-3"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},  // 15 significant digits hide the binary remainder
        {1e-7, "0.0000001"},
        {123456789012345, "123456789012345"},
        {1e20, "100000000000000000000"},
        {-0.25, "-0.25"},
        {29.9999, "29.9999"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.expected) << c.expected;
}

TEST(TextHelpers, PaddingFillsOrCutsToTheWidth) {
    EXPECT_EQ(PadZeros(7, 2), "07");
    EXPECT_EQ(PadZeros(12, 2), "12");
    EXPECT_EQ(PadZeros(123, 2), "12");  // cut to the first characters
    EXPECT_EQ(PadSpaces(5, 3), "  5");
    EXPECT_EQ(PadZeros("", 2), "00");
    EXPECT_EQ(PadSpaces("ab", 4), "  ab");
    EXPECT_EQ(PadZeros(-3, 3), "0-3");
    EXPECT_EQ(PadZeros(1.5, 4), "01.5");
    EXPECT_EQ(PadSpaces("abc", 0), "");
}

struct FormatCase {
    const char* name;
    double value;
    const char* expected;
};

TEST(TextHelpers, FormatDegreesInSign) {
    const FormatCase cases[] = {
        {"29d59m59.64s carries to the next sign, not shown", 29.9999, "00:00:00"},
        {"15d30m of Vrisha", 45.5, "15:30:00"},
        {"0 deg", 0, "00:00:00"},
        {"seconds are rounded: 10.6 s", 10 + 10.6 / 3600, "10:00:11"},
        {"seconds are rounded: 10.4 s", 10 + 10.4 / 3600, "10:00:10"},
        {"359d59m", 359 + 59 / 60.0, "29:59:00"},
        {"123d45m6s", 123 + 45 / 60.0 + 6 / 3600.0, "03:45:06"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDegreesInSign(c.value, ":"), c.expected) << c.name;
}

TEST(TextHelpers, FormatHoursHMS) {
    const FormatCase clock[] = {
        {"carry from seconds to hours", 5.99999, "06:00:00"},
        {"negative wraps into the day", -0.5, "23:30:00"},
        {"a value equal to 24 stays", 24.25, "24:15:00"},
        {"above 24 wraps", 25.5, "01:30:00"},
        {"seconds", 7 + 8 / 60.0 + 9 / 3600.0, "07:08:09"},
        {"more than one day back", -24.5, "23:30:00"},
        {"two days ahead", 49.5, "01:30:00"},
    };
    for (const auto& c : clock) EXPECT_EQ(FormatHoursHMS(c.value, ":"), c.expected) << c.name;

    const FormatCase ghatis[] = {
        {"below the modulus", 45.25, "45:15:00"},
        {"a value equal to 60 stays", 60.5, "60:30:00"},
        {"above 60 wraps", 61.5, "01:30:00"},
        {"negative wraps", -1.25, "58:45:00"},
    };
    for (const auto& c : ghatis) EXPECT_EQ(FormatHoursHMS(c.value, ":", 60), c.expected) << c.name;
}

TEST(TextHelpers, FormatUsesTheGivenColonGlyph) {
    EXPECT_EQ(FormatHoursHMS(25.5, "\xE0\xA4\x83"),
              "01\xE0\xA4\x83"
              "30\xE0\xA4\x83"
              "00");
    EXPECT_EQ(FormatDegreesInSign(45.5, "."), "15.30.00");
}

struct ParseCase {
    const char* name;
    const char* text;
    double degrees;
    double minutes;
    const char* direction;
};

TEST(TextHelpers, ParseDegMinDir) {
    constexpr double kUnchanged = -1;  // degrees preset before each parse
    const ParseCase cases[] = {
        {"degrees, letter, minutes", "28N39", 28, 39, "N"},
        {"a single minute digit is tens", "77E5", 77, 50, "E"},
        {"no minute digits", "82E", 82, 0, "E"},
        {"three-digit degrees", "122W07", 122, 7, "W"},
        {"digits only are all minutes", "2839", kUnchanged, 2839, "?"},
        {"empty text", "", kUnchanged, 0, "?"},
        // Every non-digit restarts the degree part, so the blank after the letter is the
        // direction and the degrees before it are empty.
        {"blanks around the letter", "28 N 39", 0, 39, " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double degrees = kUnchanged;
        double minutes = -1;
        std::string direction = "?";
        ParseDegMinDir(c.text, degrees, minutes, direction);
        EXPECT_EQ(degrees, c.degrees);
        EXPECT_EQ(minutes, c.minutes);
        EXPECT_EQ(direction, c.direction);
    }
}

}  // namespace
}  // namespace ostrel
