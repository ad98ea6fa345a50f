// Plain data shared by the chart engine and everything that reads a chart.
// Standard library only: the engine never sees a window or a database.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ostrel {

struct ReferenceTables;

// Body numbers of the engine (StorageIndex): the same body one hour later is the number + 13.
enum StorageIndex : int {
    kLagna = 1,
    kSun = 2,
    kMercury = 3,
    kVenus = 4,
    kMars = 5,
    kJupiter = 6,
    kSaturn = 7,
    kMoon = 8,
    kRahu = 9,
    kKetu = 10,
    kUranus = 11,
    kNeptune = 12,
    kPluto = 13,
};
constexpr int kOneHourLater = 13;

// One person's birth inputs as the engine reads them.
struct BirthData {
    std::string NativeName;
    std::string SexText;     // "Male" or "Female"
    int16_t BirthDay = 1;    // civil date of the moment
    int16_t BirthMonth = 1;  // 1..12
    int32_t BirthYear = 2000;
    int16_t BirthHour = 12;  // zone standard time; may be 24 or more (annual charts pass up to 47)
    int16_t BirthMinute = 0;
    int16_t BirthSecond = 0;
    std::string BirthPlaceName;
    std::string BirthCountryName;  // the zone's name
    int16_t LatitudeDeg = 0;       // degrees and minutes of arc
    int16_t LatitudeMin = 0;
    std::string LatitudeDir = "N";  // only an upper-case "S" is south
    int16_t LongitudeDeg = 0;
    int16_t LongitudeMin = 0;
    std::string LongitudeDir = "E";  // only an upper-case "W" is west
    double ZoneDeg = 0;              // zone meridian as stored: degrees, minutes, letter
    double ZoneMin = 0;
    std::string ZoneDir = "E";
    double ZoneHours = 0;                  // hours, east positive
    double ZoneMeridian = 0;               // degrees, east positive
    double WarTimeCorrection = 0;          // hours added to the clock time
    std::array<double, 3> WarTimeParts{};  // signed hours, minutes, 0 (for display)
    int16_t AyanamsaChoice = 0;            // 0 N.C.Lahiri, 1 K.P., 2 B.V. Raman
    bool TrueRahu = false;                 // true (not mean) lunar node
};

// Working values of one engine run; overwritten by every run.
struct EngineState {
    double CenturiesT = 0;   // centuries of 36525 days from 1899-12-31 12h UT
    double DayFraction = 0;  // UT as a fraction of a day from noon of the civil date
    double Pi = 3.14159265359;
    double DegToRad = 3.14159265359 / 180;
    int16_t SecondPass = 0;  // 0 birth moment, 1 one hour later
    double SunVectorX = 0;   // astronomical units, Sun of the current pass
    double SunVectorY = 0;
    // [1] mean longitude (deg), [2] perihelion term (deg x e), [3] eccentricity, [4] axis (AU)
    std::array<double, 5> JupiterPerturbation{};
    std::array<double, 5> SaturnPerturbation{};
    double AyanamsaForHouses = 0;  // degrees, copy of PlanetLongitudes[1]
    double Obliquity = 0;          // degrees
};

// What ComputeBirthChart leaves for the report.
struct ChartState {
    EngineState Engine;

    double PlaceLatitude = 0;    // degrees, north positive
    double PlaceLongitude = 0;   // degrees, east positive
    double ZoneMeridianDeg = 0;  // degrees, east positive

    // By StorageIndex: [1] ayanamsa in use, [2..13] sidereal longitudes in [0, 360),
    // [15..26] the same bodies one hour later; [0] and [14] unused.
    std::array<double, 27> PlanetLongitudes{};
    std::array<double, 13> HouseCusps{};    // [1] ascendant, [10] midheaven; degrees [0, 360)
    std::array<double, 13> HouseSandhis{};  // [i] junction of cusps i-1 and i; degrees [0, 360)
    double LocalSiderealTime = 0;           // hours [0, 24)

    // (StorageIndex 0..13, chart 0..7): charts D1 D3 D7 D9 D10 D12 D16; chart 0 is the pages' work
    // chart.
    std::array<std::array<int16_t, 8>, 14> SaptavargaSigns{};
    // (varga 0..16, TraditionalIndex 0..10): sign numbers 1..12.
    std::array<std::array<int16_t, 11>, 17> ShodashvargaSigns{};
    std::array<const char*, 17> ShodashvargaNames{};

    // (GrahaIndex i 1..9, GrahaIndex j 1..9, kind 0..3). Kind 1 natural '2' '1' '0'; kind 2
    // temporal '2' '0'; kind 3 compound '3' '2' '1' '0' '4'; cells with i == j stay 0.
    // Kind 0 is kept as FriendshipRowText[i] (the natural row text of graha i).
    std::array<std::array<std::array<char, 4>, 10>, 10> PlanetFriendship{};
    std::array<const char*, 10> FriendshipRowText{};

    const ReferenceTables* Tables = nullptr;  // constant tables, set by every run
};

// [1] sunrise LMT, [2] sunset LMT, [3] sunrise standard time, [4] sunset standard time (hours).
using SunTimes = std::array<double, 5>;
// [1] tithi 0..30, [2] pada 1..4, [3] nakshatra 1..27, [4] yoga code 0..27, [5] Moon sign 0..11.
using PanchangValues = std::array<int16_t, 7>;

}  // namespace ostrel
