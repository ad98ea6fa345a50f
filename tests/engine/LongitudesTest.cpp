#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Longitudes.h"

namespace ostrel {
namespace {

struct ReduceCase {
    const char* name;
    double longitude;
    double expected;
};

TEST(Longitudes, ReducedLongitudeBringsAnyFiniteValueIntoOneTurn) {
    const ReduceCase cases[] = {
        {"inside stays bit for bit", 123.456789, 123.456789},
        {"a full turn is 0", 360, 0},
        {"one turn over", 400.25, 40.25},
        {"just below 0", -0.5, 359.5},
        {"several turns under", -1000, 80},
        {"far off in one step", 3.6e10 + 45, 45},
    };
    for (const ReduceCase& c : cases)
        EXPECT_EQ(ReducedLongitude(c.longitude), c.expected) << c.name;

    const double huge = ReducedLongitude(1e300);  // no end to plain steps of 360
    EXPECT_GE(huge, 0);
    EXPECT_LT(huge, 360);
}

TEST(Longitudes, ReducedLongitudeReturnsNonFiniteValuesUnchanged) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ReducedLongitude(inf), inf);
    EXPECT_EQ(ReducedLongitude(-inf), -inf);
    EXPECT_TRUE(std::isnan(ReducedLongitude(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Longitudes, RetrogradeIsJudgedTheShortWayRound) {
    EXPECT_FALSE(IsRetrograde(10, 10.04));
    EXPECT_TRUE(IsRetrograde(10.04, 10));
    EXPECT_FALSE(IsRetrograde(359.98, 0.02));  // forwards across 0 of Mesh
    EXPECT_TRUE(IsRetrograde(0.02, 359.98));   // backwards across it
    EXPECT_FALSE(IsRetrograde(42, 42));        // stationary
}

TEST(Longitudes, NakshatraAndPadaOfALongitude) {
    struct Case {
        const char* name;
        double longitude;
        int nakshatra;
        int pada;
    };
    const Case cases[] = {
        {"start of Ashvini", 0, 1, 1},
        {"last pada of Ashvini", 13.3, 1, 4},
        {"start of Bharani (13 deg 20 min)", 40.0 / 3, 2, 1},
        {"Rohini pada 2 (43 deg 30 min)", 43.5, 4, 2},
        {"end of Revati", 359.999, 27, 4},
        {"beyond the circle is held to Revati", 360.5, 27, 1},
        {"below the circle is held to Ashvini", -1, 1, 4},
    };
    for (const Case& c : cases) {
        const NakshatraPada n = NakshatraOfLongitude(c.longitude);
        EXPECT_EQ(n.Nakshatra, c.nakshatra) << c.name;
        EXPECT_EQ(n.Pada, c.pada) << c.name;
    }
}

}  // namespace
}  // namespace ostrel
