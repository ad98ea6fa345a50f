// The printer a page goes to without a print dialog.
#pragma once

#include <QPrinterInfo>
#include <memory>

#include "report/DrawingSurface.h"

namespace ostrel {

// The default printer, or the first installed one when none is the default; a null info when
// no printer is installed.
QPrinterInfo DefaultPrinterInfo();

// A surface on the default printer (the first installed one when none is the default), on the
// printer's own paper; nullptr when no printer is installed.
std::unique_ptr<DrawingSurface> OpenDefaultPrinter();

}  // namespace ostrel
