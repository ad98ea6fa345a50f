// What the user waits for when printing: every row of a print list drawn on the printer surface
// into a PDF file on A4, as the print dialog prints them with every row ticked. The horoscope
// list prints the annual pages for two years; the match-making list is the sample couple's. Both
// in both languages. The printer dialog and the print options dialog are not part of it.
#include <QPrinter>

#include "BenchSupport.h"
#include "pages/PageRenderersFactory.h"
#include "predictions/PredictionPagesFactory.h"
#include "report/PageDispatcher.h"
#include "report/PageLists.h"
#include "report/PrintRun.h"
#include "report/PrinterSurface.h"

namespace {

using namespace ostrel;

// The report as a print request sets it up: the program's open prediction recordsets, the page
// labels of the printer, the Yogini table from the birth date.
struct PrintReport : BenchReport {
    PrintReport(bool hindi, bool match) : BenchReport(hindi) {
        frame.FooterLines = {"", "Shree Jyotish Kendra", "12 Station Road, Varanasi",
                             "Phone 0542 123456"};
        predictions.emplace(db->OpenRecordset(QString::fromLatin1(kPredictionsTable)));
        varshphal.emplace(db->OpenRecordset(QString::fromLatin1(kVarshphalTable)));
        context.Texts = &*db;
        context.Predictions = &*predictions;
        context.Varshphal = &*varshphal;
        context.ProgramDir = QStringLiteral(OSTREL_PROGRAM_DIR);
        context.Today = [] { return CivilDate{2026, 12, 31}; };
        run.ToPrinter = 1;
        if (match) {
            couple.emplace();
            couple->SetMatchContext(context);
        } else {
            context.NativeName = QString::fromStdString(birth.NativeName);
        }
        const BirthData& native = *context.Birth;
        context.YoginiStart = native.BirthYear + native.BirthMonth / 12.0 + native.BirthDay / 360.0;
        AddChartAndTablePages(renderers);
        AddPredictionPages(renderers);
    }

    // One print run of the whole list into the file; returns the sheets printed.
    int Print(const QString& path) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        PrinterSurface surface(printer);
        surface.SelectA4();
        run.PageStarted = false;
        run.VarshphalYear = 2026;
        for (const PageRow& row : PageListRows(context.MatchMode, true)) {
            ForEachRowPage(row.Code, {2026, 2}, run, [&](const QString& page) {
                PrintReportPage(surface, page, true, context, renderers);
            });
        }
        const int sheets = surface.PageNumber();
        surface.EndDoc();
        return sheets;
    }

    std::optional<TableRecordset> predictions;
    std::optional<TableRecordset> varshphal;
    std::optional<SampleCouple> couple;
    PageRenderers renderers;
};

// range(0): Hindi.
void PrintToPdf(benchmark::State& state, bool match) {
    PrintReport report(state.range(0) != 0, match);
    const QString path = report.dir.filePath(QStringLiteral("report.pdf"));
    int sheets = 0;
    for (auto _ : state) sheets = report.Print(path);
    state.counters["sheets"] = sheets;
    report.Check(state);
}

void BM_PrintHoroscopeToPdf(benchmark::State& state) {
    PrintToPdf(state, false);
}
BENCHMARK(BM_PrintHoroscopeToPdf)->ArgName("hindi")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PrintMatchMakingToPdf(benchmark::State& state) {
    PrintToPdf(state, true);
}
BENCHMARK(BM_PrintMatchMakingToPdf)
    ->ArgName("hindi")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ostrel::RunBenchmarksWithReportFonts(argc, argv);
}
