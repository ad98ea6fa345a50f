#include "shell/PrinterSetupDialog.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

namespace ostrel {

void SetUpPrinterSetupDialog(QPrintDialog& dialog, const QString& title) {
    dialog.setWindowTitle(title);
    // Qt's own printer dialog names the button "Print"; a native one has no such box.
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));  // Alt+O is the dialog's "Options"
    }
}

}  // namespace ostrel
