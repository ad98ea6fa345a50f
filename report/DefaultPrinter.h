// The printer a page goes to without a print dialog.
#pragma once

#include <QPrinterInfo>
#include <memory>

#include "report/DrawingSurface.h"

namespace ostrel {

// The default printer, or the first installed one when none is the default; a null info when
// no printer is installed.
QPrinterInfo DefaultPrinterInfo();

// The installed printer named chosen (the one picked in Print Setup), else DefaultPrinterInfo().
QPrinterInfo ChosenPrinterInfo(const QString& chosen);

// A surface on the chosen printer, else on the default printer (the first installed one when
// none is the default), on the printer's own paper; nullptr when no printer is installed.
std::unique_ptr<DrawingSurface> OpenDefaultPrinter(const QString& chosen = QString());

}  // namespace ostrel
