#include "ManglikHouses.h"

#include "report/DateHelpers.h"

namespace ostrel {

int MarsHouseFrom(int marsSign, int fromSign) {
    return WrapToRange(marsSign - fromSign + 1, 12);
}

bool IsManglikHouse(int house) {
    return house == 1 || house == 4 || house == 7 || house == 8 || house == 12;
}

}  // namespace ostrel
