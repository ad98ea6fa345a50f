// Small printing steps every page uses.
#pragma once

#include <QString>
#include <cstdint>

#include "report/DrawingSurface.h"
#include "report/ReportState.h"

namespace ostrel {

// Sets the current place (twips), prints the text and ends the line.
void PrintAt(DrawingSurface& target, int32_t x, int32_t y, const QString& text);

// A centred, bold, underlined title one point (scaled) larger than the current font at y;
// y then moves down by 1.25 lines. The current x is left at the title's left edge.
void PrintPageTitle(const QString& title, DrawingSurface& target, int16_t& y,
                    const PageGeometry& geometry, const LanguageStyle& style);

// The font size at which a text that is `widest` twips wide at `size` points fits within `room`
// twips: `size` itself when it fits, else smaller in proportion, but never below 0.7 of it.
double FittingFontSize(double size, double widest, double room);

// Prints the text at the current place like Print, in a smaller font when it is wider than
// `room` twips, so that it keeps to its column or cell; the font size is restored afterwards and
// the line ends one full-size line lower.
void PrintWithin(DrawingSurface& target, const QString& text, double room);

}  // namespace ostrel
