#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/ReferenceTables.h"

namespace ostrel {
namespace {

// Element 0 empty, every listed element present and non-empty.
template <std::size_t N>
void ExpectOneBasedTexts(const std::array<const char*, N>& table, const char* name) {
    SCOPED_TRACE(name);
    ASSERT_NE(table[0], nullptr);
    EXPECT_STREQ(table[0], "");
    for (std::size_t i = 1; i < N; ++i) {
        ASSERT_NE(table[i], nullptr) << i;
        EXPECT_GT(std::string(table[i]).size(), 0u) << i;
    }
}

TEST(ReferenceTables, OneBasedTablesAreCompleteWithEmptyElementZero) {
    const ReferenceTables& t = GetReferenceTables();
    ExpectOneBasedTexts(t.WeekdayNames, "WeekdayNames");
    ExpectOneBasedTexts(t.RashiKeys, "RashiKeys");
    ExpectOneBasedTexts(t.RashiShortKeys, "RashiShortKeys");
    ExpectOneBasedTexts(t.TithiKeys, "TithiKeys");
    ExpectOneBasedTexts(t.NakshatraKeys, "NakshatraKeys");
    ExpectOneBasedTexts(t.YogaKeys, "YogaKeys");
    ExpectOneBasedTexts(t.PlanetKeys, "PlanetKeys");
    ExpectOneBasedTexts(t.PlanetNames, "PlanetNames");
    ExpectOneBasedTexts(t.SaptavargaNames, "SaptavargaNames");
    ExpectOneBasedTexts(t.GanaByNakshatra, "GanaByNakshatra");
    ExpectOneBasedTexts(t.YunjaByNakshatra, "YunjaByNakshatra");
    ExpectOneBasedTexts(t.NadiByNakshatra, "NadiByNakshatra");
    ExpectOneBasedTexts(t.AyanaBySunSign, "AyanaBySunSign");
    ExpectOneBasedTexts(t.GolaBySunSign, "GolaBySunSign");
    ExpectOneBasedTexts(t.RituBySunSign, "RituBySunSign");
    ExpectOneBasedTexts(t.GhatakColumnKeys, "GhatakColumnKeys");
    ExpectOneBasedTexts(t.AvakahadaColumnKeys, "AvakahadaColumnKeys");
    ExpectOneBasedTexts(t.YoniByNakshatra, "YoniByNakshatra");
    for (int n = 1; n <= 27; ++n) ExpectOneBasedTexts(t.NameVargaByPada[n], "NameVargaByPada");
    for (int s = 1; s <= 12; ++s) {
        ExpectOneBasedTexts(t.GhatakChakra[s], "GhatakChakra");
        ExpectOneBasedTexts(t.RashiVarnaTatvaVashya[s], "RashiVarnaTatvaVashya");
    }
    EXPECT_EQ(t.TraditionalToStorage[0], 0);
    EXPECT_EQ(t.SignLord[0], 0);
    EXPECT_EQ(&GetReferenceTables(), &t);  // built once
}

TEST(ReferenceTables, VimshottariTablesStartAtKetu) {
    const ReferenceTables& t = GetReferenceTables();
    EXPECT_STREQ(t.DashaLordNames[0], "Ketu");
    EXPECT_STREQ(t.DashaLordNames[8], "Budha");
    EXPECT_EQ(t.DashaYears[0], 7);
    EXPECT_EQ(std::accumulate(t.DashaYears.begin(), t.DashaYears.end(), 0), 120);
    EXPECT_EQ(t.NakshatraDashaLord[27 % 9], 5);  // Revati: Mercury
    EXPECT_EQ(t.NakshatraDashaLord[1], 10);      // Ashvini: Ketu
}

TEST(ReferenceTables, IndexTranslations) {
    const ReferenceTables& t = GetReferenceTables();
    EXPECT_EQ(t.TraditionalToStorage[3], 8);  // the Moon
    EXPECT_STREQ(t.PlanetKeys[8], "_CHANDRA");
    EXPECT_STREQ(t.PlanetNames[t.TraditionalToStorage[2]], "RAVI");
    // A permutation of the storage numbers 1..13.
    std::array<int16_t, 13> storage{};
    std::copy(t.TraditionalToStorage.begin() + 1, t.TraditionalToStorage.end(), storage.begin());
    std::sort(storage.begin(), storage.end());
    for (int k = 0; k < 13; ++k) EXPECT_EQ(storage[k], k + 1);
    // Sign lords, as TraditionalIndex: Mesh Mars, Kark Moon, Simha Sun, Meen Jupiter.
    EXPECT_EQ(t.SignLord[1], 4);
    EXPECT_EQ(t.SignLord[4], 3);
    EXPECT_EQ(t.SignLord[5], 2);
    EXPECT_EQ(t.SignLord[12], 6);
}

struct KeyCase {
    const char* name;
    const char* actual;
    const char* expected;
};

TEST(ReferenceTables, SpellingsThatLookAlike) {
    const ReferenceTables& t = GetReferenceTables();
    const KeyCase cases[] = {
        {"yoni 13", t.YoniByNakshatra[13], "_MAHEESH"},
        {"yoni 15", t.YoniByNakshatra[15], "_MAHI"},
        {"yoni 14", t.YoniByNakshatra[14], "_VYAGHRA"},
        {"yoni 16", t.YoniByNakshatra[16], "_VYAGH"},
        {"ghatak weekday of Mesh", t.GhatakChakra[1][4], "_RAVI"},
        {"ghatak nakshatra of Mesh", t.GhatakChakra[1][5], "_MADHYA"},
        {"ghatak column 10", t.GhatakColumnKeys[10], "_STRI-CHANDRA"},
        {"ghatak Moon of Meen", t.GhatakChakra[12][9], "12"},
        {"vashya of Dhanu", t.RashiVarnaTatvaVashya[9][3], "_MAANAV/CHAT"},
        {"name varga 20 pada 4", t.NameVargaByPada[20][4], "_SWAN"},
        {"nakshatra 25", t.NakshatraKeys[25], "_P_BHADRA"},
        {"yoga 27", t.YogaKeys[27], "_Vaidhriti"},
        {"tithi 14", t.TithiKeys[14], "_Chaturdashi"},
        {"rashi 8", t.RashiKeys[8], "_Vrischika"},
        {"saptavarga 3", t.SaptavargaNames[3], "Sapthamsa"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.actual, c.expected) << c.name;
}

TEST(ReferenceTables, TithiKeysOfBothFortnights) {
    const struct {
        int tithi;
        const char* key;
    } cases[] = {{0, "_Amavasya"},   {1, "_Pratipada"},    {14, "_Chaturdashi"}, {15, "_Purnima"},
                 {16, "_Pratipada"}, {29, "_Chaturdashi"}, {30, "_Amavasya"}};
    for (const auto& c : cases) EXPECT_STREQ(TithiKey(c.tithi), c.key) << c.tithi;
}

TEST(ReferenceTables, CyclesByNakshatraAndSunSign) {
    const ReferenceTables& t = GetReferenceTables();
    const std::string aadhya = "_AADHYA", madhya = "_MADHYA", antya = "_ANTYA";
    for (int n : {1, 6, 7, 12, 13, 18, 19, 24, 25}) EXPECT_EQ(t.NadiByNakshatra[n], aadhya) << n;
    for (int n : {2, 5, 8, 11, 14, 17, 20, 23, 26}) EXPECT_EQ(t.NadiByNakshatra[n], madhya) << n;
    for (int n : {3, 4, 9, 10, 15, 16, 21, 22, 27}) EXPECT_EQ(t.NadiByNakshatra[n], antya) << n;

    const std::string purva = "_PURVA";
    EXPECT_EQ(t.YunjaByNakshatra[5], purva);
    EXPECT_EQ(t.YunjaByNakshatra[6], madhya);
    EXPECT_EQ(t.YunjaByNakshatra[17], madhya);
    EXPECT_EQ(t.YunjaByNakshatra[18], antya);
    EXPECT_EQ(t.YunjaByNakshatra[26], antya);
    EXPECT_EQ(t.YunjaByNakshatra[27], purva);

    const std::string uttar = "_UTTAR", dakshin = "_DAKSHIN";
    EXPECT_EQ(t.AyanaBySunSign[3], uttar);
    EXPECT_EQ(t.AyanaBySunSign[4], dakshin);
    EXPECT_EQ(t.AyanaBySunSign[9], dakshin);
    EXPECT_EQ(t.AyanaBySunSign[10], uttar);
    EXPECT_EQ(t.GolaBySunSign[6], uttar);
    EXPECT_EQ(t.GolaBySunSign[7], dakshin);
    EXPECT_STREQ(t.RituBySunSign[1], "_VASANT");
    EXPECT_STREQ(t.RituBySunSign[7], "_SHARAD");
    EXPECT_STREQ(t.RituBySunSign[12], "_VASANT");
}

}  // namespace
}  // namespace ostrel
