#include "PredictionPagesFactory.h"

#include "predictions/CharaDashaPage.h"
#include "predictions/VarshphalPage.h"

namespace ostrel {

void AddPredictionPages(PageRenderers& renderers) {
    renderers.CharaDashaPage = PrintCharaDashaPage;
    renderers.VarshphalPage = PrintVarshphalPage;
}

}  // namespace ostrel
