/*
 * Wraps a QPrinter as a job that is first set up and then drawn on; the two openers differ only in
 * when Setup shows the dialog.
 */
#include "RunPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

#include "report/DefaultPrinter.h"

namespace ostrel {

bool ShowSystemPrinterDialog(QPrinter& printer, const QString& title, QWidget* parent) {
    // The dialog works on the caller's printer, so accepted choices are already in it when this
    // returns.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

JobPrinter::JobPrinter(const QPrinterInfo& info, const QString& documentName, Ask ask,
                       PrinterDialog dialog)
    : printer_(NewJobPrinter(info, documentName)),
      surface_(*printer_),
      ask_(ask),
      dialog_(std::move(dialog)) {}

JobPrinter::~JobPrinter() = default;

bool JobPrinter::Setup(const QString& title, QWidget* parent) {
    // A single page bound for a system printer counts as accepted unasked; PDF output goes on to
    // the dialog.
    if (ask_ == Ask::ForPdfFile && printer_->outputFormat() != QPrinter::PdfFormat) return true;
    return dialog_(*printer_, title, parent);
}

std::unique_ptr<RunPrinter> OpenDefaultRunPrinter(const QString& chosen,
                                                  const QString& documentName) {
    return std::make_unique<JobPrinter>(ChosenPrinterInfo(chosen), documentName,
                                        JobPrinter::Ask::Always);
}

std::unique_ptr<RunPrinter> OpenPagePrinter(const QString& chosen, const QString& documentName) {
    return std::make_unique<JobPrinter>(ChosenPrinterInfo(chosen), documentName,
                                        JobPrinter::Ask::ForPdfFile);
}

}  // namespace ostrel
