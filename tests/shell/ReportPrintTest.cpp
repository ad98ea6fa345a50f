// The print road of a request: the print dialog it opens, and a whole print run on copies of
// the program's own databases, to a recorder and to a PDF file.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>

#include "AppTestSupport.h"
#include "shell/EntryLineEdit.h"
#include "shell/PdfRunPrinter.h"
#include "shell/RecordingRunPrinter.h"
#include "shell/RunPrinter.h"

namespace ostrel {
namespace {

class PrintRoadTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        CopyProgramDatabases();
    }

    void Start() {
        Launch();
        ASSERT_TRUE(started);
        Window().languageCombo->setCurrentIndex(1);
        Window().varshphalFirstYearEdit->setText(QStringLiteral("2024"));
        Window().varshphalYearsEdit->setText(QStringLiteral("2"));
    }
};

TEST_F(PrintRoadTest, OpensTheDialogWithEveryRowTickedAndTheSettingsLoaded) {
    StoreSetting(QStringLiteral("Border"), QStringLiteral("0"));
    StoreSetting(QStringLiteral("Left Margin"), QStringLiteral("0.5"));
    StoreSetting(QStringLiteral("Paper Type"), QStringLiteral("2"));
    Start();
    struct Seen {
        int rows = 0;
        int ticked = 0;
        int current = -1;
        QString selectedPages;
        QString leftMargin;
        bool border = true;
        bool printerDefault = false;
        bool visible = true;
    } seen;
    onPrintDialog = [&](PrintDialog& dialog) {
        seen.rows = dialog.RowCount();
        seen.ticked = 0;
        for (int row = 0; row < dialog.RowCount(); ++row) seen.ticked += dialog.RowSelected(row);
        seen.current = dialog.CurrentRow();
        seen.selectedPages = dialog.selectedPages->toPlainText();
        seen.leftMargin = dialog.leftMarginEdit->text();
        seen.border = dialog.printBorderCheck->isChecked();
        seen.printerDefault = dialog.paperTypeButtons[2]->isChecked();
        seen.visible = dialog.isVisible();
    };
    ClickPrint();
    EXPECT_EQ(printDialogsShown, 1);
    EXPECT_EQ(previewsShown, 0);
    EXPECT_EQ(seen.rows, 26);
    EXPECT_EQ(seen.ticked, 26);
    EXPECT_EQ(seen.current, 0);
    EXPECT_TRUE(seen.selectedPages.startsWith(QStringLiteral("Basic Details, Nirayana")));
    EXPECT_TRUE(seen.selectedPages.endsWith(QStringLiteral("Rashi Predictions, Varshphal")));
    EXPECT_EQ(seen.leftMargin, QStringLiteral("0.5"));
    EXPECT_FALSE(seen.border);
    EXPECT_TRUE(seen.printerDefault);
    EXPECT_FALSE(seen.visible);  // the test looks at it instead of showing it
    EXPECT_EQ(State().Run.ToPrinter, 1);

    QTabBar* strip = Window().modeTabs;
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(1).center());
    ClickPrint();
    EXPECT_EQ(printDialogsShown, 2);
    EXPECT_EQ(seen.rows, 5);
    EXPECT_EQ(seen.ticked, 5);
    EXPECT_EQ(seen.current, 0);
}

TEST_F(PrintRoadTest, PrintsTheSampleChartToARecorderAndToAPdfFile) {
    Start();
    RecordingSurface recorder;
    openPrinter = [&](const QString&) { return std::make_unique<RecordingRunPrinter>(recorder); };
    onPrintDialog = [](PrintDialog& dialog) {
        dialog.topMarginEdit->setText(QStringLiteral("0.9"));
        dialog.printPages();
    };
    ClickPrint();
    EXPECT_EQ(recorder.EndDocs(), 1);
    EXPECT_EQ(recorder.A4Selections(), 1);
    EXPECT_EQ(StoredSetting(QStringLiteral("Top Margin")), QStringLiteral("0.9"));
    EXPECT_EQ(State().Geometry.TopMarginTw, 1296);
    // Every page drawn carries its label; the run started a sheet for each page after the first.
    int labels = 0;
    for (const RecordedText& t : recorder.Texts()) {
        if (t.Text == QStringLiteral("(Page:%1)").arg(labels + 1)) ++labels;
    }
    ASSERT_GE(labels, 10) << "the pages built so far";
    EXPECT_EQ(recorder.NewPages(), labels - 1);

    const QString pdf = TempPath(QStringLiteral("report.pdf"));
    openPrinter = [&](const QString&) { return std::make_unique<PdfRunPrinter>(pdf); };
    ClickPrint();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPageCount(file.readAll()), labels);
    // The file for a person to look at: OSTREL_SCREENSHOT_DIR=/tmp shell_tests.
    const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        const QString kept = QDir(dir).filePath(QStringLiteral("ostrel-print.pdf"));
        QFile::remove(kept);
        EXPECT_TRUE(QFile::copy(pdf, kept));
    }
}

// What a poppler tool prints for the file; empty when it could not run.
QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfoField(const QString& info, const QString& field) {
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    }
    return QString();
}

// A machine without a system printer: the request takes the PDF printer's page, and the run's
// printer dialog opens on the PDF file proposed for the native; the test accepts it, writing
// to its own folder.
TEST_F(PrintRoadTest, WithoutASystemPrinterTheWholeListGoesToOnePdfNamedAfterTheNative) {
    QStandardPaths::setTestModeEnabled(true);
    editEnvironment = [](AppEnvironment& env) { env.PrinterPageHeightTwips = nullptr; };
    Start();
    // The user's documents folder, in a home folder of the test's own.
    const QString documents = TempPath(QStringLiteral("home/Documents"));
    ASSERT_TRUE(QDir().mkpath(documents));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", TempPath(QStringLiteral("home")).toLocal8Bit());
    const std::shared_ptr<void> restoreHome(nullptr, [&](void*) { qputenv("HOME", oldHome); });
    struct Case {
        const char* name;
        int language;         // the language list's row: 0 Hindi, 1 English
        const char* caption;  // a caption of page 1 in the language, as pdftotext gives it
        const char* absent;   // what page 1 in the other language says there
    };
    const Case cases[] = {{"English", 1, "Date of Birth", "\u0928\u093e\u092e"},
                          {"Hindi", 0, "\u0928\u093e\u092e", "Date of Birth"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window().languageCombo->setCurrentIndex(c.language);
        const QString native = Window().nameEdit[0]->text();
        ASSERT_FALSE(native.isEmpty());

        RecordingSurface recorder;
        openPrinter = [&](const QString&) {
            return std::make_unique<RecordingRunPrinter>(recorder);
        };
        onPrintDialog = [](PrintDialog& dialog) { dialog.printPages(); };
        ClickPrint();
        const int pages = recorder.NewPages() + 1;
        ASSERT_GE(pages, 10);

        const QString pdf = TempPath(QStringLiteral("whole-list.pdf"));
        QFile::remove(pdf);
        struct Asked {
            int times = 0;
            bool pdfFormat = false;
            QString file;
            QString docName;
        } asked;
        openPrinter = [&](const QString& job) {
            return std::make_unique<JobPrinter>(QPrinterInfo(), job, JobPrinter::Ask::Always,
                                                [&](QPrinter& printer, const QString&, QWidget*) {
                                                    ++asked.times;
                                                    asked.pdfFormat = printer.outputFormat() ==
                                                                      QPrinter::PdfFormat;
                                                    asked.file = printer.outputFileName();
                                                    asked.docName = printer.docName();
                                                    printer.setOutputFileName(pdf);
                                                    return true;
                                                });
        };
        ClickPrint();
        EXPECT_EQ(asked.times, 1);
        EXPECT_TRUE(asked.pdfFormat);
        EXPECT_EQ(asked.docName, native);
        EXPECT_EQ(asked.file, QDir(documents).filePath(native + QStringLiteral(".pdf")));
        EXPECT_TRUE(dialogs.MessageTexts().empty());

        const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_FALSE(info.isEmpty()) << "pdfinfo could not read the file";
        EXPECT_EQ(PdfInfoField(info, QStringLiteral("Pages")).toInt(), pages);
        EXPECT_EQ(PdfInfoField(info, QStringLiteral("Title")), native);
        const QString first =
            Poppler(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                     QStringLiteral("1"), pdf, QStringLiteral("-")});
        // Devanagari comes out of a PDF imperfectly; the Latin texts of the page do not.
        EXPECT_TRUE(first.contains(native)) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("(Page:1)"))) << first.toStdString();
        EXPECT_TRUE(first.contains(QString::fromUtf8(c.caption))) << first.toStdString();
        EXPECT_FALSE(first.contains(QString::fromUtf8(c.absent))) << first.toStdString();
    }
}

}  // namespace
}  // namespace ostrel
