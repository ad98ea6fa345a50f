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

}  // namespace ostrel
