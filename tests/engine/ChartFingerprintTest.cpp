// Bit-for-bit pin of the engine: every value of every chart of a fixed list of varied births is
// hashed. A rewrite for speed must leave the hash as it is; a deliberate change of results
// updates it together with the tests that say why.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "VariedBirths.h"
#include "engine/ChartEngine.h"
#include "engine/Panchang.h"

namespace ostrel {
namespace {

// FNV-1a over the bit patterns.
class Fingerprint {
  public:
    void Add(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        AddBits(bits);
    }
    void Add(int64_t v) { AddBits(static_cast<uint64_t>(v)); }
    void Add(const char* text) {
        for (const char* p = text; p && *p; ++p) AddBits(static_cast<unsigned char>(*p));
        AddBits(0);
    }
    template <typename T, size_t N>
    void Add(const std::array<T, N>& values) {
        for (const auto& v : values) Add(v);
    }
    void Add(int16_t v) { Add(int64_t{v}); }
    void Add(char v) { Add(int64_t{v}); }
    uint64_t Value() const { return hash_; }

  private:
    void AddBits(uint64_t bits) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (bits >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

void AddChart(Fingerprint& f, const BirthData& birth, const ChartState& c) {
    const EngineState& e = c.Engine;
    f.Add(e.CenturiesT);
    f.Add(e.DayFraction);
    f.Add(e.Pi);
    f.Add(e.DegToRad);
    f.Add(e.SecondPass);
    f.Add(e.SunVectorX);
    f.Add(e.SunVectorY);
    f.Add(e.JupiterPerturbation);
    f.Add(e.SaturnPerturbation);
    f.Add(e.AyanamsaForHouses);
    f.Add(e.Obliquity);
    f.Add(c.PlaceLatitude);
    f.Add(c.PlaceLongitude);
    f.Add(c.ZoneMeridianDeg);
    f.Add(c.PlanetLongitudes);
    f.Add(c.HouseCusps);
    f.Add(c.HouseSandhis);
    f.Add(c.LocalSiderealTime);
    f.Add(c.SaptavargaSigns);
    f.Add(c.ShodashvargaSigns);
    f.Add(c.ShodashvargaNames);
    f.Add(c.PlanetFriendship);
    f.Add(c.FriendshipRowText);
    f.Add(ComputeSunriseSunset(birth, c));
    f.Add(ComputePanchang(c));
}

TEST(ChartFingerprint, VariedBirthsKeepEveryBit) {
    Fingerprint f;
    for (const BirthData& birth : VariedBirths(3000)) {
        ChartState chart;
        ComputeBirthChart(birth, chart);
        AddChart(f, birth, chart);
    }
    // Hash of the results as they stood before the engine was rewritten for speed.
    EXPECT_EQ(f.Value(), 0xD8538D28B3FA7CE9ull) << std::hex << f.Value();
}

}  // namespace
}  // namespace ostrel
