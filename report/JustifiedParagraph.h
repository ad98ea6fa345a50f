// Word wrapping and justification of one paragraph.
#pragma once

#include <QString>
#include <cstdint>

#include "report/DrawingSurface.h"

namespace ostrel {

// Prints text (one paragraph, no line breaks) in lines of at most width twips from (x, y),
// every full line justified to end at x + width and the last one left-aligned; lines are
// lineHeight twips apart. Leaves the current y one lineHeight below the last line.
void PrintJustifiedParagraph(int16_t width, int16_t x, int16_t y, const QString& text,
                             DrawingSurface& surface, int16_t lineHeight);

}  // namespace ostrel
