// The Sudarshan chakra's figure: three concentric squares cut by two vertical, two horizontal
// and four diagonal lines into three bands of twelve houses, with the two-line caption in the
// central square. Drawn as vectors, so that it stays crisp at any size.
#pragma once

#include <vector>

#include "report/ChartFrames.h"
#include "report/DrawingSurface.h"
#include "report/TextBlockFit.h"

namespace ostrel {

// Stroke centre lines in the chart frames' design square.
const ChartFrame& SudarshanChakraFrame();

// Draws the figure and its caption stretched into the square at (x, y) with side size, twips.
// The font of the surface is the same afterwards.
void DrawSudarshanChakraFrame(DrawingSurface& target, double x, double y, double size);

// The figure's bars as drawn by DrawSudarshanChakraFrame with the same arguments, for texts to
// keep clear of.
std::vector<Obstacle> SudarshanChakraBars(double x, double y, double size);

}  // namespace ostrel
