// Fixed tables of dictionary keys and small numbers, indexed by sign, nakshatra or planet.
// 1-based unless noted: element 0 is "" or 0.
#pragma once

#include <array>
#include <cstdint>

namespace ostrel {

struct ReferenceTables {
    std::array<const char*, 8> WeekdayNames;  // 1 = Sunday (plain words)
    std::array<const char*, 13> RashiKeys;
    // English sign names for narrow cells: distinct in their first three letters.
    std::array<const char*, 13> RashiShortKeys;
    std::array<const char*, 15> TithiKeys;  // 1..14
    std::array<const char*, 28> NakshatraKeys;
    std::array<const char*, 28> YogaKeys;
    std::array<const char*, 9> DashaLordNames;  // VimshottariOrder 0..8
    std::array<int16_t, 9> DashaYears;          // VimshottariOrder 0..8
    std::array<int16_t, 9> NakshatraDashaLord;  // nakshatra mod 9 -> TraditionalIndex
    std::array<const char*, 14> PlanetKeys;     // StorageIndex
    std::array<const char*, 14> PlanetNames;    // StorageIndex
    std::array<int16_t, 14> TraditionalToStorage;
    std::array<int16_t, 13> SignLord;  // TraditionalIndex of the lord
    std::array<const char*, 8> SaptavargaNames;
    std::array<const char*, 28> GanaByNakshatra;
    std::array<const char*, 28> YunjaByNakshatra;
    std::array<const char*, 28> NadiByNakshatra;
    std::array<const char*, 13> AyanaBySunSign;
    std::array<const char*, 13> GolaBySunSign;
    std::array<const char*, 13> RituBySunSign;
    std::array<const char*, 11> GhatakColumnKeys;
    std::array<const char*, 4> AvakahadaColumnKeys;
    std::array<const char*, 28> YoniByNakshatra;
    std::array<std::array<const char*, 5>, 28> NameVargaByPada;        // (nakshatra, pada)
    std::array<std::array<const char*, 11>, 13> GhatakChakra;          // (Moon sign, row)
    std::array<std::array<const char*, 4>, 13> RashiVarnaTatvaVashya;  // (Moon sign, column)
};

// Built once, never changed.
const ReferenceTables& GetReferenceTables();

// The dictionary key of a tithi 0..30: 15 the full moon, 0 (an exact conjunction) and 30 the
// new moon, others by their place in the fortnight.
const char* TithiKey(int tithi);

}  // namespace ostrel
