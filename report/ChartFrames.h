// The two chart frames as vector drawings in a 6000 x 6000 twip design square, so that they stay
// crisp at any size on screen, paper and PDF.
#pragma once

#include <vector>

#include "report/DrawingSurface.h"
#include "report/TextBlockFit.h"

namespace ostrel {

inline constexpr double kChartDesignSize = 6000;  // twips, side of the design square

struct DesignPoint {
    double X = 0;  // twips in the design square, x right, y down
    double Y = 0;
};

// Stroke centre lines; a closed figure repeats its first point at the end.
using FramePolyline = std::vector<DesignPoint>;
using ChartFrame = std::vector<FramePolyline>;

// The pen of a frame: width in design twips (0: the thinnest line), colour.
struct FrameStroke {
    double Width = 0;
    QRgb Color = DrawingSurface::kBlack;
};

// North Indian: fixed houses round a central diamond, with corner boxes and edge ticks.
const ChartFrame& NorthChartFrame();
inline constexpr FrameStroke kNorthFrameStroke{42, qRgb(31, 26, 23)};
// South Indian: fixed signs in the twelve outer cells of a 4 x 4 grid, a figure in the middle.
const ChartFrame& SouthChartFrame();
inline constexpr FrameStroke kSouthFrameStroke{43, DrawingSurface::kBlack};

// Draws the frame stretched into the square at (x, y) with side size, twips; the stroke width
// scales with the frame.
void DrawChartFrame(DrawingSurface& target, const ChartFrame& frame, double x, double y,
                    double size, FrameStroke stroke = {});

// The frame's strokes as drawn by DrawChartFrame with the same arguments, for texts to keep clear
// of.
std::vector<Obstacle> FrameObstacles(const ChartFrame& frame, double x, double y, double size,
                                     FrameStroke stroke = {});

}  // namespace ostrel
