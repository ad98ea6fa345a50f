// The program-wide state a page is drawn from, handed to the frame and the page renderers.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "engine/ChartTypes.h"
#include "engine/CivilDate.h"
#include "report/BorderPictureCache.h"
#include "report/ReportState.h"

namespace ostrel {

class Database;
class TableRecordset;
class TextLookup;

struct ReportContext {
    ReportContext(PageGeometry& geometry, LanguageStyle& style, PrintRunState& run,
                  FrameSettings& frame)
        : Geometry(geometry), Style(style), Run(run), Frame(frame) {}

    PageGeometry& Geometry;
    LanguageStyle& Style;
    PrintRunState& Run;
    FrameSettings& Frame;

    QString NativeName;  // the native, or the boy in match making, as typed
    QString SecondName;  // the girl in match making
    bool MatchMode = false;
    int16_t ChartStyle = 0;  // the "Charting" option: 0 North Indian, 1 South Indian
    double YoginiStart = 0;  // decimal year (year + month / 12 + day / 360) of the Yogini page
    TextLookup* Lookup = nullptr;
    Database* Texts = nullptr;  // the open texts database, for the queries of the pages
    // The program's open "Predictions" and "Varshphal" recordsets; unset: the pages open their
    // own on Texts.
    TableRecordset* Predictions = nullptr;
    TableRecordset* Varshphal = nullptr;
    // The folder of the files that lie beside the program; empty: the running program's own.
    QString ProgramDir;

    const BirthData* Birth = nullptr;  // the native, or the boy
    const ChartState* Chart = nullptr;
    const BirthData* SecondBirth = nullptr;  // the girl in match making
    const ChartState* SecondChart = nullptr;
    const SunTimes* SecondSunTimes = nullptr;  // the girl's, for the match-making pages
    const PanchangValues* SecondPanchang = nullptr;
    // The boy's copy of his varga signs (the SaptavargaSigns layout), taken after his chart; the
    // match pages read the live chart's signs when it is not given.
    const decltype(ChartState::SaptavargaSigns)* SaptavargaSignsFirst = nullptr;

    BorderPictureCache Border;  // last border picture that loaded

    // Today's civil date for the pages that show what runs now; the program sets it from the
    // computer's calendar, tests from a fixed date.
    std::function<CivilDate()> Today;
};

}  // namespace ostrel
