// The main window with Qt's real message boxes, closed from a timer: where the focus and the
// selection go when a box closes, and how wide a short box is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "shell/Clock.h"
#include "shell/EntryLineEdit.h"
#include "shell/MainWindow.h"
#include "shell/QtUserDialogs.h"

namespace ostrel {
namespace {

class RealMessageBoxTest : public testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(dialogs, clock, matchMode);
        dialogs.SetParent(window.get());
        window->setLocale(QLocale(QStringLiteral("en_GB")));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Answers every message box that shows with its default button, after a look at it; the
    // texts of the boxes answered are kept in answered.
    void AnswerBoxes(std::function<void(QMessageBox&)> look = {}) {
        poll = std::make_unique<QTimer>();
        poll->setInterval(10);
        QObject::connect(poll.get(), &QTimer::timeout, [this, look] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->defaultButton()) return;
            answered << box->text();
            if (look) look(*box);
            QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            box->defaultButton()->click();
            // A window manager gives the activation back to the box's window; the offscreen
            // platform has none, so the test does it.
            if (owner) QTimer::singleShot(0, owner, [owner] { owner->activateWindow(); });
        });
        poll->start();
    }

    QtUserDialogs dialogs;
    Clock clock = FixedClock(QDate(2024, 6, 15));
    bool matchMode = false;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTimer> poll;
    QStringList answered;
};

TEST_F(RealMessageBoxTest, AFieldRefusedByABoxGetsTheFocusBackWithItsWholeTextSelected) {
    EntryLineEdit* field = window->birthDateEdit[0];
    window->birthTimeEdit[0]->setText(QStringLiteral("06:30:00 AM"));
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, QStringLiteral("abc"));
    AnswerBoxes();
    QTest::keyClick(field, Qt::Key_Tab);
    // The checks below say what the wait ended on.
    (void)QTest::qWaitFor(
        [field] { return QApplication::focusWidget() == field && field->hasSelectedText(); }, 2000);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText().toStdString(), "abc");
    EXPECT_EQ(answered.join(QLatin1Char('|')).toStdString(), "Invalid Date");
    // The next key replaces the text instead of adding to it.
    QTest::keyClick(field, Qt::Key_1);
    EXPECT_EQ(field->text().toStdString(), "1");
}

TEST_F(RealMessageBoxTest, TheFirstFieldHasItsWholeTextSelectedWhenTheWindowFirstShows) {
    MainWindow fresh(dialogs, clock, matchMode);
    fresh.nameEdit[0]->setText(QStringLiteral("Sample Native"));
    fresh.show();
    fresh.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    // The checks below say what the wait ended on.
    (void)QTest::qWaitFor([&fresh] { return fresh.nameEdit[0]->hasSelectedText(); }, 2000);
    EXPECT_EQ(QApplication::focusWidget(), fresh.nameEdit[0]);
    EXPECT_EQ(fresh.nameEdit[0]->selectedText().toStdString(), "Sample Native");
}

// A short message box is wide enough for its whole title beside the title bar's icon and buttons
// (drawn in a bold face of about the program's font).
TEST_F(RealMessageBoxTest, AShortMessageBoxShowsItsWholeTitle) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    int width = 0;
    int needed = 0;
    AnswerBoxes([&](QMessageBox& box) {
        width = box.width();
        needed = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 100;
    });
    dialogs.Message(QString::fromLatin1(kProgramTitle), QStringLiteral("Invalid Date"),
                    MessageButtons::Ok, MessageIcon::None);
    ASSERT_GT(needed, 100);
    EXPECT_GE(width, needed);
}

}  // namespace
}  // namespace ostrel
