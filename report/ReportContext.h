// The program-wide state a page is drawn from, handed to the frame and the page renderers.
#pragma once

#include <QString>

#include "engine/ChartTypes.h"
#include "report/BorderPictureCache.h"
#include "report/ReportState.h"

namespace ostrel {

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
    TextLookup* Lookup = nullptr;

    const BirthData* Birth = nullptr;  // the native, or the boy
    const ChartState* Chart = nullptr;
    const BirthData* SecondBirth = nullptr;  // the girl in match making
    const ChartState* SecondChart = nullptr;
    const SunTimes* SecondSunTimes = nullptr;  // the girl's, for the match-making pages
    const PanchangValues* SecondPanchang = nullptr;

    BorderPictureCache Border;  // last border picture that loaded
};

}  // namespace ostrel
