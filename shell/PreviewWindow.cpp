#include "PreviewWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/TextHelpers.h"
#include "report/DefaultPrinter.h"
#include "report/LeadingNumber.h"
#include "report/PageDispatcher.h"
#include "report/Twips.h"
#include "report/UserDialogs.h"

namespace ostrel {

namespace {

constexpr int kGap = 120;
constexpr int kFrameWidth = 6975;
constexpr int kFrameHeight = 975;
constexpr int kComboHeight = 315;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kBarThickness = 255;
// The horizontal bar pages by the viewport width less this much, so a strip stays in view.
constexpr int kHorizontalPageOverlap = 500;

int16_t ToInt16(double v) {
    return static_cast<int16_t>(std::clamp(RoundHalfEven(v), -32768.0, 32767.0));
}

// At least 1: a window smaller than its controls would give a step that stops the bar.
int Step(double twips) {
    return std::max(1, static_cast<int>(RoundHalfEven(twips)));
}

}  // namespace

// The page picture: shows the preview surface's image at its natural size.
class PreviewPicture : public QWidget {
  public:
    PreviewPicture(const QImage& image, double pixelRatio, QWidget* parent)
        : QWidget(parent), image_(image), pixelRatio_(pixelRatio) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(QRectF(0, 0, image_.width() / pixelRatio_, image_.height() / pixelRatio_),
                    image_);
    }

  private:
    const QImage& image_;
    double pixelRatio_;  // image pixels per widget pixel
};

PreviewWindow::PreviewWindow(ReportContext& context, const PageRenderers& renderers,
                     const PageCodes& pageCodes, UserDialogs& dialogs, QWidget* parent,
                     PrinterOpener openPrinter)
    : QDialog(parent),
      context_(context),
      renderers_(renderers),
      pageCodes_(pageCodes),
      dialogs_(dialogs),
      openPrinter_(openPrinter ? std::move(openPrinter)
                               : PrinterOpener([] { return OpenDefaultPrinter(); })),
      dpi_(logicalDpiY()),
      pictureDpi_(static_cast<int>(std::lround(dpi_ * devicePixelRatioF()))),
      surface_(pictureDpi_) {
    setObjectName(QStringLiteral("prPreview"));
    setWindowTitle(QStringLiteral("Ostrel - Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    PreviewPic1 = new QWidget(this);
    PreviewPic1->setObjectName(QStringLiteral("PreviewPic1"));
    PreviewPic1->setAutoFillBackground(true);
    QPalette white = PreviewPic1->palette();
    white.setColor(QPalette::Window, Qt::white);
    PreviewPic1->setPalette(white);

    PreviewPic = new PreviewPicture(surface_.Image(), pictureDpi_ / dpi_, PreviewPic1);
    PreviewPic->setObjectName(QStringLiteral("PreviewPic"));
    PreviewPic->setGeometry(0, 0, Px(PreviewSurface::kWidthTwips),
                            Px(PreviewSurface::kHeightTwips));
    PreviewPic1->installEventFilter(this);
    PreviewPic->installEventFilter(this);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));

    optionsFrame = new QGroupBox(QStringLiteral(" Options "), this);
    optionsFrame->setObjectName(QStringLiteral("optionsFrame"));
    Label1 = new QLabel(QStringLiteral("Page"), optionsFrame);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(optionsFrame);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Click here to view another page"));
    Label2 = new QLabel(QStringLiteral("Varshphal year"), optionsFrame);
    Label2->setObjectName(QStringLiteral("Label2"));
    ComboBox2 = new QComboBox(optionsFrame);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setToolTip(QStringLiteral("Choose the year for predictions"));

    cmdPrint = new QPushButton(QStringLiteral("&Print this Page"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral("Click here to print current page"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Enter presses neither button; Esc closes through the dialog's reject.
    cmdPrint->setAutoDefault(false);
    cmdClose->setAutoDefault(false);

    PlaceOptions();
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, cmdPrint);
    setTabOrder(cmdPrint, cmdClose);
    setTabOrder(cmdClose, VScroll1);
    setTabOrder(VScroll1, HScroll1);
    ComboBox1->setFocus();

    // A drop-down list reports a choice as activated, also when the same row is chosen again.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1_Click(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    // Wide enough that buttons wider than designed still clear the frame.
    const double openingWidth =
        std::max<double>(kDesignWidth, kGap + kFrameWidth + kGap + buttonWidth_ + kGap);
    resize(Px(openingWidth), Px(kDesignHeight));
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
    Form_Resize();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::Clear() {
    ComboBox1->clear();
}

void PreviewWindow::AddRow(const QString& title) {
    ComboBox1->addItem(title);
}

int PreviewWindow::RowCount() const {
    return ComboBox1->count();
}

void PreviewWindow::MakeRowCurrent(int row) {
    ComboBox1->setCurrentIndex(row);
    ComboBox1_Click();
}

void PreviewWindow::ClearYears() {
    ComboBox2->clear();
}

void PreviewWindow::AddYear(const QString& year) {
    ComboBox2->addItem(year);
}

int PreviewWindow::YearCount() const {
    return ComboBox2->count();
}

void PreviewWindow::MakeYearCurrent(int index) {
    ComboBox2->setCurrentIndex(index);
    ComboBox2_Click();
}

void PreviewWindow::ComboBox1_Change() {
    surface_.Clear();
    const QString code = ChosenCode();
    if (!code.isEmpty()) {
        Guarded([&] { PrintReportPage(surface_, code, false, context_, renderers_); });
    }
    PreviewPic->update();
}

void PreviewWindow::ComboBox1_Click() {
    ComboBox1_Change();
}

void PreviewWindow::ComboBox2_Click() {
    if (ComboBox2->currentIndex() < 0) return;
    context_.Run.VarshphalYear = ToInt16(LeadingNumber(ComboBox2->currentText()));
    ComboBox1_Change();
}

void PreviewWindow::cmdPrint_Click() {
    const QString code = ChosenCode();
    if (code.isEmpty()) return;
    std::unique_ptr<DrawingSurface> printer = openPrinter_();
    if (!printer) {
        dialogs_.Message(QString::fromLatin1(kProgramTitle),
                         QStringLiteral("No printer is installed, so the page cannot be printed."),
                         MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // ToPrinter stays 0 as the preview left it: no new sheet and no page label.
    Guarded([&] {
        PrintReportPage(*printer, code, true, context_, renderers_);
        printer->EndDoc();
    });
}

void PreviewWindow::cmdClose_Click() {
    reject();
}

void PreviewWindow::HScroll1_Change() {
    picLeft_ = -HScroll1->value();
    PreviewPic->move(Px(picLeft_), Px(picTop_));
}

void PreviewWindow::VScroll1_Change() {
    picTop_ = -VScroll1->value();
    PreviewPic->move(Px(picLeft_), Px(picTop_));
}

void PreviewWindow::Form_Resize() {
    ComboBox2->setEnabled(!context_.MatchMode);

    const double width = Tw(this->width());
    const double height = Tw(this->height());
    const double frameTop = kGap;
    Place(optionsFrame, kGap, frameTop, kFrameWidth, kFrameHeight);
    const double buttonLeft = width - buttonWidth_ - kGap;
    Place(cmdPrint, buttonLeft, frameTop + kGap, buttonWidth_, kButtonHeight);
    Place(cmdClose, buttonLeft, frameTop + kGap + kButtonHeight + kGap, buttonWidth_,
          kButtonHeight);

    const double viewTop = frameTop + kFrameHeight + kGap;
    const double viewWidth = std::max(0.0, width - kGap - kBarThickness - kGap);
    const double viewHeight = std::max(0.0, height - kGap - viewTop - kBarThickness);
    Place(PreviewPic1, kGap, viewTop, viewWidth, viewHeight);
    Place(VScroll1, kGap + viewWidth, viewTop, kBarThickness, viewHeight);
    Place(HScroll1, kGap, viewTop + viewHeight, viewWidth, kBarThickness);

    VScroll1->setValue(0);
    const double dv = viewHeight - PreviewSurface::kHeightTwips;
    VScroll1->setEnabled(dv <= 0);
    // A disabled bar keeps no range, so nothing moves the page along it.
    VScroll1->setMaximum(dv <= 0 ? static_cast<int>(RoundHalfEven(-dv)) : 0);
    if (dv <= 0) {
        const int large = Step(viewHeight - 2 * kComboHeight);
        VScroll1->setPageStep(large);
        VScroll1->setSingleStep(Step(large / 5.0));
    }

    HScroll1->setValue(0);
    const double dh = viewWidth - PreviewSurface::kWidthTwips;
    HScroll1->setEnabled(dh <= 0);
    HScroll1->setMaximum(dh <= 0 ? static_cast<int>(RoundHalfEven(-dh)) : 0);
    if (dh <= 0) {
        const int large = Step(viewWidth - kHorizontalPageOverlap);
        HScroll1->setPageStep(large);
        HScroll1->setSingleStep(Step(large / 5.0));
    }
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the page scrolls it, as the vertical bar would.
    if (event->type() == QEvent::Wheel && (watched == PreviewPic || watched == PreviewPic1)) {
        if (VScroll1->isEnabled()) QCoreApplication::sendEvent(VScroll1, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::PlaceOptions() {
    // The design places suit a small system font. Wider texts take their room from the page
    // combo, so that the frame, the buttons and the picture stay where the layout puts them.
    constexpr double kTop = 360;
    constexpr double kLabelGap = 60;
    constexpr double kBetween = 150;
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox2->setMinimumContentsLength(4);  // a year
    const double yearWidth = std::max(765.0, Tw(ComboBox2->sizeHint().width()));
    const double yearLeft = 6885 - yearWidth;
    const double label2Width = std::max(840.0 - kLabelGap, Tw(Label2->sizeHint().width()));
    const double label2Left = std::min(5280.0, yearLeft - kLabelGap - label2Width);
    const double label1Width = Tw(Label1->sizeHint().width());
    const double pageLeft = std::max(600.0, 120 + label1Width + kLabelGap);
    const double pageRight = std::min(5130.0, label2Left - kBetween);
    Place(Label1, 120, kTop, label1Width, kComboHeight);
    Place(ComboBox1, pageLeft, kTop, pageRight - pageLeft, kComboHeight);
    Place(Label2, label2Left, kTop, label2Width, kComboHeight);
    Place(ComboBox2, yearLeft, kTop, yearWidth, kComboHeight);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buttonWidth_ = std::max<double>(kButtonWidth, Tw(cmdPrint->sizeHint().width()));
}

int PreviewWindow::Px(double twips) const {
    return TwipsToPixels(twips, dpi_);
}

double PreviewWindow::Tw(int pixels) const {
    return pixels * kTwipsPerInch / dpi_;
}

void PreviewWindow::Place(QWidget* widget, double left, double top, double width, double height) const {
    const int x0 = Px(left);
    const int y0 = Px(top);
    widget->setGeometry(x0, y0, std::max(0, Px(left + std::max(0.0, width)) - x0),
                        std::max(0, Px(top + std::max(0.0, height)) - y0));
}

QString PreviewWindow::ChosenCode() const {
    const int row = ComboBox1->currentIndex();
    if (row < 0 || row >= kPageCodeCells) return QString();
    return pageCodes_[static_cast<size_t>(row)];
}

void PreviewWindow::Guarded(const std::function<void()>& draw) {
    try {
        draw();
    } catch (const std::exception& e) {
        dialogs_.Message(QString::fromLatin1(kProgramTitle), QString::fromUtf8(e.what()),
                         MessageButtons::Ok, MessageIcon::Critical);
    }
}

}  // namespace ostrel
