// The chart blocks of the horoscope pages and the divisional chart pages. Their charts are built
// in the work chart (column 0 of a copy of the live chart's signs) right before each is drawn.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "report/ChartDrawing.h"
#include "report/DrawingSurface.h"
#include "report/PageRenderers.h"
#include "report/ReportContext.h"

namespace ostrel {

// The dictionary key of a divisional chart's title: "DIV" and the varga's name, varga 1..16.
QString VargaTitleKey(const ChartState& chart, int varga);

// Fills rows 1..13 of column 0 of workTable: row 1 = lagnaSign, each body j = 2..13 the sign
// lagnaSign + h - 1 (into 1..12) of the house h whose boundaries hold its longitude.
// boundaries[1..12]: house cusps or junctions, degrees; house h runs from boundaries[h] to
// boundaries[h + 1] (house 12 to boundaries[1]), both ends included, except that a house holding
// 0 degrees of Mesh excludes both. Houses are tried 1..12 and a later one wins, so a body on a
// boundary goes to the house that begins there (but not to the house that holds 0 degrees).
// longitudes: by StorageIndex, degrees [0, 360).
void BuildChalit(const std::array<double, 13>& boundaries, const std::array<double, 27>& longitudes,
                 int16_t lagnaSign, SignTable& workTable);

// Under the Nirayana table: Lagna and navamsa charts side by side, then the Chandra chart and the
// bhava chalit chart by cusps.
void PrintNirayanaChartBlock(DrawingSurface& target, ReportContext& context);

// Under the bhav table: the bhava chalit charts by cusps and by junctions side by side.
void PrintBhavChalitChartBlock(DrawingSurface& target, ReportContext& context);

// Four divisional charts in two rows: "g" / "Shodash1" vargas 1..4, "h" 5..8, "i" 9..12,
// "j" 13..16. Any other code draws nothing.
void PrintShodashvargaChartPage(DrawingSurface& target, const QString& pageCode,
                                ReportContext& context);

// The match-making chart page, the boy on the left and the girl on the right in each row: the
// bhava chalit charts by their own junctions, the Chandra charts and the navamsa charts. The boy
// is the live chart with his signs context.SaptavargaSignsFirst (the live chart's when not
// given), the girl context.SecondChart.
void PrintMatchChartPage(DrawingSurface& target, ReportContext& context);

// Fills the four chart slots and leaves the others as they were.
void AddChartPages(PageRenderers& renderers);

}  // namespace ostrel
