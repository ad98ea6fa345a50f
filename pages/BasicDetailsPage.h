// The basic details page: the birth particulars of the native (or of the boy and the girl side
// by side), the local times, the panchang, samvat years, ayanamsa, signs, nakshatra and the
// dasha balance at birth, ended by the ghat and avakahada chakras. The frame is drawn first by
// the caller; the page has no title.
#pragma once

#include "engine/ChartTypes.h"
#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// Reads context.Birth, Chart, Lookup and Texts (the Hindi month); in match making also
// SecondBirth and SecondChart with the girl's sun times and panchang, which are read only then.
void PrintBasicDetailsPage(DrawingSurface& target, bool matchMode, const SunTimes* secondSunTimes,
                           const PanchangValues* secondPanchang, ReportContext& context);

}  // namespace ostrel
