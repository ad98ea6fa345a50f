// Ashta koota scoring of a boy and a girl by their Moons, and the manglik comparison by Mars.
// Plain C++ on engine types: no toolkit, no shared state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/ChartTypes.h"

namespace ostrel {

// The eight kootas in their fixed order; the most points of koota k are k, 36 in all.
enum Koota : int {
    kVarna = 1,
    kVashya = 2,
    kTara = 3,
    kYoni = 4,
    kGrahaMaitri = 5,
    kGana = 6,
    kBhakut = 7,
    kNadi = 8,
};
inline constexpr int kKootaCount = 8;

struct AshtaKootaResult {
    // By Koota 1..8; [0] unused. Every value is a whole or half number.
    std::array<double, kKootaCount + 1> Points{};
    // What the result table shows for each person in each koota. Yoni, gana and nadi cells are
    // dictionary keys; the others are key stems ("KSHATRIYA", "MAITRA", "MANGAL", "MESH") that
    // the report prefixes with "_".
    std::array<std::string, kKootaCount + 1> BoyCell;
    std::array<std::string, kKootaCount + 1> GirlCell;
    double Total = 0;         // sum of the points, 0..36 in half steps
    std::string BandKey;      // "Match" key of the verdict on the total ("SCO" .. "SCO36")
    std::string DoshaKey;     // "NADIBHAKUT", "NADIDOSHA", "BHAKUTDOSHA" or empty
    bool BoyManglik = false;  // Mars in house 1, 4, 7, 8 or 12 from the Lagna (D1)
    bool GirlManglik = false;
    std::string ManglikMatchKey;  // "B" + "T"/"F", then "G" + "T"/"F": BTGT, BTGF, BFGT, BFGF
};

// What the scoring reads of one person.
struct KootaPerson {
    double MoonLongitude = 0;  // degrees, sidereal, [0, 360)
    int16_t Nakshatra = 1;     // of the Moon, 1..27
    int16_t LagnaSign = 1;     // D1 sign of the Lagna, 1..12
    int16_t MarsSign = 1;      // D1 sign of Mars, 1..12
};

// The verdict key on a total: the first band whose inclusive limits hold it, empty in none.
std::string AshtaKootaBandKey(double total);
// The dosha key from the bhakut and nadi points: a 0 in either is a dosha.
std::string AshtaKootaDoshaKey(double bhakutPoints, double nadiPoints);

// Throws std::out_of_range for a nakshatra outside 1..27 (an unset panchang).
AshtaKootaResult ScoreAshtaKoota(const KootaPerson& boy, const KootaPerson& girl);

// The scoring after a match-making request: the boy is the live chart with his saved D1.. signs
// (the varga sign layout of ChartState), his nakshatra from a fresh panchang; the girl is her
// saved chart copy and panchang.
AshtaKootaResult ComputeAshtaKoota(const PanchangValues& girlPanchang, const ChartState& boyChart,
                                   const decltype(ChartState::SaptavargaSigns)& boySigns,
                                   const ChartState& girlChart);

}  // namespace ostrel
