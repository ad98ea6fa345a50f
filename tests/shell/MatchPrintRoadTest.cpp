// A whole match-making print run on copies of the program's own databases: every page of the
// list on a sheet of its own, labelled in the footer and drawn in full.
#include <QComboBox>
#include <QFile>
#include <QTabBar>

#include "AppTestSupport.h"
#include "shell/EntryLineEdit.h"
#include "shell/PdfRunPrinter.h"
#include "shell/RecordingRunPrinter.h"

namespace ostrel {
namespace {

class MatchPrintRoadTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        CopyProgramDatabases();
        Launch();
        ASSERT_TRUE(started);
        Window().languageCombo->setCurrentIndex(1);
        QTabBar* strip = Window().modeTabs;
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(1).center());
        Window().birthDateEdit[1]->setText(QStringLiteral("03-Mar-1978"));
        Window().birthTimeEdit[1]->setText(QStringLiteral("02:20:00 PM"));
        onPrintDialog = [](PrintDialog& dialog) { dialog.printPages(); };
    }
};

TEST_F(MatchPrintRoadTest, PrintsEveryPageOnItsOwnLabelledSheet) {
    RecordingSurface recorder;
    openPrinter = [&](const QString&) { return std::make_unique<RecordingRunPrinter>(recorder); };
    ClickPrint();
    ASSERT_EQ(printDialogsShown, 1);
    EXPECT_EQ(recorder.EndDocs(), 1);
    EXPECT_EQ(recorder.NewPages(), 4);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.toStdString();

    // The frame prints the label before the body, so a page's texts follow its label.
    std::vector<int> textsOnPage;
    bool matchChartOnLastPage = false;
    for (const RecordedText& t : recorder.Texts()) {
        if (t.Text == QStringLiteral("(Page:%1)").arg(textsOnPage.size() + 1)) {
            textsOnPage.push_back(0);
        } else if (!textsOnPage.empty() && !t.Text.trimmed().isEmpty()) {
            ++textsOnPage.back();
            if (textsOnPage.size() == 5 && t.Text == QStringLiteral("Match Chart")) {
                matchChartOnLastPage = true;
            }
        }
    }
    ASSERT_EQ(textsOnPage.size(), 5u);
    // Basic details, planets, charts, interpretation, result: none left without its body.
    for (size_t page = 0; page < textsOnPage.size(); ++page) {
        EXPECT_GT(textsOnPage[page], 20) << "page " << page + 1;
    }
    EXPECT_TRUE(matchChartOnLastPage);
}

TEST_F(MatchPrintRoadTest, WritesOnePdfPagePerListedPage) {
    const QString pdf = TempPath(QStringLiteral("match.pdf"));
    openPrinter = [&](const QString&) { return std::make_unique<PdfRunPrinter>(pdf); };
    Window().nameEdit[0]->setText(QStringLiteral("Ravi Kumar"));
    Window().nameEdit[1]->setText(QStringLiteral("Asha Verma"));
    ClickPrint();
    // The boy's name, then the girl's.
    EXPECT_EQ(jobNames, QStringList{"Ravi Kumar / Asha Verma"});
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPageCount(file.readAll()), 5);
}

}  // namespace
}  // namespace ostrel
