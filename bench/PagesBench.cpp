// Drawing speed of the report pages, through the page dispatcher, with the program's texts
// database: the planet position page on the preview picture and on the recording surface, and
// every page of the horoscope preview on the preview picture, in both languages.
#include "BenchSupport.h"
#include "engine/CivilDate.h"
#include "pages/PageRenderersFactory.h"
#include "predictions/PredictionPagesFactory.h"
#include "report/PageDispatcher.h"
#include "report/PreviewSurface.h"
#include "report/RecordingSurface.h"

namespace {

using namespace ostrel;

// The shared report with the native's name and owner lines in the frame, and the page renderers.
struct PagesReport : BenchReport {
    explicit PagesReport(bool hindi) : BenchReport(hindi) {
        frame.FooterLines = {"", "Shree Jyotish Kendra", "12 Station Road, Varanasi",
                             "Phone 0542 123456"};
        context.NativeName = QString::fromStdString(birth.NativeName);
        context.Texts = &*db;
        context.ProgramDir = QStringLiteral(OSTREL_PROGRAM_DIR);
        context.Today = [] { return CivilDate{2026, 12, 31}; };
        run.VarshphalYear = 2026;
        AddChartAndTablePages(renderers);
        AddPredictionPages(renderers);
    }

    PageRenderers renderers;
};

void BM_PlanetPageOnPreview(benchmark::State& state) {
    PagesReport report(state.range(0) != 0);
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
    PagesReport report(state.range(0) != 0);
    for (auto _ : state) {
        RecordingSurface recorder;
        PrintReportPage(recorder, QStringLiteral("b"), false, report.context, report.renderers);
        benchmark::DoNotOptimize(recorder.Texts().data());
    }
    report.Check(state);
}
BENCHMARK(BM_PlanetPageOnRecorder)->ArgName("hindi")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The codes of the horoscope preview list, in its order.
const char* const kPreviewCodes[] = {
    "a", "b", "c", "d", "e", "f", "0",  "9",  "g",  "h",  "i",  "j", "k", "l", "m", "n", "o", "p",
    "q", "r", "s", "t", "u", "v", "p1", "p2", "p3", "r1", "r2", "w", "x", "y", "z", "1", "2", "3"};

// range(0): the code's place in the list; range(1): Hindi.
void BM_PreviewPage(benchmark::State& state) {
    const QString code = QString::fromLatin1(kPreviewCodes[state.range(0)]);
    state.SetLabel(code.toStdString());
    PagesReport report(state.range(1) != 0);
    PreviewSurface preview(96);
    for (auto _ : state) {
        preview.Clear();
        PrintReportPage(preview, code, false, report.context, report.renderers);
    }
    benchmark::DoNotOptimize(preview.Image().constBits());
    report.Check(state);
}
BENCHMARK(BM_PreviewPage)
    ->ArgNames({"page", "hindi"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kPreviewCodes) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The texts alone: one dictionary seek and read.
void BM_DictionaryLookup(benchmark::State& state) {
    PagesReport report(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(report.lookup->LookupText(QStringLiteral("_CHANDRA")));
    }
    report.Check(state);
}
BENCHMARK(BM_DictionaryLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return ostrel::RunBenchmarksWithReportFonts(argc, argv);
}
