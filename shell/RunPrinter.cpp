#include "RunPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

#include "report/DefaultPrinter.h"
#include "report/PrinterSurface.h"

namespace ostrel {

namespace {

class DialogPrinter : public RunPrinter {
  public:
    explicit DialogPrinter(const QPrinterInfo& info)
        : printer_(info, QPrinter::HighResolution), surface_(printer_) {}

    bool Setup(const QString& title, QWidget* parent) override {
        QPrintDialog dialog(&printer_, parent);
        dialog.setWindowTitle(title);
        return dialog.exec() == QDialog::Accepted;
    }

    DrawingSurface& Surface() override { return surface_; }

  private:
    QPrinter printer_;  // declared first: the surface paints on it
    PrinterSurface surface_;
};

}  // namespace

std::unique_ptr<RunPrinter> OpenDefaultRunPrinter(const QString& chosen) {
    const QPrinterInfo info = ChosenPrinterInfo(chosen);
    if (info.isNull()) return nullptr;
    return std::make_unique<DialogPrinter>(info);
}

}  // namespace ostrel
