#include "shell/BoxCommon.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "report/Twips.h"
#include "shell/Artwork.h"
#include "shell/DesignFont.h"
#include "shell/ProgramVersion.h"

namespace ostrel {

namespace {

// The rule across the about and splash boxes, twips.
constexpr int kRuleDarkY = 3825;
constexpr int kRuleLightY = 3840;

QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    return label;
}

}  // namespace

void CentreOnScreen(QWidget& box) {
    const QScreen* screen = box.screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    box.move(available.center() - QPoint(box.width() / 2, box.height() / 2));
}

QWidget* RuleLine(QWidget* parent, const char* name, int left, int right, int y,
                  QPalette::ColorRole role, double logicalDpi) {
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, palette.color(role));
    line->setPalette(palette);
    const int x = TwipsToPixels(left, logicalDpi);
    line->setGeometry(x, TwipsToPixels(y, logicalDpi), TwipsToPixels(right, logicalDpi) - x, 1);
    return line;
}

ProgramBox::ProgramBox(int clientWidth, int clientHeight, int textLeft, QWidget* parent)
    : QDialog(parent), clientWidth_(clientWidth), clientHeight_(clientHeight), textLeft_(textLeft) {
    dpi_ = UseDesignFont(*this);

    picture = new PictureBox(PaintBoxPicture, this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(Twips(120, 120, 2565, 3495));

    versionLabel = TextLabel(this, "lblVersion", QString(), Twips(textLeft, 120, 2745, 255));
    versionLabel->setAttribute(Qt::WA_TranslucentBackground);
    QFont versionFont(QStringLiteral("Tahoma"));
    versionFont.setPointSizeF(8.25);
    versionLabel->setFont(versionFont);
    // The design width was measured in Tahoma; a wider stand-in font must not clip the line.
    const QFontMetrics metrics(versionFont);
    QRect place = versionLabel->geometry();
    place.setWidth(qMin(qMax(place.width(), metrics.horizontalAdvance(VersionLine()) + 2),
                        TwipsToPixels(TextWidth(), dpi_)));
    place.setHeight(qMax(place.height(), metrics.height()));
    versionLabel->setGeometry(place);

    productNameLabel = TextLabel(this, "lblProductName", QStringLiteral("Ostrel"),
                                 Twips(textLeft, 480, TextWidth(), 600));
    QFont title(QStringLiteral("Serif"));
    title.setStyleHint(QFont::Serif);
    title.setBold(true);
    title.setPointSize(20);
    productNameLabel->setFont(title);

    descriptionLabel = TextLabel(
        this, "lblDescription",
        QStringLiteral("Vedic (sidereal) astrology: the horoscope with its charts, tables and "
                       "periods, annual charts and match making, previewed page by page and "
                       "printed."),
        Twips(textLeft, 1200, TextWidth(), 780));
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    makerLabel = TextLabel(this, "lblMaker", QStringLiteral("Made by the Ostrel developers."),
                           Twips(textLeft, 1995, TextWidth(), 255));

    darkRule = RuleLine(this, "Line1", 120, clientWidth - 120, kRuleDarkY, QPalette::Dark, dpi_);
    lightRule = RuleLine(this, "Line2", 120, clientWidth - 120, kRuleLightY, QPalette::Light, dpi_);
}

void ProgramBox::Finish() {
    setFixedSize(TwipsToPixels(clientWidth_, dpi_), TwipsToPixels(clientHeight_, dpi_));
    CentreOnScreen(*this);
}

QRect ProgramBox::Twips(int left, int top, int width, int height) const {
    return TwipRect(left, top, width, height, dpi_);
}

}  // namespace ostrel
