#include "MuddaDasha.h"

#include <cmath>

#include "engine/ChartEngine.h"
#include "engine/ReferenceTables.h"

namespace ostrel {

namespace {

CivilDate DaysAfter(const CivilDate& date, int days) {
    return CivilFromDays(DaysFromCivil(date.Year, date.Month, date.Day) + days);
}

int16_t NextLord(int16_t lord) {
    return static_cast<int16_t>(lord == kMuddaPeriods ? 1 : lord + 1);
}

}  // namespace

int16_t MuddaStartLord(double moonLongitude, double years) {
    const double nakshatra = std::floor(moonLongitude * 3 / 40 + 1);
    const auto lord = static_cast<int16_t>(RealMod(nakshatra + years - 2, kMuddaPeriods));
    return lord == 0 ? int16_t{kMuddaPeriods} : lord;
}

MuddaPeriodState StartMuddaPeriods(const CivilDate& annualDate, int16_t startLord,
                                   const ChartState& annualChart) {
    MuddaPeriodState s;
    s.MuddaPeriodStart = annualDate;
    s.MuddaLordIndex = startLord;
    s.MuddaPeriodEnd = DaysAfter(annualDate, MuddaDashaDays[startLord]);
    s.MuddaPeriodNo = 0;

    const ReferenceTables& tables = GetReferenceTables();
    s.AnnualSlotLongitudes[1] = annualChart.HouseCusps[1];
    for (int slot = 2; slot <= 13; ++slot) {
        s.AnnualSlotLongitudes[slot] =
            annualChart.PlanetLongitudes[tables.TraditionalToStorage[slot]];
    }
    const int16_t lagnaSign = annualChart.SaptavargaSigns[kLagna][1];
    for (int slot = 2; slot <= 10; ++slot) {
        s.AnnualSlotHouse[slot] = HouseFromSign(s.AnnualSlotLongitudes[slot], lagnaSign);
    }
    return s;
}

void NextMuddaPeriod(MuddaPeriodState& state) {
    state.MuddaPeriodStart = state.MuddaPeriodEnd;
    state.MuddaLordIndex = NextLord(state.MuddaLordIndex);
    state.MuddaPeriodEnd = DaysAfter(state.MuddaPeriodStart, MuddaDashaDays[state.MuddaLordIndex]);
    ++state.MuddaPeriodNo;
}

int16_t HouseFromSign(double longitude, int16_t lagnaSign) {
    int house = static_cast<int>(std::floor(longitude / 30)) + 1 - lagnaSign + 13;
    if (house > 12) house -= 12;
    return static_cast<int16_t>(house);
}

std::string VarshphalPeriodKey(int slot, int house) {
    std::string key = "X";
    key += static_cast<char>(64 + slot);
    key += static_cast<char>(65 + house);
    key += "A:";
    return key;
}

}  // namespace ostrel
