// The program with its small boxes caught: the owner-details and about boxes, the help viewer
// and the printer setup run through the test's hooks instead of showing modally.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <functional>

#include "AppTestSupport.h"
#include "shell/HelpViewer.h"

namespace ostrel {

class SmallBoxesTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildFixtureDatabases();
        editEnvironment = [this](AppEnvironment& env) {
            env.ShowBox = [this](QDialog& box) {
                ++boxesShown;
                if (onBox) onBox(box);
            };
            env.ShowHelp = [this](HelpViewer& viewer) {
                ++helpShown;
                if (onHelp) onHelp(viewer);
            };
            env.ShowPrinterSetup = [this](QPrinter& printer, const QString& title) {
                printerSetups.push_back({&printer, title});
            };
        };
    }

    // Shows a caught box as the user would meet it, so that keys reach it.
    static void ShowForInput(QDialog& box) {
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }

    struct PrinterSetup {
        QPrinter* printer;
        QString title;
    };

    int boxesShown = 0;
    std::function<void(QDialog&)> onBox;
    int helpShown = 0;
    std::function<void(HelpViewer&)> onHelp;
    std::vector<PrinterSetup> printerSetups;
};

}  // namespace ostrel
