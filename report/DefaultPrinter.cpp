#include "DefaultPrinter.h"

#include <QPrinter>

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

QPrinterInfo DefaultPrinterInfo() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) return info;
    const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
    return installed.isEmpty() ? QPrinterInfo() : installed.front();
}

QPrinterInfo ChosenPrinterInfo(const QString& chosen) {
    if (!chosen.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(chosen);
        if (!info.isNull()) return info;
    }
    return DefaultPrinterInfo();
}

std::unique_ptr<DrawingSurface> OpenDefaultPrinter(const QString& chosen) {
    const QPrinterInfo info = ChosenPrinterInfo(chosen);
    if (info.isNull()) return nullptr;
    return std::make_unique<OwnedPrinterSurface>(info);
}

}  // namespace ostrel
