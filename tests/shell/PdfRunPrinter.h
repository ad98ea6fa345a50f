// A print run's printer that writes a PDF file, its printer dialog answered at once, and the
// page count of the file it wrote.
#pragma once

#include <QByteArray>
#include <QPrinter>
#include <QRegularExpression>

#include "report/PrinterSurface.h"
#include "shell/RunPrinter.h"

namespace ostrel {

class PdfRunPrinter : public RunPrinter {
  public:
    // The sheet starts as Letter, so that a run choosing A4 is seen in the file.
    explicit PdfRunPrinter(const QString& path) : surface_(Prepared(printer_, path)) {}
    bool Setup(const QString&, QWidget*) override { return true; }
    DrawingSurface& Surface() override { return surface_; }

  private:
    static QPrinter& Prepared(QPrinter& printer, const QString& path) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        return printer;
    }
    QPrinter printer_{QPrinter::HighResolution};
    PrinterSurface surface_;
};

// The page objects of a PDF file written by Qt; mediaBox gets the first page's box in points.
inline int PdfPageCount(const QByteArray& pdf, QByteArray* mediaBox = nullptr) {
    static const QRegularExpression page(QStringLiteral("/Type /Page\\b(?!s)"));
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[([^\\]]*)\\]"));
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpressionMatch m = box.match(text);
    if (mediaBox && m.hasMatch()) *mediaBox = m.captured(1).toLatin1();
    int n = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next()) ++n;
    return n;
}

}  // namespace ostrel
