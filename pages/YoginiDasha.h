// The Yogini periods of the native, reckoned from the Moon of the birth chart: two maha dasha
// pages (the first thirty mahas from the one running at birth) and the antar page.
#pragma once

#include <cstdint>

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

inline constexpr int16_t kYoginiMahaPage1 = -1;  // mahas 1 to 15
inline constexpr int16_t kYoginiMahaPage2 = -2;  // mahas 16 to 30
inline constexpr int16_t kYoginiAntarPage = 0;   // 32 antars from context.YoginiStart on

// day, month, year: the birth date (the periods start from year + month / 12 + day / 360).
// Draws on the frame already there, from the current y, in the font the frame left, and leaves
// that font as it found it. Reads the Moon of context.Chart and, for the antar page,
// context.YoginiStart (decimal year): the page starts at the first antar ending then or later.
// Any mode but the antar page's and the second maha page's draws the first maha page.
void PrintYoginiDasha(DrawingSurface& target, double day, double month, double year, int16_t mode,
                      ReportContext& context);

}  // namespace ostrel
