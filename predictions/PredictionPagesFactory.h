// The prediction, annual-chart, Jaimini and match-making pages this library draws, as renderer
// slots for the page dispatcher.
#pragma once

#include "report/PageRenderers.h"

namespace ostrel {

// Fills the slots of the pages that exist here, leaving every other slot as it was.
void AddPredictionPages(PageRenderers& renderers);

}  // namespace ostrel
