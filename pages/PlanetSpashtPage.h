// The planet position (spasht) page: the Lagna and the twelve bodies by sign, degrees, motion,
// nakshatra, pada and lords, under its own frame and title.
#pragma once

#include <cstdint>

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

inline constexpr int16_t kNirayanaKind = 1;  // sidereal longitudes of the chart
inline constexpr int16_t kSayanaKind = 2;    // the same with the ayanamsa added (tropical)

// Draws the frame (isPrinter handed on), the title, the table and the footnote on the node
// in use, reading context.Chart and context.Birth. Leaves the current y one line under the
// footnote, where the caller goes on drawing.
void PrintPlanetSpashtPage(DrawingSurface& target, int16_t kind, bool isPrinter,
                           ReportContext& context);

// The bold footnote on the node in use (context.Birth), two points smaller than the current font,
// at the unscaled left margin on the current y; the font is restored afterwards.
void PrintNodeFootnote(DrawingSurface& target, ReportContext& context);

}  // namespace ostrel
