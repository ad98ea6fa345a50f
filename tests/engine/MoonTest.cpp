#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AngleDiff.h"
#include "engine/Moon.h"

namespace ostrel {
namespace {

TEST(Moon, SeriesAndMeanNode) {
    // The 37-term series evaluated independently with 30 digits; the mean node is
    // Frac(0.65756 - 5.376495 T) x 360 (at T = 0 the Moon's mean longitude is 247.9752).
    struct Case {
        double t;
        double moon, node;
    };
    const Case cases[] = {
        {0, 242.84067052, 236.7216},
        {1, 199.465135648, 101.1834},
        {-0.9, 180.631887667, 178.70598},
        {1.5, 354.114607086, 213.4143},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("T = " + std::to_string(c.t));
        BirthData birth;
        birth.TrueRahu = false;
        ChartState chart;
        chart.Engine.CenturiesT = c.t;
        ComputeMoonAndNodes(birth, chart);
        EXPECT_NEAR(chart.PlanetLongitudes[kMoon], c.moon, 1e-8);
        EXPECT_NEAR(chart.PlanetLongitudes[kRahu], c.node, 1e-8);
        EXPECT_NEAR(chart.PlanetLongitudes[kKetu], std::fmod(c.node + 180, 360), 1e-8);

        chart.Engine.SecondPass = 1;
        ComputeMoonAndNodes(birth, chart);
        EXPECT_EQ(chart.PlanetLongitudes[kMoon + kOneHourLater], chart.PlanetLongitudes[kMoon]);
        EXPECT_EQ(chart.PlanetLongitudes[kKetu + kOneHourLater], chart.PlanetLongitudes[kKetu]);
    }
}

struct TrueNodeCase {
    const char* name;
    double sunMinusNode;  // degrees
    double meanNode;      // degrees
    int16_t day, month;
    int32_t year;
    double expectedMinutes;  // node part + annual part, minutes of arc
    const char* source;
};

TEST(Moon, TrueNodeCorrection) {
    const TrueNodeCase cases[] = {
        // Node part; 3 January and 5 July carry no annual part.
        {"Sun - node 45", 45, 100, 3, 1, 2001, 98, "table end, folded angle 45"},
        {"Sun - node 135", 135, 100, 3, 1, 2001, -98, "second quarter is negative"},
        {"Sun - node 225", 225, 100, 5, 7, 2001, 98, "folded by 180"},
        {"Sun - node 315", 315, 100, 5, 7, 2001, -98, "folded by 180"},
        {"Sun - node -45", -45, 100, 3, 1, 2001, -98, "raised by 180 to 135"},
        {"Sun - node 0", 0, 100, 3, 1, 2001, 0, "table[0]"},
        {"Sun - node 90", 90, 100, 3, 1, 2001, 0, "mirrored table[0]"},
        {"Sun - node 180", 180, 100, 3, 1, 2001, 0, "folded to 180, mirrored table[0]"},
        {"Sun - node 270", 270, 100, 3, 1, 2001, 0, "folded to 90"},
        {"Sun - node 1.5", 1.5, 100, 3, 1, 2001, 5, "halfway between 0 and 10"},
        {"Sun - node 88.5", 88.5, 100, 3, 1, 2001, 5, "mirror of 1.5"},
        {"Sun - node 91.5", 91.5, 100, 3, 1, 2001, -5, "1.5 into the negative quarter"},
        {"Sun - node 50", 50, 100, 3, 1, 2001, 96 + 2.0 / 3, "mirror of 40: 96 + 2/3 of 2"},
        // Annual part, with Sun - node 0.
        {"22 December", 0, 100, 22, 12, 2001, 2, "reference date"},
        {"1 January", 0, 100, 1, 1, 2001, 1.0 / 3, "0 - 2 x (0 - 2) / 12"},
        {"31 December", 0, 100, 31, 12, 2001, 0.5, "0 - 3 x (0 - 2) / 12 towards 3 January"},
        {"4 July", 0, 100, 4, 7, 2001, -1.0 / 6, "0 - 1 x (0 + 2) / 12 from 23 June"},
        {"10 August", 0, 100, 10, 8, 2001, 5, "reference date"},
        {"1 March of a leap year", 0, 100, 1, 3, 2000, -8 + 4.0 / 13, "21 Feb - 5 Mar is 13 days"},
        {"1 March of a common year", 0, 100, 1, 3, 2001, -8 + 4.0 / 12, "12 days"},
        // Reduction into [0, 360).
        {"carried past 360", 45, 359.5, 22, 12, 2001, 100, "359.5 + 100' = 361.1667 -> 1.1667"},
        {"carried below 0", 135, 0.5, 17, 3, 2001, -107, "0.5 - 107' = -1.2833 -> 358.7167"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " (" + c.source + ")");
        BirthData birth;
        birth.TrueRahu = true;
        birth.BirthDay = c.day;
        birth.BirthMonth = c.month;
        birth.BirthYear = c.year;
        ChartState chart;
        chart.PlanetLongitudes[kSun] = std::fmod(c.meanNode + c.sunMinusNode + 720, 360);
        const double node = ApplyTrueNodeCorrection(birth, chart, c.meanNode);
        EXPECT_NEAR(AngleDiff(node, c.meanNode + c.expectedMinutes / 60), 0, 1e-9) << node;
        EXPECT_GE(node, 0);
        EXPECT_LT(node, 360);
    }
}

TEST(Moon, TrueNodeReadsTheFirstPassSun) {
    BirthData birth;
    birth.TrueRahu = true;
    birth.BirthDay = 3;
    birth.BirthMonth = 1;
    ChartState chart;
    chart.Engine.SecondPass = 1;
    chart.PlanetLongitudes[kSun] = 145;                  // 45 past the node
    chart.PlanetLongitudes[kSun + kOneHourLater] = 190;  // 90 past it: would give 0
    EXPECT_NEAR(ApplyTrueNodeCorrection(birth, chart, 100), 100 + 98.0 / 60, 1e-12);

    birth.TrueRahu = false;
    EXPECT_EQ(ApplyTrueNodeCorrection(birth, chart, 100), 100);
}

}  // namespace
}  // namespace ostrel
