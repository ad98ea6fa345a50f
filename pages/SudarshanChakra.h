// The Sudarshan chakra page: the houses counted from the Lagna (inner band), the Moon (middle
// band) and the Sun (outer band) in one figure, each house with its sign number and the grahas
// standing in that sign. It has no title; the frame is drawn before it.
#pragma once

#include <QString>
#include <QStringList>

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// The lines of one house: the graha names two to a line, with the sign number in place of the
// last graha line (that line one further down), or for seven or eight grahas in front of the
// fourth line.
QStringList SudarshanCellLines(const QStringList& grahaNames, int sign);

// Draws the figure at the top-left margin, 2000 twips under the top margin (scaled), and the
// texts of the 36 houses centred on their anchors. Reads the Rashi signs of context.Chart.
void PrintSudarshanChakra(DrawingSurface& target, ReportContext& context);

}  // namespace ostrel
