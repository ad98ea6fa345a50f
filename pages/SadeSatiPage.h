// The sade sati page: the native's periods of Saturn's passage through the twelfth, first and
// second signs from the Moon sign that end on or after the birth date, from the Saturn ingress
// table beside the program, then the explanation texts. The frame is drawn before it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/CivilDate.h"
#include "pages/SaturnIngressFile.h"
#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

struct SadeSatiPeriod {
    CivilDate Start;  // Saturn's latest ingress into the twelfth sign
    CivilDate End;    // the ingress after one into the second sign
};

// Reads the ingresses in order up to the first one dated after kLastIngressYear. An ingress
// into the twelfth sign starts a period, unless Saturn comes back into it from the Moon sign
// (retrograde, within the period already begun; a table that opens inside a period starts it at
// its first twelfth-sign ingress); one into the second sign takes the next ingress as its end
// (that ingress is not looked at otherwise) and gives a period when the end is on or after the
// birth date, so a retrograde return into the second sign gives a further period with the same
// start. A second-sign ingress without a start before it, or without an ingress after it, gives
// none: the table does not reach far enough to know that period.
std::vector<SadeSatiPeriod> FindSadeSatiPeriods(const std::vector<SaturnIngress>& ingresses,
                                                const CivilDate& birth, int32_t moonSign);

// Day, month and year of birth, Moon sign 1..12. Reads "shani.dat" in context.ProgramDir (the
// running program's folder when that is empty) and the "Predictions" texts of context.Texts.
// A missing, damaged or short table is told on the page where the periods go; the texts follow
// as always.
void PrintSadeSatiPage(int32_t day, int32_t month, int32_t year, int32_t moonSign,
                       DrawingSurface& target, ReportContext& context);

}  // namespace ostrel
