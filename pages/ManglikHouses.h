// Where Mars makes a native manglik: shared by the manglik page and the match making.
#pragma once

namespace ostrel {

// The whole-sign house 1..12 of Mars counted from a sign 1..12 (the Lagna's or the Moon's).
int MarsHouseFrom(int marsSign, int fromSign);

// Mars in house 1, 4, 7, 8 or 12 is the manglik dosha.
bool IsManglikHouse(int house);

}  // namespace ostrel
