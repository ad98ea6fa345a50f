#include "RecordingSurface.h"

namespace ostrel {

RecordingSurface::RecordingSurface() {
    SetMeasuringDevice(nullptr);
}

void RecordingSurface::Print(const QString& text) {
    texts_.push_back({text, CurrentX(), CurrentY(), FontName(), FontSize(), FontBold(),
                      FontItalic(), FontUnderline(), TextWidth(text)});
    EndLine();
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2, double width,
                                QRgb color) {
    lines_.push_back({x1, y1, x2, y2, width, color});
    SetCurrentX(x2);
    SetCurrentY(y2);
}

void RecordingSurface::PaintPicture(const QImage& picture, double x, double y, double width,
                                    double height) {
    pictures_.push_back({picture.size(), false, x, y, width, height});
}

void RecordingSurface::PaintMetafile(const MetafilePicture&, double x, double y, double width,
                                     double height) {
    pictures_.push_back({QSize(), true, x, y, width, height});
}

void RecordingSurface::NewPage() {
    ++newPages_;
    ++page_;
}

void RecordingSurface::Clear() {
    ++clears_;
    SetCurrentX(0);
    SetCurrentY(0);
}

}  // namespace ostrel
