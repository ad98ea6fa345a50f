// Draws one report page, named by its page code, on the preview picture or the printer.
#pragma once

#include <QString>

#include "report/DrawingSurface.h"
#include "report/PageRenderers.h"
#include "report/ReportContext.h"

namespace ostrel {

// The code is compared exactly against the horoscope or the match-making codes (by
// context.MatchMode). A code that names no page, or a page whose renderer slot is empty, draws
// nothing and starts no sheet. When printing (ToPrinter) a page after the first of the run
// (PageStarted) begins on a new sheet. Renderer errors reach the caller.
void PrintReportPage(DrawingSurface& target, const QString& pageCode, bool isPrinter,
                     ReportContext& context, const PageRenderers& renderers);

}  // namespace ostrel
