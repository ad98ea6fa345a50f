#include "PreviewSurface.h"

#include <cmath>

namespace ostrel {

namespace {
QImage WhitePage(int pixelsPerInch) {
    const auto pixels = [pixelsPerInch](int twips) {
        return qMax(1, static_cast<int>(std::ceil(twips * pixelsPerInch / 1440.0)));
    };
    QImage image(pixels(PreviewSurface::kWidthTwips), pixels(PreviewSurface::kHeightTwips),
                 QImage::Format_RGB32);
    const int dotsPerMeter = qRound(pixelsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}
}  // namespace

PreviewSurface::PreviewSurface(int pixelsPerInch) : image_(WhitePage(pixelsPerInch)) {
    AttachDevice(&image_);
}

PreviewSurface::~PreviewSurface() {
    EndPainting();
}

void PreviewSurface::Clear() {
    if (QPainter* p = Painter()) p->fillRect(QRectF(0, 0, kWidthTwips, kHeightTwips), Qt::white);
    SetCurrentX(0);
    SetCurrentY(0);
}

}  // namespace ostrel
