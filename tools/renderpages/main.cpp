// Renders report pages of a sample chart to PNG files, for looking at them as a user would:
//   ostrel_renderpages OUTDIR [--match] [CODE...]
// Every page is drawn in both chart styles and both languages through the page dispatcher on
// the preview picture, with the texts database of the program folder. --match draws the
// match-making pages of a sample couple (files "match-<code>-..."), the girl's chart and copies
// made as a match-making request makes them.
#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "engine/ChartEngine.h"
#include "engine/Panchang.h"
#include "engine/TextHelpers.h"
#include "pages/PageRenderersFactory.h"
#include "predictions/PredictionPagesFactory.h"
#include "report/PageDispatcher.h"
#include "report/PreviewSurface.h"
#include "report/ReportContext.h"
#include "report/ReportFonts.h"
#include "report/TextLookup.h"
#include "db/Database.h"
#include "db/TextsDatabase.h"

namespace {

// Answers every message with OK and prints it, so a missing text shows on the console.
class ConsoleDialogs : public ostrel::UserDialogs {
  public:
    ostrel::MessageAnswer Message(const QString& caption, const QString& text,
                                  ostrel::MessageButtons, ostrel::MessageIcon) override {
        QTextStream(stderr) << caption << ": " << text << "\n";
        return ostrel::MessageAnswer::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

ostrel::BirthData SampleBirth() {
    ostrel::BirthData b;
    b.NativeName = "Asha Verma";
    b.SexText = "Female";
    b.BirthDay = 15;
    b.BirthMonth = 8;
    b.BirthYear = 1975;
    b.BirthHour = 9;
    b.BirthMinute = 35;
    b.BirthPlaceName = "Delhi";
    b.BirthCountryName = "India";
    b.LatitudeDeg = 28;
    b.LatitudeMin = 39;
    b.LatitudeDir = "N";
    b.LongitudeDeg = 77;
    b.LongitudeMin = 14;
    b.LongitudeDir = "E";
    b.ZoneDeg = 82;
    b.ZoneMin = 30;
    b.ZoneDir = "E";
    b.ZoneMeridian = 82.5;
    b.ZoneHours = 5.5;
    b.TrueRahu = true;
    return b;
}

// The boy of the sample couple; the sample native above is the girl.
ostrel::BirthData SampleBoy() {
    ostrel::BirthData b = SampleBirth();
    b.NativeName = "Rohan Mehta";
    b.SexText = "Male";
    b.BirthDay = 3;
    b.BirthMonth = 3;
    b.BirthYear = 1972;
    b.BirthHour = 14;
    b.BirthMinute = 20;
    b.BirthPlaceName = "Mumbai";
    b.LatitudeDeg = 19;
    b.LatitudeMin = 4;
    b.LongitudeDeg = 72;
    b.LongitudeMin = 53;
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: ostrel_renderpages OUTDIR [--match] [CODE...]\n";
        return 2;
    }
    const QString outDir = args[1];
    QDir().mkpath(outDir);
    QStringList codes = args.mid(2);
    const bool matchMode = codes.removeAll(QStringLiteral("--match")) > 0;
    if (codes.isEmpty()) {
        codes = matchMode ? QStringList{"a", "b", "c"}
                          : QStringList{"a", "b", "d", "g", "h", "i", "j", "m", "n"};
    }

    using namespace ostrel;
    RegisterReportFonts();
    Database texts(QCoreApplication::applicationDirPath() + "/" + kTextsDatabaseFile,
                   TextsSchema());
    TableRecordset dictionary = texts.OpenRecordset(kDictionaryTable);
    TableRecordset match = texts.OpenRecordset(kMatchTable);
    ConsoleDialogs dialogs;

    // In match making the girl is computed first and copied, then the boy stays live.
    const BirthData girl = SampleBirth();
    ChartState girlChart;
    ComputeBirthChart(girl, girlChart);
    const SunTimes girlSunTimes = ComputeSunriseSunset(girl, girlChart);
    const PanchangValues girlPanchang = ComputePanchang(girlChart);
    const BirthData birth = matchMode ? SampleBoy() : girl;
    ChartState chart;
    ComputeBirthChart(birth, chart);
    const auto boySigns = chart.SaptavargaSigns;
    PageRenderers renderers;
    AddChartAndTablePages(renderers);
    AddPredictionPages(renderers);

    for (const bool hindi : {false, true}) {
        for (const int16_t style : {int16_t{0}, int16_t{1}}) {
            PageGeometry geometry;
            geometry.LeftMarginTw = 1080;
            geometry.TopMarginTw = 1152;
            geometry.FooterTop = 10.6;
            LanguageStyle language = MakeLanguageStyle(hindi, 1.0);
            PrintRunState run;
            run.VarshphalYear = 2026;  // the annual pages of the year of the fixed day below
            FrameSettings frame;
            frame.FooterLines = {"", "Owner Name", "Owner Address", "Owner Phones"};
            TextLookup lookup(dictionary, match, language, dialogs);
            ReportContext context(geometry, language, run, frame);
            context.NativeName = QString::fromStdString(birth.NativeName);
            context.Lookup = &lookup;
            context.Birth = &birth;
            context.Chart = &chart;
            context.Texts = &texts;
            context.ChartStyle = style;
            if (matchMode) {
                context.MatchMode = true;
                context.SecondName = QString::fromStdString(girl.NativeName);
                context.SecondBirth = &girl;
                context.SecondChart = &girlChart;
                context.SecondSunTimes = &girlSunTimes;
                context.SecondPanchang = &girlPanchang;
                context.SaptavargaSignsFirst = &boySigns;
            }
            context.Today = [] { return CivilDate{2026, 12, 31}; };
            for (const QString& code : codes) {
                PreviewSurface preview(96);
                preview.Clear();
                PrintReportPage(preview, code, false, context, renderers);
                const QString name =
                    QString("%1/%2%3-%4-%5.png")
                        .arg(outDir, matchMode ? "match-" : "", code,
                             style == 0 ? "north" : "south", hindi ? "hindi" : "english");
                preview.Image().save(name);
            }
        }
    }
    return 0;
}
