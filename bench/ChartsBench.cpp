// Drawing speed of the chart pages on the preview picture, with the program's texts database:
// the frame and the chart block of pages "b" and "d" (the tables above them are other pages'
// work) and the divisional chart pages "g" to "j", in both chart styles and both languages.
#include "BenchSupport.h"
#include "report/ChartPages.h"
#include "report/PageFrame.h"
#include "report/PreviewSurface.h"

namespace {

using namespace ostrel;

const char* const kCodes[] = {"b", "d", "g", "h", "i", "j"};

// Args: page (index into kCodes), chart style, Hindi.
void BM_ChartPageOnPreview(benchmark::State& state) {
    const QString code = QString::fromLatin1(kCodes[state.range(0)]);
    BenchReport report(state.range(2) != 0);
    report.context.ChartStyle = static_cast<int16_t>(state.range(1));
    PreviewSurface preview(96);
    for (auto _ : state) {
        preview.Clear();
        PrintPageFrame(preview, false, report.context);
        if (code == "b") {
            preview.SetCurrentY(5200);  // under the planet table
            PrintNirayanaChartBlock(preview, report.context);
        } else if (code == "d") {
            preview.SetCurrentY(5400);  // under the bhav table
            PrintBhavChalitChartBlock(preview, report.context);
        } else {
            PrintShodashvargaChartPage(preview, code, report.context);
        }
    }
    benchmark::DoNotOptimize(preview.Image().constBits());
    report.Check(state);
    state.SetLabel(code.toStdString() + (state.range(1) ? " South" : " North") +
                   (state.range(2) ? " Hindi" : " English"));
}
BENCHMARK(BM_ChartPageOnPreview)
    ->ArgNames({"page", "south", "hindi"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ostrel::RunBenchmarksWithReportFonts(argc, argv);
}
