// Everything the program keeps between a report request and the pages it draws. One instance,
// owned by the application object and handed on by reference.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/ChartTypes.h"
#include "report/PageList.h"
#include "report/ReportState.h"
#include "shell/ProgramSettings.h"

namespace ostrel {

// The varshphal fields as the pages read them: the start-up values until the first request,
// from then on the main window's fields themselves (their current texts).
struct VarshphalBoxes {
    std::function<QString()> FromText;
    std::function<QString()> YearsText;
};

using SaptavargaTable = std::array<std::array<int16_t, 8>, 14>;

struct ProgramState {
    bool MatchMode = false;

    BirthData Birth;  // the native, or the boy in match making
    ChartState Chart;
    // The girl's copies, made by a match-making request and kept until the next one.
    BirthData SecondBirth;
    ChartState SecondChart;
    SunTimes SecondSunTimes{};
    PanchangValues SecondPanchang{};
    SaptavargaTable SaptavargaSignsFirst{};  // the boy's

    PageGeometry Geometry;
    LanguageStyle Style;
    PrintRunState Run;
    FrameSettings Frame;
    ProgramSettings Settings;  // as read at start-up
    SettingsLocation SettingsStore;
    QString HelpFile;  // the help file of the program folder
    // Full path of the birth-data file last opened or saved; empty at start-up and after New.
    QString CurrentFile;
    // The folder the birth-data file dialogs start in: the user's documents folder, then the
    // folder of the file last opened or saved.
    QString FileFolder;

    VarshphalBoxes Varshphal;
    double YoginiStart = 0;  // decimal year: year + month / 12 + day / 360
    int16_t ChartStyle = 0;  // 0 North Indian, 1 South Indian

    ::ostrel::PageCodes PageCodes;  // of the last request's page list
};

}  // namespace ostrel
