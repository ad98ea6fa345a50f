#include "PredictionPagesFactory.h"

#include "predictions/PlanetPairPredictions.h"
#include "predictions/CharaDashaPage.h"
#include "predictions/MatchMakingReport.h"
#include "predictions/PredictionsPages.h"
#include "predictions/VarshphalPage.h"

namespace ostrel {

void AddPredictionPages(PageRenderers& renderers) {
    renderers.AspectPredictionsPage = PrintAspectPredictionsPage;
    renderers.CharaDashaPage = PrintCharaDashaPage;
    renderers.GeneralPredictionsPage = PrintGeneralPredictionsPage;
    renderers.MatchMakingReport = PrintMatchMakingReport;
    renderers.PlanetwisePredictionsPage = PrintPlanetwisePredictionsPage;
    renderers.RashiwisePredictionsPage = PrintRashiwisePredictionsPage;
    renderers.VarshphalPage = PrintVarshphalPage;
}

}  // namespace ostrel
