// The printer a print run or a single page goes to: the printer dialog shown on it, then the
// surface the pages are drawn on. Tests hand in a recorder or a PDF file instead.
#pragma once

#include <QPrinterInfo>
#include <QString>
#include <functional>
#include <memory>

#include "report/DrawingSurface.h"
#include "report/PrinterSurface.h"

class QPrinter;
class QWidget;

namespace ostrel {

class RunPrinter {
  public:
    virtual ~RunPrinter() = default;

    // The printer dialog, titled title and modal over parent; false when the user cancels it.
    virtual bool Setup(const QString& title, QWidget* parent) = 0;
    // Where the pages go; its EndDoc sends them as one job.
    virtual DrawingSurface& Surface() = 0;
};

// Opens the printer of a job named documentName (PrintDocumentName); nullptr when there is no
// printer to print on.
using RunPrinterOpener = std::function<std::unique_ptr<RunPrinter>(const QString& documentName)>;

// Shows a printer dialog on printer; false when the user cancels it.
using PrinterDialog = std::function<bool(QPrinter& printer, const QString& title, QWidget* parent)>;

// The system's printer dialog, modal.
bool ShowSystemPrinterDialog(QPrinter& printer, const QString& title, QWidget* parent);

// A job on a system printer or, with a null info, on the PDF file NewJobPrinter proposes.
class JobPrinter : public RunPrinter {
  public:
    // When the printer dialog is shown: a print run shows it always; a single page shows it only
    // to choose the PDF file, printing straight to a system printer.
    enum class Ask { Always, ForPdfFile };

    JobPrinter(const QPrinterInfo& info, const QString& documentName, Ask ask,
               PrinterDialog dialog = ShowSystemPrinterDialog);
    ~JobPrinter() override;

    bool Setup(const QString& title, QWidget* parent) override;
    DrawingSurface& Surface() override { return surface_; }
    QPrinter& Printer() { return *printer_; }

  private:
    std::unique_ptr<QPrinter> printer_;  // declared first: the surface paints on it
    PrinterSurface surface_;
    Ask ask_;
    PrinterDialog dialog_;
};

// A print run's printer: the chosen printer, else the default printer (the first installed one
// when none is the default), else a PDF file; the dialog is always shown.
std::unique_ptr<RunPrinter> OpenDefaultRunPrinter(const QString& chosen,
                                                  const QString& documentName);

// The printer of "&Print this Page": the same printers, the dialog shown only for a PDF file.
std::unique_ptr<RunPrinter> OpenPagePrinter(const QString& chosen, const QString& documentName);

}  // namespace ostrel
