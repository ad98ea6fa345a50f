// The shodashvarga page: the signs of the Lagna and the nine grahas in the sixteen divisional
// charts, then the tara chakra. The frame is drawn first by the caller.
#pragma once

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// Reads context.Chart and context.Lookup.
void PrintShodashvargaPage(DrawingSurface& target, ReportContext& context);

}  // namespace ostrel
