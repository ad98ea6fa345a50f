// The aspect predictions: the aspects among the Sun, Moon, the five planets and the three outer
// planets, each entry a heading ("Sun Trine Moon") and its prediction text, seven entries to a
// page on up to four pages.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "engine/ChartTypes.h"
#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

inline constexpr int kAspectEntriesPerPage = 7;

// Class 0 no aspect, 1 conjunction, 2 sextile or trine, 3 semisquare, sesquisquare, square or
// opposition. Type 0 none, 1 conjunction, 2 sextile, 3 trine, 4 semisquare, 5 sesquisquare,
// 6 square, 7 opposition (the order of the name keys).
struct AspectKind {
    int16_t Class = 0;
    int16_t Type = 0;
};

// distance: whole degrees 0..359, folded onto 0..180 before the bands are tried.
AspectKind ClassifyAspectAngle(int16_t distance);

// One pair of bodies that forms an aspect the pair accepts.
struct AspectFound {
    int16_t First = 0;   // TraditionalIndex of the first body of the pair
    int16_t Second = 0;  // TraditionalIndex of the second body
    AspectKind Kind;
    QString Code;  // prediction code: "FA_", the pair's four letters and the class digit
};

// The aspects of the chart in the fixed order of the 45 pairs; the distance is the difference
// of the sidereal longitudes rounded to whole degrees (halves to even).
std::vector<AspectFound> FindAspects(const ChartState& chart);

// Draws its own frame (never as the printer's first print) and the title, then the entries
// 7 x page - 6 to 7 x page (page 1..4) with their texts from the "Predictions" table of
// context.Texts. A page beyond the aspects found shows only the frame and the title.
void PrintAspectPredictionsPage(DrawingSurface& target, int16_t page, ReportContext& context);

}  // namespace ostrel
