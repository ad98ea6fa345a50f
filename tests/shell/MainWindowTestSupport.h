// A shown, active main window with scripted dialogs and a fixed today, for the window tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <memory>

#include "ScriptedDialogs.h"
#include "shell/Clock.h"
#include "shell/MainWindow.h"

namespace ostrel {

class MainWindowTest : public testing::Test {
  protected:
    // Today for every window test; birth dates are chosen around it.
    static QDate Today() { return QDate(2024, 6, 15); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(dialogs, clock, matchMode);
        window->setLocale(QLocale(QStringLiteral("en_GB")));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Gives the field the focus as Tab would, replaces its text by typing, then leaves with Tab.
    void TypeAndLeave(QWidget* field, const QString& text) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    static QWidget* Focused() { return QApplication::focusWidget(); }

    ScriptedDialogs dialogs;
    Clock clock = FixedClock(Today());
    bool matchMode = false;
    std::unique_ptr<MainWindow> window;
};

}  // namespace ostrel
