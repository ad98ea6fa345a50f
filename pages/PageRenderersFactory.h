// The chart and table pages this library draws, as renderer slots for the page dispatcher.
#pragma once

#include "report/PageRenderers.h"

namespace ostrel {

// Fills the slots of the pages that exist here, and the chart pages of the report framework,
// leaving every other slot as it was.
void AddChartAndTablePages(PageRenderers& renderers);

}  // namespace ostrel
