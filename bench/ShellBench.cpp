// Start-up and report-request speed of the whole program on copies of its own databases (the
// full places list): process start to the shown main window, start-up alone, and Preview to
// the first page drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "report/ReportFonts.h"
#include "report/prPreview.h"
#include "shell/OstrelApp.h"
#include "shell/frmMain.h"

namespace {

using namespace ostrel;
using Clock = std::chrono::steady_clock;

class CountingDialogs : public UserDialogs {
  public:
    int messages = 0;
    MessageAnswer Message(const QString&, const QString&, MessageButtons, MessageIcon) override {
        ++messages;
        return MessageAnswer::Yes;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

QTemporaryDir* programDir = nullptr;

AppEnvironment Environment(std::function<void(prPreview&)> showPreview = nullptr) {
    AppEnvironment env;
    env.ProgramDir = programDir->path();
    env.Settings.FilePath = programDir->filePath(QStringLiteral("settings.ini"));
    env.Today = FixedClock(QDate(2024, 6, 15));
    env.PrinterPageHeightTwips = [] { return std::optional<double>(16838); };
    env.ShowPreview = std::move(showPreview);
    return env;
}

void ShowAndWait(frmMain& window) {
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

void BM_StartUpToShownWindow(benchmark::State& state) {
    CountingDialogs dialogs;
    for (auto _ : state) {
        OstrelApp app(Environment(), dialogs);
        if (!app.Start()) state.SkipWithError("start-up failed");
        ShowAndWait(app.Window());
        state.PauseTiming();
        app.Window().hide();
        state.ResumeTiming();
    }
    if (dialogs.messages != 0) state.SkipWithError("messages were shown");
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond);

// From the request to the moment the preview would show, its first page drawn (and drawn again
// for the first year).
void BM_PreviewToFirstPage(benchmark::State& state) {
    CountingDialogs dialogs;
    OstrelApp app(Environment([](prPreview&) {}), dialogs);
    if (!app.Start()) state.SkipWithError("start-up failed");
    app.Window().cmbLanguage->setCurrentIndex(1);
    for (auto _ : state) {
        if (!app.RequestReport(0)) state.SkipWithError("request ended early");
    }
    if (dialogs.messages != 0) state.SkipWithError("messages were shown");
}
BENCHMARK(BM_PreviewToFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    RegisterReportFonts();
    QTemporaryDir dir;
    programDir = &dir;
    for (const char* name : {"Ostrel-Dat.MDB", "Ostrel-Def.MDB"}) {
        if (!QFile::copy(QStringLiteral(OSTREL_PROGRAM_DIR "/") + QLatin1String(name),
                         dir.filePath(QLatin1String(name)))) {
            std::fprintf(stderr, "cannot copy %s\n", name);
            return 1;
        }
    }

    // The first start in a fresh process, as a user meets it.
    {
        CountingDialogs dialogs;
        const Clock::time_point begin = Clock::now();
        OstrelApp app(Environment(), dialogs);
        if (!app.Start()) return 1;
        ShowAndWait(app.Window());
        const double startUp = std::chrono::duration<double>(Clock::now() - begin).count();
        std::printf(
            "first start: process start to shown main window %.0f ms "
            "(start-up and show %.1f ms)\n",
            SecondsSinceProcessStart() * 1000, startUp * 1000);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
