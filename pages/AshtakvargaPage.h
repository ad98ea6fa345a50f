// The ashtakvarga page: the benefic points of the seven planets by sign, the same table after
// the trikona and after the ekadhipatya reduction, and the pindas of each planet.
#pragma once

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// Draws below the frame already there, in the font the frame left, from the top margin down;
// reads context.Chart. Every text is looked up afresh.
void PrintAshtakvargaPage(DrawingSurface& target, ReportContext& context);

}  // namespace ostrel
