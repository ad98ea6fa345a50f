// The print road of a request: the print dialog it opens, and a whole print run on copies of
// the program's own databases, to a recorder and to a PDF file.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "AppTestSupport.h"
#include "shell/EntryLineEdit.h"
#include "shell/PdfRunPrinter.h"
#include "shell/RecordingRunPrinter.h"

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
    openPrinter = [&] { return std::make_unique<RecordingRunPrinter>(recorder); };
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
    openPrinter = [&] { return std::make_unique<PdfRunPrinter>(pdf); };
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

}  // namespace
}  // namespace ostrel
