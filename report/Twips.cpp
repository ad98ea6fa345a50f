#include "report/Twips.h"

#include <cmath>

namespace ostrel {

int TwipsToPixels(double twips, double logicalDpi) {
    return static_cast<int>(std::lround(twips * logicalDpi / kTwipsPerInch));
}

QRect TwipRect(int left, int top, int width, int height, double logicalDpi) {
    const int x0 = TwipsToPixels(left, logicalDpi);
    const int y0 = TwipsToPixels(top, logicalDpi);
    const int x1 = TwipsToPixels(left + width, logicalDpi);
    const int y1 = TwipsToPixels(top + height, logicalDpi);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace ostrel
