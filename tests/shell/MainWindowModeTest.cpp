// The Horoscope / Match-Making switch of the tab strip.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>

#include "MainWindowTestSupport.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {
namespace {

class ModeTest : public MainWindowTest {
  protected:
    std::vector<QWidget*> GirlsFields() const {
        return {window->txtName[1],      window->txtDOB[1],    window->txtLatLong[1],
                window->txtTOB[1],       window->cmbPlaces[1], window->cmbWTC[3],
                window->cmbWTC[4],       window->cmbWTC[5],    window->cmbZones[1],
                window->cmdNewLatLong[1]};
    }

    // Shown and enabled as the window would draw them.
    void ExpectShown(QWidget* w, bool shown, bool enabled) {
        EXPECT_EQ(w->isVisibleTo(window.get()), shown) << w->objectName().toStdString();
        EXPECT_EQ(w->isEnabled(), enabled) << w->objectName().toStdString();
    }

    void ExpectHoroscopeState() {
        EXPECT_FALSE(matchMode);
        for (QWidget* w : GirlsFields()) ExpectShown(w, false, false);
        ExpectShown(window->cmbSex[1], false, false);
        ExpectShown(window->cmbSex[0], true, true);
        ExpectShown(window->frameVarshPhal, true, true);
        ExpectShown(window->frameYogini, true, true);
        EXPECT_EQ(window->txtName[0]->toolTip(), QStringLiteral("Famous Name"));
    }

    void ExpectMatchState() {
        EXPECT_TRUE(matchMode);
        for (QWidget* w : GirlsFields()) ExpectShown(w, true, true);
        ExpectShown(window->cmbSex[1], true, false);
        ExpectShown(window->cmbSex[0], true, false);
        EXPECT_EQ(window->cmbSex[0]->currentText(), QStringLiteral("Male"));
        ExpectShown(window->frameVarshPhal, false, false);
        ExpectShown(window->frameYogini, false, false);
        EXPECT_EQ(window->txtName[0]->toolTip(), QStringLiteral("Famous Name of the boy"));
    }

    void ClickTab(int index) {
        QTabBar* strip = window->OptionStrip;
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(index).center());
    }
};

TEST_F(ModeTest, StartsInHoroscopeMode) {
    EXPECT_EQ(window->OptionStrip->currentIndex(), 0);
    ExpectHoroscopeState();
    EXPECT_EQ(window->cmbSex[1]->currentText(), QStringLiteral("Female"));
}

TEST_F(ModeTest, ClickingMatchMakingLocksTheBoyToMaleAndShowsTheGirl) {
    window->cmbSex[0]->setCurrentIndex(1);  // the native was "Female"
    window->txtVFrom->setFocus(Qt::TabFocusReason);
    ClickTab(1);
    ExpectMatchState();
    EXPECT_EQ(Focused(), window->txtName[0]);
}

TEST_F(ModeTest, SwitchingBackUnlocksSexButKeepsMaleAndTheHiddenTexts) {
    window->txtVFrom->setText(QStringLiteral("1999"));
    window->txtVYears->setText(QStringLiteral("5"));
    window->txtYoginiFrom->setText(QStringLiteral("01-Jan-2001"));
    window->cmbSex[0]->setCurrentIndex(1);
    ClickTab(1);
    window->txtDOB[1]->setFocus(Qt::TabFocusReason);
    ClickTab(0);
    ExpectHoroscopeState();
    EXPECT_EQ(window->cmbSex[0]->currentText(), QStringLiteral("Male"));
    EXPECT_EQ(Focused(), window->txtName[0]);
    EXPECT_EQ(window->txtVFrom->text(), QStringLiteral("1999"));
    EXPECT_EQ(window->txtVYears->text(), QStringLiteral("5"));
    EXPECT_EQ(window->txtYoginiFrom->text(), QStringLiteral("01-Jan-2001"));
}

TEST_F(ModeTest, TabMnemonicsSwitchFromTheKeyboard) {
    QTest::keyClick(window.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(window->OptionStrip->currentIndex(), 1);
    ExpectMatchState();
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    ExpectHoroscopeState();
}

TEST_F(ModeTest, SelectingTheCurrentTabStillRunsTheSwitch) {
    window->selectOptionTab(1);
    window->cmbSex[0]->setEnabled(true);
    window->cmbSex[0]->setCurrentIndex(1);
    window->selectOptionTab(1);
    ExpectMatchState();
}

TEST_F(ModeTest, GirlsSexListIsNeverEnabled) {
    for (int index : {1, 0, 1}) {
        window->selectOptionTab(index);
        EXPECT_FALSE(window->cmbSex[1]->isEnabled());
    }
}

}  // namespace
}  // namespace ostrel
