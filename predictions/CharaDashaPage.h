// The Jaimini chara dasha page: the twelve sign periods of one cycle with their sub-periods,
// and beside them the seven chara karakas and the karakamsha.
#pragma once

#include <cstdint>

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

inline constexpr int16_t kCharaFirstCycle = 0;   // from the birth moment
inline constexpr int16_t kCharaSecondCycle = 1;  // the same signs and years again after it

// Draws on the frame already there, from the current y, in the font the frame left, and leaves
// that font as it found it. The periods start from the birth date of context.Birth (year +
// month / 12 + day / 360); reads the longitudes, ascendant and navamsa signs of context.Chart.
void PrintCharaDashaPage(int16_t cycle, DrawingSurface& target, ReportContext& context);

}  // namespace ostrel
