// The help command and Print Setup.
#include <QDir>
#include <QFile>
#include <QTextBrowser>

#include "SmallBoxesTestSupport.h"

namespace ostrel {
namespace {

class HelpAndPrinterSetupTest : public SmallBoxesTest {
  protected:
    void ShipHelpFile() {
        ASSERT_TRUE(QFile::copy(QStringLiteral(OSTREL_PROGRAM_DIR "/Ostrel.HLP"),
                                QDir(programDir).filePath(QStringLiteral("Ostrel.HLP"))));
    }
};

TEST_F(HelpAndPrinterSetupTest, StartUpNamesTheHelpFileOfTheProgramFolder) {
    Launch();
    ASSERT_TRUE(started);
    EXPECT_EQ(QDir::cleanPath(State().HelpFile),
              QDir::cleanPath(QDir(programDir).filePath(QStringLiteral("Ostrel.HLP"))));
}

TEST_F(HelpAndPrinterSetupTest, WithoutAHelpFileSetSaysThereIsNoHelp) {
    ShipHelpFile();
    Launch();
    ASSERT_TRUE(started);
    State().HelpFile.clear();
    Window().helpAct->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, Window().windowTitle());
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Unable to display Help Contents. There is no Help associated with "
                             "this project."));
    EXPECT_EQ(helpShown, 0);
}

TEST_F(HelpAndPrinterSetupTest, AMissingHelpFileIsReportedByName) {
    Launch();  // the program folder holds the databases but no help file
    ASSERT_TRUE(started);
    Window().helpAct->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Ostrel for Windows"));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QDir::toNativeSeparators(State().HelpFile)))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("cannot be opened")));
    EXPECT_EQ(helpShown, 0);
}

TEST_F(HelpAndPrinterSetupTest, TheShippedHelpFileOpensInTheViewer) {
    ShipHelpFile();
    Launch();
    ASSERT_TRUE(started);
    HelpViewer* first = nullptr;
    onHelp = [&first](HelpViewer& viewer) {
        first = &viewer;
        const QString text = viewer.browser->toPlainText();
        // The commands that the help explains, named as the menus name them.
        for (const char* words : {"Birth Date", "Preview", "Print Setup", "Registeration Details",
                                  "Do you want to save settings?"})
            EXPECT_TRUE(text.contains(QLatin1String(words))) << words;
    };
    Window().helpAct->trigger();
    ASSERT_EQ(helpShown, 1);
    EXPECT_TRUE(dialogs.shown.empty());

    // Help again brings back the same window.
    HelpViewer* second = nullptr;
    onHelp = [&second](HelpViewer& viewer) { second = &viewer; };
    Window().helpAct->trigger();
    EXPECT_EQ(helpShown, 2);
    EXPECT_EQ(first, second);
}

TEST_F(HelpAndPrinterSetupTest, PrintSetupShowsThePrinterDialogTitledPageSetup) {
    Launch();
    ASSERT_TRUE(started);
    Window().printSetupAct->trigger();
    Window().printSetupAct->trigger();
    ASSERT_EQ(printerSetups.size(), 2u);
    EXPECT_EQ(printerSetups[0].title, QStringLiteral("Page Setup"));
    // One printer for the session: the second setup starts from the first one's choices.
    EXPECT_EQ(printerSetups[0].printer, printerSetups[1].printer);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace ostrel
