/*
 * Builds the fixed-size main window and keeps its fields consistent while the user types. The
 * constructor creates the widgets in twip coordinates, fills the lists, chains the Tab order and
 * connects the signals, the later stages using what the earlier ones made. Leaving a date, time or
 * year field runs its check function, which rewrites the text in standard form, replaces it with a
 * default or sends the focus back. The mode tab decides which half of the form is visible and sets
 * the caller's match flag. Output requests, the places editor and closing are passed on through
 * signals and the confirmClose hook.
 */
#include "shell/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

#include "report/LeadingNumber.h"
#include "report/Twips.h"
#include "report/UserDialogs.h"
#include "shell/Artwork.h"
#include "shell/BoxCommon.h"
#include "shell/Clock.h"
#include "shell/DateTimeText.h"
#include "shell/DesignFont.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {

namespace {

// Client area below the menu bar, twips.
constexpr int kClientWidth = 8415;
// A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and the client area of 8415
// by 6390 comes to 561 by 426 pixels.
constexpr int kClientHeight = 6390;
// Lefts of the two person columns inside birthFrame, twips.
constexpr int kColumnLeft[2] = {1320, 3585};

QString IndexedName(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QComboBox* DropDownList(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

// A text field; maxLength 0 leaves it unlimited.
EntryLineEdit* EntryField(QWidget* parent, const QString& name, bool selectAllOnFocus,
                          int maxLength, const QRect& geometry) {
    auto* field = new EntryLineEdit(selectAllOnFocus, parent);
    field->setObjectName(name);
    if (maxLength > 0) field->setMaxLength(maxLength);
    field->setGeometry(geometry);
    return field;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

MainWindow::MainWindow(UserDialogs& dialogs, const Clock& clock, bool& matchMode, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), clock_(clock), matchMode_(matchMode) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Ostrel - New"));
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Comes before any widget is built: the children inherit the font, and twips() needs dpi_ for
    // their geometry.
    dpi_ = UseDesignFont(*this);

    buildMenus();
    buildWindow();
    buildBirthForm();
    buildOptions();
    fillLists();
    chainTabOrder();
    connectFields();

    // Start in horoscope mode: the girl's column hidden, the Yogini and Varshphal frames shown.
    applyModeTab();

    const QSize client(TwipsToPixels(kClientWidth, dpi_), TwipsToPixels(kClientHeight, dpi_));
    centralWidget()->setFixedSize(client);
    // The menu bar has not been laid out yet, so its size hint stands for its height.
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
}

QRect MainWindow::twips(int left, int top, int width, int height) const {
    return TwipRect(left, top, width, height, dpi_);
}

void MainWindow::buildWindow() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    sidePicture = new PictureBox(PaintSidePicture, client);
    sidePicture->setObjectName(QStringLiteral("Image1"));
    sidePicture->setGeometry(twips(120, 120, 1710, 4935));

    modeTabs = new QTabBar(client);
    modeTabs->setObjectName(QStringLiteral("OptionStrip"));
    modeTabs->addTab(QStringLiteral("H&oroscope"));
    modeTabs->addTab(QStringLiteral("&Match-Making"));
    modeTabs->setDrawBase(false);
    modeTabs->setExpanding(false);
    const QRect strip = twips(2040, 120, 6255, 3375);
    const int tabHeight = modeTabs->sizeHint().height();
    modeTabs->setGeometry(strip.x(), strip.y(), strip.width(), tabHeight);

    // The tab strip's page area: a raised panel joined to the tabs.
    auto* panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("OptionStripPanel"));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // The panel starts one pixel up, under the tabs' lower edge, and is that much taller so that
    // its bottom stays at the strip's. With a strip of 225 pixels and tabs of 24 it starts at 23
    // and is 202 high.
    panel->setGeometry(strip.x(), strip.y() + tabHeight - 1, strip.width(),
                       strip.height() - tabHeight + 1);
    // Behind its siblings, so that the tab bar paints over the shared pixel row.
    panel->lower();
    modePanel = panel;

    birthFrame = new QGroupBox(client);
    birthFrame->setObjectName(QStringLiteral("Frame1"));
    birthFrame->setGeometry(twips(2160, 480, 6015, 2895));

    optionsFrame = new QGroupBox(QStringLiteral(" Options "), client);
    optionsFrame->setObjectName(QStringLiteral("Frame2"));
    optionsFrame->setGeometry(twips(2040, 3600, 4815, 1455));

    const char* outputCaptions[2] = {"Pre&view", "&Print"};
    const int outputTops[2] = {3840, 4440};
    for (int i = 0; i < 2; ++i) {
        outputButtons[i] = new QPushButton(QString::fromLatin1(outputCaptions[i]), client);
        outputButtons[i]->setObjectName(IndexedName("cmdOutPut", i));
        outputButtons[i]->setGeometry(twips(7080, outputTops[i], 1215, 375));
        outputButtons[i]->setAutoDefault(false);
        // The index goes out with the signal: 0 for preview, 1 for print, as from the two menu
        // entries.
        connect(outputButtons[i], &QPushButton::clicked, this,
                [this, i] { emit outputRequested(i); });
    }
    outputButtons[0]->setToolTip(QStringLiteral("View output on screen"));

    // The sunken rule: a dark line with a white one just above it.
    darkRule = RuleLine(client, "Line1", 120, 8400, 5175, QPalette::Dark, dpi_);
    // At 96 dots per inch the 15 twips between the two rules are exactly one pixel.
    lightRule = RuleLine(client, "Line2", 120, 8400, 5160, QPalette::Light, dpi_);

    bannerPicture = new PictureBox(PaintBannerPicture, client);
    bannerPicture->setObjectName(QStringLiteral("Image2"));
    bannerPicture->setGeometry(twips(6120, 5280, 2220, 1050));
}

void MainWindow::buildBirthForm() {
    // The row captions were sized as 765 twips for a narrow bitmap font; today's fonts need more,
    // and the space up to the fields is free, so they reach across it.
    struct Row {
        // A reference to the member pointer, so that filling the table row fills the window's own
        // label.
        QLabel*& label;
        const char* name;
        const char* text;
    };
    const Row rows[] = {{nameLabel, "Label1", "Name"},
                        {sexLabel, "Label4", "Sex"},
                        {birthDateLabel, "Label2", "Birth Date"},
                        {birthTimeLabel, "Label3", "Birth Time"},
                        {timeZoneLabel, "Label6", "Time Zone"},
                        {birthPlaceLabel, "Label5", "Birth Place"}};
    for (int r = 0; r < 6; ++r) {
        rows[r].label = Caption(birthFrame, rows[r].name, rows[r].text);
        // Rows are 315 twips apart like the fields: r = 2 gives 240 + 630 = 870, the top of the
        // birth date field. The width, 1320 - 45 - 225 = 1050, ends 45 short of the first column.
        rows[r].label->setGeometry(twips(225, 240 + 315 * r, kColumnLeft[0] - 45 - 225, 240));
    }
    // Two lines beside the three lists it names, up to the first of them; a font too wide for
    // that is made smaller rather than let the caption grow over the coordinates above.
    warTimeLabel = Caption(birthFrame, "Label7", "War/Summer Time Correction");
    warTimeLabel->setWordWrap(true);
    const QRect lists = twips(120, 2445, kColumnLeft[0] - 45 - 120, 315);
    QFont captionFont = warTimeLabel->font();
    auto twoLines = [&] { return 2 * QFontMetrics(captionFont).lineSpacing(); };
    // Half a point at a time, from 8 down to 6 at the least. The label gets each new size at once,
    // because heightForWidth measures with the label's own font.
    while (captionFont.pointSizeF() > 6 &&
           warTimeLabel->heightForWidth(lists.width()) > twoLines()) {
        captionFont.setPointSizeF(captionFont.pointSizeF() - 0.5);
        warTimeLabel->setFont(captionFont);
    }
    // A caption that still needs more than the list's height grows evenly above and below the
    // list's middle.
    const int captionHeight = qMax(lists.height(), warTimeLabel->heightForWidth(lists.width()));
    warTimeLabel->setGeometry(lists.x(), lists.center().y() - captionHeight / 2, lists.width(),
                              captionHeight);

    // Column 0 serves the horoscope's person or the boy, column 1 the girl.
    for (int p = 0; p < 2; ++p) {
        const int left = kColumnLeft[p];
        nameEdit[p] =
            EntryField(birthFrame, IndexedName("txtName", p), true, 0, twips(left, 240, 2220, 330));

        sexCombo[p] = DropDownList(birthFrame, IndexedName("cmbSex", p));
        sexCombo[p]->setGeometry(twips(left, 555, 2205, 315));

        birthDateEdit[p] =
            EntryField(birthFrame, IndexedName("txtDOB", p), true, 18, twips(left, 870, 2220, 330));

        // Eleven characters are exactly the length of what checkBirthTime writes back, "09:05:00
        // PM"; a lower limit would cut into the marker, since the maximum length truncates setText
        // as well.
        birthTimeEdit[p] = EntryField(birthFrame, IndexedName("txtTOB", p), true, 11,
                                      twips(left, 1185, 2220, 330));

        zoneCombo[p] = new QComboBox(birthFrame);
        zoneCombo[p]->setObjectName(IndexedName("cmbZones", p));
        zoneCombo[p]->setGeometry(twips(left, 1500, 2220, 315));

        placeCombo[p] = new QComboBox(birthFrame);
        placeCombo[p]->setObjectName(IndexedName("cmbPlaces", p));
        placeCombo[p]->setGeometry(twips(left, 1815, 2010, 315));

        newPlaceButton[p] = new QPushButton(QStringLiteral("*"), birthFrame);
        newPlaceButton[p]->setObjectName(IndexedName("cmdNewLatLong", p));
        newPlaceButton[p]->setToolTip(QStringLiteral("Click here to Add/Change Places"));
        newPlaceButton[p]->setGeometry(twips(p == 0 ? 3270 : 5580, p == 0 ? 1815 : 1800, 225, 225));
        newPlaceButton[p]->setAutoDefault(false);
        // Out of the Enter/Tab chain so that Enter never opens the places editor by accident.
        newPlaceButton[p]->setFocusPolicy(Qt::ClickFocus);
        connect(newPlaceButton[p], &QPushButton::clicked, this,
                [this, p] { emit placesEditorRequested(p); });

        latLongEdit[p] = new QLineEdit(birthFrame);
        latLongEdit[p]->setObjectName(IndexedName("txtLatLong", p));
        latLongEdit[p]->setReadOnly(true);
        // Can be clicked, to select and copy the coordinates, but Tab passes it by.
        latLongEdit[p]->setFocusPolicy(Qt::ClickFocus);
        latLongEdit[p]->setGeometry(twips(left, 2130, 2220, 330));

        const int wtcLefts[2][3] = {{1320, 2040, 2760}, {3585, 4320, 5055}};
        const int wtcWidths[3] = {630, 735, 735};
        for (int k = 0; k < 3; ++k) {
            // A flat array of six: person p has 3p for the sign, 3p + 1 for the hours and 3p + 2
            // for the minutes.
            QComboBox*& combo = warTimeCombos[3 * p + k];
            combo = DropDownList(birthFrame, IndexedName("cmbWTC", 3 * p + k));
            combo->setGeometry(twips(wtcLefts[p][k], 2445, wtcWidths[k], 315));
        }
    }
    nameEdit[1]->setToolTip(QStringLiteral("Famous Name of the girl"));

    // Both report frames lie over the second person's column, which starts at 3585 twips, so
    // applyModeTab must show either them or that column.
    yoginiFrame = new QGroupBox(QStringLiteral(" Yogini Pratyantar "), birthFrame);
    yoginiFrame->setObjectName(QStringLiteral("frameYogini"));
    yoginiFrame->setGeometry(twips(3720, 360, 2055, 855));
    yoginiFromLabel = Caption(yoginiFrame, "Label12", "From");
    yoginiFromLabel->setGeometry(twips(120, 360, 690, 240));
    yoginiStartEdit = EntryField(yoginiFrame, QStringLiteral("txtYoginiFrom"), false, 18,
                                 twips(840, 360, 1065, 330));
    yoginiStartEdit->setToolTip(QStringLiteral("Yogini Pratyantar from the year starting"));

    varshphalFrame = new QGroupBox(QStringLiteral(" Varshphal "), birthFrame);
    varshphalFrame->setObjectName(QStringLiteral("frameVarshPhal"));
    varshphalFrame->setGeometry(twips(3720, 1320, 2055, 1365));
    varshphalFromLabel = Caption(varshphalFrame, "Label11", "From");
    varshphalFromLabel->setGeometry(twips(120, 360, 690, 240));
    varshphalFirstYearEdit =
        EntryField(varshphalFrame, QStringLiteral("txtVFrom"), true, 4, twips(840, 360, 1005, 345));
    varshphalFirstYearEdit->setToolTip(QStringLiteral("Varshphal for the year starting from"));
    varshphalDurationLabel = Caption(varshphalFrame, "Label14", "Duration");
    varshphalDurationLabel->setGeometry(twips(120, 720, 690, 240));
    varshphalYearsEdit =
        EntryField(varshphalFrame, QStringLiteral("txtVYears"), true, 4, twips(840, 720, 675, 330));
    varshphalYearsEdit->setToolTip(QStringLiteral("Number of years for prediction"));
    varshphalYearsUnitLabel = Caption(varshphalFrame, "Label13", "Yrs.");
    varshphalYearsUnitLabel->setGeometry(twips(1560, 720, 420, 240));
}

void MainWindow::buildOptions() {
    struct Row {
        QLabel*& label;
        const char* labelName;
        const char* caption;
        QComboBox*& combo;
        const char* comboName;
        int labelLeft, labelWidth, comboLeft, comboWidth, top;  // twips
    };
    // Each row makes one caption and one list and stores both in the window's members through the
    // references. The first three stand on the left, 360 twips apart; Language stands alone on the
    // right.
    const Row rows[] = {
        {ayanamsaLabel, "Label8", "Ayanamsa", ayanamsaCombo, "cmbAyanamsa", 120, 930, 1080, 1500,
         360},
        {chartingLabel, "Label9", "Charting", chartingCombo, "cmbCharting", 120, 930, 1080, 1500,
         720},
        {rahuKetuLabel, "Label10", "Rahu/ Ketu", rahuKetuCombo, "cmbRahuKetu", 120, 930, 1080, 1500,
         1080},
        {languageLabel, "Label16", "Language", languageCombo, "cmbLanguage", 2640, 810, 3480, 1140,
         360},
    };
    for (const Row& r : rows) {
        r.label = Caption(optionsFrame, r.labelName, r.caption);
        r.label->setGeometry(twips(r.labelLeft, r.top, r.labelWidth, 240));
        r.combo = DropDownList(optionsFrame, QLatin1String(r.comboName));
        r.combo->setGeometry(twips(r.comboLeft, r.top, r.comboWidth, 315));
    }
}

void MainWindow::buildMenus() {
    // An omitted key is an empty sequence, which leaves the entry without a shortcut.
    auto action = [](QMenu* menu, const char* name, const char* caption,
                     QKeySequence key = QKeySequence()) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QLatin1String(name));
        return a;
    };

    fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    newAct = action(fileMenu, "mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
    openAct = action(fileMenu, "mnuFileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    separator(fileMenu, "mnuFileBar0");
    saveAct = action(fileMenu, "mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsAct = action(fileMenu, "mnuFileSaveAs", "Save &As...");
    separator(fileMenu, "mnuFileBar1");
    ownerDetailsAct = action(fileMenu, "mnuSettings", "&Registeration Details");
    separator(fileMenu, "mnuFileBar2");
    printSetupAct = action(fileMenu, "mnuFilePageSetup", "Print Set&up...");
    previewAct = action(fileMenu, "mnuOutput_0", "Print Pre&view", QKeySequence(Qt::Key_F11));
    printAct = action(fileMenu, "mnuOutput_1", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P));
    separator(fileMenu, "mnuFileBar3");
    exitAct = action(fileMenu, "mnuFileExit", "E&xit");
    // The same signal and numbers as the two output buttons, so one receiver can serve both.
    connect(previewAct, &QAction::triggered, this, [this] { emit outputRequested(0); });
    connect(printAct, &QAction::triggered, this, [this] { emit outputRequested(1); });
    // Goes through close() so that closeEvent still asks confirmClose.
    connect(exitAct, &QAction::triggered, this, &QWidget::close);

    auto barItem = [this](const char* name, const char* caption) {
        QAction* a = menuBar()->addAction(QString::fromLatin1(caption));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    timeZonesAct = barItem("mnuLatLong", "&Time Zones");
    aboutAct = barItem("mnuHelpAbout", "&About ");
    helpAct = barItem("Help", "&Help");
}

// Positions matter here: the File menu saves and restores most choices by index, so an entry
// inserted ahead of others shifts what saved files mean.
void MainWindow::fillLists() {
    for (int p = 0; p < 2; ++p) {
        sexCombo[p]->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
        sexCombo[p]->setCurrentIndex(p);
        warTimeCombos[3 * p]->addItems({QStringLiteral("+"), QStringLiteral("-")});
        // Entry n reads n, so the index is the number of hours itself; the minutes work the same
        // way.
        for (int h = 0; h <= 23; ++h) warTimeCombos[3 * p + 1]->addItem(QString::number(h));
        for (int m = 0; m <= 59; ++m) warTimeCombos[3 * p + 2]->addItem(QString::number(m));
        for (int k = 0; k < 3; ++k) warTimeCombos[3 * p + k]->setCurrentIndex(0);
    }
    ayanamsaCombo->addItems(
        {QStringLiteral("N.C.Lahiri"), QStringLiteral("K.P."), QStringLiteral("B.V. Raman")});
    chartingCombo->addItems({QStringLiteral("North Indian"), QStringLiteral("South Indian")});
    rahuKetuCombo->addItems({QStringLiteral("True"), QStringLiteral("Mean")});
    languageCombo->addItems({QStringLiteral("Hindi"), QStringLiteral("English")});
}

void MainWindow::chainTabOrder() {
    // Links each widget to the next, 28 widgets in 27 pairs. Focus movement skips hidden and
    // disabled widgets, so one chain serves both modes: in horoscope mode it runs from the first
    // person's minutes list on to the Yogini start. The coordinates and the places button are left
    // out, as they take the focus by click alone.
    QList<QWidget*> order;
    for (int p = 0; p < 2; ++p)
        order << nameEdit[p] << sexCombo[p] << birthDateEdit[p] << birthTimeEdit[p] << zoneCombo[p]
              << placeCombo[p] << warTimeCombos[3 * p] << warTimeCombos[3 * p + 1]
              << warTimeCombos[3 * p + 2];
    order << yoginiStartEdit << varshphalFirstYearEdit << varshphalYearsEdit << ayanamsaCombo
          << chartingCombo << rahuKetuCombo << languageCombo << outputButtons[0] << outputButtons[1]
          << modeTabs;
    for (qsizetype i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void MainWindow::connectFields() {
    for (int p = 0; p < 2; ++p) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{nameEdit[p], birthDateEdit[p], birthTimeEdit[p],
                                             sexCombo[p], zoneCombo[p], placeCombo[p]})
            installEnterAsTab(w);
        connect(birthDateEdit[p], &EntryLineEdit::lostFocus, this, [this, p] {
            // While returnFocus runs, the field the user had moved to loses the focus and signals
            // too; without this test its own check could put up a second message box.
            if (!restoringFocus_) checkBirthDate(p);
        });
        connect(birthTimeEdit[p], &EntryLineEdit::lostFocus, this, [this, p] {
            if (!restoringFocus_) checkBirthTime(p);
        });
    }
    for (QComboBox* combo : warTimeCombos) installEnterAsTab(combo);
    for (QWidget* w :
         std::initializer_list<QWidget*>{varshphalFirstYearEdit, varshphalYearsEdit,
                                         yoginiStartEdit, ayanamsaCombo, chartingCombo})
        installEnterAsTab(w);
    connect(varshphalFirstYearEdit, &EntryLineEdit::lostFocus, this, [this] {
        if (!restoringFocus_) checkVarshphalFirstYear();
    });
    connect(varshphalYearsEdit, &EntryLineEdit::lostFocus, this, [this] {
        if (!restoringFocus_) checkVarshphalYears();
    });
    connect(yoginiStartEdit, &EntryLineEdit::lostFocus, this, [this] {
        if (!restoringFocus_) checkYoginiStart();
    });
    // Runs for the user's own tab changes; selectModeTab blocks the signal and calls applyModeTab
    // itself.
    connect(modeTabs, &QTabBar::currentChanged, this, &MainWindow::applyModeTab);
}

// Enters the widget in the set and has its events sent here; eventFilter needs both, since it acts
// on members of the set alone.
void MainWindow::installEnterAsTab(QWidget* widget) {
    enterAsTab_.insert(widget);
    widget->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && enterAsTab_.contains(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad carries KeypadModifier, which is masked out; with Shift, Ctrl or
        // Alt held the key passes on untouched.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Moves on like the Tab key, so an entry field left this way emits lostFocus and is
            // checked.
            focusNextChild();
            // Swallows the key, so the widget itself does not act on it.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::applyModeTab() {
    const bool match = modeTabs->currentIndex() == 1;
    // The caller's flag, held by reference, so it changes along with the tab.
    matchMode_ = match;
    // The second sex list is left out because it only appears and disappears with the column; it
    // stays disabled in both modes.
    for (QWidget* w : std::initializer_list<QWidget*>{
             nameEdit[1], birthDateEdit[1], latLongEdit[1], birthTimeEdit[1], placeCombo[1],
             warTimeCombos[3], warTimeCombos[4], warTimeCombos[5], zoneCombo[1],
             newPlaceButton[1]}) {
        w->setEnabled(match);
        w->setVisible(match);
    }
    for (QWidget* frame : std::initializer_list<QWidget*>{varshphalFrame, yoginiFrame}) {
        frame->setEnabled(!match);
        frame->setVisible(!match);
    }
    nameEdit[0]->setFocus(Qt::OtherFocusReason);
    // In match mode the first person is the boy, so the list is fixed at Male; going back to the
    // horoscope frees it but leaves Male chosen.
    sexCombo[0]->setEnabled(!match);
    sexCombo[1]->setEnabled(false);
    sexCombo[1]->setVisible(match);
    if (match) {
        sexCombo[0]->setCurrentIndex(0);
        nameEdit[0]->setToolTip(QStringLiteral("Famous Name of the boy"));
    } else {
        nameEdit[0]->setToolTip(QStringLiteral("Famous Name"));
    }
}

void MainWindow::selectModeTab(int index) {
    {
        // With the signal let through, a real change would run applyModeTab twice. The call below
        // is needed in any case, as currentChanged is not raised when index is already the current
        // tab.
        const QSignalBlocker blocker(modeTabs);
        modeTabs->setCurrentIndex(index);
    }
    applyModeTab();
}

void MainWindow::returnFocus(QWidget* field) {
    // In the active window setFocus delivers the focus events before it returns, so the flag
    // covers just the lostFocus that this move causes.
    restoringFocus_ = true;
    // This reason makes a field that selects on focus mark its whole text, so typing replaces the
    // rejected entry.
    field->setFocus(Qt::OtherFocusReason);
    restoringFocus_ = false;
}

void MainWindow::checkBirthDate(int person) {
    EntryLineEdit* field = birthDateEdit[person];
    const std::optional<QDate> date = ParseDateText(field->text(), locale());
    if (!date) {
        // The box taking the focus raises no lostFocus, as EntryLineEdit ignores a change of
        // window.
        dialogs_.Message(QString::fromLatin1(kProgramTitle), QStringLiteral("Invalid Date"),
                         MessageButtons::Ok);
        returnFocus(field);
        return;
    }
    // The standard text parses again to the same date, so leaving the field a second time changes
    // nothing in it. In a day-first locale "3/5/1985" becomes "03-May-1985".
    field->setText(DateFieldText(*date));
    // A readable birth date, of either person, sets the Yogini start anew, over whatever was typed
    // there.
    resetYoginiStart(*date);
}

void MainWindow::checkBirthTime(int person) {
    EntryLineEdit* field = birthTimeEdit[person];
    const std::optional<QTime> time = ParseTimeText(field->text(), locale());
    if (!time) {
        dialogs_.Message(QString::fromLatin1(kProgramTitle), QStringLiteral("Invalid Time"),
                         MessageButtons::Ok);
        returnFocus(field);
        return;
    }
    // "21:05" becomes "09:05:00 PM".
    field->setText(TimeFieldText(*time));
}

void MainWindow::checkVarshphalFirstYear() {
    // 1901 is the first year let through; 1900 and below give way to the current year, without a
    // message.
    if (LeadingNumber(varshphalFirstYearEdit->text()) > 1900) return;
    varshphalFirstYearEdit->setText(QString::number(clock_.Today().year()));
}

void MainWindow::checkVarshphalYears() {
    // "0" becomes "1", while accepted text is left exactly as typed.
    if (LeadingNumber(varshphalYearsEdit->text()) >= 1) return;
    varshphalYearsEdit->setText(QStringLiteral("1"));
}

void MainWindow::checkYoginiStart() {
    const std::optional<QDate> date = ParseDateText(yoginiStartEdit->text(), locale());
    // Unreadable text turns into today's date in the locale's short form, with no message and no
    // return of the focus.
    yoginiStartEdit->setText(date ? DateFieldText(*date) : ShortDateText(clock_.Today(), locale()));
}

void MainWindow::resetYoginiStart(QDate birthDate) {
    const QDate today = clock_.Today();
    yoginiStartEdit->setText(today.daysTo(birthDate) > 1095 ? DateFieldText(birthDate)
                                                            : DateFieldText(today.addDays(-1095)));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Centres on the first showing alone, so a window the user has moved stays put when it is
    // shown again.
    if (centred_) return;
    centred_ = true;
    if (const QScreen* s = screen()) {
        const QRect available = s->availableGeometry();
        // Includes the title bar and borders, and the available area leaves out the taskbar, so
        // the whole window is centred in the space left free.
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        move(frame.topLeft());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window closes unless a confirmClose hook is set and turns cancel to true; Exit and the
    // title bar's close button both arrive here.
    bool cancel = false;
    if (confirmClose) confirmClose(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

}  // namespace ostrel
