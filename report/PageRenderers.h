// The page renderers the dispatcher calls, one slot each. They live in the libraries above the
// report framework (pages, predictions), which fill the slots they provide; an empty slot is a
// page that is not drawn. Every renderer gets the report state last.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "engine/ChartTypes.h"
#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

struct PageRenderers {
    template <typename... Args>
    using Renderer = std::function<void(Args..., ReportContext&)>;

    // Horoscope and match making: the birth particulars. The girl's sun times and panchang are
    // given (and read) only in match making.
    Renderer<DrawingSurface&, bool /*matchMode*/, const SunTimes*, const PanchangValues*>
        BasicDetailsPage;

    // Horoscope pages.
    Renderer<DrawingSurface&, int16_t /*kind: 1 Nirayana, 2 Sayana*/, bool /*isPrinter*/>
        PlanetSpashtPage;
    Renderer<DrawingSurface&> NirayanaChartBlock;  // the charts under the Nirayana table
    Renderer<DrawingSurface&> DrishtiPage;
    Renderer<DrawingSurface&> BhavSpashtPage;
    Renderer<DrawingSurface&> BhavChalitChartBlock;  // the charts under the bhav table
    Renderer<DrawingSurface&> SudarshanChakra;
    // The four charts of one shodashvarga page; the page code tells which vargas.
    Renderer<DrawingSurface&, const QString& /*pageCode*/> ShodashvargaChartPage;
    Renderer<DrawingSurface&> ShodashvargaPage;
    Renderer<DrawingSurface&> AshtakvargaPage;
    // Returns the dasha balance text (the dispatcher discards it). Day, month, year of birth;
    // mahaPage -1 maha dasha page, 0 pratyantar page.
    std::function<QString(DrawingSurface&, double, double, double, int16_t /*mahaPage*/,
                          bool& /*balanceOnly*/, ReportContext&)>
        VimshottariDasha;
    Renderer<DrawingSurface&, int16_t /*part 1..3*/> GeneralPredictionsPage;
    Renderer<DrawingSurface&, int16_t /*part 1..3*/> PlanetwisePredictionsPage;
    Renderer<DrawingSurface&, int16_t /*part 1..2*/> RashiwisePredictionsPage;
    Renderer<DrawingSurface&, int16_t /*part 1..4*/> AspectPredictionsPage;
    // Day, month, year of birth and the Moon's sign 1..12.
    Renderer<int32_t, int32_t, int32_t, int32_t, DrawingSurface&> SadeSatiPage;
    Renderer<DrawingSurface&> ManglikPage;
    Renderer<DrawingSurface&> MaitriPage;
    // Day, month, year of birth; mode -1, -2 the maha pages, 0 the pratyantar page.
    Renderer<DrawingSurface&, double, double, double, int16_t /*mode*/> YoginiDasha;
    Renderer<int16_t /*cycle 0 or 1*/, DrawingSurface&> CharaDashaPage;
    Renderer<DrawingSurface&, bool /*isPrinter*/, int16_t /*part 1..4*/> VarshphalPage;

    // Match-making pages.
    Renderer<DrawingSurface&, bool /*isPrinter*/> MatchPlanetPage;
    Renderer<DrawingSurface&> MatchChartPage;
    // The girl's sun times and panchang; interpret: the interpretation page, else the result.
    Renderer<const SunTimes&, const PanchangValues&, DrawingSurface&, bool /*interpret*/>
        MatchMakingReport;
};

}  // namespace ostrel
