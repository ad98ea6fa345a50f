// Inputs that only damaged data can give (NaN, infinities, huge numbers, numbers out of range)
// must never hang the engine, read a table out of its bounds or leave a sign, nakshatra or
// relation that a page cannot look up. Values are not checked: they mean nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "VariedBirths.h"
#include "engine/Ashtakvarga.h"
#include "engine/ChartEngine.h"
#include "engine/Longitudes.h"
#include "engine/Moon.h"
#include "engine/Panchang.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"

namespace ostrel {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The numbers a damaged zone or place record can turn into; "999999999999E00" read as degrees
// gives the fourth.
const double kBadNumbers[] = {kNaN, kInf, -kInf, 999999999999.0, -1e18, 1e300, -1e300};
const int32_t kBadWholeNumbers[] = {32767, -32768, 0, -1, 13};
const int32_t kBadYears[] = {std::numeric_limits<int32_t>::max(),
                             std::numeric_limits<int32_t>::min(), 999999999, -5000000};

struct Damage {
    std::string name;
    std::function<void(BirthData&)> apply;
};

std::vector<Damage> EveryDamage() {
    std::vector<Damage> all;
    for (const double v : kBadNumbers) {
        const std::string value = std::to_string(v);
        all.push_back({"ZoneHours " + value, [v](BirthData& b) { b.ZoneHours = v; }});
        all.push_back({"ZoneMeridian " + value, [v](BirthData& b) { b.ZoneMeridian = v; }});
        all.push_back({"zone from the meridian " + value, [v](BirthData& b) {
                           b.ZoneDeg = v;
                           b.ZoneMeridian = v;
                           b.ZoneHours = v / 15;
                       }});
        all.push_back({"WarTimeCorrection " + value, [v](BirthData& b) {
                           b.WarTimeCorrection = v;
                           b.WarTimeParts = {v, v, 0};
                       }});
    }
    for (const int32_t v : kBadWholeNumbers) {
        const auto s = static_cast<int16_t>(v);
        const std::string value = std::to_string(v);
        all.push_back({"BirthDay " + value, [s](BirthData& b) { b.BirthDay = s; }});
        all.push_back({"BirthMonth " + value, [s](BirthData& b) { b.BirthMonth = s; }});
        all.push_back({"BirthHour " + value, [s](BirthData& b) { b.BirthHour = s; }});
        all.push_back({"BirthMinute " + value, [s](BirthData& b) { b.BirthMinute = s; }});
        all.push_back({"BirthSecond " + value, [s](BirthData& b) { b.BirthSecond = s; }});
        all.push_back({"latitude " + value, [s](BirthData& b) {
                           b.LatitudeDeg = s;
                           b.LatitudeMin = s;
                       }});
        all.push_back({"longitude " + value, [s](BirthData& b) {
                           b.LongitudeDeg = s;
                           b.LongitudeMin = s;
                       }});
        all.push_back({"AyanamsaChoice " + value, [s](BirthData& b) { b.AyanamsaChoice = s; }});
    }
    for (const int32_t y : kBadYears) {
        all.push_back({"BirthYear " + std::to_string(y), [y](BirthData& b) { b.BirthYear = y; }});
    }
    all.push_back({"everything NaN at once", [](BirthData& b) {
                       b.ZoneHours = b.ZoneMeridian = b.WarTimeCorrection = kNaN;
                       b.BirthYear = std::numeric_limits<int32_t>::max();
                       b.LatitudeDir = "";
                       b.LongitudeDir = "W\n";
                   }});
    return all;
}

void ExpectEveryIndexInRange(const BirthData& birth, const ChartState& chart) {
    for (int body = kLagna; body <= kPluto; ++body) {
        for (int k = 1; k <= 7; ++k) {
            const int sign = chart.SaptavargaSigns[body][k];
            ASSERT_TRUE(sign >= 1 && sign <= 12) << "body " << body << " chart " << k;
        }
    }
    for (int varga = 1; varga <= 16; ++varga) {
        for (int i = 1; i <= 10; ++i) {
            const int sign = chart.ShodashvargaSigns[varga][i];
            ASSERT_TRUE(sign >= 1 && sign <= 12) << "varga " << varga << " graha " << i;
        }
    }
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
            if (i == j) continue;
            const std::string known = "01234";
            for (int kind = 1; kind <= 3; ++kind) {
                ASSERT_NE(known.find(chart.PlanetFriendship[i][j][kind]), std::string::npos)
                    << i << " " << j << " kind " << kind;
            }
        }
    }

    const PanchangValues p = ComputePanchang(chart);
    EXPECT_TRUE(p[1] >= 0 && p[1] <= 30) << "tithi " << p[1];
    EXPECT_TRUE(p[2] >= 1 && p[2] <= 4) << "pada " << p[2];
    EXPECT_TRUE(p[3] >= 1 && p[3] <= 27) << "nakshatra " << p[3];
    EXPECT_TRUE(p[4] >= 0 && p[4] <= 27) << "yoga " << p[4];
    EXPECT_TRUE(p[5] >= 0 && p[5] <= 11) << "Moon sign " << p[5];
    EXPECT_NE(TithiKey(p[1]), nullptr);
    ComputeSunriseSunset(birth, chart);

    const AshtakvargaResult ashtakvarga = ComputeAshtakvarga(chart);
    for (const int sign : ashtakvarga.Signs) EXPECT_TRUE(sign >= 1 && sign <= 12);

    for (int slot = 1; slot <= 26; ++slot) {
        const double l = chart.PlanetLongitudes[slot];
        const int sign = SignOfLongitude(l);
        EXPECT_TRUE(sign >= 1 && sign <= 12) << "slot " << slot;
        const NakshatraPada n = NakshatraOfLongitude(l);
        EXPECT_TRUE(n.Nakshatra >= 1 && n.Nakshatra <= 27 && n.Pada >= 1 && n.Pada <= 4);
        EXPECT_EQ(FormatDegreesInSign(l, ":").size(), 8u) << "slot " << slot;
    }
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(FormatDegreesInSign(chart.HouseCusps[i], ":").size(), 8u) << "cusp " << i;
    }
}

TEST(DamagedInputs, EveryInputEveryAyanamsaBothNodes) {
    for (const Damage& damage : EveryDamage()) {
        for (const bool trueNode : {false, true}) {
            for (const int16_t ayanamsa : {0, 1, 2}) {
                SCOPED_TRACE(damage.name + (trueNode ? ", true node" : ", mean node") +
                             ", ayanamsa " + std::to_string(ayanamsa));
                BirthData birth = VariedBirths(1).front();
                birth.TrueRahu = trueNode;
                birth.AyanamsaChoice = ayanamsa;
                damage.apply(birth);
                ChartState chart;
                ComputeBirthChart(birth, chart);
                ExpectEveryIndexInRange(birth, chart);
            }
        }
    }
}

// The helpers the pages call with any longitude.
TEST(DamagedInputs, LongitudeHelpers) {
    BirthData birth = VariedBirths(1).front();
    birth.TrueRahu = true;
    ChartState chart;
    for (const double v : kBadNumbers) {
        SCOPED_TRACE(v);
        chart.PlanetLongitudes[kSun] = v;
        EXPECT_FALSE(std::isinf(ApplyTrueNodeCorrection(birth, chart, 100)));
        chart.PlanetLongitudes[kSun] = 100;
        ApplyTrueNodeCorrection(birth, chart, v);
        EXPECT_EQ(FormatDegreesInSign(v, ":").size(), 8u);
        const NakshatraPada n = NakshatraOfLongitude(v);
        EXPECT_TRUE(n.Nakshatra >= 1 && n.Nakshatra <= 27 && n.Pada >= 1 && n.Pada <= 4);
        EXPECT_FALSE(std::isinf(Frac(v)));
    }
}

}  // namespace
}  // namespace ostrel
