// Ashta koota scoring: each koota by its own table, the total and its band, the doshas and the
// manglik comparison. Expected points are read off the koota tables (row girl, column boy, except
// gana: row boy) or reckoned by hand as noted.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/ReferenceTables.h"
#include "predictions/AshtaKoota.h"

namespace ostrel {
namespace {

constexpr double kExact = 0;  // points are whole or half numbers: compared exactly

// A person with the Moon at `moon` degrees, in the nakshatra that longitude lies in.
KootaPerson MoonAt(double moon) {
    KootaPerson p;
    p.MoonLongitude = moon;
    p.Nakshatra = static_cast<int16_t>(std::floor(moon * 3 / 40) + 1);
    return p;
}

// A person with the Moon in the middle of nakshatra n.
KootaPerson InNakshatra(int n) {
    return MoonAt((n - 0.5) * 40 / 3);
}

// A person with the Moon in the middle of sign s (nakshatra as that longitude gives).
KootaPerson InSign(int s) {
    return MoonAt((s - 0.5) * 30);
}

struct KootaCase {
    const char* name;
    KootaPerson boy;
    KootaPerson girl;
    double points;
    const char* boyCell;
    const char* girlCell;
    const char* source;
};

void ExpectKoota(Koota koota, const KootaCase& c) {
    SCOPED_TRACE(std::string(c.name) + " (" + c.source + ")");
    const AshtaKootaResult r = ScoreAshtaKoota(c.boy, c.girl);
    EXPECT_NEAR(r.Points[koota], c.points, kExact);
    EXPECT_EQ(r.BoyCell[koota], c.boyCell);
    EXPECT_EQ(r.GirlCell[koota], c.girlCell);
}

TEST(AshtaKoota, VarnaPointWhenTheBoysVarnaIsTheSameOrHigher) {
    const KootaCase cases[] = {
        {"boy Brahmin, girl Shudra", InSign(4), InSign(3), 1, "BRAHMIN", "SHUDRA", "varna table"},
        {"boy Shudra, girl Brahmin", InSign(7), InSign(12), 0, "SHUDRA", "BRAHMIN", "varna table"},
        {"both Kshatriya", InSign(1), InSign(9), 1, "KSHATRIYA", "KSHATRIYA", "varna table"},
        {"boy Vaishya, girl Kshatriya", InSign(2), InSign(5), 0, "VAISHYA", "KSHATRIYA",
         "varna table"},
        {"boy Kshatriya, girl Vaishya", InSign(5), InSign(10), 1, "KSHATRIYA", "VAISHYA",
         "varna table"},
        {"boy Vaishya, girl Shudra", InSign(6), InSign(11), 1, "VAISHYA", "SHUDRA", "varna table"},
    };
    for (const KootaCase& c : cases) ExpectKoota(kVarna, c);
}

TEST(AshtaKoota, VashyaByClassWithDhanuAndMakarSplitByDegree) {
    const KootaCase cases[] = {
        {"girl Chatushpad, boy Maanav", InSign(3), InSign(1), 0.5, "MAANAV", "CHATUSHPAD",
         "vashya table, not symmetric"},
        {"girl Maanav, boy Chatushpad", InSign(1), InSign(3), 0, "CHATUSHPAD", "MAANAV",
         "vashya table, not symmetric"},
        {"Dhanu 250 Maanav, 260 Chatushpad", MoonAt(250), MoonAt(260), 0.5, "MAANAV", "CHATUSHPAD",
         "first 15 degrees of Dhanu"},
        {"Dhanu at 255 is Chatushpad", MoonAt(255), MoonAt(100), 1, "CHATUSHPAD", "KEET",
         "below 255 only"},
        {"Makar 280 Chatushpad, 290 Jalchar", MoonAt(280), MoonAt(290), 1, "CHATUSHPAD", "JALCHAR",
         "first 15 degrees of Makar"},
        {"Makar at 285 is Jalchar", MoonAt(285), MoonAt(285), 2, "JALCHAR", "JALCHAR",
         "below 285 only"},
        {"Kark is Keet, Vrischika Vanchar", InSign(4), InSign(8), 1, "KEET", "VANCHAR",
         "vashya table row 2, column 4"},
        {"Simha is Chatushpad, Kumbh Jalchar", InSign(11), InSign(5), 2, "JALCHAR", "CHATUSHPAD",
         "vashya table row 1, column 5"},
        {"girl Jalchar, boy Chatushpad", InSign(5), InSign(12), 1, "CHATUSHPAD", "JALCHAR",
         "vashya table row 5, column 1"},
        {"girl Vanchar, boy Maanav", InSign(7), InSign(8), 0, "MAANAV", "VANCHAR",
         "vashya table row 2, column 3"},
    };
    for (const KootaCase& c : cases) ExpectKoota(kVashya, c);
}

TEST(AshtaKoota, VarnaVashyaLordAndSignCellOfEveryMoonSign) {
    // Sign lists of the varna, vashya and graha maitri tables; the Moon in mid-sign, so Dhanu
    // (255) and Makar (285) fall in their second halves.
    const struct {
        int sign;
        const char *varna, *vashya, *lord, *name;
    } signs[] = {
        {1, "KSHATRIYA", "CHATUSHPAD", "MANGAL", "MESH"},
        {2, "VAISHYA", "CHATUSHPAD", "SHUKRA", "VRISHABH"},
        {3, "SHUDRA", "MAANAV", "BUDHA", "MITHUN"},
        {4, "BRAHMIN", "KEET", "CHANDRA", "KARK"},
        {5, "KSHATRIYA", "CHATUSHPAD", "RAVI", "SIMHA"},
        {6, "VAISHYA", "MAANAV", "BUDHA", "KANYA"},
        {7, "SHUDRA", "MAANAV", "SHUKRA", "TULA"},
        {8, "BRAHMIN", "VANCHAR", "MANGAL", "VRISCHIKA"},
        {9, "KSHATRIYA", "CHATUSHPAD", "GURU", "DHANU"},
        {10, "VAISHYA", "JALCHAR", "SANI", "MAKAR"},
        {11, "SHUDRA", "JALCHAR", "SANI", "KUMBH"},
        {12, "BRAHMIN", "JALCHAR", "GURU", "MEEN"},
    };
    for (const auto& s : signs) {
        SCOPED_TRACE(s.name);
        const AshtaKootaResult r = ScoreAshtaKoota(InSign(s.sign), InSign(s.sign));
        EXPECT_EQ(r.BoyCell[kVarna], s.varna);
        EXPECT_EQ(r.GirlCell[kVashya], s.vashya);
        EXPECT_EQ(r.BoyCell[kGrahaMaitri], s.lord);
        EXPECT_EQ(r.GirlCell[kBhakut], s.name);
    }
}

TEST(AshtaKoota, TaraByTheCountsBothWays) {
    const KootaCase cases[] = {
        {"same nakshatra", InNakshatra(5), InNakshatra(5), 3, "MAITRA", "MAITRA", "counts 1 and 1"},
        {"boy 1, girl 4", InNakshatra(1), InNakshatra(4), 1.5, "MAITRA", "VIPAT",
         "counts 4 (r 4) and 25 (r 7)"},
        {"boy 4, girl 1", InNakshatra(4), InNakshatra(1), 1.5, "VIPAT", "MAITRA",
         "counts 25 and 4"},
        {"boy 1, girl 8", InNakshatra(1), InNakshatra(8), 1.5, "MAITRA", "VIPAT",
         "counts 8 and 21 (r 3)"},
        {"boy 1, girl 2", InNakshatra(1), InNakshatra(2), 3, "MAITRA", "MAITRA",
         "counts 2 and 27 (r 0)"},
        {"boy 27, girl 1 across the end", InNakshatra(27), InNakshatra(1), 3, "MAITRA", "MAITRA",
         "counts 2 and 27"},
        {"boy 10, girl 15", InNakshatra(10), InNakshatra(15), 1.5, "MAITRA", "VIPAT",
         "counts 6 (r 6) and 23 (r 5)"},
    };
    for (const KootaCase& c : cases) ExpectKoota(kTara, c);
}

TEST(AshtaKoota, YoniByTheTableOfYoniNumbers) {
    const ReferenceTables& t = GetReferenceTables();
    const KootaCase cases[] = {
        {"girl 2, boy 7", InNakshatra(10), InNakshatra(2), 1, t.YoniByNakshatra[10],
         t.YoniByNakshatra[2], "nakshatras 10 and 2 are yonis 7 and 2"},
        {"girl 7, boy 2", InNakshatra(2), InNakshatra(10), 3, t.YoniByNakshatra[2],
         t.YoniByNakshatra[10], "the reverse of the row above"},
        {"girl 9, boy 8", InNakshatra(12), InNakshatra(13), 4, t.YoniByNakshatra[12],
         t.YoniByNakshatra[13], "nakshatras 12 and 13 are yonis 8 and 9"},
        {"girl 8, boy 9", InNakshatra(13), InNakshatra(12), 1, t.YoniByNakshatra[13],
         t.YoniByNakshatra[12], "the reverse"},
        {"same yoni from two nakshatras", InNakshatra(24), InNakshatra(1), 4, "_ASHVA", "_ASHVA",
         "nakshatras 1 and 24 are both yoni 1"},
        {"girl 1, boy 9", InNakshatra(15), InNakshatra(24), 0, t.YoniByNakshatra[15], "_ASHVA",
         "row 1, column 9"},
        {"girl 14, boy 2", InNakshatra(27), InNakshatra(25), 0, t.YoniByNakshatra[27],
         t.YoniByNakshatra[25], "row 14, column 2"},
        {"girl 12, boy 3", InNakshatra(8), InNakshatra(22), 0, t.YoniByNakshatra[8],
         t.YoniByNakshatra[22], "row 12, column 3"},
    };
    for (const KootaCase& c : cases) ExpectKoota(kYoni, c);
}

TEST(AshtaKoota, GrahaMaitriByTheLordsOfTheMoonSigns) {
    const KootaCase cases[] = {
        {"Sun and Venus", InSign(5), InSign(2), 0, "RAVI", "SHUKRA", "maitri table"},
        {"Moon and Mercury", InSign(4), InSign(6), 1, "CHANDRA", "BUDHA", "maitri table"},
        {"Mars and Mercury", InSign(8), InSign(3), 0.5, "MANGAL", "BUDHA", "maitri table"},
        {"Jupiter and Saturn", InSign(12), InSign(10), 3, "GURU", "SANI", "maitri table"},
        {"Saturn twice", InSign(10), InSign(11), 5, "SANI", "SANI", "maitri table"},
        {"Mars and Moon", InSign(1), InSign(4), 4, "MANGAL", "CHANDRA", "maitri table"},
        {"Venus and Mars", InSign(7), InSign(1), 3, "SHUKRA", "MANGAL", "maitri table"},
    };
    for (const KootaCase& c : cases) ExpectKoota(kGrahaMaitri, c);

    // The table is symmetric: swapping the two Moon signs never changes the points.
    for (int a = 1; a <= 12; ++a) {
        for (int b = 1; b <= 12; ++b) {
            EXPECT_EQ(ScoreAshtaKoota(InSign(a), InSign(b)).Points[kGrahaMaitri],
                      ScoreAshtaKoota(InSign(b), InSign(a)).Points[kGrahaMaitri])
                << a << " " << b;
        }
    }
}

TEST(AshtaKoota, GanaRowIsTheBoy) {
    // Dev 1, 5, 7; Manushya 2, 4, 6; Rakshas 3, 9, 10 (gana keys of the reference table).
    const KootaCase cases[] = {
        {"boy Dev, girl Rakshas", InNakshatra(1), InNakshatra(3), 0, "_DEV", "_RAKSHAS",
         "gana table row 1, column 3"},
        {"boy Rakshas, girl Dev", InNakshatra(9), InNakshatra(5), 1, "_RAKSHAS", "_DEV",
         "gana table row 3, column 1"},
        {"boy Manushya, girl Dev", InNakshatra(2), InNakshatra(7), 5, "_MANUSHYA", "_DEV",
         "gana table row 2, column 1"},
        {"boy Dev, girl Manushya", InNakshatra(7), InNakshatra(2), 6, "_DEV", "_MANUSHYA",
         "gana table row 1, column 2"},
        {"boy Rakshas, girl Manushya", InNakshatra(10), InNakshatra(4), 0, "_RAKSHAS", "_MANUSHYA",
         "gana table row 3, column 2"},
        {"boy Manushya, girl Rakshas", InNakshatra(6), InNakshatra(10), 0, "_MANUSHYA", "_RAKSHAS",
         "gana table row 2, column 3"},
        {"both Rakshas", InNakshatra(3), InNakshatra(9), 6, "_RAKSHAS", "_RAKSHAS",
         "gana table row 3, column 3"},
    };
    for (const KootaCase& c : cases) ExpectKoota(kGana, c);
}

TEST(AshtaKoota, BhakutByTheBoysSignCountedFromTheGirls) {
    const KootaCase cases[] = {
        {"same sign", InSign(6), InSign(6), 7, "KANYA", "KANYA", "v = 1"},
        {"boy one sign after the girl", InSign(2), InSign(1), 0, "VRISHABH", "MESH", "v = 2"},
        {"girl one sign after the boy", InSign(1), InSign(2), 0, "MESH", "VRISHABH", "v = 12"},
        {"third", InSign(3), InSign(1), 7, "MITHUN", "MESH", "v = 3"},
        {"fifth", InSign(5), InSign(1), 0, "SIMHA", "MESH", "v = 5"},
        {"sixth", InSign(11), InSign(6), 0, "KUMBH", "KANYA", "v = 6"},
        {"seventh", InSign(7), InSign(1), 7, "TULA", "MESH", "v = 7"},
        {"eighth", InSign(8), InSign(1), 0, "VRISCHIKA", "MESH", "v = 8"},
        {"ninth across Meen", InSign(1), InSign(5), 0, "MESH", "SIMHA", "1 - 5 + 1 + 12 = 9"},
        {"tenth", InSign(1), InSign(4), 7, "MESH", "KARK", "1 - 4 + 1 + 12 = 10"},
        {"eleventh", InSign(10), InSign(12), 7, "MAKAR", "MEEN", "10 - 12 + 1 + 12 = 11"},
        {"fourth", InSign(12), InSign(9), 7, "MEEN", "DHANU", "v = 4"},
    };
    for (const KootaCase& c : cases) ExpectKoota(kBhakut, c);
}

TEST(AshtaKoota, NadiPointsOnlyForDifferentNadis) {
    const KootaCase cases[] = {
        {"both Aadhya", InNakshatra(1), InNakshatra(6), 0, "_AADHYA", "_AADHYA",
         "nadi cycle Aadhya Madhya Antya Antya Madhya Aadhya"},
        {"Aadhya and Madhya", InNakshatra(1), InNakshatra(2), 8, "_AADHYA", "_MADHYA",
         "nadi cycle"},
        {"both Antya", InNakshatra(3), InNakshatra(4), 0, "_ANTYA", "_ANTYA", "nadi cycle"},
        {"Antya and Madhya", InNakshatra(3), InNakshatra(5), 8, "_ANTYA", "_MADHYA", "nadi cycle"},
        {"Madhya and Aadhya", InNakshatra(11), InNakshatra(7), 8, "_MADHYA", "_AADHYA",
         "nadi cycle"},
    };
    for (const KootaCase& c : cases) ExpectKoota(kNadi, c);
}

TEST(AshtaKoota, WholeExampleBoyInAshviniGirlInPushya) {
    // Boy's Moon at 10 degrees (Mesh, nakshatra 1), girl's at 100 (Kark, nakshatra 8), reckoned
    // koota by koota by hand.
    const AshtaKootaResult r = ScoreAshtaKoota(MoonAt(10), MoonAt(100));
    const struct {
        Koota koota;
        double points;
        const char* boy;
        const char* girl;
    } rows[] = {
        {kVarna, 0, "KSHATRIYA", "BRAHMIN"},    {kVashya, 1, "CHATUSHPAD", "KEET"},
        {kTara, 1.5, "MAITRA", "VIPAT"},        {kYoni, 3, "_ASHVA", "_MESH"},
        {kGrahaMaitri, 4, "MANGAL", "CHANDRA"}, {kGana, 6, "_DEV", "_DEV"},
        {kBhakut, 7, "MESH", "KARK"},           {kNadi, 8, "_AADHYA", "_MADHYA"},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(r.Points[row.koota], row.points, kExact) << row.koota;
        EXPECT_EQ(r.BoyCell[row.koota], row.boy) << row.koota;
        EXPECT_EQ(r.GirlCell[row.koota], row.girl) << row.koota;
    }
    EXPECT_NEAR(r.Total, 30.5, kExact);
    EXPECT_EQ(r.BandKey, "SCO36");
    EXPECT_EQ(r.DoshaKey, "");
}

TEST(AshtaKoota, BandOfTheTotalWithBothLimitsIncluded) {
    const struct {
        double total;
        const char* key;
    } cases[] = {
        {0, "SCO"},
        {13.5, "SCO"},
        {14, "SCO14"},
        {17.5, "SCO14"},
        {18, "SCO18"},
        {21.5, "SCO18"},
        {22, "SCO23"},
        {25.5, "SCO23"},
        {26, "SCO28"},
        {29.5, "SCO28"},
        {30, "SCO36"},
        {36, "SCO36"},
        // Outside every band: not reachable in half-point steps.
        {13.75, ""},
        {-0.5, ""},
        {36.5, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AshtaKootaBandKey(c.total), c.key) << c.total;
}

TEST(AshtaKoota, DoshaVerdictFromBhakutAndNadi) {
    EXPECT_EQ(AshtaKootaDoshaKey(0, 0), "NADIBHAKUT");
    EXPECT_EQ(AshtaKootaDoshaKey(7, 0), "NADIDOSHA");
    EXPECT_EQ(AshtaKootaDoshaKey(0, 8), "BHAKUTDOSHA");
    EXPECT_EQ(AshtaKootaDoshaKey(7, 8), "");

    const struct {
        const char* name;
        KootaPerson boy, girl;
        const char* key;
    } cases[] = {
        {"same nakshatra: same nadi, same sign", MoonAt(20), MoonAt(20), "NADIDOSHA"},
        {"boy one sign on, both Madhya", MoonAt(55), MoonAt(20), "NADIBHAKUT"},
        {"boy one sign on, Antya and Aadhya", MoonAt(40), MoonAt(10), "BHAKUTDOSHA"},
    };
    for (const auto& c : cases) {
        const AshtaKootaResult r = ScoreAshtaKoota(c.boy, c.girl);
        EXPECT_EQ(r.DoshaKey, c.key) << c.name;
        double sum = 0;
        for (int k = 1; k <= kKootaCount; ++k) sum += r.Points[k];
        EXPECT_NEAR(r.Total, sum, kExact) << c.name;
        EXPECT_EQ(r.BandKey, AshtaKootaBandKey(r.Total)) << c.name;
    }
}

TEST(AshtaKoota, ManglikByMarsFromTheLagna) {
    const struct {
        int lagna, mars;
        bool manglik;
        const char* why;
    } cases[] = {
        {3, 3, true, "house 1"},
        {3, 4, false, "house 2"},
        {3, 5, false, "house 3"},
        {3, 6, true, "house 4"},
        {3, 9, true, "house 7"},
        {3, 10, true, "house 8"},
        {3, 11, false, "house 9"},
        {3, 2, true, "house 12"},
        {10, 3, false, "house 6"},
        {10, 9, true, "house 12 across Meen"},
        {12, 7, true, "house 8 across Meen"},
    };
    for (const auto& c : cases) {
        KootaPerson boy = MoonAt(10);
        boy.LagnaSign = static_cast<int16_t>(c.lagna);
        boy.MarsSign = static_cast<int16_t>(c.mars);
        KootaPerson girl = MoonAt(100);
        girl.MarsSign = 2;  // the 2nd from her Lagna in Mesh
        const AshtaKootaResult r = ScoreAshtaKoota(boy, girl);
        EXPECT_EQ(r.BoyManglik, c.manglik) << c.why;
        EXPECT_FALSE(r.GirlManglik) << c.why;
    }

    const auto person = [](int lagna, int mars) {
        KootaPerson p = MoonAt(200);
        p.LagnaSign = static_cast<int16_t>(lagna);
        p.MarsSign = static_cast<int16_t>(mars);
        return p;
    };
    EXPECT_EQ(ScoreAshtaKoota(person(1, 1), person(5, 12)).ManglikMatchKey, "BTGT");
    EXPECT_EQ(ScoreAshtaKoota(person(1, 7), person(5, 6)).ManglikMatchKey, "BTGF");
    EXPECT_EQ(ScoreAshtaKoota(person(1, 2), person(5, 11)).ManglikMatchKey, "BFGT");
    EXPECT_EQ(ScoreAshtaKoota(person(1, 3), person(5, 7)).ManglikMatchKey, "BFGF");
}

TEST(AshtaKoota, ChartsGiveTheMoonsTheGirlsPanchangAndTheBoysSavedSigns) {
    ChartState boy;
    boy.PlanetLongitudes[kMoon] = 10;
    boy.SaptavargaSigns[kLagna][1] = 4;  // the live signs are not read: Mars 2nd, not manglik
    boy.SaptavargaSigns[kMars][1] = 5;
    auto boySigns = boy.SaptavargaSigns;
    boySigns[kMars][1] = 4;  // his saved copy: Mars in the Lagna
    ChartState girl;
    girl.PlanetLongitudes[kMoon] = 100;
    girl.SaptavargaSigns[kLagna][1] = 6;
    girl.SaptavargaSigns[kMars][1] = 1;  // house 8
    PanchangValues girlPanchang{};
    girlPanchang[3] = 8;

    const AshtaKootaResult r = ComputeAshtaKoota(girlPanchang, boy, boySigns, girl);
    EXPECT_NEAR(r.Total, 30.5, kExact);  // the whole example above
    EXPECT_EQ(r.ManglikMatchKey, "BTGT");

    // Her nakshatra is the panchang's, not one reckoned from her Moon.
    girlPanchang[3] = 9;
    EXPECT_EQ(ComputeAshtaKoota(girlPanchang, boy, boySigns, girl).GirlCell[kNadi], "_ANTYA");

    girlPanchang[3] = 0;  // never filled
    EXPECT_THROW(ComputeAshtaKoota(girlPanchang, boy, boySigns, girl), std::out_of_range);
}

}  // namespace
}  // namespace ostrel
