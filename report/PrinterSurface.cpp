#include "PrinterSurface.h"

#include <QPageSize>
#include <QPrinter>

namespace ostrel {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {
    printer_.setFullPage(true);
    AttachDevice(&printer_);
}

PrinterSurface::~PrinterSurface() {
    EndPainting();
}

void PrinterSurface::NewPage() {
    if (Painter() && printer_.newPage()) ++page_;
}

void PrinterSurface::EndDoc() {
    EndPainting();
    page_ = 1;
}

double PrinterSurface::PageHeightTwips() const {
    // Millimetres are exact for the metric sheets (A4 is 297 mm, 16838 twips).
    return qRound(printer_.pageLayout().fullRect(QPageLayout::Millimeter).height() / 25.4 * 1440);
}

void PrinterSurface::SelectA4() {
    printer_.setPageSize(QPageSize(QPageSize::A4));
}

}  // namespace ostrel
