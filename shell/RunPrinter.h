// The printer a print run goes to: the printer dialog shown on it, then the surface the pages
// are drawn on. Tests hand in a recorder or a PDF file instead.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "report/DrawingSurface.h"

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

// nullptr when there is no printer to print on.
using RunPrinterOpener = std::function<std::unique_ptr<RunPrinter>()>;

// Opens the printer a single page ("&Print this Page") prints on; nullptr when there is none.
using PrinterOpener = std::function<std::unique_ptr<DrawingSurface>()>;

// The chosen printer, else the default printer (the first installed one when none is the
// default), with the system's printer dialog; nullptr when no printer is installed.
std::unique_ptr<RunPrinter> OpenDefaultRunPrinter(const QString& chosen = QString());

}  // namespace ostrel
