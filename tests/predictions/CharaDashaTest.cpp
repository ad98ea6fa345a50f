// Chara karakas and chara dasha periods of hand-built charts. Expected values are hand
// reckonings: signs counted on the fingers in each sign's own direction (forward for Aries,
// Taurus, Gemini, Libra, Scorpio, Sagittarius, backward for the others), periods in decimal years
// from year + month / 12 + day / 360.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "CharaHandChart.h"
#include "predictions/CharaDasha.h"

namespace ostrel {
namespace {

constexpr double kYearTolerance = 1e-9;  // decimal years: a sum of a few dozen doubles
constexpr double kDegreeTolerance = 1e-9;

enum Sign : int {
    kAries = 1,
    kTaurus,
    kGemini,
    kCancer,
    kLeo,
    kVirgo,
    kLibra,
    kScorpio,
    kSagittarius,
    kCapricorn,
    kAquarius,
    kPisces
};

using Placement = std::pair<int /*StorageIndex*/, double /*longitude*/>;

// Longitude `degree` degrees into sign s.
double In(int s, double degree = 15) {
    return (s - 1) * 30 + degree;
}

// Every graha parked at 15 degrees of Virgo (the nodes opposite, in Pisces), the ayanamsa entry
// in Aries, then the placements given.
BodyLongitudes Place(const std::vector<Placement>& placements) {
    BodyLongitudes l{};
    l[kLagna] = 23.85;  // the ayanamsa entry
    for (int body = kSun; body <= kMoon; ++body) l[body] = In(kVirgo);
    l[kRahu] = In(kPisces);
    l[kKetu] = In(kVirgo);
    for (const auto& [body, longitude] : placements) l[body] = longitude;
    return l;
}

struct YearsCase {
    const char* name;
    int sign;
    std::vector<Placement> placements;
    int16_t years;
    const char* source;
};

TEST(CharaDashaYears, CountFromTheSignToItsLord) {
    const YearsCase cases[] = {
        {"Aries with Mars in it", kAries, {{kMars, In(kAries)}}, 12, "lord in its own sign"},
        {"Aries, Mars in Leo", kAries, {{kMars, In(kLeo)}}, 4, "forward 1 to 5"},
        {"Taurus, Venus in Gemini", kTaurus, {{kVenus, In(kGemini)}}, 1, "forward 2 to 3"},
        {"Taurus, Venus in Aries", kTaurus, {{kVenus, In(kAries, 29.9)}}, 11, "forward 2 to 1"},
        {"Cancer, Moon in Gemini", kCancer, {{kMoon, In(kGemini)}}, 1, "backward 4 to 3"},
        {"Cancer, Moon in Leo", kCancer, {{kMoon, In(kLeo, 0)}}, 11, "backward 4 to 5"},
        {"Leo, Sun in Virgo", kLeo, {}, 11, "backward 5 to 6"},
        {"Virgo, Mercury in Leo", kVirgo, {{kMercury, In(kLeo)}}, 1, "backward 6 to 5"},
        {"Libra, Venus in Pisces", kLibra, {{kVenus, In(kPisces)}}, 5, "forward 7 to 12"},
        {"Sagittarius, Jupiter in Capricorn",
         kSagittarius,
         {{kJupiter, In(kCapricorn)}},
         1,
         "forward 9 to 10"},
        {"Capricorn, Saturn in Aquarius",
         kCapricorn,
         {{kSaturn, In(kAquarius)}},
         11,
         "backward 10 to 11"},
        {"Capricorn, Saturn in Sagittarius",
         kCapricorn,
         {{kSaturn, In(kSagittarius)}},
         1,
         "backward 10 to 9"},
        {"Pisces, Jupiter in Aries", kPisces, {{kJupiter, In(kAries)}}, 11, "backward 12 to 1"},
    };
    for (const YearsCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " (" + c.source + ")");
        EXPECT_EQ(CharaDashaYears(c.sign, Place(c.placements)), c.years);
    }
}

TEST(CharaDashaYears, ScorpioAndAquariusByTheirTwoLords) {
    const YearsCase cases[] = {
        {"Scorpio with Mars and Ketu in it",
         kScorpio,
         {{kMars, In(kScorpio, 3)}, {kKetu, In(kScorpio, 20)}, {kRahu, In(kTaurus, 20)}},
         12,
         "both lords in the sign"},
        {"Scorpio with Mars only",
         kScorpio,
         {{kMars, In(kScorpio)}, {kKetu, In(kTaurus)}, {kRahu, In(kScorpio)}},
         6,
         "forward 8 to Ketu's 2"},
        {"Scorpio with Ketu only",
         kScorpio,
         {{kMars, In(kAquarius)}, {kKetu, In(kScorpio)}, {kRahu, In(kTaurus)}},
         3,
         "forward 8 to Mars's 11"},
        {"Scorpio, Mars with more company",
         kScorpio,
         {{kMars, In(kLeo, 5)},
          {kSun, In(kLeo)},
          {kMoon, In(kLeo)},
          {kKetu, In(kGemini, 25)},
          {kRahu, In(kSagittarius, 25)}},
         9,
         "Mars with 3 grahas, Ketu alone: forward 8 to 5"},
        {"Scorpio, equal company, Ketu further on",
         kScorpio,
         {{kMars, In(kLeo, 10)}, {kKetu, In(kGemini, 20)}, {kRahu, In(kSagittarius, 20)}},
         7,
         "one each, Ketu's 20 degrees beat Mars's 10: forward 8 to 3"},
        {"Scorpio, equal company and degrees",
         kScorpio,
         {{kMars, In(kLeo, 20)}, {kKetu, In(kGemini, 20)}, {kRahu, In(kSagittarius, 20)}},
         7,
         "a tie goes to the node: forward 8 to 3"},
        {"Aquarius with Rahu only",
         kAquarius,
         {{kSaturn, In(kTaurus)}, {kRahu, In(kAquarius)}, {kKetu, In(kLeo)}},
         9,
         "backward 11 to Saturn's 2"},
        {"Aquarius with Saturn only",
         kAquarius,
         {{kSaturn, In(kAquarius)}, {kRahu, In(kLeo)}, {kKetu, In(kAquarius)}},
         6,
         "backward 11 to Rahu's 5"},
        {"Aquarius with both lords",
         kAquarius,
         {{kSaturn, In(kAquarius)}, {kRahu, In(kAquarius, 1)}, {kKetu, In(kLeo, 1)}},
         12,
         "both lords in the sign"},
        // The ayanamsa entry lies in Aries too; it is no graha and must not tip the balance.
        {"Aquarius, Saturn alone in Aries",
         kAquarius,
         {{kSaturn, In(kAries, 10)}, {kRahu, In(kGemini, 20)}, {kKetu, In(kSagittarius, 20)}},
         8,
         "one graha each, Rahu further on: backward 11 to 3"},
    };
    for (const YearsCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " (" + c.source + ")");
        EXPECT_EQ(CharaDashaYears(c.sign, Place(c.placements)), c.years);
    }
}

TEST(CharaDashaDirection, ForwardFromSixLagnasBackwardFromTheRest) {
    // Sign 1..12 -> direction.
    const int expected[] = {1, -1, -1, -1, 1, 1, 1, -1, -1, -1, 1, 1};
    for (int s = 1; s <= 12; ++s) {
        EXPECT_EQ(CharaDashaDirection(s), expected[s - 1]) << "Lagna sign " << s;
    }
}

TEST(CharaSubPeriodSigns, RunFromTheNeighbourAndEndWithTheSignItself) {
    struct Case {
        const char* name;
        int sign;
        std::array<int16_t, 12> signs;
    };
    const Case cases[] = {
        {"Aries forward", kAries, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}},
        {"Taurus backward", kTaurus, {1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
        {"Scorpio backward", kScorpio, {7, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8}},
        {"Libra forward", kLibra, {8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7}},
        {"Pisces forward, wrapping", kPisces, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharaSubPeriodSigns(c.sign), c.signs) << c.name;
    }
}

TEST(CharaKarakas, LargestDegreeWithinTheSignFirst) {
    BodyLongitudes l{};
    l[kSun] = 10.5;     // 10.5
    l[kMercury] = 47;   // 17
    l[kVenus] = 95.2;   // 5.2
    l[kMars] = 200;     // 20
    l[kJupiter] = 359;  // 29
    l[kSaturn] = 123;   // 3
    l[kMoon] = 88;      // 28
    l[kRahu] = 29.99;   // not a karaka
    const CharaKarakas k = ComputeCharaKarakas(l);
    const std::array<std::pair<int, double>, 7> expected = {{{kJupiter, 29},
                                                             {kMoon, 28},
                                                             {kMars, 20},
                                                             {kMercury, 17},
                                                             {kSun, 10.5},
                                                             {kVenus, 5.2},
                                                             {kSaturn, 3}}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(kCharaKarakaNames[i]);
        EXPECT_EQ(k[i].Body, expected[i].first);
        EXPECT_NEAR(k[i].Degree, expected[i].second, kDegreeTolerance);
    }
}

TEST(CharaKarakas, EqualDegreesKeepTheStorageOrder) {
    // Sun, Mercury and Venus all at 12 degrees, Mars above them: a plain exchange sort would
    // put Venus before Sun here.
    BodyLongitudes l{};
    l[kSun] = 12;
    l[kMercury] = 42;
    l[kVenus] = 72;
    l[kMars] = 25;
    l[kJupiter] = 1;
    l[kSaturn] = 2;
    l[kMoon] = 3;
    const CharaKarakas k = ComputeCharaKarakas(l);
    const std::array<int, 7> order = {kMars, kSun, kMercury, kVenus, kMoon, kSaturn, kJupiter};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(k[i].Body, order[i]) << "rank " << i + 1;
}

struct HandPeriod {
    int16_t sign;
    int16_t years;
    const char* source;
};
// Cells from Cancer backward (Lagna in Cancer).
const HandPeriod kHandPeriods[12] = {
    {kCancer, 5, "backward 4 to the Moon's 11"},
    {kGemini, 2, "forward 3 to Mercury's 5"},
    {kTaurus, 4, "forward 2 to Venus's 6"},
    {kAries, 12, "Mars in Aries"},
    {kPisces, 2, "backward 12 to Jupiter's 10"},
    {kAquarius, 4, "one graha each with Saturn and Rahu, Rahu further on: backward 11 to 7"},
    {kCapricorn, 7, "backward 10 to Saturn's 3"},
    {kSagittarius, 1, "forward 9 to Jupiter's 10"},
    {kScorpio, 5, "Mars and Ketu both in Aries: forward 8 to 1"},
    {kLibra, 11, "forward 7 to Venus's 6"},
    {kVirgo, 1, "backward 6 to Mercury's 5"},
    {kLeo, 12, "the Sun in Leo"},
};
constexpr double kHandCycleYears = 66;

TEST(CharaDasha, HandChartFirstCycle) {
    const CharaDasha d = ComputeCharaDasha(CharaHandChart(), kCharaHandBirthMoment, 0);

    const std::array<int, 7> karakas = {kMercury, kMoon, kMars, kVenus, kSun, kJupiter, kSaturn};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d.Karakas[i].Body, karakas[i]) << "rank " << i + 1;
    // Mercury is the Atmakaraka; its navamsa entry (TraditionalIndex 5) holds 9.
    EXPECT_EQ(d.Karakamsha, kSagittarius);

    double start = kCharaHandBirthMoment;
    for (int v = 0; v < 12; ++v) {
        const HandPeriod& h = kHandPeriods[v];
        const CharaPeriod& p = d.Periods[v];
        SCOPED_TRACE(std::string("cell ") + std::to_string(v) + ": " + h.source);
        EXPECT_EQ(p.Sign, h.sign);
        EXPECT_EQ(p.Years, h.years);
        EXPECT_NEAR(p.Start, start, kYearTolerance);
        EXPECT_NEAR(p.End, start + h.years, kYearTolerance);
        EXPECT_EQ(p.SubSigns, CharaSubPeriodSigns(h.sign));
        for (int k = 0; k < 12; ++k) {
            EXPECT_NEAR(p.SubEnds[k], start + h.years * (k + 1) / 12.0, kYearTolerance)
                << "sub-period " << k;
        }
        start += h.years;
    }
    EXPECT_NEAR(start, kCharaHandBirthMoment + kHandCycleYears, kYearTolerance);
}

TEST(CharaDasha, SecondCycleRepeatsTheSignsFromTheEndOfTheFirst) {
    const CharaDasha first = ComputeCharaDasha(CharaHandChart(), kCharaHandBirthMoment, 0);
    const CharaDasha second = ComputeCharaDasha(CharaHandChart(), kCharaHandBirthMoment, 1);
    EXPECT_NEAR(second.Periods[0].Start, kCharaHandBirthMoment + kHandCycleYears, kYearTolerance);
    EXPECT_NEAR(second.Periods[0].Start, first.Periods[11].SubEnds[11], kYearTolerance);
    for (int v = 0; v < 12; ++v) {
        EXPECT_EQ(second.Periods[v].Sign, first.Periods[v].Sign);
        EXPECT_EQ(second.Periods[v].Years, first.Periods[v].Years);
        EXPECT_NEAR(second.Periods[v].Start - first.Periods[v].Start, kHandCycleYears,
                    kYearTolerance);
    }
}

TEST(CharaDasha, CellsRunForwardFromAriesAndBackwardFromTaurus) {
    ChartState c = CharaHandChart();
    c.HouseCusps[1] = 0.5;  // Aries
    CharaDasha d = ComputeCharaDasha(c, kCharaHandBirthMoment, 0);
    for (int v = 0; v < 12; ++v) EXPECT_EQ(d.Periods[v].Sign, v + 1) << "Aries cell " << v;

    c.HouseCusps[1] = 59.9;  // Taurus
    d = ComputeCharaDasha(c, kCharaHandBirthMoment, 0);
    const std::array<int16_t, 12> taurus = {2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
    for (int v = 0; v < 12; ++v) EXPECT_EQ(d.Periods[v].Sign, taurus[v]) << "Taurus cell " << v;
}

}  // namespace
}  // namespace ostrel
