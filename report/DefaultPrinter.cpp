#include "DefaultPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "report/PrinterSurface.h"

namespace ostrel {

namespace {

// Holds the printer so that it is built before, and outlives, the surface that paints on it.
struct OwnedPrinter {
    explicit OwnedPrinter(const QPrinterInfo& info) : printer(info, QPrinter::HighResolution) {}
    QPrinter printer;
};

class OwnedPrinterSurface : private OwnedPrinter, public PrinterSurface {
  public:
    explicit OwnedPrinterSurface(const QPrinterInfo& info)
        : OwnedPrinter(info), PrinterSurface(printer) {}
};

}  // namespace

std::unique_ptr<DrawingSurface> OpenDefaultPrinter() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
        if (installed.isEmpty()) return nullptr;
        info = installed.front();
    }
    return std::make_unique<OwnedPrinterSurface>(info);
}

}  // namespace ostrel
