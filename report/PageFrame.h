// What every page of a report has around its body: border, header, footer and page label.
#pragma once

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// isPrinter: open the printer sheet first. Leaves the body font set and the current y at the
// top margin. When printing, writes the page label into FooterLines[0] and sets PageStarted.
void PrintPageFrame(DrawingSurface& target, bool isPrinter, ReportContext& context);

}  // namespace ostrel
