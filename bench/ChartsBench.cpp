// Drawing speed of the chart pages on the preview picture, with the program's texts database:
// the frame and the chart block of pages "b" and "d" (the tables above them are other pages'
// work) and the divisional chart pages "g" to "j", in both chart styles and both languages.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/ChartEngine.h"
#include "report/ChartPages.h"
#include "report/PageFrame.h"
#include "report/PreviewSurface.h"
#include "report/ReportFonts.h"
#include "report/TextLookup.h"
#include "shell/db/Database.h"
#include "shell/db/TextsDatabase.h"

namespace {

using namespace ostrel;

// Counts the messages instead of showing them; a missing text would make the numbers wrong.
class SilentDialogs : public UserDialogs {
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

// A preview report of Delhi, 15 August 1975, 9:35, on a copy of the built texts database.
struct ChartReport {
    ChartReport(bool hindi, int16_t chartStyle) : style(MakeLanguageStyle(hindi, 1.0)) {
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

        birth.BirthDay = 15;
        birth.BirthMonth = 8;
        birth.BirthYear = 1975;
        birth.BirthHour = 9;
        birth.BirthMinute = 35;
        birth.LatitudeDeg = 28;
        birth.LatitudeMin = 39;
        birth.LongitudeDeg = 77;
        birth.LongitudeMin = 13;
        birth.ZoneHours = 5.5;
        birth.ZoneMeridian = 82.5;
        ComputeBirthChart(birth, chart);

        geometry.LeftMarginTw = 1440;
        geometry.TopMarginTw = 1152;
        geometry.FooterTop = 10.9;
        context.Lookup = &*lookup;
        context.Birth = &birth;
        context.Chart = &chart;
        context.ChartStyle = chartStyle;
    }

    QTemporaryDir dir;
    std::optional<Database> db;
    std::optional<TableRecordset> dictionary;
    std::optional<TableRecordset> match;
    SilentDialogs dialogs;
    PageGeometry geometry;
    LanguageStyle style;
    PrintRunState run;
    FrameSettings frame;
    ReportContext context{geometry, style, run, frame};
    std::optional<TextLookup> lookup;
    BirthData birth;
    ChartState chart;
};

const char* const kCodes[] = {"b", "d", "g", "h", "i", "j"};

// Args: page (index into kCodes), chart style, Hindi.
void BM_ChartPageOnPreview(benchmark::State& state) {
    const QString code = QString::fromLatin1(kCodes[state.range(0)]);
    ChartReport report(state.range(2) != 0, static_cast<int16_t>(state.range(1)));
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
    if (report.dialogs.messages > 0) state.SkipWithError("a text of the page is missing");
    state.SetLabel(code.toStdString() + (state.range(1) ? " South" : " North") +
                   (state.range(2) ? " Hindi" : " English"));
}
BENCHMARK(BM_ChartPageOnPreview)
    ->ArgNames({"page", "south", "hindi"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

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
