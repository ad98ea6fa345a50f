// The owner-details dialog: the owner's name, address and phones, printed at the foot of every
// page and kept in the settings.
#pragma once

#include <QDialog>

#include "report/ReportState.h"
#include "shell/ProgramSettings.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrel {

class OwnerDetailsDialog : public QDialog {
    Q_OBJECT
  public:
    // frame: its owner lines FooterLines[1..3] are shown and, on OK, replaced and saved to store.
    OwnerDetailsDialog(FrameSettings& frame, const SettingsLocation& store,
                       QWidget* parent = nullptr);

    // Keeps the owner lines and saves them, then closes the box.
    void accept() override;

    QLabel* nameLabel = nullptr;     // "Name"
    QLabel* addressLabel = nullptr;  // "Address"
    QLabel* phonesLabel = nullptr;   // "Phones"
    QLineEdit* nameEdit = nullptr;
    QLineEdit* addressEdit = nullptr;
    QLineEdit* phonesEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

  private:
    FrameSettings& frame_;
    SettingsLocation store_;
};

}  // namespace ostrel
