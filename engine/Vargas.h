// Divisional charts: the seven saptavarga charts and the sixteen shodashvargas.
#pragma once

#include <cstdint>

#include "ChartTypes.h"

namespace ostrel {

void ComputeSaptavargaAll(ChartState& chart);
void ComputeSaptavargaSigns(ChartState& chart, double longitude, int16_t body);
void ComputeShodashvarga(ChartState& chart);

}  // namespace ostrel
