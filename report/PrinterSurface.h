// The printer, or a PDF file through QPrinter::PdfFormat.
#pragma once

#include "report/PainterSurface.h"

class QPrinter;

namespace ostrel {

class PrinterSurface : public PainterSurface {
  public:
    // Paints on the whole sheet (full-page mode), its corner at (0, 0). The printer must
    // outlive the surface; the document begins with the first print.
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    void NewPage() override;
    // Ends the document; the next print begins a new one at page 1.
    void EndDoc() override;
    int PageNumber() const override { return page_; }
    // Height of the sheet in whole twips.
    double PageHeightTwips() const override;
    void SelectA4() override;
    void Clear() override {}

  private:
    QPrinter& printer_;
    int page_ = 1;
};

}  // namespace ostrel
