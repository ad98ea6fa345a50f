// The tara chakra: the 27 nakshatras counted from the Moon's own (the janma nakshatra), in three
// rows under the nine tara names. It ends the shodashvarga page.
#pragma once

#include <QString>
#include <cstdint>

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// The dictionary key of a tara's name: "TARA" and its number 1..9.
QString TaraKey(int tara);

// The nakshatra 1..27 in row 0..2 under tara 1..9, counted from the janma nakshatra 1..27.
int TaraNakshatra(int janma, int tara, int row);

// Draws the title 1000 twips (scaled) under y (twips), the tara names and the three rows, in a
// font one point smaller than the body (scaled). Reads the Moon of context.Chart.
void PrintTaraChakra(DrawingSurface& target, int32_t y, ReportContext& context);

}  // namespace ostrel
