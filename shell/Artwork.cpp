#include "shell/Artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <cmath>

namespace ostrel {

namespace {

// A calm palette: parchment, indigo ink and a saffron accent.
const QColor kParchmentLight(0xFB, 0xF7, 0xEC);
const QColor kParchmentDark(0xEC, 0xE2, 0xC9);
const QColor kIndigo(0x2E, 0x3A, 0x6B);
const QColor kSaffron(0xD9, 0x8A, 0x2B);
const QColor kSaffronPale(0xF3, 0xD9, 0xB1);
const QColor kMoon(0x8E, 0x9B, 0xC4);

void PaintBackground(QPainter& painter, const QRectF& area) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, kParchmentLight);
    gradient.setColorAt(1, kParchmentDark);
    painter.fillRect(area, gradient);
}

void PaintSun(QPainter& painter, QPointF centre, double radius) {
    painter.save();
    QPen ray(kSaffron, qMax(1.0, radius * 0.14), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(ray);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const QPointF dir(std::cos(a), std::sin(a));
        painter.drawLine(centre + dir * radius * 1.3, centre + dir * radius * 1.75);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSaffron);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void PaintCrescent(QPainter& painter, QPointF centre, double radius) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.25), radius * 0.85, radius * 0.85);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMoon);
    painter.drawPath(disc.subtracted(bite));
    painter.restore();
}

void PaintStar(QPainter& painter, QPointF centre, double size) {
    painter.save();
    painter.setPen(QPen(kIndigo, qMax(0.8, size * 0.3), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - QPointF(size, 0), centre + QPointF(size, 0));
    painter.drawLine(centre - QPointF(0, size), centre + QPointF(0, size));
    painter.restore();
}

QRectF CentredSquare(QPointF centre, double side) {
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

}  // namespace

void PaintChartMotif(QPainter& painter, const QRectF& square) {
    painter.save();
    const QPointF top((square.left() + square.right()) / 2, square.top());
    const QPointF right(square.right(), (square.top() + square.bottom()) / 2);
    const QPointF bottom(top.x(), square.bottom());
    const QPointF left(square.left(), right.y());
    const QPointF diamond[] = {top, right, bottom, left};

    painter.setPen(Qt::NoPen);
    painter.setBrush(kSaffronPale);
    painter.drawPolygon(diamond, 4);

    QPen ink(kIndigo, qMax(1.0, square.width() / 60));
    ink.setJoinStyle(Qt::MiterJoin);
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
    painter.drawLine(square.topLeft(), square.bottomRight());
    painter.drawLine(square.topRight(), square.bottomLeft());
    painter.drawPolygon(diamond, 4);
    painter.restore();
}

void PaintSidePicture(QPainter& painter, const QRectF& area) {
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBackground(painter, area);
    const double w = area.width();
    const double cx = area.center().x();
    PaintSun(painter, QPointF(cx, area.top() + area.height() * 0.16), w * 0.14);
    PaintChartMotif(painter,
                    CentredSquare(QPointF(cx, area.top() + area.height() * 0.5), w * 0.72));
    PaintCrescent(painter, QPointF(cx - w * 0.05, area.top() + area.height() * 0.83), w * 0.15);
    const double star = qMax(1.5, w * 0.025);
    PaintStar(painter, QPointF(area.left() + w * 0.2, area.top() + area.height() * 0.30), star);
    PaintStar(painter, QPointF(area.left() + w * 0.82, area.top() + area.height() * 0.70), star);
    PaintStar(painter, QPointF(area.left() + w * 0.78, area.top() + area.height() * 0.90), star);
    PaintStar(painter, QPointF(area.left() + w * 0.22, area.top() + area.height() * 0.72), star);
}

void PaintBannerPicture(QPainter& painter, const QRectF& area) {
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBackground(painter, area);
    const double h = area.height();
    const QPointF glyph(area.left() + h * 0.55, area.center().y());
    PaintSun(painter, glyph, h * 0.17);
    PaintCrescent(painter, glyph + QPointF(h * 0.2, h * 0.16), h * 0.13);

    QFont title(QStringLiteral("Serif"));
    title.setStyleHint(QFont::Serif);
    title.setBold(true);
    const QRectF text(area.left() + h * 1.1, area.top(), area.width() - h * 1.2, h);
    // As large as the height allows, then smaller until the name fits the width.
    for (int pixels = qMax(8, qRound(h * 0.36)); pixels > 6; --pixels) {
        title.setPixelSize(pixels);
        if (QFontMetricsF(title).horizontalAdvance(QStringLiteral("Ostrel")) <= text.width()) break;
    }
    painter.setFont(title);
    painter.setPen(kIndigo);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Ostrel"));
    painter.setPen(QPen(kSaffron, qMax(1.0, h / 40)));
    const double rule = area.center().y() + h * 0.24;
    painter.drawLine(QPointF(text.left(), rule), QPointF(area.right() - h * 0.2, rule));
}

void PaintBoxPicture(QPainter& painter, const QRectF& area) {
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBackground(painter, area);
    const double w = area.width();
    const double h = area.height();
    const double cx = area.center().x();
    const double side = qMin(w * 0.74, h * 0.54);
    const double chartY = area.top() + h * 0.47;
    PaintSun(painter, QPointF(area.left() + w * 0.24, area.top() + h * 0.11), side * 0.07);
    PaintCrescent(painter, QPointF(area.left() + w * 0.76, area.top() + h * 0.11), side * 0.09);
    PaintChartMotif(painter, CentredSquare(QPointF(cx, chartY), side));
    const double star = qMax(1.5, side * 0.02);
    PaintStar(painter, QPointF(area.left() + w * 0.5, area.top() + h * 0.08), star);
    PaintStar(painter, QPointF(area.left() + w * 0.08, area.top() + h * 0.5), star);
    PaintStar(painter, QPointF(area.left() + w * 0.92, area.top() + h * 0.42), star);

    QFont title(QStringLiteral("Serif"));
    title.setStyleHint(QFont::Serif);
    title.setBold(true);
    title.setPixelSize(qMax(8, qRound(h * 0.075)));
    painter.setFont(title);
    painter.setPen(kIndigo);
    const QRectF name(area.left(), chartY + side / 2 + h * 0.04, w, h * 0.12);
    painter.drawText(name, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Ostrel"));
    painter.setPen(QPen(kSaffron, qMax(1.0, h / 200)));
    const double rule = name.bottom() + h * 0.01;
    painter.drawLine(QPointF(cx - w * 0.3, rule), QPointF(cx + w * 0.3, rule));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF all(0, 0, size, size);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kParchmentLight);
        painter.drawRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), size * 0.18, size * 0.18);
        const double inset = size * 0.14;
        PaintChartMotif(painter, all.adjusted(inset, inset, -inset, -inset));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

PictureBox::PictureBox(Painter painter, QWidget* parent)
    : QFrame(parent), painter_(std::move(painter)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter_(painter, QRectF(contentsRect()));
    }
    QFrame::paintEvent(event);
}

}  // namespace ostrel
