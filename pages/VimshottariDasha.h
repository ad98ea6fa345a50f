// The Vimshottari periods of the native, reckoned from the Moon of the birth chart: the maha
// dasha page, the pratyantar page, or only the balance of the period running at birth.
#pragma once

#include <QString>
#include <cstdint>

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

inline constexpr int16_t kVimshottariMahaPage = -1;       // any value but 0
inline constexpr int16_t kVimshottariPratyantarPage = 0;  // from a few antars before today's

// day, month, year: the birth date (the periods start from year + month / 12 + day / 360).
// balanceOnly: nothing is drawn and the result is the balance text, e.g. "Budha 2 Years 3 Month
// 4 DAYS" in the report's words. Otherwise the page is drawn on the frame already there, in
// the font the frame left, and the result is empty. Reads the Moon of context.Chart and, for
// the pratyantar page, context.Today (unset: the page starts at the antar running at birth).
// Every call reckons all periods afresh.
QString PrintVimshottariDasha(DrawingSurface& target, double day, double month, double year,
                              int16_t mahaPage, bool& balanceOnly, ReportContext& context);

}  // namespace ostrel
