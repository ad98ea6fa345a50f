// The preview page picture: a white page of 11600 x 16500 twips that keeps its drawing.
#pragma once

#include "report/PainterSurface.h"

namespace ostrel {

class PreviewSurface : public PainterSurface {
  public:
    static constexpr int kWidthTwips = 11600;
    static constexpr int kHeightTwips = 16500;

    // pixelsPerInch: the picture's resolution; whole, as the painter scales by the device's
    // whole-number DPI (96 shows the page at paper size on a common screen).
    explicit PreviewSurface(int pixelsPerInch = 96);
    ~PreviewSurface() override;

    // The picture as drawn so far.
    const QImage& Image() const { return image_; }

    void NewPage() override {}
    void EndDoc() override {}
    int PageNumber() const override { return 1; }
    double PageHeightTwips() const override { return kHeightTwips; }
    void SelectA4() override {}
    void Clear() override;

  private:
    QImage image_;
};

}  // namespace ostrel
