// The ghat chakra and the avakahada chakra: the two boxes that end the basic details page, one
// value column for a horoscope, two (boy, girl) in match making.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "engine/ChartTypes.h"
#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// The texts of the basic details page: rows 0..30; column 0 the label, 1 the native or the
// boy, 2 the girl.
using DetailsCells = std::array<std::array<QString, 3>, 31>;

// One person as the chakras read them: the chart (Moon, Sun, ayanamsa) and its panchang
// (nakshatra and pada).
struct ChakraPerson {
    const ChartState* Chart = nullptr;
    PanchangValues Panchang{};
};

// Refills rows 1..24 of cells (column 2 only when girl is given) and prints both boxes from the
// running y (twips) that the particulars rows left.
void PrintChakras(DrawingSurface& target, DetailsCells& cells, int32_t y, const ChakraPerson& first,
                  const ChakraPerson* girl, ReportContext& context);

}  // namespace ostrel
