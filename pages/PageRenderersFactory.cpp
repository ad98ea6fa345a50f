#include "PageRenderersFactory.h"

#include "pages/AshtakvargaPage.h"
#include "pages/BasicDetailsPage.h"
#include "pages/BhavSpashtPage.h"
#include "pages/DrishtiPage.h"
#include "pages/MaitriPage.h"
#include "pages/ManglikPage.h"
#include "pages/MatchPlanetPage.h"
#include "pages/PlanetSpashtPage.h"
#include "pages/SadeSatiPage.h"
#include "pages/ShodashvargaPage.h"
#include "pages/SudarshanChakra.h"
#include "pages/VimshottariDasha.h"
#include "pages/YoginiDasha.h"
#include "report/ChartPages.h"

namespace ostrel {

void AddChartAndTablePages(PageRenderers& renderers) {
    renderers.BasicDetailsPage = PrintBasicDetailsPage;
    renderers.PlanetSpashtPage = PrintPlanetSpashtPage;
    renderers.DrishtiPage = PrintDrishtiPage;
    renderers.MaitriPage = PrintMaitriPage;
    renderers.VimshottariDasha = PrintVimshottariDasha;
    renderers.AshtakvargaPage = PrintAshtakvargaPage;
    renderers.MatchPlanetPage = PrintMatchPlanetPage;
    renderers.YoginiDasha = PrintYoginiDasha;
    renderers.BhavSpashtPage = PrintBhavSpashtPage;
    renderers.ShodashvargaPage = PrintShodashvargaPage;
    renderers.SudarshanChakra = PrintSudarshanChakra;
    renderers.SadeSatiPage = PrintSadeSatiPage;
    renderers.ManglikPage = PrintManglikPage;
    AddChartPages(renderers);
}

}  // namespace ostrel
