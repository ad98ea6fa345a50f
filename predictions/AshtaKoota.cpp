#include "AshtaKoota.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/Longitudes.h"
#include "engine/Panchang.h"
#include "engine/ReferenceTables.h"
#include "pages/ManglikHouses.h"
#include "report/DateHelpers.h"

namespace ostrel {

namespace {

// Two-way point tables are indexed [girl][boy] from 1 unless named otherwise; row and column 0
// are unused.

// Varna by sign - 4 * k (1..4), and the rank of each varna (1 highest).
constexpr std::array<const char*, 5> kVarnaNames = {"", "KSHATRIYA", "VAISHYA", "SHUDRA",
                                                    "BRAHMIN"};
constexpr std::array<int, 5> kVarnaRank = {0, 2, 3, 4, 1};

// Vashya classes.
enum Vashya { kChatushpad = 1, kVanchar, kMaanav, kKeet, kJalchar };
constexpr std::array<const char*, 6> kVashyaNames = {"",       "CHATUSHPAD", "VANCHAR",
                                                     "MAANAV", "KEET",       "JALCHAR"};
// By Moon sign; Dhanu and Makar are split by the Moon's degree (see VashyaOf).
constexpr std::array<int, 13> kVashyaBySign = {
    0,       kChatushpad, kChatushpad, kMaanav,     kKeet,    kChatushpad, kMaanav,
    kMaanav, kVanchar,    kMaanav,     kChatushpad, kJalchar, kJalchar};
constexpr double kVashyaPoints[6][6] = {
    {0, 0, 0, 0, 0, 0}, {0, 2, 1, 0.5, 1, 2}, {0, 1, 2, 0, 1, 1},
    {0, 0, 0, 2, 0, 1}, {0, 1, 1, 0, 2, 1},   {0, 1, 1, 1, 1, 2},
};

// Yoni number of each nakshatra.
constexpr std::array<int, 28> kYoniNumber = {0,  1, 2,  3,  4,  4, 5,  6,  3,  6,  7, 7,  8, 9,
                                             10, 9, 10, 11, 11, 5, 12, 13, 12, 14, 1, 14, 8, 2};
// clang-format off
constexpr double kYoniPoints[15][15] = {
    {},
    {0, 4, 2, 3, 2, 2, 3, 3, 3, 0, 1, 3, 2, 2, 1},
    {0, 2, 4, 3, 2, 2, 3, 1, 3, 3, 1, 3, 2, 2, 0},
    {0, 3, 3, 4, 2, 2, 3, 3, 3, 0, 1, 3, 0, 2, 1},
    {0, 2, 2, 2, 4, 2, 1, 1, 2, 2, 2, 2, 1, 0, 2},
    {0, 2, 2, 2, 2, 4, 1, 1, 2, 2, 2, 0, 2, 2, 2},
    {0, 3, 3, 3, 1, 1, 4, 0, 3, 3, 2, 3, 2, 2, 2},
    {0, 3, 3, 3, 1, 2, 0, 4, 3, 3, 2, 3, 2, 1, 1},
    {0, 3, 3, 3, 2, 2, 3, 3, 4, 1, 0, 3, 2, 2, 1},
    {0, 0, 3, 3, 2, 2, 3, 3, 4, 4, 1, 1, 2, 2, 1},
    {0, 1, 1, 1, 2, 2, 2, 2, 1, 1, 4, 1, 2, 2, 1},
    {0, 3, 3, 3, 2, 0, 3, 2, 3, 3, 1, 4, 2, 2, 3},
    {0, 2, 2, 0, 1, 2, 2, 2, 2, 2, 2, 2, 4, 2, 2},
    {0, 2, 2, 2, 0, 2, 2, 1, 2, 2, 2, 2, 2, 4, 2},
    {0, 1, 0, 1, 2, 2, 2, 2, 1, 1, 2, 1, 2, 2, 4},
};
// clang-format on

// Lord of each Moon sign (1 Sun, 2 Moon, 3 Mars, 4 Mercury, 5 Jupiter, 6 Venus, 7 Saturn), the
// lords' texts and the signs' texts.
constexpr std::array<int, 13> kSignLord = {0, 3, 6, 4, 2, 1, 4, 6, 3, 5, 7, 7, 5};
constexpr std::array<const char*, 8> kLordNames = {"",      "RAVI", "CHANDRA", "MANGAL",
                                                   "BUDHA", "GURU", "SHUKRA",  "SANI"};
constexpr std::array<const char*, 13> kSignNames = {
    "",     "MESH",      "VRISHABH", "MITHUN", "KARK",  "SIMHA", "KANYA",
    "TULA", "VRISCHIKA", "DHANU",    "MAKAR",  "KUMBH", "MEEN"};
// Symmetric.
constexpr double kMaitriPoints[8][8] = {
    {},
    {0, 5, 5, 5, 4, 5, 0, 0},
    {0, 5, 5, 4, 1, 4, 0.5, 0.5},
    {0, 5, 4, 5, 0.5, 5, 3, 0.5},
    {0, 4, 1, 0.5, 5, 0.5, 5, 4},
    {0, 5, 4, 5, 0.5, 5, 0.5, 3},
    {0, 0, 0.5, 3, 5, 0.5, 5, 5},
    {0, 0, 0.5, 0.5, 4, 3, 5, 5},
};

// [boy][girl]: 1 Dev, 2 Manushya, 3 Rakshas.
constexpr double kGanaPoints[4][4] = {{}, {0, 6, 6, 0}, {0, 5, 6, 0}, {0, 1, 0, 6}};

constexpr double kTaraFull = 3;
constexpr double kNadiPoints = 8;
constexpr double kBhakutPoints = 7;

int VashyaOf(int sign, double moonLongitude) {
    if (sign == 9) return moonLongitude < 255 ? kMaanav : kChatushpad;
    if (sign == 10) return moonLongitude < 285 ? kChatushpad : kJalchar;
    return kVashyaBySign[sign];
}

// A tara count from one nakshatra to the other, counted inclusively (1..27).
int TaraCount(int from, int to) {
    int count = to - from + 1;
    if (to < from) count += 27;
    return count;
}

bool TaraFavourable(int count) {
    const int r = count % 9;
    return r != 3 && r != 5 && r != 7;
}

int GanaClass(std::string_view key) {
    if (key.starts_with("_D")) return 1;
    if (key.starts_with("_M")) return 2;
    return 3;
}

int NadiClass(std::string_view key) {
    if (key.starts_with("_AA")) return 1;
    if (key.starts_with("_MA")) return 2;
    return 3;
}

bool IsManglik(const KootaPerson& p) {
    return IsManglikHouse(MarsHouseFrom(p.MarsSign, p.LagnaSign));
}

void CheckNakshatra(int nakshatra) {
    if (nakshatra < 1 || nakshatra > 27) {
        throw std::out_of_range("ashta koota scored without a Moon nakshatra 1..27");
    }
}

}  // namespace

std::string AshtaKootaBandKey(double total) {
    static constexpr struct {
        double Low, High;
        const char* Key;
    } kBands[] = {{0, 13.5, "SCO"},    {14, 17.5, "SCO14"}, {18, 21.5, "SCO18"},
                  {22, 25.5, "SCO23"}, {26, 29.5, "SCO28"}, {30, 36, "SCO36"}};
    for (const auto& band : kBands) {
        if (total >= band.Low && total <= band.High) return band.Key;
    }
    return {};
}

std::string AshtaKootaDoshaKey(double bhakut, double nadi) {
    if (bhakut == 0 && nadi == 0) return "NADIBHAKUT";
    if (nadi == 0) return "NADIDOSHA";
    if (bhakut == 0) return "BHAKUTDOSHA";
    return {};
}

AshtaKootaResult ScoreAshtaKoota(const KootaPerson& boy, const KootaPerson& girl) {
    CheckNakshatra(boy.Nakshatra);
    CheckNakshatra(girl.Nakshatra);
    const ReferenceTables& tables = GetReferenceTables();
    const int nb = boy.Nakshatra;
    const int ng = girl.Nakshatra;
    const int sb = SignOfLongitude(boy.MoonLongitude);
    const int sg = SignOfLongitude(girl.MoonLongitude);
    AshtaKootaResult r;
    auto cells = [&r](int koota, std::string boyCell, std::string girlCell) {
        r.BoyCell[koota] = std::move(boyCell);
        r.GirlCell[koota] = std::move(girlCell);
    };

    const int varnaBoy = (sb - 1) % 4 + 1;
    const int varnaGirl = (sg - 1) % 4 + 1;
    r.Points[kVarna] = kVarnaRank[varnaBoy] <= kVarnaRank[varnaGirl] ? 1 : 0;
    cells(kVarna, kVarnaNames[varnaBoy], kVarnaNames[varnaGirl]);

    const int vashyaBoy = VashyaOf(sb, boy.MoonLongitude);
    const int vashyaGirl = VashyaOf(sg, girl.MoonLongitude);
    r.Points[kVashya] = kVashyaPoints[vashyaGirl][vashyaBoy];
    cells(kVashya, kVashyaNames[vashyaBoy], kVashyaNames[vashyaGirl]);

    // The boy's count runs from his nakshatra to hers, the girl's the other way.
    const bool taraBoy = TaraFavourable(TaraCount(nb, ng));
    const bool taraGirl = TaraFavourable(TaraCount(ng, nb));
    r.Points[kTara] = taraBoy && taraGirl ? kTaraFull : taraBoy || taraGirl ? kTaraFull / 2 : 0;
    cells(kTara, taraBoy ? "MAITRA" : "VIPAT", taraGirl ? "MAITRA" : "VIPAT");

    r.Points[kYoni] = kYoniPoints[kYoniNumber[ng]][kYoniNumber[nb]];
    cells(kYoni, tables.YoniByNakshatra[nb], tables.YoniByNakshatra[ng]);

    r.Points[kGrahaMaitri] = kMaitriPoints[kSignLord[sg]][kSignLord[sb]];
    cells(kGrahaMaitri, kLordNames[kSignLord[sb]], kLordNames[kSignLord[sg]]);

    const char* ganaBoy = tables.GanaByNakshatra[nb];
    const char* ganaGirl = tables.GanaByNakshatra[ng];
    r.Points[kGana] = kGanaPoints[GanaClass(ganaBoy)][GanaClass(ganaGirl)];
    cells(kGana, ganaBoy, ganaGirl);

    const int v = WrapToRange(sb - sg + 1, 12);
    const bool bhakutBad = v == 2 || v == 5 || v == 6 || v == 8 || v == 9 || v == 12;
    r.Points[kBhakut] = bhakutBad ? 0 : kBhakutPoints;
    cells(kBhakut, kSignNames[sb], kSignNames[sg]);

    const char* nadiBoy = tables.NadiByNakshatra[nb];
    const char* nadiGirl = tables.NadiByNakshatra[ng];
    r.Points[kNadi] = NadiClass(nadiBoy) == NadiClass(nadiGirl) ? 0 : kNadiPoints;
    cells(kNadi, nadiBoy, nadiGirl);

    for (int k = 1; k <= kKootaCount; ++k) r.Total += r.Points[k];
    r.BandKey = AshtaKootaBandKey(r.Total);
    r.DoshaKey = AshtaKootaDoshaKey(r.Points[kBhakut], r.Points[kNadi]);

    r.BoyManglik = IsManglik(boy);
    r.GirlManglik = IsManglik(girl);
    r.ManglikMatchKey =
        std::string("B") + (r.BoyManglik ? "T" : "F") + "G" + (r.GirlManglik ? "T" : "F");
    return r;
}

AshtaKootaResult ComputeAshtaKoota(const PanchangValues& girlPanchang, const ChartState& boyChart,
                                   const decltype(ChartState::SaptavargaSigns)& boySigns,
                                   const ChartState& girlChart) {
    constexpr int kD1 = 1;
    constexpr int kNakshatraSlot = 3;
    const auto person = [](const ChartState& chart, int16_t nakshatra,
                           const decltype(ChartState::SaptavargaSigns)& signs) {
        KootaPerson p;
        p.MoonLongitude = chart.PlanetLongitudes[kMoon];
        p.Nakshatra = nakshatra;
        p.LagnaSign = signs[kLagna][kD1];
        p.MarsSign = signs[kMars][kD1];
        return p;
    };
    const PanchangValues boyPanchang = ComputePanchang(boyChart);
    return ScoreAshtaKoota(
        person(boyChart, boyPanchang[kNakshatraSlot], boySigns),
        person(girlChart, girlPanchang[kNakshatraSlot], girlChart.SaptavargaSigns));
}

}  // namespace ostrel
