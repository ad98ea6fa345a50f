#include "shell/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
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
#include "shell/EntryLineEdit.h"

namespace ostrel {

namespace {

// Client area below the menu bar, twips.
constexpr int kClientWidth = 8415;
constexpr int kClientHeight = 6390;
// Lefts of the two person columns inside Frame1, twips.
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
    // Twip sizes were laid out for a small dialog font.
    QFont uiFont = font();
    uiFont.setPointSizeF(8);
    setFont(uiFont);
    dpi_ = logicalDpiY();

    buildMenus();
    buildWindow();
    buildBirthForm();
    buildOptions();
    fillLists();
    chainTabOrder();
    connectFields();

    // Start in horoscope mode: the girl's column hidden, the Yogini and Varshphal frames shown.
    OptionStrip_Click();

    const QSize client(TwipsToPixels(kClientWidth, dpi_), TwipsToPixels(kClientHeight, dpi_));
    centralWidget()->setFixedSize(client);
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
}

QRect MainWindow::twips(int left, int top, int width, int height) const {
    return TwipRect(left, top, width, height, dpi_);
}

void MainWindow::buildWindow() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    Image1 = new PictureBox(PaintSidePicture, client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips(120, 120, 1710, 4935));

    OptionStrip = new QTabBar(client);
    OptionStrip->setObjectName(QStringLiteral("OptionStrip"));
    OptionStrip->addTab(QStringLiteral("&Horoscope"));
    OptionStrip->addTab(QStringLiteral("&Match-Making"));
    OptionStrip->setDrawBase(false);
    OptionStrip->setExpanding(false);
    const QRect strip = twips(2040, 120, 6255, 3375);
    const int tabHeight = OptionStrip->sizeHint().height();
    OptionStrip->setGeometry(strip.x(), strip.y(), strip.width(), tabHeight);

    // The tab strip's page area: a raised panel joined to the tabs.
    auto* panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("OptionStripPanel"));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel->setGeometry(strip.x(), strip.y() + tabHeight - 1, strip.width(),
                       strip.height() - tabHeight + 1);
    panel->lower();
    OptionStripPanel = panel;

    Frame1 = new QGroupBox(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(2160, 480, 6015, 2895));

    Frame2 = new QGroupBox(QStringLiteral(" Options "), client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips(2040, 3600, 4815, 1455));

    const char* outputCaptions[2] = {"Pre&view", "&Print"};
    const int outputTops[2] = {3840, 4440};
    for (int i = 0; i < 2; ++i) {
        cmdOutPut[i] = new QPushButton(QString::fromLatin1(outputCaptions[i]), client);
        cmdOutPut[i]->setObjectName(IndexedName("cmdOutPut", i));
        cmdOutPut[i]->setGeometry(twips(7080, outputTops[i], 1215, 375));
        cmdOutPut[i]->setAutoDefault(false);
        connect(cmdOutPut[i], &QPushButton::clicked, this, [this, i] { emit outputRequested(i); });
    }
    cmdOutPut[0]->setToolTip(QStringLiteral("View output on screen"));

    // The sunken rule: a dark line with a white one just above it.
    Line1 = RuleLine(client, "Line1", 120, 8400, 5175, QPalette::Dark, dpi_);
    Line2 = RuleLine(client, "Line2", 120, 8400, 5160, QPalette::Light, dpi_);

    Image2 = new PictureBox(PaintBannerPicture, client);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(twips(6120, 5280, 2220, 1050));
}

void MainWindow::buildBirthForm() {
    // The row captions were sized as 765 twips for a narrow bitmap font; today's fonts need more,
    // and the space up to the fields is free, so they reach across it.
    struct Row {
        QLabel*& label;
        const char* name;
        const char* text;
    };
    const Row rows[] = {{Label1, "Label1", "Name"},       {Label4, "Label4", "Sex"},
                        {Label2, "Label2", "Birth Date"}, {Label3, "Label3", "Birth Time"},
                        {Label6, "Label6", "Time Zone"},  {Label5, "Label5", "Birth Place"}};
    for (int r = 0; r < 6; ++r) {
        rows[r].label = Caption(Frame1, rows[r].name, rows[r].text);
        rows[r].label->setGeometry(twips(225, 240 + 315 * r, kColumnLeft[0] - 45 - 225, 240));
    }
    // Two lines of 1140 twips in the designer's font; a wider font wraps to more lines, which grow
    // upwards into the free space beside the coordinates so that the foot stays by the lists.
    Label7 = Caption(Frame1, "Label7", "War/Summer Time Correction");
    Label7->setWordWrap(true);
    const QRect label7 = twips(120, 2400, 1140, 390);
    const int label7Height = qMax(label7.height(), Label7->heightForWidth(label7.width()));
    Label7->setGeometry(label7.x(), label7.bottom() + 1 - label7Height, label7.width(),
                        label7Height);

    for (int p = 0; p < 2; ++p) {
        const int left = kColumnLeft[p];
        txtName[p] =
            EntryField(Frame1, IndexedName("txtName", p), true, 0, twips(left, 240, 2220, 330));

        cmbSex[p] = DropDownList(Frame1, IndexedName("cmbSex", p));
        cmbSex[p]->setGeometry(twips(left, 555, 2205, 315));

        txtDOB[p] =
            EntryField(Frame1, IndexedName("txtDOB", p), true, 18, twips(left, 870, 2220, 330));

        txtTOB[p] =
            EntryField(Frame1, IndexedName("txtTOB", p), true, 11, twips(left, 1185, 2220, 330));

        cmbZones[p] = new QComboBox(Frame1);
        cmbZones[p]->setObjectName(IndexedName("cmbZones", p));
        cmbZones[p]->setGeometry(twips(left, 1500, 2220, 315));

        cmbPlaces[p] = new QComboBox(Frame1);
        cmbPlaces[p]->setObjectName(IndexedName("cmbPlaces", p));
        cmbPlaces[p]->setGeometry(twips(left, 1815, 2010, 315));

        cmdNewLatLong[p] = new QPushButton(QStringLiteral("*"), Frame1);
        cmdNewLatLong[p]->setObjectName(IndexedName("cmdNewLatLong", p));
        cmdNewLatLong[p]->setToolTip(QStringLiteral("Click here to Add/Change Places"));
        cmdNewLatLong[p]->setGeometry(twips(p == 0 ? 3270 : 5580, p == 0 ? 1815 : 1800, 225, 225));
        cmdNewLatLong[p]->setAutoDefault(false);
        // Out of the Enter/Tab chain so that Enter never opens the places editor by accident.
        cmdNewLatLong[p]->setFocusPolicy(Qt::ClickFocus);
        connect(cmdNewLatLong[p], &QPushButton::clicked, this,
                [this, p] { emit newLatLongClicked(p); });

        txtLatLong[p] = new QLineEdit(Frame1);
        txtLatLong[p]->setObjectName(IndexedName("txtLatLong", p));
        txtLatLong[p]->setReadOnly(true);
        txtLatLong[p]->setFocusPolicy(Qt::ClickFocus);
        txtLatLong[p]->setGeometry(twips(left, 2130, 2220, 330));

        const int wtcLefts[2][3] = {{1320, 2040, 2760}, {3585, 4320, 5055}};
        const int wtcWidths[3] = {630, 735, 735};
        for (int k = 0; k < 3; ++k) {
            QComboBox*& combo = cmbWTC[3 * p + k];
            combo = DropDownList(Frame1, IndexedName("cmbWTC", 3 * p + k));
            combo->setGeometry(twips(wtcLefts[p][k], 2445, wtcWidths[k], 315));
        }
    }
    txtName[1]->setToolTip(QStringLiteral("Famous Name of the girl"));

    frameYogini = new QGroupBox(QStringLiteral(" Yogini Pratyantar "), Frame1);
    frameYogini->setObjectName(QStringLiteral("frameYogini"));
    frameYogini->setGeometry(twips(3720, 360, 2055, 855));
    Label12 = Caption(frameYogini, "Label12", "From");
    Label12->setGeometry(twips(120, 360, 690, 240));
    txtYoginiFrom = EntryField(frameYogini, QStringLiteral("txtYoginiFrom"), false, 18,
                               twips(840, 360, 1065, 330));
    txtYoginiFrom->setToolTip(QStringLiteral("Yogini Pratyantar from the year starting"));

    frameVarshPhal = new QGroupBox(QStringLiteral(" Varshphal "), Frame1);
    frameVarshPhal->setObjectName(QStringLiteral("frameVarshPhal"));
    frameVarshPhal->setGeometry(twips(3720, 1320, 2055, 1365));
    Label11 = Caption(frameVarshPhal, "Label11", "From");
    Label11->setGeometry(twips(120, 360, 690, 240));
    txtVFrom =
        EntryField(frameVarshPhal, QStringLiteral("txtVFrom"), true, 4, twips(840, 360, 1005, 345));
    txtVFrom->setToolTip(QStringLiteral("Varshphal for the year starting from"));
    Label14 = Caption(frameVarshPhal, "Label14", "Duration");
    Label14->setGeometry(twips(120, 720, 690, 240));
    txtVYears =
        EntryField(frameVarshPhal, QStringLiteral("txtVYears"), true, 4, twips(840, 720, 675, 330));
    txtVYears->setToolTip(QStringLiteral("Number of years for prediction"));
    Label13 = Caption(frameVarshPhal, "Label13", "Yrs.");
    Label13->setGeometry(twips(1560, 720, 420, 240));
}

void MainWindow::buildOptions() {
    Label8 = Caption(Frame2, "Label8", "Ayanamsa");
    Label8->setGeometry(twips(120, 360, 930, 240));
    cmbAyanamsa = DropDownList(Frame2, QStringLiteral("cmbAyanamsa"));
    cmbAyanamsa->setGeometry(twips(1080, 360, 1500, 315));

    Label9 = Caption(Frame2, "Label9", "Charting");
    Label9->setGeometry(twips(120, 720, 930, 240));
    cmbCharting = DropDownList(Frame2, QStringLiteral("cmbCharting"));
    cmbCharting->setGeometry(twips(1080, 720, 1500, 315));

    Label10 = Caption(Frame2, "Label10", "Rahu/ Ketu");
    Label10->setGeometry(twips(120, 1080, 930, 240));
    cmbRahuKetu = DropDownList(Frame2, QStringLiteral("cmbRahuKetu"));
    cmbRahuKetu->setGeometry(twips(1080, 1080, 1500, 315));

    Label16 = Caption(Frame2, "Label16", "Language");
    Label16->setGeometry(twips(2640, 360, 810, 240));
    cmbLanguage = DropDownList(Frame2, QStringLiteral("cmbLanguage"));
    cmbLanguage->setGeometry(twips(3480, 360, 1140, 315));
}

void MainWindow::buildMenus() {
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

    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = action(mnuFile, "mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = action(mnuFile, "mnuFileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileBar0 = separator(mnuFile, "mnuFileBar0");
    mnuFileSave = action(mnuFile, "mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = action(mnuFile, "mnuFileSaveAs", "Save &As...");
    mnuFileBar1 = separator(mnuFile, "mnuFileBar1");
    mnuSettings = action(mnuFile, "mnuSettings", "&Registeration Details");
    mnuFileBar2 = separator(mnuFile, "mnuFileBar2");
    mnuFilePageSetup = action(mnuFile, "mnuFilePageSetup", "Print Set&up...");
    mnuOutput[0] = action(mnuFile, "mnuOutput_0", "Print Pre&view", QKeySequence(Qt::Key_F11));
    mnuOutput[1] = action(mnuFile, "mnuOutput_1", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFileBar3 = separator(mnuFile, "mnuFileBar3");
    mnuFileExit = action(mnuFile, "mnuFileExit", "E&xit");
    for (int i = 0; i < 2; ++i)
        connect(mnuOutput[i], &QAction::triggered, this, [this, i] { emit outputRequested(i); });
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);

    auto barItem = [this](const char* name, const char* caption) {
        QAction* a = menuBar()->addAction(QString::fromLatin1(caption));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mnuLatLong = barItem("mnuLatLong", "&Time Zones");
    mnuHelpAbout = barItem("mnuHelpAbout", "&About ");
    Help = barItem("Help", "&Help");
}

void MainWindow::fillLists() {
    for (int p = 0; p < 2; ++p) {
        cmbSex[p]->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
        cmbSex[p]->setCurrentIndex(p);
        cmbWTC[3 * p]->addItems({QStringLiteral("+"), QStringLiteral("-")});
        for (int h = 0; h <= 23; ++h) cmbWTC[3 * p + 1]->addItem(QString::number(h));
        for (int m = 0; m <= 59; ++m) cmbWTC[3 * p + 2]->addItem(QString::number(m));
        for (int k = 0; k < 3; ++k) cmbWTC[3 * p + k]->setCurrentIndex(0);
    }
    cmbAyanamsa->addItems(
        {QStringLiteral("N.C.Lahiri"), QStringLiteral("K.P."), QStringLiteral("B.V. Raman")});
    cmbCharting->addItems({QStringLiteral("North Indian"), QStringLiteral("South Indian")});
    cmbRahuKetu->addItems({QStringLiteral("True"), QStringLiteral("Mean")});
    cmbLanguage->addItems({QStringLiteral("Hindi"), QStringLiteral("English")});
}

void MainWindow::chainTabOrder() {
    QList<QWidget*> order;
    for (int p = 0; p < 2; ++p)
        order << txtName[p] << cmbSex[p] << txtDOB[p] << txtTOB[p] << cmbZones[p] << cmbPlaces[p]
              << cmbWTC[3 * p] << cmbWTC[3 * p + 1] << cmbWTC[3 * p + 2];
    order << txtYoginiFrom << txtVFrom << txtVYears << cmbAyanamsa << cmbCharting << cmbRahuKetu
          << cmbLanguage << cmdOutPut[0] << cmdOutPut[1] << OptionStrip;
    for (qsizetype i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void MainWindow::connectFields() {
    for (int p = 0; p < 2; ++p) {
        for (QWidget* w : std::initializer_list<QWidget*>{txtName[p], txtDOB[p], txtTOB[p],
                                                          cmbSex[p], cmbZones[p], cmbPlaces[p]})
            installEnterAsTab(w);
        connect(txtDOB[p], &EntryLineEdit::lostFocus, this, [this, p] {
            if (!restoringFocus_) txtDOB_LostFocus(p);
        });
        connect(txtTOB[p], &EntryLineEdit::lostFocus, this, [this, p] {
            if (!restoringFocus_) txtTOB_LostFocus(p);
        });
    }
    for (QComboBox* combo : cmbWTC) installEnterAsTab(combo);
    for (QWidget* w : std::initializer_list<QWidget*>{txtVFrom, txtVYears, txtYoginiFrom,
                                                      cmbAyanamsa, cmbCharting})
        installEnterAsTab(w);
    connect(txtVFrom, &EntryLineEdit::lostFocus, this, [this] {
        if (!restoringFocus_) txtVFrom_LostFocus();
    });
    connect(txtVYears, &EntryLineEdit::lostFocus, this, [this] {
        if (!restoringFocus_) txtVYears_LostFocus();
    });
    connect(txtYoginiFrom, &EntryLineEdit::lostFocus, this, [this] {
        if (!restoringFocus_) txtYoginiFrom_LostFocus();
    });
    connect(OptionStrip, &QTabBar::currentChanged, this, [this] { OptionStrip_Click(); });
}

void MainWindow::installEnterAsTab(QWidget* widget) {
    enterAsTab_.insert(widget);
    widget->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && enterAsTab_.contains(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            focusNextChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::OptionStrip_Click() {
    const bool match = OptionStrip->currentIndex() == 1;
    matchMode_ = match;
    for (QWidget* w : std::initializer_list<QWidget*>{txtName[1], txtDOB[1], txtLatLong[1],
                                                      txtTOB[1], cmbPlaces[1], cmbWTC[3], cmbWTC[4],
                                                      cmbWTC[5], cmbZones[1], cmdNewLatLong[1]}) {
        w->setEnabled(match);
        w->setVisible(match);
    }
    for (QWidget* frame : std::initializer_list<QWidget*>{frameVarshPhal, frameYogini}) {
        frame->setEnabled(!match);
        frame->setVisible(!match);
    }
    txtName[0]->setFocus(Qt::OtherFocusReason);
    cmbSex[0]->setEnabled(!match);
    cmbSex[1]->setEnabled(false);
    cmbSex[1]->setVisible(match);
    if (match) {
        cmbSex[0]->setCurrentIndex(0);
        txtName[0]->setToolTip(QStringLiteral("Famous Name of the boy"));
    } else {
        txtName[0]->setToolTip(QStringLiteral("Famous Name"));
    }
}

void MainWindow::selectOptionTab(int index) {
    {
        const QSignalBlocker blocker(OptionStrip);
        OptionStrip->setCurrentIndex(index);
    }
    OptionStrip_Click();
}

void MainWindow::returnFocus(QWidget* field) {
    restoringFocus_ = true;
    field->setFocus(Qt::OtherFocusReason);
    restoringFocus_ = false;
}

void MainWindow::txtDOB_LostFocus(int person) {
    EntryLineEdit* field = txtDOB[person];
    const std::optional<QDate> date = ParseDateText(field->text(), locale());
    if (!date) {
        dialogs_.Message(QString::fromLatin1(kProgramTitle), QStringLiteral("Invalid Date"),
                         MessageButtons::Ok);
        returnFocus(field);
        return;
    }
    field->setText(DateFieldText(*date));
    resetYoginiStart(*date);
}

void MainWindow::txtTOB_LostFocus(int person) {
    EntryLineEdit* field = txtTOB[person];
    const std::optional<QTime> time = ParseTimeText(field->text(), locale());
    if (!time) {
        dialogs_.Message(QString::fromLatin1(kProgramTitle), QStringLiteral("Invalid Time"),
                         MessageButtons::Ok);
        returnFocus(field);
        return;
    }
    field->setText(TimeFieldText(*time));
}

void MainWindow::txtVFrom_LostFocus() {
    if (LeadingNumber(txtVFrom->text()) > 1900) return;
    txtVFrom->setText(QString::number(clock_.Today().year()));
}

void MainWindow::txtVYears_LostFocus() {
    if (LeadingNumber(txtVYears->text()) >= 1) return;
    txtVYears->setText(QStringLiteral("1"));
}

void MainWindow::txtYoginiFrom_LostFocus() {
    const std::optional<QDate> date = ParseDateText(txtYoginiFrom->text(), locale());
    txtYoginiFrom->setText(date ? DateFieldText(*date) : ShortDateText(clock_.Today(), locale()));
}

void MainWindow::resetYoginiStart(QDate birthDate) {
    const QDate today = clock_.Today();
    txtYoginiFrom->setText(today.daysTo(birthDate) > 1095 ? DateFieldText(birthDate)
                                                          : DateFieldText(today.addDays(-1095)));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (centred_) return;
    centred_ = true;
    if (const QScreen* s = screen()) {
        const QRect available = s->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        move(frame.topLeft());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    if (onUnload) onUnload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

}  // namespace ostrel
