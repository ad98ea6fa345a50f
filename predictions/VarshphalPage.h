// The annual chart (varshphal) pages of the year context.Run.VarshphalYear: page 1 the planet
// table, the annual moment, the annual chart and the muntha; pages 2 and 3 the mudda dasha
// periods with their texts; page 4 an empty framed page.
#pragma once

#include <cstdint>

#include "predictions/MuddaDasha.h"
#include "predictions/VarshphalText.h"
#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// Draws its own frame (isPrinter handed on). The annual chart is computed into a chart of its
// own, and context.Birth and context.Chart point at it while the page draws; they point at the
// native's again when it returns, however it returns. A year before the birth year shows
// "Error:Can't predict before birth" and draws nothing.
void PrintVarshphalPage(DrawingSurface& target, bool isPrinter, int16_t page,
                        ReportContext& context);

// Prints the current period of state: its heading (dates, lord and the lord's house in the
// annual chart) and the "Varshphal" text of that lord in that house.
void PrintMuddaDashaPeriod(DrawingSurface& target, const MuddaPeriodState& state,
                           VarshphalTexts& texts, ReportContext& context);

}  // namespace ostrel
