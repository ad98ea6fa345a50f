// The general, planet-wise and sign-wise prediction pages: blocks of interpretation text chosen
// by where the bodies and signs stand in the natal D1 chart (and, for the native's character,
// the D3, D7 and D9 charts). The dispatcher draws the frame and the page title first; each page
// prints its blocks one below the other from the current y. A part out of range prints
// nothing; a block whose text is missing is left out without a message.
#pragma once

#include <QString>
#include <cstdint>

#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// Page 1 character, happiness, life style; 2 career, occupation, health; 3 hobbies, love
// matters, finance: "Phaladesh" texts of the topic's body in its house.
void PrintGeneralPredictionsPage(DrawingSurface& target, int16_t part, ReportContext& context);

// Page n: the points 4n - 3 .. 4n (the engine's body numbers, Lagna to Neptune), each in its
// house from the Lagna.
void PrintPlanetwisePredictionsPage(DrawingSurface& target, int16_t part, ReportContext& context);

// Page 1: the signs 1..6, page 2: 7..12, each with the place of the Lagna sign counted from it.
void PrintRashiwisePredictionsPage(DrawingSurface& target, int16_t part, ReportContext& context);

// The house of body (the engine's body number) from the Lagna in chart (1 D1, 2 D3, 3 D7, 4 D9).
int16_t HouseFromLagna(const ChartState& chart, int body, int chartNumber);

// The place 1..12 of the Lagna sign counted forward from sign 1..12 in D1.
int16_t LagnaPlaceFromSign(const ChartState& chart, int sign);

// The "Character" text: the Sun's texts of the four charts joined in order by CR LF, empty
// leading texts leaving no empty paragraph.
QString JoinCharacterTexts(const QString (&texts)[4]);

}  // namespace ostrel
