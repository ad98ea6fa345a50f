#include "PageRenderersFactory.h"

#include "pages/BasicDetailsPage.h"
#include "pages/PlanetSpashtPage.h"
#include "pages/VimshottariDasha.h"
#include "report/ChartPages.h"

namespace ostrel {

void AddChartAndTablePages(PageRenderers& renderers) {
    renderers.BasicDetailsPage = PrintBasicDetailsPage;
    renderers.PlanetSpashtPage = PrintPlanetSpashtPage;
    renderers.VimshottariDasha = PrintVimshottariDasha;
    AddChartPages(renderers);
}

}  // namespace ostrel
