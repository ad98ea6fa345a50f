// Renders report pages of a sample chart to PNG files, for looking at them as a user would:
//   ostrel_renderpages OUTDIR [--match] [--born=DD-MM-YYYY,HH:MM] [CODE...]
// Every page is drawn in both chart styles and both languages through the page dispatcher on
// the preview picture, with the texts database of the program folder. --match draws the
// match-making pages of a sample couple (files "match-<code>-..."), the girl's chart and copies
// made as a match-making request makes them. --born gives the sample native (born in Delhi) that
// local date and time instead; 05-02-1962,05:30 puts eight bodies in one sign.
//   ostrel_renderpages --texts FILE
// records every page of both print lists (the horoscope with two annual years, and match
// making) in both languages and chart styles, and writes each text, line and picture drawn with
// its place and size to FILE: two files written before and after a change to the layout code
// are equal when no page moved.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdlib>
#include <functional>

#include "bench/SampleBirth.h"
#include "db/Database.h"
#include "db/TextsDatabase.h"
#include "engine/TextHelpers.h"
#include "pages/PageRenderersFactory.h"
#include "predictions/PredictionPagesFactory.h"
#include "report/PageDispatcher.h"
#include "report/PageLists.h"
#include "report/PreviewSurface.h"
#include "report/PrintRun.h"
#include "report/RecordingSurface.h"
#include "report/ReportContext.h"
#include "report/ReportFonts.h"
#include "report/TextLookup.h"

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

// The texts database of the program folder with its open prediction recordsets, the page
// renderers and the sample couple, whose girl is the horoscope native.
struct Report {
    explicit Report(const ostrel::BirthData& native)
        : texts(QCoreApplication::applicationDirPath() + "/" + ostrel::kTextsDatabaseFile,
                ostrel::TextsSchema()),
          dictionary(texts.OpenRecordset(ostrel::kDictionaryTable)),
          match(texts.OpenRecordset(ostrel::kMatchTable)),
          predictions(texts.OpenRecordset(QString::fromLatin1(ostrel::kPredictionsTable))),
          varshphal(texts.OpenRecordset(QString::fromLatin1(ostrel::kVarshphalTable))),
          couple(native) {
        ostrel::AddChartAndTablePages(renderers);
        ostrel::AddPredictionPages(renderers);
    }

    ostrel::Database texts;
    ostrel::TableRecordset dictionary;
    ostrel::TableRecordset match;
    ostrel::TableRecordset predictions;
    ostrel::TableRecordset varshphal;
    ConsoleDialogs dialogs;
    const ostrel::SampleCouple couple;
    ostrel::PageRenderers renderers;
};

// Calls draw with the context of every language and chart style: the sample native's report,
// or in match making the couple's.
void ForEachReport(
    Report& r, bool matchMode,
    const std::function<void(ostrel::ReportContext&, bool hindi, int16_t style)>& draw) {
    using namespace ostrel;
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
            TextLookup lookup(r.dictionary, r.match, language, r.dialogs);
            ReportContext context(geometry, language, run, frame);
            context.Lookup = &lookup;
            context.Texts = &r.texts;
            context.Predictions = &r.predictions;
            context.Varshphal = &r.varshphal;
            context.ChartStyle = style;
            if (matchMode) {
                r.couple.SetMatchContext(context);
            } else {
                context.NativeName = QString::fromStdString(r.couple.Girl.NativeName);
                context.Birth = &r.couple.Girl;
                context.Chart = &r.couple.GirlChart;
            }
            context.Today = [] { return CivilDate{2026, 12, 31}; };
            draw(context, hindi, style);
        }
    }
}

QString Number(double v) {
    return QString::number(v, 'g', 17);
}

// Every row of the print list on a recorder, as the print dialog prints them with every row
// ticked; the annual pages for 2026 and 2027.
void WriteRecordedTexts(Report& r, const QString& path) {
    using namespace ostrel;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << path << ": " << file.errorString() << "\n";
        std::exit(1);
    }
    QTextStream out(&file);
    for (const bool matchMode : {false, true}) {
        ForEachReport(r, matchMode, [&](ReportContext& context, bool hindi, int16_t style) {
            RecordingSurface recorder;
            context.Run.ToPrinter = 1;
            out << "# " << (matchMode ? "match" : "horoscope") << (hindi ? " hindi" : " english")
                << (style == 0 ? " north" : " south") << "\n";
            size_t texts = 0, lines = 0, pictures = 0;
            context.Run.VarshphalYear = 2026;
            for (const PageRow& row : PageListRows(matchMode, true)) {
                ForEachRowPage(row.Code, {2026, 2}, context.Run, [&](const QString& page) {
                    PrintReportPage(recorder, page, true, context, r.renderers);
                    out << "## " << page << ' ' << context.Run.VarshphalYear << " sheet "
                        << recorder.PageNumber() << "\n";
                    for (; texts < recorder.Texts().size(); ++texts) {
                        const RecordedText& t = recorder.Texts()[texts];
                        out << "T " << Number(t.X) << ' ' << Number(t.Y) << ' ' << Number(t.Width)
                            << ' ' << t.FontName << ' ' << Number(t.FontSize) << ' ' << int(t.Bold)
                            << int(t.Italic) << int(t.Underline) << ' ' << t.Text << "\n";
                    }
                    for (; lines < recorder.Lines().size(); ++lines) {
                        const RecordedLine& l = recorder.Lines()[lines];
                        out << "L " << Number(l.X1) << ' ' << Number(l.Y1) << ' ' << Number(l.X2)
                            << ' ' << Number(l.Y2) << ' ' << Number(l.Width) << ' ' << Qt::hex
                            << l.Color << Qt::dec << "\n";
                    }
                    for (; pictures < recorder.Pictures().size(); ++pictures) {
                        const RecordedPicture& p = recorder.Pictures()[pictures];
                        out << "P " << Number(p.X) << ' ' << Number(p.Y) << ' ' << Number(p.Width)
                            << ' ' << Number(p.Height) << ' ' << p.PixelSize.width() << 'x'
                            << p.PixelSize.height() << "\n";
                    }
                });
            }
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || (args[1] == QLatin1String("--texts") && args.size() != 3)) {
        QTextStream(stderr) << "usage: ostrel_renderpages OUTDIR [--match] "
                               "[--born=DD-MM-YYYY,HH:MM] [CODE...]\n"
                               "       ostrel_renderpages --texts FILE\n";
        return 2;
    }
    ostrel::RegisterReportFonts();
    QStringList codes = args.mid(2);
    ostrel::BirthData native = ostrel::SampleGirl();
    for (qsizetype i = codes.size() - 1; i >= 0; --i) {
        if (!codes[i].startsWith(QLatin1String("--born="))) continue;
        const QStringList parts = codes[i].mid(7).split(QRegularExpression("[-,:]"));
        codes.removeAt(i);
        if (parts.size() != 5) {
            QTextStream(stderr) << "--born takes DD-MM-YYYY,HH:MM\n";
            return 2;
        }
        native.BirthDay = static_cast<int16_t>(parts[0].toInt());
        native.BirthMonth = static_cast<int16_t>(parts[1].toInt());
        native.BirthYear = parts[2].toInt();
        native.BirthHour = static_cast<int16_t>(parts[3].toInt());
        native.BirthMinute = static_cast<int16_t>(parts[4].toInt());
    }
    Report report(native);
    if (args[1] == QLatin1String("--texts")) {
        WriteRecordedTexts(report, args[2]);
        return 0;
    }
    const QString outDir = args[1];
    QDir().mkpath(outDir);
    const bool matchMode = codes.removeAll(QStringLiteral("--match")) > 0;
    if (codes.isEmpty()) {
        codes = matchMode ? QStringList{"a", "b", "c"}
                          : QStringList{"a", "b", "d", "g", "h", "i", "j", "m", "n"};
    }
    ForEachReport(report, matchMode,
                  [&](ostrel::ReportContext& context, bool hindi, int16_t style) {
                      for (const QString& code : codes) {
                          ostrel::PreviewSurface preview(96);
                          preview.Clear();
                          ostrel::PrintReportPage(preview, code, false, context, report.renderers);
                          const QString name =
                              QString("%1/%2%3-%4-%5.png")
                                  .arg(outDir, matchMode ? "match-" : "", code,
                                       style == 0 ? "north" : "south", hindi ? "hindi" : "english");
                          preview.Image().save(name);
                      }
                  });
    return 0;
}
