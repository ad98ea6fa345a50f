// The Horoscope / Match-Making switch of the tab strip.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>

#include "MainWindowTestSupport.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {
namespace {

// Switches the window between its two modes by mouse, by mnemonic and by direct call, and compares
// the controls with one of two full descriptions. ExpectHoroscopeState and ExpectMatchState hold
// these descriptions, and both go through the same list of the girl's fields, so a field added
// there is checked in either mode. Switching hides and locks controls but keeps the texts of the
// hidden Yogini and Varshphal fields, while the first sex list is set to Male on the way to match
// mode.
class ModeTest : public MainWindowTest {
  protected:
    // Her sex list is left out, because match mode shows it but keeps it disabled, while the
    // widgets here are enabled too.
    std::vector<QWidget*> GirlsFields() const {
        return {window->nameEdit[1],      window->birthDateEdit[1],    window->latLongEdit[1],
                window->birthTimeEdit[1],       window->placeCombo[1], window->warTimeCombos[3],
                window->warTimeCombos[4],       window->warTimeCombos[5],    window->zoneCombo[1],
                window->newPlaceButton[1]};
    }

    // Shown and enabled as the window would draw them.
    void ExpectShown(QWidget* w, bool shown, bool enabled) {
        // isVisibleTo takes hidden parents into account, but not whether the window itself is on
        // screen.
        EXPECT_EQ(w->isVisibleTo(window.get()), shown) << w->objectName().toStdString();
        EXPECT_EQ(w->isEnabled(), enabled) << w->objectName().toStdString();
    }

    void ExpectHoroscopeState() {
        EXPECT_FALSE(matchMode);
        for (QWidget* w : GirlsFields()) ExpectShown(w, false, false);
        ExpectShown(window->sexCombo[1], false, false);
        ExpectShown(window->sexCombo[0], true, true);
        ExpectShown(window->varshphalFrame, true, true);
        ExpectShown(window->yoginiFrame, true, true);
        EXPECT_EQ(window->nameEdit[0]->toolTip(), QStringLiteral("Famous Name"));
    }

    void ExpectMatchState() {
        EXPECT_TRUE(matchMode);
        for (QWidget* w : GirlsFields()) ExpectShown(w, true, true);
        ExpectShown(window->sexCombo[1], true, false);
        ExpectShown(window->sexCombo[0], true, false);
        EXPECT_EQ(window->sexCombo[0]->currentText(), QStringLiteral("Male"));
        ExpectShown(window->varshphalFrame, false, false);
        ExpectShown(window->yoginiFrame, false, false);
        EXPECT_EQ(window->nameEdit[0]->toolTip(), QStringLiteral("Famous Name of the boy"));
    }

    void ClickTab(int index) {
        QTabBar* strip = window->modeTabs;
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(index).center());
    }
};

TEST_F(ModeTest, StartsInHoroscopeMode) {
    EXPECT_EQ(window->modeTabs->currentIndex(), 0);
    ExpectHoroscopeState();
    EXPECT_EQ(window->sexCombo[1]->currentText(), QStringLiteral("Female"));
}

TEST_F(ModeTest, ClickingMatchMakingLocksTheBoyToMaleAndShowsTheGirl) {
    window->sexCombo[0]->setCurrentIndex(1);  // the native was "Female"
    // This field vanishes with the switch, so the focus cannot stay and has to go to the first
    // name.
    window->varshphalFirstYearEdit->setFocus(Qt::TabFocusReason);
    ClickTab(1);
    ExpectMatchState();
    EXPECT_EQ(Focused(), window->nameEdit[0]);
}

TEST_F(ModeTest, SwitchingBackUnlocksSexButKeepsMaleAndTheHiddenTexts) {
    window->varshphalFirstYearEdit->setText(QStringLiteral("1999"));
    window->varshphalYearsEdit->setText(QStringLiteral("5"));
    window->yoginiStartEdit->setText(QStringLiteral("01-Jan-2001"));
    window->sexCombo[0]->setCurrentIndex(1);
    ClickTab(1);
    window->birthDateEdit[1]->setFocus(Qt::TabFocusReason);
    ClickTab(0);
    ExpectHoroscopeState();
    // The Female chosen before the first switch is not restored.
    EXPECT_EQ(window->sexCombo[0]->currentText(), QStringLiteral("Male"));
    EXPECT_EQ(Focused(), window->nameEdit[0]);
    EXPECT_EQ(window->varshphalFirstYearEdit->text(), QStringLiteral("1999"));
    EXPECT_EQ(window->varshphalYearsEdit->text(), QStringLiteral("5"));
    EXPECT_EQ(window->yoginiStartEdit->text(), QStringLiteral("01-Jan-2001"));
}

TEST_F(ModeTest, TabMnemonicsSwitchFromTheKeyboard) {
    // The key goes to the window; M and O are the letters marked in the tab texts.
    QTest::keyClick(window.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(window->modeTabs->currentIndex(), 1);
    ExpectMatchState();
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
    ExpectHoroscopeState();
}

TEST_F(ModeTest, SelectingTheCurrentTabStillRunsTheSwitch) {
    window->selectModeTab(1);
    window->sexCombo[0]->setEnabled(true);
    window->sexCombo[0]->setCurrentIndex(1);
    // QTabBar reports no change for the tab already current, so selectModeTab has to run the
    // switch itself; the two lines above upset the state so that a skipped switch would show.
    window->selectModeTab(1);
    ExpectMatchState();
}

TEST_F(ModeTest, GirlsSexListIsNeverEnabled) {
    // The middle pass returns from match mode, so a switch that unlocks both sex lists on the way
    // back would be caught.
    for (int index : {1, 0, 1}) {
        window->selectModeTab(index);
        EXPECT_FALSE(window->sexCombo[1]->isEnabled());
    }
}

}  // namespace
}  // namespace ostrel
