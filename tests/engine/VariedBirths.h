// A fixed list of varied births: moments 1900-2100, places of both hemispheres up to 72 degrees,
// every ayanamsa, true and mean node. The same list on every run and every machine.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ChartTypes.h"
#include "engine/CivilDate.h"

namespace ostrel {

// splitmix64: a fixed sequence from a seed, independent of the standard library.
class FixedSequence {
  public:
    explicit FixedSequence(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [low, high].
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1));
    }

  private:
    uint64_t state_;
};

inline std::vector<BirthData> VariedBirths(int count, uint64_t seed = 1975) {
    FixedSequence r(seed);
    std::vector<BirthData> births;
    births.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        BirthData& b = births.emplace_back();
        b.BirthYear = r.Between(1900, 2100);
        b.BirthMonth = static_cast<int16_t>(r.Between(1, 12));
        b.BirthDay = static_cast<int16_t>(r.Between(1, DaysInMonth(b.BirthYear, b.BirthMonth)));
        b.BirthHour = static_cast<int16_t>(r.Between(0, 23));
        b.BirthMinute = static_cast<int16_t>(r.Between(0, 59));
        b.BirthSecond = static_cast<int16_t>(r.Between(0, 59));
        b.LatitudeDeg = static_cast<int16_t>(r.Between(0, 71));
        b.LatitudeMin = static_cast<int16_t>(r.Between(0, 59));
        b.LatitudeDir = r.Between(0, 3) == 0 ? 'S' : 'N';
        b.LongitudeDeg = static_cast<int16_t>(r.Between(0, 179));
        b.LongitudeMin = static_cast<int16_t>(r.Between(0, 59));
        b.LongitudeDir = r.Between(0, 2) == 0 ? 'W' : 'E';
        b.ZoneHours = r.Between(-48, 56) / 4.0;
        b.ZoneMeridian = b.ZoneHours * 15;
        b.WarTimeCorrection = r.Between(0, 9) == 0 ? 1 : 0;
        b.AyanamsaChoice = static_cast<int16_t>(r.Between(0, 2));
        b.TrueRahu = r.Between(0, 1) == 1;
    }
    return births;
}

}  // namespace ostrel
