// Shared set-up of the Qt benchmarks: dialogs that count messages instead of showing them, the
// sample chart's preview report on a copy of the built texts database, and the benchmark run in
// an offscreen application.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "SampleBirth.h"
#include "engine/ChartEngine.h"
#include "report/ReportContext.h"
#include "report/ReportFonts.h"
#include "report/TextLookup.h"
#include "report/UserDialogs.h"
#include "db/Database.h"
#include "db/TextsDatabase.h"

namespace ostrel {

// Answers every message with one answer and counts them; a message during a run means a missing
// text or a failed step, which would make the numbers wrong.
class CountingDialogs : public UserDialogs {
  public:
    explicit CountingDialogs(MessageAnswer answer = MessageAnswer::Ok) : answer_(answer) {}

    int messages = 0;
    MessageAnswer Message(const QString&, const QString&, MessageButtons, MessageIcon) override {
        ++messages;
        return answer_;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }

  private:
    MessageAnswer answer_;
};

// A preview report of the sample birth's chart on a copy of the built texts database, so that a
// run never writes to the program folder.
struct BenchReport {
    explicit BenchReport(bool hindi) : style(MakeLanguageStyle(hindi, 1.0)) {
        const QString path = dir.filePath(kTextsDatabaseFile);
        const QString built = QStringLiteral(OSTREL_PROGRAM_DIR "/") + kTextsDatabaseFile;
        if (!QFile::copy(built, path)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(built));
            std::exit(1);
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        db.emplace(path, TextsSchema());
        dictionary.emplace(db->OpenRecordset(kDictionaryTable));
        match.emplace(db->OpenRecordset(kMatchTable));
        lookup.emplace(*dictionary, *match, style, dialogs);

        geometry.LeftMarginTw = 1440;
        geometry.TopMarginTw = 1152;
        geometry.FooterTop = 10.9;
        ComputeBirthChart(birth, chart);
        context.Lookup = &*lookup;
        context.Birth = &birth;
        context.Chart = &chart;
    }

    void Check(benchmark::State& state) const {
        if (dialogs.messages > 0) state.SkipWithError("a text of the page is missing");
    }

    QTemporaryDir dir;
    std::optional<Database> db;
    std::optional<TableRecordset> dictionary;
    std::optional<TableRecordset> match;
    CountingDialogs dialogs;
    PageGeometry geometry;
    LanguageStyle style;
    PrintRunState run;
    FrameSettings frame;
    ReportContext context{geometry, style, run, frame};
    std::optional<TextLookup> lookup;
    BirthData birth = SampleBirth();
    ChartState chart;
};

// Runs the benchmarks the program's arguments name, drawing offscreen with the report fonts.
// setUp runs first inside the application (it may register benchmarks); a result other than 0
// ends the run with it.
inline int RunBenchmarksWithReportFonts(int argc, char** argv,
                                        const std::function<int()>& setUp = nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterReportFonts();
    if (setUp) {
        if (const int failed = setUp()) return failed;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace ostrel
