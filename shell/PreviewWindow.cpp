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
                             RunPrinterOpener openPrinter)
    : QDialog(parent),
      context_(context),
      renderers_(renderers),
      pageCodes_(pageCodes),
      dialogs_(dialogs),
      openPrinter_(openPrinter ? std::move(openPrinter) : RunPrinterOpener([](const QString& job) {
          return OpenPagePrinter(QString(), job);
      })),
      dpi_(logicalDpiY()),
      pictureDpi_(static_cast<int>(std::lround(dpi_ * devicePixelRatioF()))),
      surface_(pictureDpi_) {
    setObjectName(QStringLiteral("prPreview"));
    setWindowTitle(QStringLiteral("Ostrel - Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    pageViewport = new QWidget(this);
    pageViewport->setObjectName(QStringLiteral("PreviewPic1"));
    pageViewport->setAutoFillBackground(true);
    QPalette white = pageViewport->palette();
    white.setColor(QPalette::Window, Qt::white);
    pageViewport->setPalette(white);

    pagePicture = new PreviewPicture(surface_.Image(), pictureDpi_ / dpi_, pageViewport);
    pagePicture->setObjectName(QStringLiteral("PreviewPic"));
    pagePicture->setGeometry(0, 0, Px(PreviewSurface::kWidthTwips),
                             Px(PreviewSurface::kHeightTwips));
    pageViewport->installEventFilter(this);
    pagePicture->installEventFilter(this);

    verticalScroll = new QScrollBar(Qt::Vertical, this);
    verticalScroll->setObjectName(QStringLiteral("VScroll1"));
    horizontalScroll = new QScrollBar(Qt::Horizontal, this);
    horizontalScroll->setObjectName(QStringLiteral("HScroll1"));

    optionsFrame = new QGroupBox(QStringLiteral(" Options "), this);
    optionsFrame->setObjectName(QStringLiteral("optionsFrame"));
    pageLabel = new QLabel(QStringLiteral("Page"), optionsFrame);
    pageLabel->setObjectName(QStringLiteral("Label1"));
    pageCombo = new QComboBox(optionsFrame);
    pageCombo->setObjectName(QStringLiteral("ComboBox1"));
    pageCombo->setToolTip(QStringLiteral("Click here to view another page"));
    yearLabel = new QLabel(QStringLiteral("Varshphal year"), optionsFrame);
    yearLabel->setObjectName(QStringLiteral("Label2"));
    yearCombo = new QComboBox(optionsFrame);
    yearCombo->setObjectName(QStringLiteral("ComboBox2"));
    yearCombo->setToolTip(QStringLiteral("Choose the year for predictions"));

    printButton = new QPushButton(QStringLiteral("&Print this Page"), this);
    printButton->setObjectName(QStringLiteral("cmdPrint"));
    printButton->setToolTip(QStringLiteral("Click here to print current page"));
    closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    // Enter presses neither button; Esc closes through the dialog's reject.
    printButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);

    PlaceOptions();
    setTabOrder(pageCombo, yearCombo);
    setTabOrder(yearCombo, printButton);
    setTabOrder(printButton, closeButton);
    setTabOrder(closeButton, verticalScroll);
    setTabOrder(verticalScroll, horizontalScroll);
    pageCombo->setFocus();

    // A drop-down list reports a choice as activated, also when the same row is chosen again.
    connect(pageCombo, &QComboBox::activated, this, &PreviewWindow::showPage);
    connect(yearCombo, &QComboBox::activated, this, &PreviewWindow::showYear);
    connect(printButton, &QPushButton::clicked, this, &PreviewWindow::printPage);
    connect(closeButton, &QPushButton::clicked, this, &PreviewWindow::reject);
    connect(horizontalScroll, &QScrollBar::valueChanged, this, &PreviewWindow::scrollHorizontally);
    connect(verticalScroll, &QScrollBar::valueChanged, this, &PreviewWindow::scrollVertically);

    // Wide enough that buttons wider than designed still clear the frame.
    const double openingWidth =
        std::max<double>(kDesignWidth, kGap + kFrameWidth + kGap + buttonWidth_ + kGap);
    resize(Px(openingWidth), Px(kDesignHeight));
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
    layoutWindow();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::Clear() {
    pageCombo->clear();
}

void PreviewWindow::AddRow(const QString& title) {
    pageCombo->addItem(title);
}

int PreviewWindow::RowCount() const {
    return pageCombo->count();
}

void PreviewWindow::MakeRowCurrent(int row) {
    pageCombo->setCurrentIndex(row);
    showPage();
}

void PreviewWindow::ClearYears() {
    yearCombo->clear();
}

void PreviewWindow::AddYear(const QString& year) {
    yearCombo->addItem(year);
}

int PreviewWindow::YearCount() const {
    return yearCombo->count();
}

void PreviewWindow::MakeYearCurrent(int index) {
    yearCombo->setCurrentIndex(index);
    showYear();
}

void PreviewWindow::showPage() {
    surface_.Clear();
    const QString code = ChosenCode();
    if (!code.isEmpty()) {
        Guarded([&] { PrintReportPage(surface_, code, false, context_, renderers_); });
    }
    pagePicture->update();
}

void PreviewWindow::showYear() {
    if (yearCombo->currentIndex() < 0) return;
    context_.Run.VarshphalYear = RoundHalfEvenInt16(LeadingNumber(yearCombo->currentText()));
    showPage();
}

void PreviewWindow::printPage() {
    const QString code = ChosenCode();
    if (code.isEmpty()) return;
    std::unique_ptr<RunPrinter> printer = openPrinter_(PrintDocumentName(context_));
    if (!printer) {
        dialogs_.Message(QString::fromLatin1(kProgramTitle),
                         QStringLiteral("No printer is installed, so the page cannot be printed."),
                         MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // Only a PDF file is asked for; a user who cancels that gets nothing.
    if (!printer->Setup(QStringLiteral("Page Setup"), this)) return;
    // ToPrinter stays 0 as the preview left it: no new sheet and no page label.
    DrawingSurface& surface = printer->Surface();
    Guarded([&] {
        PrintReportPage(surface, code, true, context_, renderers_);
        surface.EndDoc();
    });
}

void PreviewWindow::scrollHorizontally() {
    picLeft_ = -horizontalScroll->value();
    pagePicture->move(Px(picLeft_), Px(picTop_));
}

void PreviewWindow::scrollVertically() {
    picTop_ = -verticalScroll->value();
    pagePicture->move(Px(picLeft_), Px(picTop_));
}

void PreviewWindow::layoutWindow() {
    yearCombo->setEnabled(!context_.MatchMode);

    const double width = Tw(this->width());
    const double height = Tw(this->height());
    const double frameTop = kGap;
    Place(optionsFrame, kGap, frameTop, kFrameWidth, kFrameHeight);
    const double buttonLeft = width - buttonWidth_ - kGap;
    Place(printButton, buttonLeft, frameTop + kGap, buttonWidth_, kButtonHeight);
    Place(closeButton, buttonLeft, frameTop + kGap + kButtonHeight + kGap, buttonWidth_,
          kButtonHeight);

    const double viewTop = frameTop + kFrameHeight + kGap;
    const double viewWidth = std::max(0.0, width - kGap - kBarThickness - kGap);
    const double viewHeight = std::max(0.0, height - kGap - viewTop - kBarThickness);
    Place(pageViewport, kGap, viewTop, viewWidth, viewHeight);
    Place(verticalScroll, kGap + viewWidth, viewTop, kBarThickness, viewHeight);
    Place(horizontalScroll, kGap, viewTop + viewHeight, viewWidth, kBarThickness);

    verticalScroll->setValue(0);
    const double dv = viewHeight - PreviewSurface::kHeightTwips;
    verticalScroll->setEnabled(dv <= 0);
    // A disabled bar keeps no range, so nothing moves the page along it.
    verticalScroll->setMaximum(dv <= 0 ? static_cast<int>(RoundHalfEven(-dv)) : 0);
    if (dv <= 0) {
        const int large = Step(viewHeight - 2 * kComboHeight);
        verticalScroll->setPageStep(large);
        verticalScroll->setSingleStep(Step(large / 5.0));
    }

    horizontalScroll->setValue(0);
    const double dh = viewWidth - PreviewSurface::kWidthTwips;
    horizontalScroll->setEnabled(dh <= 0);
    horizontalScroll->setMaximum(dh <= 0 ? static_cast<int>(RoundHalfEven(-dh)) : 0);
    if (dh <= 0) {
        const int large = Step(viewWidth - kHorizontalPageOverlap);
        horizontalScroll->setPageStep(large);
        horizontalScroll->setSingleStep(Step(large / 5.0));
    }
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutWindow();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the page scrolls it, as the vertical bar would.
    if (event->type() == QEvent::Wheel && (watched == pagePicture || watched == pageViewport)) {
        if (verticalScroll->isEnabled()) QCoreApplication::sendEvent(verticalScroll, event);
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
    yearCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    yearCombo->setMinimumContentsLength(4);  // a year
    const double yearWidth = std::max(765.0, Tw(yearCombo->sizeHint().width()));
    const double yearLeft = 6885 - yearWidth;
    const double label2Width = std::max(840.0 - kLabelGap, Tw(yearLabel->sizeHint().width()));
    const double label2Left = std::min(5280.0, yearLeft - kLabelGap - label2Width);
    const double label1Width = Tw(pageLabel->sizeHint().width());
    const double pageLeft = std::max(600.0, 120 + label1Width + kLabelGap);
    const double pageRight = std::min(5130.0, label2Left - kBetween);
    Place(pageLabel, 120, kTop, label1Width, kComboHeight);
    Place(pageCombo, pageLeft, kTop, pageRight - pageLeft, kComboHeight);
    Place(yearLabel, label2Left, kTop, label2Width, kComboHeight);
    Place(yearCombo, yearLeft, kTop, yearWidth, kComboHeight);
    pageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    yearLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buttonWidth_ = std::max<double>(kButtonWidth, Tw(printButton->sizeHint().width()));
}

int PreviewWindow::Px(double twips) const {
    return TwipsToPixels(twips, dpi_);
}

double PreviewWindow::Tw(int pixels) const {
    return pixels * kTwipsPerInch / dpi_;
}

void PreviewWindow::Place(QWidget* widget, double left, double top, double width,
                          double height) const {
    const int x0 = Px(left);
    const int y0 = Px(top);
    widget->setGeometry(x0, y0, std::max(0, Px(left + std::max(0.0, width)) - x0),
                        std::max(0, Px(top + std::max(0.0, height)) - y0));
}

QString PreviewWindow::ChosenCode() const {
    const int row = pageCombo->currentIndex();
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
