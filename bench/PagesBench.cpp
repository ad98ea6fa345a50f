// Drawing speed of the planet position page, through the page dispatcher, with the program's
// texts database: on the preview picture and on the recording surface, in both languages.
#include "BenchSupport.h"
#include "pages/PageRenderersFactory.h"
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
        AddChartAndTablePages(renderers);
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
