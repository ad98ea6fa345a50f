// The planet page of the match-making report: the boy's and the girl's positions side by side
// (Lagna to Ketu), the node footnote, their Lagna charts and their bhava chalit charts.
#pragma once

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// Draws its own frame (isPrinter handed on). The boy is the live chart (context.Chart, his signs
// context.SaptavargaSignsFirst), the girl context.SecondChart; the boy is always on the left.
// Leaves the current y at the titles of the chalit charts.
void PrintMatchPlanetPage(DrawingSurface& target, bool isPrinter, ReportContext& context);

}  // namespace ostrel
