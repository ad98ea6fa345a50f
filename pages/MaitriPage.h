// The friendship (maitri) page: the natural, temporal and five-fold friendship of each pair
// of planets Sun to Ketu, as three 9 x 9 grids of words one under the other.
#pragma once

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// Draws the three grids on the frame already there, from the current y on, in the font the
// frame left (one point smaller in English). Reads context.Chart's friendship table; the font
// size is restored at the end.
void PrintMaitriPage(DrawingSurface& target, ReportContext& context);

}  // namespace ostrel
