// The two chart frames as vector drawings in a 6000 x 6000 twip design square, so that they stay
// crisp at any size on screen, paper and PDF.
#pragma once

#include <vector>

#include "report/DrawingSurface.h"

namespace ostrel {

inline constexpr double kChartDesignSize = 6000;  // twips, side of the design square

struct DesignPoint {
    double X = 0;  // twips in the design square, x right, y down
    double Y = 0;
};

// Stroke centre lines; a closed figure repeats its first point at the end.
using FramePolyline = std::vector<DesignPoint>;
using ChartFrame = std::vector<FramePolyline>;

// North Indian: fixed houses round a central diamond, with corner boxes and edge ticks.
const ChartFrame& NorthChartFrame();
// South Indian: fixed signs in the twelve outer cells of a 4 x 4 grid, a figure in the middle.
const ChartFrame& SouthChartFrame();

// Draws the frame stretched into the square at (x, y) with side size, twips.
void DrawChartFrame(DrawingSurface& target, const ChartFrame& frame, double x, double y,
                    double size);

}  // namespace ostrel
