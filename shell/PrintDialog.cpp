/*
 * Builds the print dialog, lets the user tick report pages and set paper, border and margins, then
 * prints the ticked pages and stores the settings. The constructor creates the widgets, connects
 * their signals and then loads module names, borders and settings, in that order. Ticks in the
 * page list are the page selection; a module is a named selection kept in a file, and applying one
 * rewrites the ticks. Edits to modules and borders go to their files at once, while paper, margin
 * and border choices reach the report context and the settings store when printing starts. Bulk
 * changes to a list block its signals and refresh the dependent text once at the end.
 */
#include "PrintDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/TextHelpers.h"
#include "report/BorderList.h"
#include "report/DefaultPrinter.h"
#include "report/LeadingNumber.h"
#include "report/PageDispatcher.h"
#include "report/PageModules.h"
#include "report/PrintRun.h"
#include "report/TextLinesFile.h"
#include "report/Twips.h"
#include "report/UserDialogs.h"
#include "shell/DesignFont.h"

namespace ostrel {

namespace {

// The box sizes are in twips and go through Twips() before use, like the other design coordinates
// here.
constexpr int kMarginBoxWidth = 645;
constexpr int kMarginBoxHeight = 330;
constexpr int kMarginBoxTop = 480;
// Both ends are accepted: 10 and 11.5 stay, 9.9 and 11.6 do not.
constexpr double kFooterTopLowest = 10;  // inches from the top of the sheet
constexpr double kFooterTopHighest = 11.5;
constexpr double kMarginHighest = 2;  // inches
// Index of the "Printer Default" radio button, so it has to follow the caption order in
// BuildButtons.
constexpr int kPaperPrinterDefault = 2;
// Index of the second tab added in the constructor; deleteChosen uses it to tell which list the
// menu belongs to.
constexpr int kPaperSettingsTab = 1;

// The geometry holds margins in twips while the boxes show inches: 720 twips is shown as half an
// inch.
QString InchesText(double twips) {
    return QString::fromStdString(NumberText(twips / kTwipsPerInch));
}

// A margin typed outside 0 to 2 inches goes back to the one in use.
void KeepMarginInRange(QLineEdit& box, double marginTw) {
    // A rejected value is replaced by the stored margin, not by the nearest limit. With 720 twips
    // in use, typing 2.5 brings back half an inch rather than 2.
    const double inches = LeadingNumber(box.text());
    if (inches < 0 || inches > kMarginHighest) box.setText(InchesText(marginTw));
}

// Twips rounded halves to even; a typed value beyond the 16-bit range is held at its end.
int16_t Int16Twips(double inches) {
    // Half an inch gives 720. A typed 23 would be 33120 twips and is held at 32767, which matters
    // because printPages converts texts that may not have been range-checked.
    return RoundHalfEvenInt16(inches * kTwipsPerInch);
}

// A push button whose caption wraps onto as many lines as the button's height allows.
class WrappingButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    // The style draws the button without its caption, so frame, focus and pressed look stay
    // native, and the caption is then drawn separately with word wrap.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // With the text left in, the style would also draw the caption on a single line beneath
        // the wrapped one.
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        // The caption keeps the style's own button margin on all four sides, so wrapped lines do
        // not run into the frame.
        const int inset = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
        style()->drawItemText(&p, rect().adjusted(inset, inset, -inset, -inset),
                              Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
    }
};

// Names the control and puts it at its place (pixels) in its parent.
template <typename Widget>
Widget* Placed(Widget* widget, const char* name, const QRect& place) {
    // Returning the widget with its own type lets creation, naming, placing and assignment to a
    // member be one expression. Ownership stays with the Qt parent given to the widget's
    // constructor.
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(place);
    return widget;
}

}  // namespace

// The order matters: dpi_ comes before anything measured in twips, the widgets before the
// connections that use their pointers, and load() last, because choosing the stored border relies
// on showBorder being connected already.
PrintDialog::PrintDialog(PrintDialogScope scope, QWidget* parent)
    : QDialog(parent), s_(std::move(scope)) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Print..."));
    // Twips() converts with dpi_, so this has to be set before the first rectangle is computed.
    dpi_ = UseDesignFont(*this);

    tabs = new QTabBar(this);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    tabs->addTab(QStringLiteral("&Modules"));
    tabs->addTab(QStringLiteral("Paper Se&ttings"));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    // This rectangle covers tabs and page area together; the tabs take their natural height at the
    // top and the panel gets the rest.
    const QRect strip = Twips(240, 240, 7455, 5415);
    const int tabHeight = tabs->sizeHint().height();
    tabs->setGeometry(strip.x(), strip.y(), strip.width(), tabHeight);
    // The tab strip's page area: a raised panel joined to the tabs.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("TabStrip1Panel"));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // The panel starts one pixel inside the tabs and is one pixel taller to make up for it, so its
    // bottom edge stays on the strip's. With a strip 361 pixels high and tabs of 25, it starts at
    // 24, is 337 high and ends at 361.
    panel->setGeometry(strip.x(), strip.y() + tabHeight - 1, strip.width(),
                       strip.height() - tabHeight + 1);
    // The panel was created after the tabs and would otherwise be stacked on top of them where the
    // two overlap.
    panel->lower();

    BuildPageTab();
    BuildPaperTab();
    BuildButtons();

    connect(tabs, &QTabBar::currentChanged, this, &PrintDialog::showTab);
    // itemChanged reports a tick being set or cleared; together with the row change below it keeps
    // the list of titles current.
    connect(pageList, &QListWidget::itemChanged, this, &PrintDialog::showSelectedPages);
    connect(pageList, &QListWidget::currentRowChanged, this, &PrintDialog::showSelectedPages);
    // The order has to match the captions in BuildPageTab, since entry i is tied to
    // selectionActions[i].
    const PageSelection selections[] = {PageSelection::All, PageSelection::None,
                                        PageSelection::Invert};
    for (int i = 0; i < 3; ++i) {
        // The choice is captured by value because the array and the loop index are gone when the
        // action fires.
        connect(selectionActions[i], &QAction::triggered, this,
                [this, how = selections[i]] { selectPages(how); });
    }
    connect(printButton, &QPushButton::clicked, this, &PrintDialog::printPages);
    connect(cancelButton, &QPushButton::clicked, this, &PrintDialog::reject);
    connect(saveModuleButton, &QPushButton::clicked, this, &PrintDialog::saveModule);
    // Choosing a module, by mouse or keyboard, applies it; a click on the module already chosen
    // applies it again. A click that chose the row has applied it already.
    connect(moduleList, &QListWidget::itemSelectionChanged, this, [this] {
        // The flag passes word from this handler to the click handler. A mouse press clears it, a
        // changed selection sets it, and the click that follows finds it set and does nothing
        // more. Pressing the row already chosen changes no selection, so the click finds it clear
        // and applies the module.
        if (ChosenRow(moduleList) < 0) return;
        moduleApplied_ = true;
        applyModule();
    });
    connect(moduleList, &QListWidget::itemClicked, this, [this] {
        // The exchange also resets the flag, so one selection change suppresses at most one click.
        if (!std::exchange(moduleApplied_, false)) applyModule();
    });
    connect(borderList, &QListWidget::itemSelectionChanged, this, &PrintDialog::showBorder);
    connect(renameAction, &QAction::triggered, this, &PrintDialog::renameModule);
    connect(deleteAction, &QAction::triggered, this, &PrintDialog::deleteChosen);
    connect(importBorderButton, &QPushButton::clicked, this, &PrintDialog::importBorder);
    // Item views receive mouse presses on their viewport, not on the list widget itself, so the
    // filter has to sit there.
    for (QListWidget* list : {pageList, moduleList, borderList})
        list->viewport()->installEventFilter(this);
    // The margin boxes are watched for loss of focus, which is when their values are
    // range-checked.
    for (QLineEdit* box : {leftMarginEdit, topMarginEdit, footerTopEdit})
        box->installEventFilter(this);

    setFixedSize(TwipsToPixels(kDesignWidth, dpi_), TwipsToPixels(kDesignHeight, dpi_));
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Subtracting the dialog's own centre turns the screen's centre into a top left corner.
    // Without a parent the primary screen is used, and without any screen the position is left to
    // the system.
    if (screen) move(screen->availableGeometry().center() - rect().center());

    // The first tab became current when it was added, before showTab was connected, so the initial
    // page has to be set up by hand.
    showTab();
    load();
}

// The widgets and menus have Qt parents, which delete them.
PrintDialog::~PrintDialog() = default;

// The groups are children of the dialog rather than of the tab strip, so changing tabs does
// nothing to them by itself; showTab switches them.
void PrintDialog::BuildPageTab() {
    // The doubled ampersand shows as a plain one; a single one would mark a shortcut letter.
    pagesGroup = Placed(new QGroupBox(QStringLiteral(" Page Selection && Modules "), this),
                        "frmPages", Twips(480, 720, 6975, 3375));
    pageList = Placed(new QListWidget(pagesGroup), "ListBox1", Twips(240, 360, 6525, 1635));

    // A sunken separator: a dark line with a white one under it.
    const QColor colours[2] = {palette().color(QPalette::Dark), Qt::white};
    for (int i = 0; i < 2; ++i) {
        const QRect r = Twips(120, 2140 + 20 * i, 6735, 15);
        // The height is forced to one pixel, so that converting 15 twips at another resolution
        // cannot make a line vanish or grow thicker.
        separatorLines[i] = Placed(new QFrame(pagesGroup), i == 0 ? "Line1_0" : "Line1_1",
                                   QRect(r.x(), r.y(), r.width(), 1));
        // A child widget does not fill its background by default, and without this the Window
        // colour set below would not be painted.
        separatorLines[i]->setAutoFillBackground(true);
        QPalette line = separatorLines[i]->palette();
        line.setColor(QPalette::Window, colours[i]);
        separatorLines[i]->setPalette(line);
    }

    selectedPagesLabel = Placed(new QLabel(QStringLiteral("Pages Selected"), pagesGroup), "Label3",
                                Twips(240, 2280, 780, 975));
    selectedPagesLabel->setWordWrap(true);
    selectedPagesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    selectedPages =
        Placed(new QPlainTextEdit(pagesGroup), "selectedPages", Twips(1080, 2280, 4095, 975));
    // The text is derived from the ticks by showSelectedPages, so typing into it would have no
    // meaning.
    selectedPages->setReadOnly(true);
    selectedPages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    saveModuleButton =
        Placed(new WrappingButton(QStringLiteral("&Save Page Selection as new Module"), pagesGroup),
               "cmdSaveSettings", Twips(5280, 2280, 1455, 975));
    saveModuleButton->setToolTip(QStringLiteral("Save as module"));

    modulesGroup = Placed(new QGroupBox(QStringLiteral(" Modules "), this), "frmModules",
                          Twips(480, 4200, 6975, 1215));
    moduleList = Placed(new QListWidget(modulesGroup), "moduleList", Twips(240, 360, 6495, 645));

    pageSelectionMenu = new QMenu(this);
    pageSelectionMenu->setObjectName(QStringLiteral("pageSelection"));
    // The order is tied to the selections array in the constructor; moving a caption here alone
    // would attach it to the wrong action.
    const char* selection[] = {"&Select All", "&Unselect All", "&Invert Selection"};
    for (int i = 0; i < 3; ++i) selectionActions[i] = pageSelectionMenu->addAction(selection[i]);
}

void PrintDialog::BuildPaperTab() {
    // This group has the same top left corner as the page group, so the two must not be visible
    // together.
    paperGroup = Placed(new QGroupBox(QStringLiteral(" Paper Settings "), this), "frmPageSetup",
                        Twips(480, 720, 6975, 4695));

    borderGroup = Placed(new QGroupBox(QStringLiteral(" Border/ Background "), paperGroup),
                         "Frame3", Twips(240, 360, 6495, 2895));
    borderList = Placed(new QListWidget(borderGroup), "BorderList", Twips(240, 360, 3015, 1815));
    // The preview box has a fixed size and top left alignment, so a larger picture is cropped at
    // the right and bottom.
    borderPreview = Placed(new QLabel(borderGroup), "borderPreview", Twips(3480, 360, 2775, 2295));
    borderPreview->setFrameStyle(QFrame::Box | QFrame::Plain);
    borderPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    printBorderCheck = Placed(new QCheckBox(QStringLiteral("Print?"), borderGroup), "chkPrint",
                              Twips(240, 2280, 735, 375));
    printBorderCheck->setToolTip(QStringLiteral("Select Checkbox to print border"));
    importBorderButton = Placed(new QPushButton(QStringLiteral("&Import"), borderGroup), "Command1",
                                Twips(2400, 2280, 810, 375));
    importBorderButton->setToolTip(QStringLiteral("Click here to change the border"));

    marginsGroup = Placed(new QGroupBox(QStringLiteral(" Margins (in Inches) "), paperGroup),
                          "fraSample1", Twips(240, 3360, 6495, 975));
    struct Box {
        // The label and box members are held by reference to the pointers, so the loop below
        // assigns the dialog's own fields.
        QLabel*& label;
        const char* caption;
        const char* labelName;
        QLineEdit*& box;
        const char* boxName;
        int left;
    };
    const Box boxes[] = {
        {leftMarginLabel, "Left", "Label1", leftMarginEdit, "txtLMargin", 1320},
        {topMarginLabel, "Top", "Label2", topMarginEdit, "txtTMargin", 3480},
        {footerTopLabel, "Footer Top", "Label6", footerTopEdit, "txtFooterTop", 5640}};
    // For "Left" the label runs from 180 to 1260 twips, leaving 60 twips before the box at 1320.
    for (const Box& b : boxes) {
        // Each caption ends just before its box.
        b.label = Placed(new QLabel(QLatin1String(b.caption), marginsGroup), b.labelName,
                         Twips(b.left - 1140, kMarginBoxTop, 1080, kMarginBoxHeight));
        b.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        b.box = Placed(new QLineEdit(marginsGroup), b.boxName,
                       Twips(b.left, kMarginBoxTop, kMarginBoxWidth, kMarginBoxHeight));
        b.box->setMaxLength(10);
    }

    // One menu serves both the module list and the border list. Each opener sets whether Rename is
    // visible, and deleteChosen looks at the current tab to learn which list is meant.
    itemMenu = new QMenu(this);
    itemMenu->setObjectName(QStringLiteral("subMenu"));
    renameAction = itemMenu->addAction(QStringLiteral("&Rename"));
    deleteAction = itemMenu->addAction(QStringLiteral("&Delete"));
}

void PrintDialog::BuildButtons() {
    paperTypeGroup = Placed(new QGroupBox(QStringLiteral(" Paper T&ype "), this), "Frame1",
                            Twips(240, 5760, 3495, 855));
    const char* captions[] = {"Pre-Pri&nted", "&A4", "Printer &Default"};
    const char* names[] = {"PaperType_0", "PaperType_1", "PaperType_2"};
    // Side by side across the whole frame, so that today's wider fonts show each caption whole.
    const int lefts[] = {60, 1320, 1920};
    // Each button begins where the one before ends: 60 + 1260 = 1320, 1320 + 600 = 1920, and the
    // last ends at 3450, inside the frame's 3495.
    const int widths[] = {1260, 600, 1530};
    // The position in these arrays is the paper type index that is stored in the settings and
    // compared when printing, so the order must not change.
    for (int i = 0; i < 3; ++i) {
        paperTypeButtons[i] = Placed(new QRadioButton(QLatin1String(captions[i]), paperTypeGroup),
                                     names[i], Twips(lefts[i], 360, widths[i], 330));
    }
    // This choice stands when load() finds no usable stored type.
    paperTypeButtons[0]->setChecked(true);

    printButton = Placed(new QPushButton(QStringLiteral("&Print"), this), "cmdOK",
                         Twips(6240, 5760, 1455, 375));
    printButton->setToolTip(QStringLiteral("Click here to print"));
    // As the default button it is also pressed by Enter.
    printButton->setDefault(true);
    cancelButton = Placed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel",
                          Twips(6240, 6240, 1455, 375));
    cancelButton->setToolTip(QStringLiteral("Click here to cancel"));
}

// Margins, footer top and paper type come from the geometry already in the context, while the
// border file and its print flag are read from the settings here.
void PrintDialog::load() {
    const PageGeometry& g = s_.Context.Geometry;
    LoadModules();
    // This has to be set before LoadBorders, which passes it on as the border to choose.
    s_.Context.Frame.BorderFile =
        ReadSetting(QStringLiteral("Border File"), QStringLiteral("-1")).toStdString();
    LoadBorders();
    leftMarginEdit->setText(InchesText(g.LeftMarginTw));
    topMarginEdit->setText(InchesText(g.TopMarginTw));
    // The footer top is kept in inches, unlike the two margins, so it is not divided.
    footerTopEdit->setText(QString::fromStdString(NumberText(g.FooterTop)));
    // With nothing stored the border is printed; a stored value whose leading number is not 1
    // turns it off.
    s_.Context.Frame.PrintBorder =
        LeadingNumber(ReadSetting(QStringLiteral("Border"), QStringLiteral("1"))) == 1;
    printBorderCheck->setChecked(s_.Context.Frame.PrintBorder);
    // A stored paper type that names no button keeps the design's choice.
    if (g.PaperTypeIndex >= 0 && g.PaperTypeIndex < 3)
        paperTypeButtons[g.PaperTypeIndex]->setChecked(true);
}

void PrintDialog::Clear() {
    pageList->clear();
}

// Rows start unticked. Signals are blocked because setting the check state would otherwise rebuild
// the list of titles for each row added.
void PrintDialog::AddRow(const QString& title) {
    const QSignalBlocker quiet(pageList);
    // Passing the list to the item's constructor appends the item and gives the list ownership of
    // it.
    auto* item = new QListWidgetItem(title, pageList);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

int PrintDialog::RowCount() const {
    return pageList->count();
}

// Signals stay on here, so ticking a row this way also updates the list of titles, unless the
// caller has blocked them.
void PrintDialog::MarkRowSelected(int row) {
    SetRowSelected(row, true);
}

// The row change is silenced and the titles are refreshed explicitly, so the refresh happens once
// even if the row was current already. selectPages and applyModule rely on this to show ticks they
// changed with signals blocked. A row of -1 leaves no row current.
void PrintDialog::MakeRowCurrent(int row) {
    {
        const QSignalBlocker quiet(pageList);
        pageList->setCurrentRow(row);
    }
    showSelectedPages();
}

// "Selected" means ticked, not highlighted. A row outside the list has no item and counts as not
// selected.
bool PrintDialog::RowSelected(int row) const {
    const QListWidgetItem* item = pageList->item(row);
    return item && item->checkState() == Qt::Checked;
}

void PrintDialog::SetRowSelected(int row, bool selected) {
    // Rows outside the list are ignored.
    if (QListWidgetItem* item = pageList->item(row)) {
        item->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
    }
}

int PrintDialog::CurrentRow() const {
    return pageList->currentRow();
}

// The two pages share the same area of the dialog, so what is shown for one tab is hidden and
// disabled for the other.
void PrintDialog::showTab() {
    const bool pages = tabs->currentIndex() == 0;
    for (QWidget* frame :
         {static_cast<QWidget*>(modulesGroup), static_cast<QWidget*>(pagesGroup)}) {
        frame->setEnabled(pages);
        frame->setVisible(pages);
    }
    paperGroup->setVisible(!pages);
    paperGroup->setEnabled(!pages);
}

// The text is rebuilt from the ticks in row order: with "A" and "C" ticked out of three rows it
// reads "A, C", and with none ticked it is empty.
void PrintDialog::showSelectedPages() {
    QStringList titles;
    for (int row = 0; row < pageList->count(); ++row) {
        if (RowSelected(row)) titles << pageList->item(row)->text();
    }
    selectedPages->setPlainText(titles.join(QStringLiteral(", ")));
}

void PrintDialog::openPageMenu(Qt::MouseButton button, const QPoint& globalPos) {
    if (button == Qt::RightButton) pageSelectionMenu->popup(globalPos);
}

void PrintDialog::selectPages(PageSelection how) {
    // The current row is put back at the end, through a call that also refreshes the titles.
    const int remembered = pageList->currentRow();
    {
        const QSignalBlocker quiet(pageList);
        for (int row = 0; row < pageList->count(); ++row) {
            // Invert reads each row's tick just before writing it, so ticks on, off, on become
            // off, on, off.
            SetRowSelected(row, how == PageSelection::All    ? true
                                : how == PageSelection::None ? false
                                                             : !RowSelected(row));
        }
    }
    MakeRowCurrent(remembered);
}

// An out-of-range footer top goes to a fixed value, not to the one in use as the margins do: 9
// becomes 10.21.
void PrintDialog::checkFooterTop() {
    const double inches = LeadingNumber(footerTopEdit->text());
    if (inches < kFooterTopLowest || inches > kFooterTopHighest) {
        footerTopEdit->setText(QStringLiteral("10.21"));
    }
}

// The margin in use is the one in the context, which typing does not change until printPages
// stores it.
void PrintDialog::checkLeftMargin() {
    KeepMarginInRange(*leftMarginEdit, s_.Context.Geometry.LeftMarginTw);
}

void PrintDialog::checkTopMargin() {
    KeepMarginInRange(*topMarginEdit, s_.Context.Geometry.TopMarginTw);
}

// Settings are stored and saved first, then the printer is opened and set up, and then the ticked
// rows are drawn. The two early returns leave the dialog open with the settings already changed.
void PrintDialog::printPages() {
    ReportContext& c = s_.Context;
    PageGeometry& g = c.Geometry;
    for (int i = 0; i < 3; ++i) {
        if (paperTypeButtons[i]->isChecked()) {
            g.PaperTypeIndex = static_cast<int16_t>(i);
            break;
        }
    }
    SaveSetting(QStringLiteral("Paper Type"), QString::number(g.PaperTypeIndex));
    c.Frame.PrintBorder = printBorderCheck->isChecked();
    g.FooterTop = LeadingNumber(footerTopEdit->text());
    // The texts are saved as typed: a box still being edited was not checked.
    SaveSetting(QStringLiteral("Left Margin"), leftMarginEdit->text());
    SaveSetting(QStringLiteral("Top Margin"), topMarginEdit->text());
    // Without birth data the setting is saved as off.
    const bool trueRahu = c.Birth && c.Birth->TrueRahu;
    SaveSetting(QStringLiteral("True Rahu"), trueRahu ? QStringLiteral("1") : QStringLiteral("0"));
    SaveSetting(QStringLiteral("Border"),
                c.Frame.PrintBorder ? QStringLiteral("1") : QStringLiteral("0"));
    // No chosen row clears the border: the frame then paints none.
    const int borderRow = ChosenRow(borderList);
    c.Frame.BorderFile =
        borderRow >= 0 ? borderList->item(borderRow)->text().toStdString() : std::string();
    SaveSetting(QStringLiteral("Border File"), QString::fromStdString(c.Frame.BorderFile));
    SaveSetting(QStringLiteral("Footer Top Margin"), footerTopEdit->text());
    // These are taken from the same texts that were saved above, converted from inches to the
    // twips the geometry uses: 0.5 becomes 720.
    g.LeftMarginTw = Int16Twips(LeadingNumber(leftMarginEdit->text()));
    g.TopMarginTw = Int16Twips(LeadingNumber(topMarginEdit->text()));

    const QString title = QString::fromLatin1(kProgramTitle);
    const QString job = PrintDocumentName(c);
    // The scope may supply its own way to open a printer; otherwise the default one is used.
    // Either may yield none, which is handled next.
    std::unique_ptr<RunPrinter> printer =
        s_.OpenPrinter ? s_.OpenPrinter(job) : OpenDefaultRunPrinter(QString(), job);
    if (!printer) {
        s_.Dialogs.Message(
            title, QStringLiteral("No printer is installed, so the report cannot be printed."),
            MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // Cancelling the printer dialog keeps this dialog open; the settings stay saved.
    if (!printer->Setup(QStringLiteral("Page Setup"), this)) return;
    DrawingSurface& surface = printer->Surface();
    // Both "Pre-Printed" and "A4" select A4 here; "Printer Default" keeps the paper the printer is
    // set to.
    if (g.PaperTypeIndex != kPaperPrinterDefault) surface.SelectA4();

    // The run starts with no page begun, whatever an earlier run left in the shared state.
    c.Run.PageStarted = false;
    try {
        // Row n of the list prints the code in cell n of Codes, so rows past the number of code
        // cells are left out rather than read beyond the table.
        const int rows = std::min(pageList->count(), kPageCodeCells);
        for (int row = 0; row < rows; ++row) {
            if (RowSelected(row)) PrintRow(surface, s_.Codes[static_cast<size_t>(row)]);
        }
    } catch (const std::exception& error) {
        // The pages drawn so far still go out, so that the printer is not left mid-document.
        s_.Dialogs.Message(title, QString::fromUtf8(error.what()), MessageButtons::Ok,
                           MessageIcon::Critical);
    }
    surface.EndDoc();
    // The dialog closes after an error too, once its message has been shown and the document
    // ended.
    accept();
}

// Prints one list row, which may stand for several pages; ForEachRowPage calls back for each of
// them.
void PrintDialog::PrintRow(DrawingSurface& printer, const QString& code) {
    ReportContext& c = s_.Context;
    // Starting with a default value means that an empty optional can come only from a failed
    // reading of the year texts; rows with other codes go straight on.
    std::optional<VarshphalYears> years = VarshphalYears{};
    if (code == QLatin1String(kVarshphalGroupCode)) {
        years = ReadVarshphalYears(s_.FirstYearText ? s_.FirstYearText() : QString(),
                                   s_.YearsText ? s_.YearsText() : QString());
    }
    if (!years) {
        s_.Dialogs.Message(QString::fromLatin1(kProgramTitle),
                           QStringLiteral("The Varshphal pages are not printed: the first year and "
                                          "the number of years (0 to 255) must be whole numbers."),
                           MessageButtons::Ok, MessageIcon::Exclamation);
        // Only this row is dropped; printPages goes on with the next ticked one.
        return;
    }
    ForEachRowPage(code, *years, c.Run, [&](const QString& page) {
        PrintReportPage(printer, page, true, c, s_.Renderers);
    });
}

// The path depends on the match mode, so it is worked out at each use instead of being stored.
QString PrintDialog::ModuleFile() const {
    return PageModuleFilePath(s_.ProgramDir, s_.Context.MatchMode);
}

QString PrintDialog::BorderFilePath() const {
    return BorderListFilePath(s_.ProgramDir);
}

// Returns -1 when nothing is chosen, which callers must test before using the result as an index.
int PrintDialog::ChosenRow(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    // A list that takes the focus makes its first row current without choosing it.
    return item && item->isSelected() ? list->row(item) : -1;
}

void PrintDialog::ShowMessage(const QString& text) {
    s_.Dialogs.Message(QString::fromLatin1(kProgramTitle), text, MessageButtons::Ok,
                       MessageIcon::None);
}

// The two texts are filled in by one arg() call, so a percent sign and digit inside the path are
// not taken for the second placeholder.
void PrintDialog::TellFileError(const QString& path, const QString& why, bool reading) {
    const QString what = reading ? QStringLiteral("%1 could not be read: %2")
                                 : QStringLiteral("%1 could not be written: %2");
    s_.Dialogs.Message(QString::fromLatin1(kProgramTitle),
                       what.arg(QDir::toNativeSeparators(path), why), MessageButtons::Ok,
                       MessageIcon::Exclamation);
}

// Names are listed in file order, because a row number is later used as an index into the modules
// read from the file. A read error is reported, and whatever modules were returned are still
// listed.
void PrintDialog::LoadModules() {
    const QString path = ModuleFile();
    const PageModulesRead read = ReadPageModules(path);
    if (!read.Error.isEmpty()) TellFileError(path, read.Error, true);
    const QSignalBlocker quiet(moduleList);
    for (const PageModule& m : read.Modules) moduleList->addItem(m.Name);
}

void PrintDialog::saveModule() {
    const std::optional<QString> typed = s_.Dialogs.InputBox(
        QStringLiteral("Save Module..."), QStringLiteral("Enter Module Name..."));
    // Cancelling and entering an empty name both end here without a message.
    if (!typed || typed->isEmpty()) return;
    const QString path = ModuleFile();
    // The file is read afresh and written whole, so a module saved elsewhere is not lost.
    PageModulesRead read = ReadPageModules(path);
    // Stopping here keeps a file that could not be read from being overwritten with just the new
    // module.
    if (!read.Error.isEmpty()) {
        TellFileError(path, read.Error, true);
        return;
    }
    // The name is reduced to one line before it is stored, and the same reduced name is shown in
    // the list.
    const PageModule added{OneLine(*typed),
                           PageSelectionString(s_.Codes, pageList->count(),
                                               [this](int row) { return RowSelected(row); })};
    read.Modules.push_back(added);
    // The file is written back in the encoding it was read with.
    if (const QString error = WritePageModules(path, read.Modules, read.Encoding);
        !error.isEmpty()) {
        TellFileError(path, error, false);
        return;
    }
    const QSignalBlocker quiet(moduleList);
    // The list changes only after the write has succeeded, and the new name goes last, as it did
    // in the file.
    moduleList->addItem(added.Name);
}

void PrintDialog::applyModule() {
    const int row = ChosenRow(moduleList);
    if (row < 0) return;
    const QString path = ModuleFile();
    const PageModulesRead read = ReadPageModules(path);
    if (!read.Error.isEmpty()) {
        TellFileError(path, read.Error, true);
        return;
    }
    // The file may have become shorter since the list was filled; a row with no module behind it
    // does nothing.
    if (row >= static_cast<int>(read.Modules.size())) return;
    {
        // Without the block each changed tick would rebuild the titles; MakeRowCurrent below does
        // it once.
        const QSignalBlocker quiet(pageList);
        ApplyPageSelection(read.Modules[static_cast<size_t>(row)].Selection, s_.Codes,
                           pageList->count(),
                           [this](int r, bool selected) { SetRowSelected(r, selected); });
    }
    MakeRowCurrent(0);
}

void PrintDialog::openModuleMenu(Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::RightButton || ChosenRow(moduleList) < 0) return;
    // openBorderMenu hides this action in the shared menu, so it has to be made visible again.
    renameAction->setVisible(true);
    renameAction->setEnabled(true);
    itemMenu->popup(globalPos);
}

// A name renames the module at that row, and no name removes it. The result is true only when the
// file was written, so callers change their list after a success. The row must not be negative,
// which callers check through ChosenRow.
bool PrintDialog::RewriteModule(int row, const std::optional<QString>& newName) {
    const QString path = ModuleFile();
    PageModulesRead read = ReadPageModules(path);
    if (!read.Error.isEmpty()) {
        TellFileError(path, read.Error, true);
        return false;
    }
    if (row >= static_cast<int>(read.Modules.size())) return false;
    // Erasing invalidates this iterator, so it is not used after the branch below.
    const auto at = read.Modules.begin() + row;
    if (newName)
        at->Name = *newName;
    else
        read.Modules.erase(at);
    if (const QString error = WritePageModules(path, read.Modules, read.Encoding);
        !error.isEmpty()) {
        TellFileError(path, error, false);
        return false;
    }
    return true;
}

void PrintDialog::renameModule() {
    const int row = ChosenRow(moduleList);
    if (row < 0) return;
    const std::optional<QString> typed =
        s_.Dialogs.InputBox(QStringLiteral("Rename module"),
                            QStringLiteral("Enter new module name"), moduleList->item(row)->text());
    if (!typed || typed->isEmpty()) {
        ShowMessage(QStringLiteral("Empty module name not allowed!"));
        return;
    }
    const QString name = OneLine(*typed);
    // On failure the old name stays, matching the file; RewriteModule has reported any read or
    // write error.
    if (RewriteModule(row, name)) moduleList->item(row)->setText(name);
}

// The two halves work in opposite orders. The border file is written from the list, so the row
// leaves the list first and is put back on failure; a module is removed from its file first and
// from the list only on success.
void PrintDialog::deleteChosen() {
    if (tabs->currentIndex() == kPaperSettingsTab) {
        const int row = ChosenRow(borderList);
        if (row < 0) return;
        // Taking out the current row makes a neighbour current, which would otherwise load that
        // neighbour's picture into the preview.
        const QSignalBlocker quiet(borderList);
        // takeItem hands ownership over, so the item must be either put back or deleted.
        QListWidgetItem* removed = borderList->takeItem(row);
        if (!rewriteBorderList()) {
            borderList->insertItem(row, removed);
            borderList->setCurrentRow(row);
            return;
        }
        delete removed;
        // Nothing is chosen afterwards: printing now clears the border.
        borderList->setCurrentRow(-1);
        borderList->clearSelection();
        borderPreview->clear();
        return;
    }
    const int row = ChosenRow(moduleList);
    if (row < 0 || !RewriteModule(row, std::nullopt)) return;
    // Without the block, the neighbour that becomes current would be applied as a module and
    // overwrite the ticks.
    const QSignalBlocker quiet(moduleList);
    delete moduleList->takeItem(row);
    moduleList->setCurrentRow(-1);
    moduleList->clearSelection();
}

void PrintDialog::LoadBorders() {
    const QString path = BorderFilePath();
    const BorderListLoad load = LoadBorderList(
        path, QString::fromStdString(s_.Context.Frame.BorderFile), BorderPictureExists);
    if (!load.Error.isEmpty()) TellFileError(path, load.Error, true);
    // One warning is shown for each time the loader counted the chosen border as missing.
    for (int i = 0; i < load.MissingChosen; ++i)
        ShowMessage(QStringLiteral("Warning! Border file can't be found."));
    {
        const QSignalBlocker quiet(borderList);
        borderList->addItems(load.Listed);
    }
    // This runs outside the block on purpose: the selection signal makes showBorder draw the
    // preview.
    if (load.Chosen >= 0) borderList->setCurrentRow(load.Chosen);
}

void PrintDialog::showBorder() {
    const int row = ChosenRow(borderList);
    if (row < 0) return;
    BorderPictureCache picture;
    picture.Load(borderList->item(row)->text());
    // A file that cannot be loaded leaves the preview as it was.
    if (!picture.HasPicture()) return;
    // The picture's size is converted with the dialog's resolution, so a picture 1440 twips wide,
    // one inch, takes 96 pixels at 96 dpi.
    const QSizeF twips = picture.SizeTwips();
    const QSize natural(TwipsToPixels(twips.width(), dpi_), TwipsToPixels(twips.height(), dpi_));
    // At its natural size, not stretched: the box shows its top left part.
    borderPreview->setPixmap(QPixmap::fromImage(picture.ToImage(natural)));
}

void PrintDialog::openBorderMenu(Qt::MouseButton button, const QPoint& globalPos) {
    if (ChosenRow(borderList) < 0) return;
    borderList->setFocus(Qt::MouseFocusReason);
    if (button != Qt::RightButton) return;
    // A border's row text is its file path, so renaming is not offered for it.
    renameAction->setVisible(false);
    itemMenu->popup(globalPos);
}

void PrintDialog::importBorder() {
    const QString file = s_.Dialogs.OpenFileName(
        QStringLiteral("Select Border/Background File..."), QString(),
        QStringLiteral("Supported Graphics Files (*.jpg *.bmp *.jpeg *.gif *.wmf)"));
    if (file.isEmpty()) return;
    QStringList listed;
    for (int row = 0; row < borderList->count(); ++row) listed << borderList->item(row)->text();
    // A file already listed is chosen instead of being added twice, and choosing it also shows its
    // preview.
    if (const int row = BorderRow(listed, file); row >= 0) {
        ShowMessage(QStringLiteral("File already in list!"));
        borderList->setCurrentRow(row);
        return;
    }
    if (OneLine(file) != file) {
        // One path a line: this one would come back as two names of no file.
        TellFileError(BorderFilePath(), QStringLiteral("the picture's name holds a line break"),
                      false);
        return;
    }
    {
        // The row is added before the file is written because rewriteBorderList takes its content
        // from the list.
        const QSignalBlocker quiet(borderList);
        borderList->addItem(file);
    }
    if (!rewriteBorderList()) {
        const QSignalBlocker quiet(borderList);
        // The last row is the one just added; removing it brings the list back in line with the
        // file that was not changed.
        delete borderList->takeItem(borderList->count() - 1);
    }
}

// Writes the whole file from the rows as they stand, so callers change the list first and undo
// that change when this returns false.
bool PrintDialog::rewriteBorderList() {
    QStringList paths;
    for (int row = 0; row < borderList->count(); ++row) paths << borderList->item(row)->text();
    const QString path = BorderFilePath();
    if (const QString error = WriteBorderList(path, paths); !error.isEmpty()) {
        TellFileError(path, error, false);
        return false;
    }
    return true;
}

void PrintDialog::keyPressEvent(QKeyEvent* event) {
    // Esc prints, as the print button does: it is the cancel button as well.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        printPages();
        return;
    }
    // Other keys keep the dialog's usual handling, including Enter for the default button.
    QDialog::keyPressEvent(event);
}

// Handles presses in the three lists and loss of focus in the three margin boxes. Returning true
// swallows a right press before the list can move its current row; everything else is passed on.
bool PrintDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->globalPosition().toPoint();
        // This runs before the list sees the press, so a selection change caused by the same press
        // can set the flag again.
        if (watched == moduleList->viewport()) moduleApplied_ = false;
        // The right button leaves the chosen row where it is: the menus work on that row.
        if (mouse->button() == Qt::RightButton) {
            if (watched == pageList->viewport()) {
                openPageMenu(mouse->button(), at);
                return true;
            }
            if (watched == moduleList->viewport()) {
                openModuleMenu(mouse->button(), at);
                return true;
            }
            if (watched == borderList->viewport()) {
                openBorderMenu(mouse->button(), at);
                return true;
            }
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // Another window or a menu taking the focus for a while is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason) {
            // Each box has its own check, and the event still goes on afterwards, so the box
            // finishes its own handling of the focus change.
            if (watched == footerTopEdit) checkFooterTop();
            if (watched == leftMarginEdit) checkLeftMargin();
            if (watched == topMarginEdit) checkTopMargin();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Takes design coordinates in twips; valid only after the constructor has set dpi_.
QRect PrintDialog::Twips(int left, int top, int width, int height) const {
    return TwipRect(left, top, width, height, dpi_);
}

QString PrintDialog::ReadSetting(const QString& key, const QString& fallback) const {
    // Reading is optional in the scope; without it each setting takes its fallback.
    return s_.Settings.Read ? s_.Settings.Read(key, fallback) : fallback;
}

void PrintDialog::SaveSetting(const QString& key, const QString& value) const {
    // Without a save function the values are dropped silently, and printing still uses those in
    // the context.
    if (s_.Settings.Save) s_.Settings.Save(key, value);
}

}  // namespace ostrel
