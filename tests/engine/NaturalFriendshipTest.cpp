#include <gtest/gtest.h>

#include <set>

#include "engine/ChartTypes.h"
#include "engine/Panchang.h"

namespace ostrel {
namespace {

// Grahas 1..9: Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu.
struct NaturalCase {
    const char* graha;
    int i;
    std::set<int> friends;
    std::set<int> neutrals;  // every other graha but itself is an enemy
};

TEST(NaturalFriendship, EveryGrahaTowardsEveryOther) {
    // The classical natural friends and neutrals of the seven planets, with the program's own
    // relations of and towards the nodes.
    const NaturalCase cases[] = {
        {"Sun", 1, {2, 3, 5}, {4}},           {"Moon", 2, {1, 4}, {3, 5, 6, 7}},
        {"Mars", 3, {1, 2, 5, 9}, {6, 7}},    {"Mercury", 4, {1, 6}, {3, 5, 7, 8, 9}},
        {"Jupiter", 5, {1, 2, 3}, {7, 8, 9}}, {"Venus", 6, {4, 7, 8, 9}, {3, 5}},
        {"Saturn", 7, {4, 6, 8}, {5}},        {"Rahu", 8, {6, 7}, {4, 5}},
        {"Ketu", 9, {3, 6}, {4, 5}},
    };
    ChartState chart;  // the natural relations do not depend on the signs
    BuildPlanetFriendships(chart);
    for (const NaturalCase& c : cases) {
        for (int j = 1; j <= 9; ++j) {
            if (j == c.i) continue;
            const char expected = c.friends.count(j) ? '2' : c.neutrals.count(j) ? '1' : '0';
            EXPECT_EQ(chart.PlanetFriendship[c.i][j][1], expected) << c.graha << " towards " << j;
        }
    }
}

}  // namespace
}  // namespace ostrel
