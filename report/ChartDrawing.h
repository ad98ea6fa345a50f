// One horoscope chart as a square box: a title line, the frame, and in each of the twelve places
// the short names of the bodies in it. North Indian charts keep the houses fixed and number the
// signs; South Indian charts keep the signs fixed and mark the Lagna's sign.
#pragma once

#include <QString>
#include <cstdint>

#include "engine/ChartTypes.h"
#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// Signs 1..12 by (StorageIndex 0..13, chart 0..7), the layout of SaptavargaSigns: chart 1 D1 ...
// chart 7 D16, chart 0 a work chart. Row 1 is the Lagna's sign.
using SignTable = decltype(ChartState::SaptavargaSigns);

inline constexpr int16_t kNorthIndianChart = 0;
inline constexpr int16_t kSouthIndianChart = 1;

// Where the box goes across the page.
inline constexpr int16_t kChartCentred = 0;      // 5500 twips (scaled), centred on the page
inline constexpr int16_t kChartLeft = 1;         // 4000 twips (scaled), at the left margin
inline constexpr int16_t kChartRightOfLeft = 2;  // 4000 twips (scaled), 360 twips right of it

// Side of the chart box for a placement, twips.
int16_t ChartBoxSize(int16_t placement, double outputScale);

// Draws column `chart` of signTable (the live chart's SaptavargaSigns when null) in
// context.ChartStyle: the bold title centred over the box at the current y, the box one text line
// below it. Sun to Ketu are drawn, the Lagna too when includeLagna; every sign read is wrapped into
// 1..12 once each way. Leaves the current y 1.5 lines under a centred box; a placed (left or
// right) chart leaves it at the title's y, so that a second chart can be drawn beside the first.
void DrawChart(DrawingSurface& target, int16_t chart, const QString& title, bool includeLagna,
               int16_t placement, const SignTable* signTable, ReportContext& context);

}  // namespace ostrel
