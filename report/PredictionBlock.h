// A heading and the paragraphs of one prediction text, as the prediction pages print them.
#pragma once

#include <QString>

#include "report/DrawingSurface.h"
#include "report/ReportState.h"

namespace ostrel {

// Prints from the current y: the heading (when not empty) bold and underlined at the left
// margin, then every CR LF separated paragraph of text justified, an empty paragraph taking one
// line. Compact blocks are one point smaller, wider and closer together. An empty text prints
// nothing, not even the heading. Without a heading the paragraphs keep the caller's font and
// size and no space follows them; with one, two lines follow (one when compact). The font size
// is left at the body size.
void PrintPredictionBlock(DrawingSurface& target, const QString& text, const QString& heading,
                          bool compact, const PageGeometry& geometry, const LanguageStyle& style);

}  // namespace ostrel
