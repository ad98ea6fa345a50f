// The printer dialog of Print Setup: the system's printer dialog on the program's printer, whose
// confirming button keeps the choices rather than printing.
#pragma once

class QPrintDialog;
class QString;

namespace ostrel {

// Titles the dialog (not yet shown) and names its confirming button "OK": nothing is printed
// from Print Setup.
void SetUpPrinterSetupDialog(QPrintDialog& dialog, const QString& title);

}  // namespace ostrel
