// Drawing speed of the planet position page, through the page dispatcher, with the program's
// texts database: on the preview picture and on the recording surface, in both languages.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/ChartEngine.h"
#include "engine/TextHelpers.h"
#include "pages/PageRenderersFactory.h"
#include "report/PageDispatcher.h"
#include "report/PreviewSurface.h"
#include "report/RecordingSurface.h"
#include "report/ReportFonts.h"
#include "report/TextLookup.h"
#include "shell/db/Database.h"
#include "shell/db/TextsDatabase.h"

namespace {

using namespace ostrel;

// Counts the messages instead of showing them; a missing text would make the numbers wrong.
class CountingDialogs : public UserDialogs {
  public:
    int messages = 0;
    MessageAnswer Message(const QString&, const QString&, MessageButtons, MessageIcon) override {
        ++messages;
        return MessageAnswer::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

BirthData SampleBirth() {
    BirthData b;
    b.NativeName = "Delhi 1975";
    b.BirthDay = 15;
    b.BirthMonth = 8;
    b.BirthYear = 1975;
    b.BirthHour = 9;
    b.BirthMinute = 35;
    b.LatitudeDeg = 28;
    b.LatitudeMin = 39;
    b.LongitudeDeg = 77;
    b.LongitudeMin = 13;
    b.ZoneMeridian = 82.5;
    b.ZoneHours = 5.5;
    b.TrueRahu = true;
    return b;
}

// One preview report on a copy of the built texts database.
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
        frame.FooterLines = {"", "Shree Jyotish Kendra", "12 Station Road, Varanasi",
                             "Phone 0542 123456"};
        ComputeBirthChart(birth, chart);
        context.NativeName = QString::fromStdString(birth.NativeName);
        context.Lookup = &*lookup;
        context.Birth = &birth;
        context.Chart = &chart;
        AddChartAndTablePages(renderers);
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
    PageRenderers renderers;
};

void BM_PlanetPageOnPreview(benchmark::State& state) {
    BenchReport report(state.range(0) != 0);
    PreviewSurface preview(96);
    for (auto _ : state) {
        preview.Clear();
        PrintReportPage(preview, QStringLiteral("b"), false, report.context, report.renderers);
    }
    benchmark::DoNotOptimize(preview.Image().constBits());
    report.Check(state);
}
BENCHMARK(BM_PlanetPageOnPreview)->ArgName("hindi")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlanetPageOnRecorder(benchmark::State& state) {
    BenchReport report(state.range(0) != 0);
    for (auto _ : state) {
        RecordingSurface recorder;
        PrintReportPage(recorder, QStringLiteral("b"), false, report.context, report.renderers);
        benchmark::DoNotOptimize(recorder.Texts().data());
    }
    report.Check(state);
}
BENCHMARK(BM_PlanetPageOnRecorder)->ArgName("hindi")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The texts alone: one dictionary seek and read.
void BM_DictionaryLookup(benchmark::State& state) {
    BenchReport report(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(report.lookup->LookupText(QStringLiteral("_CHANDRA")));
    }
    report.Check(state);
}
BENCHMARK(BM_DictionaryLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ostrel::RegisterReportFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
