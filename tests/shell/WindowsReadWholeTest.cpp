// Every window of the program as the user reads it: its mnemonics unique, its captions whole and
// clear of the other controls, and a picture of it (saved when OSTREL_SCREENSHOT_DIR is set).
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "AppTestSupport.h"
#include "WindowChecks.h"
#include "shell/AboutBox.h"
#include "shell/HelpViewer.h"
#include "shell/OwnerDetailsDialog.h"
#include "shell/PlacesEditor.h"
#include "shell/PrinterSetupDialog.h"
#include "shell/TimeZonesEditor.h"

namespace ostrel {
namespace {

class WindowsReadWholeTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildFixtureDatabases();
        editEnvironment = [this](AppEnvironment& env) {
            env.ShowBox = [this](QDialog& box) { Check(box); };
            env.ShowPlacesEditor = [this](PlacesEditor& editor) { Check(editor); };
            env.ShowTimeZones = [this](TimeZonesEditor& editor) { Check(editor); };
        };
        onSplash = [this](SplashScreen& splash) { Check(splash); };
        onPrintDialog = [this](PrintDialog& dialog) { Check(dialog); };
        onPreview = [this](PreviewWindow& preview) { Check(preview); };
        Launch();
        ASSERT_TRUE(started);
    }

    // Shows the window, checks it and keeps its picture; a window shown already stays shown.
    void Check(QWidget& window) {
        const bool wasShown = window.isVisible();
        window.show();
        const std::string name = window.objectName().toStdString();
        checked.push_back(name);
        for (const std::string& fault : SharedMnemonics(window))
            ADD_FAILURE() << name << " shares " << fault;
        for (const std::string& fault : CutOrCoveringCaptions(window))
            ADD_FAILURE() << name << ": " << fault;
        EXPECT_TRUE(GrabWindow(window, QStringLiteral("%1-%2.png").arg(checked.size()).arg(window.objectName()))) << name;
        if (!wasShown) window.hide();
    }

    std::vector<std::string> checked;
};

TEST_F(WindowsReadWholeTest, EveryWindowHasUniqueMnemonicsAndWholeCaptions) {
    MainWindow& w = Window();
    Check(w);
    w.selectModeTab(1);
    Check(w);
    w.selectModeTab(0);
    w.ownerDetailsAct->trigger();
    w.aboutAct->trigger();
    QTest::mouseClick(w.newPlaceButton[0], Qt::LeftButton);
    w.timeZonesAct->trigger();
    ClickPreview();
    ClickPrint();
    HelpViewer help(&w);
    Check(help);
    QPrinter printer;
    QPrintDialog setup(&printer, &w);
    SetUpPrinterSetupDialog(setup, QStringLiteral("Page Setup"));
    Check(setup);
    EXPECT_EQ(checked.size(), 11u);
}

}  // namespace
}  // namespace ostrel
