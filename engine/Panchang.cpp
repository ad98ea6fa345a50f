#include "engine/Panchang.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/Longitudes.h"
#include "engine/Reduction.h"

namespace ostrel {
namespace {

constexpr double kDegreesPerRadian = 57.29577951;

double SinDeg(double deg) {
    return std::sin(deg / kDegreesPerRadian);
}
double CosDeg(double deg) {
    return std::cos(deg / kDegreesPerRadian);
}
double TanDeg(double deg) {
    return std::tan(deg / kDegreesPerRadian);
}

// Arcsine in degrees as atan(x / sqrt(1 - x^2)). The argument is clamped to [-1, 1]: beyond the
// polar circles the ascensional difference becomes +-90 deg, so the midnight sun gives a 24-hour
// day and the polar night a zero-length day at local noon, and both times stay finite.
double ArcSinDeg(double x) {
    x = std::clamp(x, -1.0, 1.0);
    if (x == 1.0) return 90;
    if (x == -1.0) return -90;
    return std::atan(x / std::sqrt(1 - x * x)) * kDegreesPerRadian;
}

constexpr std::array<const char*, 10> kNaturalRows = {
    "",          " 22120000", "2 1211100", "22 021102", "201 12111",
    "2220 0111", "00121 222", "000212 20", "0001122 0", "00211200 "};

// Houses 2, 3, 4, 10, 11 and 12 from a graha make it a temporal friend.
constexpr uint32_t kTemporalFriendHouses = 0b1'1100'0001'1100;

// Compound relation by natural relation ('0' '1' '2') and temporal friendship.
constexpr std::array<std::array<char, 2>, 3> kCompound = {{{'4', '1'}, {'0', '2'}, {'1', '3'}}};

}  // namespace

PanchangValues ComputePanchang(const ChartState& chart) {
    const double sun = chart.PlanetLongitudes[kSun];
    const double moon = chart.PlanetLongitudes[kMoon];

    const NakshatraPada nakshatra = NakshatraOfLongitude(moon);

    // 0 and 27 both stand for the first yoga.
    int yoga = FloorToInt((moon + sun) * 3 / 40);
    if (yoga > 27) yoga = (yoga - 1) % 27 + 1;  // 27 taken off while above 27

    double elongation = (moon - sun) / 12;
    if (elongation < 0) elongation += 30;
    const double whole = std::floor(elongation);
    const int tithi = FloorToInt(whole) + (elongation > whole ? 1 : 0);

    PanchangValues values{};
    values[1] = static_cast<int16_t>(tithi);
    values[2] = static_cast<int16_t>(nakshatra.Pada);
    values[3] = static_cast<int16_t>(nakshatra.Nakshatra);
    values[4] = static_cast<int16_t>(yoga);
    values[5] = static_cast<int16_t>(FloorToInt(moon / 30));
    return values;
}

SunTimes ComputeSunriseSunset(const BirthData& birth, const ChartState& chart) {
    const double day = birth.BirthDay;
    double month = birth.BirthMonth;
    double year = birth.BirthYear;
    if (month + 1 < 4) {
        month += 13;
        year -= 1;
    } else {
        month += 1;
    }

    // Days from the epoch of the solar theory, in units of 10000 days.
    const double n = std::floor(365.25 * year) + (day - 715937.5) + std::floor(30.6 * month) +
                     std::floor(year / 400) - std::floor(year / 100);
    const double h = n / 10000;

    const double obliquity = 23.4445 - h / 281;
    const double anomaly = FractionalPart(27.377785 * h) * 360 - 2.813;
    const double centre = (1.9166 - h / 760 + CosDeg(anomaly) / 25) * SinDeg(anomaly);
    const double trueLongitude = 0.471 * h + anomaly - 77.747 + centre;

    const double sinLambda = SinDeg(trueLongitude);
    const double declination = ArcSinDeg(SinDeg(obliquity) * sinLambda);
    const double reduction = ArcSinDeg((1 - CosDeg(obliquity)) * sinLambda * CosDeg(trueLongitude) /
                                       CosDeg(declination));
    const double ascensional = ArcSinDeg(TanDeg(declination) * TanDeg(chart.PlaceLatitude));

    const double sunrise =
        (centre - reduction - ascensional + chart.ZoneMeridianDeg - chart.PlaceLongitude) / 15 + 6 -
        0.035;
    const double sunset = 2 * ascensional / 15 + (sunrise + 12);
    const double toMeanTime = chart.ZoneMeridianDeg / 15 - chart.PlaceLongitude * 4 / 60;

    SunTimes times{};
    times[1] = sunrise - toMeanTime;
    times[2] = sunset - toMeanTime;
    times[3] = sunrise;
    times[4] = sunset;
    return times;
}

void BuildPlanetFriendships(ChartState& chart) {
    chart.FriendshipRowText = kNaturalRows;
    const auto& rasi = chart.ShodashvargaSigns[1];
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
            if (j == i) continue;
            auto& cell = chart.PlanetFriendship[i][j];
            const char natural = kNaturalRows[i][j - 1];
            cell[1] = natural;

            // House of graha i counted from graha j, 1..12, in the rasi chart; looked up rather
            // than branched on, as it differs for every pair.
            int house = rasi[i + 1] - rasi[j + 1] + 1;
            if (house < 1) house += 12;
            const bool temporalFriend =
                static_cast<unsigned>(house) < 32 && ((kTemporalFriendHouses >> house) & 1) != 0;
            cell[2] = temporalFriend ? '2' : '0';
            cell[3] = kCompound[natural - '0'][temporalFriend ? 1 : 0];
        }
    }
}

}  // namespace ostrel
