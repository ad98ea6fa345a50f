// The drawing code of the preview picture and the printer: one QPainter in twips.
#pragma once

#include <QPainter>

#include "report/SurfaceBase.h"

namespace ostrel {

class PainterSurface : public SurfaceBase {
  public:
    ~PainterSurface() override;

    void Print(const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2, double width = 0,
                  QRgb color = kBlack) override;
    void PaintPicture(const QImage& picture, double x, double y, double width,
                      double height) override;
    void PaintMetafile(const MetafilePicture& picture, double x, double y, double width,
                       double height) override;

  protected:
    PainterSurface() = default;

    // The device must outlive the painting: an owner that holds it ends painting in its
    // destructor. Painting begins on first use.
    void AttachDevice(QPaintDevice* device);
    // The painter, begun on the device with one twip as its unit; nullptr when the device
    // refuses to paint (until EndPainting).
    QPainter* Painter();
    void EndPainting();
    void FontChanged() override;

  private:
    QPaintDevice* device_ = nullptr;
    QPainter painter_;
    bool beginFailed_ = false;
};

}  // namespace ostrel
