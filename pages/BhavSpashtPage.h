// The bhav spasht page: for each of the twelve houses, the sign, degrees, nakshatra and nakshatra
// lord of its beginning (the junction) and of its middle (the cusp). The frame is drawn first by
// the caller, and the bhava chalit charts follow below the table.
#pragma once

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// Reads context.Chart and context.Lookup. Leaves the current y one text line under the twelfth
// house's row, where the caller goes on drawing.
void PrintBhavSpashtPage(DrawingSurface& target, ReportContext& context);

}  // namespace ostrel
