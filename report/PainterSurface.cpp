#include "PainterSurface.h"

#include <QPaintDevice>

#include "report/MetafilePicture.h"

namespace ostrel {

namespace {
// A thin line: half a point, and never less than one device pixel.
double ThinLineTwips(const QPaintDevice& device) {
    return qMax(10.0, 1440.0 / qMax(1, device.logicalDpiX()));
}
}  // namespace

PainterSurface::~PainterSurface() {
    EndPainting();
}

void PainterSurface::AttachDevice(QPaintDevice* device) {
    device_ = device;
    SetMeasuringDevice(device);
}

QPainter* PainterSurface::Painter() {
    if (painter_.isActive()) return &painter_;
    if (!device_ || beginFailed_) return nullptr;
    if (!painter_.begin(device_)) {
        beginFailed_ = true;
        return nullptr;
    }
    painter_.scale(device_->logicalDpiX() / 1440.0, device_->logicalDpiY() / 1440.0);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.setFont(Font());
    return &painter_;
}

void PainterSurface::EndPainting() {
    if (painter_.isActive()) painter_.end();
    beginFailed_ = false;
}

void PainterSurface::FontChanged() {
    if (painter_.isActive()) painter_.setFont(Font());
}

void PainterSurface::Print(const QString& text) {
    // Even an empty print begins painting: on the printer it opens the sheet.
    QPainter* p = Painter();
    if (p && !text.isEmpty()) {
        p->setBackgroundMode(FontTransparent() ? Qt::TransparentMode : Qt::OpaqueMode);
        p->setBackground(Qt::white);
        p->setPen(Qt::black);
        p->drawText(QPointF(CurrentX(), CurrentY() + Metrics().ascent()), text);
    }
    EndLine();
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2, double width,
                              QRgb color) {
    if (QPainter* p = Painter()) {
        const double thin = ThinLineTwips(*device_);
        p->setPen(width > thin ? QPen(QColor(color), width, Qt::SolidLine, Qt::RoundCap)
                               : QPen(QColor(color), thin, Qt::SolidLine, Qt::FlatCap));
        p->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    SetCurrentX(x2);
    SetCurrentY(y2);
}

void PainterSurface::PaintPicture(const QImage& picture, double x, double y, double width,
                                  double height) {
    if (QPainter* p = Painter()) p->drawImage(QRectF(x, y, width, height), picture);
}

void PainterSurface::PaintMetafile(const MetafilePicture& picture, double x, double y, double width,
                                   double height) {
    if (QPainter* p = Painter()) picture.Paint(*p, QRectF(x, y, width, height));
}

}  // namespace ostrel
