// The manglik page: what the manglik dosha is, in paragraphs and Sanskrit verses, then where
// Mars stands for this native from the Lagna and from the Moon, and the verdict.
#pragma once

#include <QString>

#include "engine/ChartTypes.h"
#include "report/DrawingSurface.h"
#include "report/ReportContext.h"
#include "report/TextLookup.h"

namespace ostrel {

// The houses of Mars from the Lagna and from the Moon, by the D1 signs; 1..12 each.
struct MarsHouses {
    int FromLagna = 1;
    int FromMoon = 1;
};
MarsHouses FindMarsHouses(const ChartState& chart);

// The sentence naming both houses of Mars (in the placeholders of "mangplace", as many as it
// has) and the verdict.
QString ManglikVerdictSentence(const MarsHouses& houses, TextLookup& lookup);

// Draws the page on the frame already there, from the current y down; the verses are always
// Hindi. Reads context.Chart's D1 signs.
void PrintManglikPage(DrawingSurface& target, ReportContext& context);

}  // namespace ostrel
