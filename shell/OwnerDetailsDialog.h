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
    OwnerDetailsDialog(FrameSettings& frame, const SettingsLocation& store, QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* Label3 = nullptr;  // "Name"
    QLabel* Label4 = nullptr;  // "Address"
    QLabel* Label5 = nullptr;  // "Phones"
    QLineEdit* txtName = nullptr;
    QLineEdit* txtAddr = nullptr;
    QLineEdit* txtPhones = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  private:
    FrameSettings& frame_;
    SettingsLocation store_;
};

}  // namespace ostrel
