// Form coordinates in twips (1440 per inch) mapped to device-independent pixels.
#pragma once

#include <QRect>

namespace ostrel {

constexpr int kTwipsPerInch = 1440;

// At 96 dpi 15 twips make a pixel; a higher logical dpi scales the layout with its fonts.
int TwipsToPixels(double twips, double logicalDpi);

// (left, top, width, height) in twips; each edge is rounded on its own so that neighbouring
// controls keep their shared edges.
QRect TwipRect(int left, int top, int width, int height, double logicalDpi);

}  // namespace ostrel
