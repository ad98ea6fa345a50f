// The aspect (drishti) grid: for every pair of bodies from the Sun to Pluto, their distance in
// whole degrees and the four-letter code of the aspect it falls into.
#pragma once

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// Draws the title and the ruled grid from the current y on, with no frame of its own: it goes
// under the Sayana planet table on the same page. Reads context.Chart; leaves the current y
// under the last code, in the small English font.
void PrintDrishtiPage(DrawingSurface& target, ReportContext& context);

}  // namespace ostrel
