// A surface that keeps what is drawn on it, for tests; it measures like the painter surfaces.
#pragma once

#include <QSize>
#include <vector>

#include "report/SurfaceBase.h"

namespace ostrel {

struct RecordedText {
    QString Text;
    double X = 0;  // twips, top-left corner
    double Y = 0;
    QString FontName;
    double FontSize = 0;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    double Width = 0;  // twips, in the font it was printed in
};

struct RecordedLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // twips
    double Width = 0;                       // twips; 0 the thinnest line
    QRgb Color = DrawingSurface::kBlack;
};

struct RecordedPicture {
    QSize PixelSize;                             // empty for a metafile
    bool Metafile = false;                       // painted as vectors
    double X = 0, Y = 0, Width = 0, Height = 0;  // twips
};

// Behaves as a printer for the printer-only operations: pages count from 1.
class RecordingSurface : public SurfaceBase {
  public:
    RecordingSurface();

    void Print(const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2, double width = 0,
                  QRgb color = kBlack) override;
    void PaintPicture(const QImage& picture, double x, double y, double width,
                      double height) override;
    void PaintMetafile(const MetafilePicture& picture, double x, double y, double width,
                       double height) override;

    void NewPage() override;
    void EndDoc() override { ++endDocs_; }
    int PageNumber() const override { return page_; }
    double PageHeightTwips() const override { return pageHeight_; }
    void SelectA4() override { ++a4Selections_; }
    void Clear() override;

    void SetPageNumber(int page) { page_ = page; }
    void SetPageHeightTwips(double height) { pageHeight_ = height; }

    const std::vector<RecordedText>& Texts() const { return texts_; }
    const std::vector<RecordedLine>& Lines() const { return lines_; }
    const std::vector<RecordedPicture>& Pictures() const { return pictures_; }
    int NewPages() const { return newPages_; }
    int EndDocs() const { return endDocs_; }
    int A4Selections() const { return a4Selections_; }
    int Clears() const { return clears_; }

  private:
    std::vector<RecordedText> texts_;
    std::vector<RecordedLine> lines_;
    std::vector<RecordedPicture> pictures_;
    int page_ = 1;
    double pageHeight_ = 16838;
    int newPages_ = 0;
    int endDocs_ = 0;
    int a4Selections_ = 0;
    int clears_ = 0;
};

}  // namespace ostrel
