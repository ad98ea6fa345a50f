// The two match-making report pages: the ashta koota result table with the verdicts on the
// total, the nadi/bhakut dosha and manglik, and the interpretation of each koota's points.
#pragma once

#include <QString>
#include <array>

#include "engine/ChartTypes.h"
#include "report/DrawingSurface.h"
#include "report/ReportContext.h"

namespace ostrel {

// "Dictionary" keys of the koota names, by Koota 1..8; [0] unused.
extern const std::array<const char*, 9> kKootaLabelKeys;

// The "Match" key describing koota 1..8: its label key without a leading "_".
QString KootaKey(int koota);
// The "Match" key of a koota's points: KootaKey and the points rounded half up, as digits
// ("VASHYA1" for 0.5, "TARA/DIN2" for 1.5).
QString KootaPointsKey(int koota, double points);
// Points as the interpretation writes them: a blank before a non-negative value and no zero
// before the decimal point (" .5", " 1.5", " 3").
QString InterpretPointsText(double points);

// Scores the couple afresh, draws its own frame (never as the printer opens a sheet) and then
// the result table (interpret false) or the interpretation page. The boy is the live chart
// (context.Chart, his signs context.SaptavargaSignsFirst when given), the girl
// context.SecondChart with her panchang girlPanchang; her sun times are not used.
void PrintMatchMakingReport(const SunTimes& girlSunTimes, const PanchangValues& girlPanchang,
                            DrawingSurface& target, bool interpret, ReportContext& context);

}  // namespace ostrel
