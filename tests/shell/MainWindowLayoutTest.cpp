// The main window's controls, captions, lists, positions and menus.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>

#include "MainWindowTestSupport.h"
#include "report/Twips.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {
namespace {

// Compares the window with fixed tables of positions, captions, limits, list items and menus.
// Expected positions are given in twips and turned into pixels at the window's own resolution, so
// the first test checks that conversion, on which the position tests rest. Controls in the
// position and label tables are looked up by object name, so a changed name fails there as well.
// The later tests drive the window by key, click and menu action and watch its outputRequested
// signal, its actions and its closing hook.
TEST(TwipsTest, FifteenTwipsMakeAPixelAt96DpiAndScaleWithDpi) {
    // Pixels are twips * dpi / 1440: 1440 twips are an inch, and 15 * 96 / 1440 is 1.
    EXPECT_EQ(TwipsToPixels(1440, 96), 96);
    EXPECT_EQ(TwipsToPixels(15, 96), 1);
    EXPECT_EQ(TwipsToPixels(1440, 144), 144);
    // Edges are rounded, so a box that ends where another begins still meets it.
    const QRect a = TwipRect(1320, 555, 2205, 315, 120);
    // The second box starts at 870 twips, where the first ends (555 + 315). At 120 dpi that edge
    // falls on 72.5 pixels and the first top on 46.25; rounding the height of 26.25 by itself
    // would give 46 + 26 = 72, which leaves a gap of one pixel if the second box starts at 73.
    const QRect b = TwipRect(1320, 870, 2220, 330, 120);
    // Written as top plus height, because QRect::bottom() is by definition one pixel less.
    EXPECT_EQ(a.top() + a.height(), TwipsToPixels(870, 120));
    EXPECT_EQ(b.top(), TwipsToPixels(870, 120));
}

class LayoutTest : public MainWindowTest {
  protected:
    // Expected rectangles use the window's own resolution, so the tables also hold on a screen of
    // other than 96 dpi.
    QRect Twips(int left, int top, int width, int height) const {
        return TwipRect(left, top, width, height, window->logicalDpiY());
    }
    template <typename T>
    T* Find(const char* name) const {
        T* found = window->findChild<T*>(QLatin1String(name));
        // An ASSERT cannot be used in a function that returns a value, so a missing control is
        // reported here and null is handed back; callers have to test the result before using it.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(LayoutTest, WindowIsFixedNewAndWithoutMaximise) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ostrel - New"));
    // Equal minimum and maximum sizes are what makes the window impossible to resize.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());
    // The size is that of the central widget, which leaves out the menu bar: 8415 by 6390 twips
    // are 561 by 426 pixels at 96 dpi.
    EXPECT_EQ(window->centralWidget()->size(), Twips(0, 0, 8415, 6390).size());
}

struct PlaceCase {
    const char* name;              // object name
    int left, top, width, height;  // twips in its container
};

TEST_F(LayoutTest, ControlsSitAtTheirTwipPositions) {
    // The two persons' columns start at 1320 and 3585 twips, as txtName_0 and txtName_1 show. At
    // 96 dpi txtName_0 lies at 88, 16 and measures 148 by 22 pixels.
    const PlaceCase places[] = {
        {"Image1", 120, 120, 1710, 4935},          {"Frame1", 2160, 480, 6015, 2895},
        {"Frame2", 2040, 3600, 4815, 1455},        {"cmdOutPut_0", 7080, 3840, 1215, 375},
        {"cmdOutPut_1", 7080, 4440, 1215, 375},    {"Image2", 6120, 5280, 2220, 1050},
        {"txtName_0", 1320, 240, 2220, 330},       {"txtName_1", 3585, 240, 2220, 330},
        {"cmbSex_1", 3585, 555, 2205, 315},        {"txtDOB_0", 1320, 870, 2220, 330},
        {"txtTOB_1", 3585, 1185, 2220, 330},       {"cmbZones_0", 1320, 1500, 2220, 315},
        {"cmbPlaces_1", 3585, 1815, 2010, 315},    {"cmdNewLatLong_0", 3270, 1815, 225, 225},
        {"cmdNewLatLong_1", 5580, 1800, 225, 225}, {"txtLatLong_0", 1320, 2130, 2220, 330},
        {"cmbWTC_0", 1320, 2445, 630, 315},        {"cmbWTC_2", 2760, 2445, 735, 315},
        {"cmbWTC_4", 4320, 2445, 735, 315},        {"frameYogini", 3720, 360, 2055, 855},
        {"txtYoginiFrom", 840, 360, 1065, 330},    {"frameVarshPhal", 3720, 1320, 2055, 1365},
        {"txtVFrom", 840, 360, 1005, 345},         {"txtVYears", 840, 720, 675, 330},
        {"cmbAyanamsa", 1080, 360, 1500, 315},     {"cmbRahuKetu", 1080, 1080, 1500, 315},
        {"cmbLanguage", 3480, 360, 1140, 315},
    };
    for (const PlaceCase& c : places) {
        QWidget* w = Find<QWidget>(c.name);
        if (!w) continue;
        // geometry() is relative to the parent widget, so the twips count from the container:
        // txtYoginiFrom at 840, 360 is measured inside its own frame and not in the window.
        EXPECT_EQ(w->geometry(), Twips(c.left, c.top, c.width, c.height)) << c.name;
    }
    // Captions keep their place; the row captions reach to the fields, and the two-line caption
    // stays beside the three lists it names, whole, without reaching up beside the coordinates.
    EXPECT_EQ(window->birthPlaceLabel->geometry().topLeft(), Twips(225, 1815, 0, 0).topLeft());
    EXPECT_LE(window->birthPlaceLabel->geometry().right(),
              window->placeCombo[0]->geometry().left());
    const QRect warTime = window->warTimeLabel->geometry();
    const QRect lists = window->warTimeCombos[0]->geometry();
    EXPECT_EQ(warTime.left(), Twips(120, 0, 0, 0).left());
    EXPECT_LT(warTime.right(), lists.left());
    EXPECT_GE(warTime.top(), window->latLongEdit[0]->geometry().top());
    EXPECT_LE(warTime.top(), lists.top());
    EXPECT_GE(warTime.bottom(), lists.bottom());
    EXPECT_LE(warTime.bottom(), window->birthFrame->contentsRect().bottom());
    // The wrapped text must not need more height than the label has at its present width, or its
    // last line would be cut off.
    EXPECT_LE(window->warTimeLabel->heightForWidth(warTime.width()), warTime.height());
    // The tab strip covers its area from the tabs down to the panel's foot.
    const QRect strip = Twips(2040, 120, 6255, 3375);
    EXPECT_EQ(window->modeTabs->geometry().topLeft(), strip.topLeft());
    // Tabs and panel are separate widgets that together fill one rectangle: the tabs give its
    // upper left corner, the panel its foot and width.
    EXPECT_EQ(window->modePanel->geometry().bottom(), strip.bottom());
    EXPECT_EQ(window->modePanel->geometry().width(), strip.width());
    // The rule: white at 5160 above dark at 5175, from 120 to 8400.
    EXPECT_EQ(window->lightRule->geometry(), QRect(Twips(120, 5160, 8280, 15).topLeft(),
                                                   QSize(Twips(120, 0, 8280, 0).width(), 1)));
    EXPECT_EQ(window->darkRule->y(), Twips(0, 5175, 0, 0).y());
}

TEST_F(LayoutTest, CaptionsAndTips) {
    const std::pair<const char*, const char*> labels[] = {{"Label1", "Name"},
                                                          {"Label4", "Sex"},
                                                          {"Label2", "Birth Date"},
                                                          {"Label3", "Birth Time"},
                                                          {"Label6", "Time Zone"},
                                                          {"Label5", "Birth Place"},
                                                          {"Label7", "War/Summer Time Correction"},
                                                          {"Label12", "From"},
                                                          {"Label11", "From"},
                                                          {"Label14", "Duration"},
                                                          {"Label13", "Yrs."},
                                                          {"Label8", "Ayanamsa"},
                                                          {"Label9", "Charting"},
                                                          {"Label10", "Rahu/ Ketu"},
                                                          {"Label16", "Language"}};
    for (const auto& [name, text] : labels)
        if (QLabel* label = Find<QLabel>(name)) {
            EXPECT_EQ(label->text(), QString::fromLatin1(text));
        }

    // The ampersand is part of the stored text and makes the next letter the mnemonic, here Alt+O
    // and Alt+M.
    EXPECT_EQ(window->modeTabs->tabText(0), QStringLiteral("H&oroscope"));
    EXPECT_EQ(window->modeTabs->tabText(1), QStringLiteral("&Match-Making"));
    EXPECT_EQ(window->optionsFrame->title(), QStringLiteral(" Options "));
    EXPECT_EQ(window->yoginiFrame->title(), QStringLiteral(" Yogini Pratyantar "));
    EXPECT_EQ(window->varshphalFrame->title(), QStringLiteral(" Varshphal "));
    EXPECT_EQ(window->outputButtons[0]->text(), QStringLiteral("Pre&view"));
    EXPECT_EQ(window->outputButtons[0]->toolTip(), QStringLiteral("View output on screen"));
    EXPECT_EQ(window->outputButtons[1]->text(), QStringLiteral("&Print"));
    EXPECT_EQ(window->nameEdit[1]->toolTip(), QStringLiteral("Famous Name of the girl"));
    for (QPushButton* star : window->newPlaceButton) {
        EXPECT_EQ(star->text(), QStringLiteral("*"));
        EXPECT_EQ(star->toolTip(), QStringLiteral("Click here to Add/Change Places"));
    }
    EXPECT_EQ(window->yoginiStartEdit->toolTip(),
              QStringLiteral("Yogini Pratyantar from the year starting"));
    EXPECT_EQ(window->varshphalFirstYearEdit->toolTip(),
              QStringLiteral("Varshphal for the year starting from"));
    EXPECT_EQ(window->varshphalYearsEdit->toolTip(),
              QStringLiteral("Number of years for prediction"));
}

TEST_F(LayoutTest, NoCaptionIsClippedAndNoControlLeavesItsContainer) {
    // findChildren goes through the whole tree and returns hidden widgets too, so captions are
    // measured whether or not the present mode shows them.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const std::string name = label->objectName().toStdString();
        // A wrapping label can trade width for height, so it is judged by the height it needs at
        // its present width; a single-line label is judged by its natural width.
        if (label->wordWrap())
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
        else
            EXPECT_LE(label->sizeHint().width(), label->width()) << name;
        EXPECT_LE(label->sizeHint().height(), label->height() + 2) << name;
    }
    for (QWidget* w : window->centralWidget()->findChildren<QWidget*>()) {
        QWidget* container = w->parentWidget();
        // Only the form's own containers; the toolkit's inner parts are its own business.
        if (container != window->centralWidget() && !qobject_cast<QGroupBox*>(container)) continue;
        // A child's geometry is in its parent's coordinates and rect() starts at 0, 0, so the two
        // can be compared directly; a control that reaches past the edge would be cut off when
        // drawn.
        EXPECT_TRUE(container->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST_F(LayoutTest, FieldLimitsAndTheLockedCoordinates) {
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(window->birthDateEdit[p]->maxLength(), 18);
        // Eleven characters are just enough for the full form, as in 09:05:00 PM.
        EXPECT_EQ(window->birthTimeEdit[p]->maxLength(), 11);
        EXPECT_TRUE(window->latLongEdit[p]->isReadOnly());
    }
    EXPECT_EQ(window->yoginiStartEdit->maxLength(), 18);
    EXPECT_EQ(window->varshphalFirstYearEdit->maxLength(), 4);
    EXPECT_EQ(window->varshphalYearsEdit->maxLength(), 4);
}

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

TEST_F(LayoutTest, ListsHoldTheirItemsAndOnlyAllowAChoice) {
    QStringList hours, minutes;
    for (int h = 0; h <= 23; ++h) hours << QString::number(h);
    for (int m = 0; m <= 59; ++m) minutes << QString::number(m);
    // The correction lists are stored three to a person, as sign, hours and minutes: 0 to 2 for
    // the first and 3 to 5 for the second.
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(Items(window->sexCombo[p]), QStringList({"Male", "Female"}));
        EXPECT_EQ(Items(window->warTimeCombos[3 * p]), QStringList({"+", "-"}));
        EXPECT_EQ(Items(window->warTimeCombos[3 * p + 1]), hours);
        EXPECT_EQ(Items(window->warTimeCombos[3 * p + 2]), minutes);
        // Index 0 in the three lists reads + 0 0, so a new form starts without a correction.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(window->warTimeCombos[3 * p + k]->currentIndex(), 0);
    }
    EXPECT_EQ(window->sexCombo[0]->currentText(), QStringLiteral("Male"));
    EXPECT_EQ(Items(window->ayanamsaCombo), QStringList({"N.C.Lahiri", "K.P.", "B.V. Raman"}));
    EXPECT_EQ(Items(window->chartingCombo), QStringList({"North Indian", "South Indian"}));
    EXPECT_EQ(Items(window->rahuKetuCombo), QStringList({"True", "Mean"}));
    EXPECT_EQ(Items(window->languageCombo), QStringList({"Hindi", "English"}));
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        EXPECT_FALSE(combo->isEditable()) << combo->objectName().toStdString();
}

// One row of the expected menu. An empty key stands for an action without a shortcut, and equals
// the empty QKeySequence such an action returns.
struct MenuCase {
    const char* name;
    const char* caption;  // empty for a separator
    QKeySequence key;
};

TEST_F(LayoutTest, FileMenuItemsInOrderWithTheirKeys) {
    const MenuCase file[] = {
        {"mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnuFileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuFileBar0", "", {}},
        {"mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuFileSaveAs", "Save &As...", {}},
        {"mnuFileBar1", "", {}},
        {"mnuSettings", "&Registeration Details", {}},
        {"mnuFileBar2", "", {}},
        {"mnuFilePageSetup", "Print Set&up...", {}},
        {"mnuOutput_0", "Print Pre&view", QKeySequence(Qt::Key_F11)},
        {"mnuOutput_1", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuFileBar3", "", {}},
        {"mnuFileExit", "E&xit", {}},
    };
    EXPECT_EQ(window->fileMenu->title(), QStringLiteral("&File"));
    const QList<QAction*> actions = window->fileMenu->actions();
    // Fatal, because the loop uses the action's position as index into the table; a longer menu
    // would read past its end.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(file)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const MenuCase& c = file[i];
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(c.name));
        // Both ways are checked: an empty caption needs a separator, and a caption needs a real
        // item.
        EXPECT_EQ(actions[i]->isSeparator(), *c.caption == '\0') << c.name;
        if (!actions[i]->isSeparator()) {
            EXPECT_EQ(actions[i]->text(), QString::fromLatin1(c.caption)) << c.name;
        }
        EXPECT_EQ(actions[i]->shortcut(), c.key) << c.name;
    }
    QStringList bar;
    for (QAction* a : window->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, QStringList({"&File", "&Time Zones", "&About ", "&Help"}));
    EXPECT_EQ(window->timeZonesAct->text(), QStringLiteral("&Time Zones"));
    EXPECT_EQ(window->aboutAct->text(), QStringLiteral("&About "));
    EXPECT_EQ(window->helpAct->text(), QStringLiteral("&Help"));
}

TEST_F(LayoutTest, KeysReachTheirMenuItems) {
    QSignalSpy requests(window.get(), &MainWindow::outputRequested);
    window->nameEdit[0]->setFocus(Qt::TabFocusReason);
    // The keys go to a text field with the focus, which shows that the field does not swallow them
    // before the menu's shortcuts see them.
    QTest::keyClick(window->nameEdit[0], Qt::Key_F11);
    QTest::keyClick(window->nameEdit[0], Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(requests.count(), 2);
    EXPECT_EQ(requests[0][0].toInt(), 0);
    EXPECT_EQ(requests[1][0].toInt(), 1);

    for (QAction* action : {window->newAct, window->openAct, window->saveAct}) {
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(window.get(), action->shortcut());
        EXPECT_EQ(triggered.count(), 1) << action->objectName().toStdString();
    }
}

TEST_F(LayoutTest, OutputButtonsRequestPreviewAndPrint) {
    QSignalSpy requests(window.get(), &MainWindow::outputRequested);
    // Print is clicked before Preview, so the number in the signal must come from the button and
    // cannot be mistaken for the order of the clicks.
    QTest::mouseClick(window->outputButtons[1], Qt::LeftButton);
    QTest::mouseClick(window->outputButtons[0], Qt::LeftButton);
    ASSERT_EQ(requests.count(), 2);
    EXPECT_EQ(requests[0][0].toInt(), 1);
    EXPECT_EQ(requests[1][0].toInt(), 0);
}

TEST_F(LayoutTest, ExitAsksTheUnloadHookWhichMayKeepTheWindow) {
    int asked = 0;
    bool keep = true;
    // The hook answers through its reference argument: true keeps the window open. It captures
    // keep by reference, so changing that variable below changes the next answer.
    window->confirmClose = [&](bool& cancel) {
        ++asked;
        cancel = keep;
    };
    window->exitAct->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window->isVisible());
    keep = false;
    window->exitAct->trigger();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(window->isVisible());
}

// Pictures of both modes for a person to look at: OSTREL_SCREENSHOT_DIR=/tmp shell_tests.
TEST_F(LayoutTest, Screenshots) {
    const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    // GTEST_SKIP returns from the test, so without the variable nothing is drawn or written.
    if (dir.isEmpty()) GTEST_SKIP() << "OSTREL_SCREENSHOT_DIR not set";
    window->nameEdit[0]->setText(QStringLiteral("Sample Native"));
    window->birthDateEdit[0]->setText(QStringLiteral("03-May-1985"));
    window->birthTimeEdit[0]->setText(QStringLiteral("09:05:00 PM"));
    window->latLongEdit[0]->setText(QStringLiteral("28N39 77E13"));
    window->yoginiStartEdit->setText(QStringLiteral("16-Jun-2021"));
    window->varshphalFirstYearEdit->setText(QStringLiteral("2024"));
    window->varshphalYearsEdit->setText(QStringLiteral("1"));
    for (int p = 0; p < 2; ++p) {
        window->zoneCombo[p]->addItem(QStringLiteral("India [82E30]"));
        window->placeCombo[p]->addItem(QStringLiteral("Delhi"));
    }
    window->nameEdit[1]->setText(QStringLiteral("Female"));
    EXPECT_TRUE(window->grab().save(QDir(dir).filePath(QStringLiteral("ostrel-horoscope.png"))));
    // The girl's column is hidden in the first picture, so her name set above shows up only after
    // this switch.
    window->selectModeTab(1);
    EXPECT_TRUE(window->grab().save(QDir(dir).filePath(QStringLiteral("ostrel-match.png"))));
}

}  // namespace
}  // namespace ostrel
