// Start-up and report-request speed of the whole program on copies of its own databases (the
// full places list): process start to the shown main window, start-up alone, and Preview to
// the first page drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "BenchSupport.h"
#include "shell/PreviewWindow.h"
#include "shell/OstrelApp.h"
#include "db/PlacesDatabase.h"
#include "shell/MainWindow.h"

namespace {

using namespace ostrel;
using WallClock = std::chrono::steady_clock;

// The program folder holds copies of the program's databases.
AppEnvironment Environment(const QString& programDir,
                           std::function<void(PreviewWindow&)> showPreview = nullptr) {
    AppEnvironment env;
    env.ProgramDir = programDir;
    env.Settings.FilePath = programDir + QStringLiteral("/settings.ini");
    env.Today = FixedClock(QDate(2024, 6, 15));
    env.PrinterPageHeightTwips = [] { return std::optional<double>(16838); };
    env.ShowPreview = std::move(showPreview);
    return env;
}

void ShowAndWait(MainWindow& window) {
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Seconds since this process was started, from the kernel's record of its start.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec * 1e-9 - double(startTicks) / sysconf(_SC_CLK_TCK);
}

void BM_StartUpToShownWindow(benchmark::State& state, const QString& dir) {
    CountingDialogs dialogs(MessageAnswer::Yes);
    for (auto _ : state) {
        OstrelApp app(Environment(dir), dialogs);
        if (!app.Start()) state.SkipWithError("start-up failed");
        ShowAndWait(app.Window());
        state.PauseTiming();
        app.Window().hide();
        state.ResumeTiming();
    }
    if (dialogs.messages != 0) state.SkipWithError("messages were shown");
}

// From the request to the moment the preview would show, its first page drawn (and drawn again
// for the first year).
void BM_PreviewToFirstPage(benchmark::State& state, const QString& dir) {
    CountingDialogs dialogs(MessageAnswer::Yes);
    OstrelApp app(Environment(dir, [](PreviewWindow&) {}), dialogs);
    if (!app.Start()) state.SkipWithError("start-up failed");
    app.Window().languageCombo->setCurrentIndex(1);
    for (auto _ : state) {
        if (!app.RequestReport(0)) state.SkipWithError("request ended early");
    }
    if (dialogs.messages != 0) state.SkipWithError("messages were shown");
}

// The native's place list of the started, shown program.
QComboBox* ShownPlaceList(OstrelApp& app, benchmark::State& state) {
    if (!app.Start()) state.SkipWithError("start-up failed");
    ShowAndWait(app.Window());
    return app.Window().placeCombo[0];
}

// The place list of India (7,073 places): its drop-down opened, and the places that contain a
// typed text found.
void BM_OpenPlaceList(benchmark::State& state, const QString& dir) {
    CountingDialogs dialogs(MessageAnswer::Yes);
    OstrelApp app(Environment(dir), dialogs);
    QComboBox* places = ShownPlaceList(app, state);
    state.counters["places"] = places->count();
    for (auto _ : state) {
        places->showPopup();
        QCoreApplication::processEvents();
        places->hidePopup();
    }
}

void BM_TypeNarrowsPlaces(benchmark::State& state, const QString& dir) {
    CountingDialogs dialogs(MessageAnswer::Yes);
    OstrelApp app(Environment(dir), dialogs);
    QComboBox* places = ShownPlaceList(app, state);
    QCompleter* completer = places->completer();
    int found = 0;
    for (auto _ : state) {
        // The completer keeps what it found for each prefix: a fresh one of the same kind.
        state.PauseTiming();
        QCompleter fresh(completer->model());
        fresh.setFilterMode(completer->filterMode());
        fresh.setCaseSensitivity(completer->caseSensitivity());
        state.ResumeTiming();
        fresh.setCompletionPrefix(QStringLiteral("pur"));
        found = fresh.completionCount();
    }
    state.counters["found"] = found;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    return RunBenchmarksWithReportFonts(argc, argv, [&dir] {
        for (const char* name : {kPlacesDatabaseFile, kTextsDatabaseFile}) {
            if (!QFile::copy(QStringLiteral(OSTREL_PROGRAM_DIR "/") + QLatin1String(name),
                             dir.filePath(QLatin1String(name)))) {
                std::fprintf(stderr, "cannot copy %s\n", name);
                return 1;
            }
        }

        // The first start in a fresh process, as a user meets it.
        {
            CountingDialogs dialogs(MessageAnswer::Yes);
            const WallClock::time_point begin = WallClock::now();
            OstrelApp app(Environment(dir.path()), dialogs);
            if (!app.Start()) return 1;
            ShowAndWait(app.Window());
            const double startUp = std::chrono::duration<double>(WallClock::now() - begin).count();
            std::printf(
                "first start: process start to shown main window %.0f ms "
                "(start-up and show %.1f ms)\n",
                SecondsSinceProcessStart() * 1000, startUp * 1000);
        }

        for (const auto& [name, run] :
             {std::pair{"BM_StartUpToShownWindow", &BM_StartUpToShownWindow},
              std::pair{"BM_PreviewToFirstPage", &BM_PreviewToFirstPage},
              std::pair{"BM_OpenPlaceList", &BM_OpenPlaceList},
              std::pair{"BM_TypeNarrowsPlaces", &BM_TypeNarrowsPlaces}})
            benchmark::RegisterBenchmark(name, run, dir.path())->Unit(benchmark::kMillisecond);
        return 0;
    });
}
