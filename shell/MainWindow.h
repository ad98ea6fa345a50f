// The main window: birth data of one person or of a boy and a girl, report options, output
// buttons and menus.
#pragma once

#include <QDate>
#include <QMainWindow>
#include <QSet>
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;

namespace ostrel {

class EntryLineEdit;
class PictureBox;
class UserDialogs;
struct Clock;

// Person arrays are indexed 0 (the native or the boy) and 1 (the girl); the war-time lists are
// three per person: sign, hours, minutes.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // matchMode is the program's match-making flag; only the tab switch writes it.
    MainWindow(UserDialogs& dialogs, const Clock& clock, bool& matchMode, QWidget* parent = nullptr);

    // The tab switch, run when the tab strip's selection changes.
    void OptionStrip_Click();
    // Selects tab 0 (horoscope) or 1 (match making) and runs the switch even when the tab was
    // already selected.
    void selectOptionTab(int index);

    // The checks run when these fields lose the focus.
    void txtDOB_LostFocus(int person);
    void txtTOB_LostFocus(int person);
    void txtVFrom_LostFocus();
    void txtVYears_LostFocus();
    void txtYoginiFrom_LostFocus();
    // Start of the Yogini pratyantar after a valid birth date: the birth date when it lies more
    // than 1095 days ahead of today, else 1095 days before today.
    void resetYoginiStart(QDate birthDate);

    // Enter in the widget moves the focus on exactly as Tab would.
    void installEnterAsTab(QWidget* widget);

    // Asked when the window is about to close; setting cancel keeps it open.
    std::function<void(bool& cancel)> onUnload;

  signals:
    // A preview (0) or print (1) request, from cmdOutPut or mnuOutput.
    void outputRequested(int index);
    // The "*" button beside a person's place list.
    void newLatLongClicked(int person);

  public:
    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    QTabBar* OptionStrip = nullptr;
    QWidget* OptionStripPanel = nullptr;  // the page area under the tabs
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QPushButton*, 2> cmdOutPut{};
    QWidget* Line1 = nullptr;
    QWidget* Line2 = nullptr;

    QLabel* Label1 = nullptr;   // "Name"
    QLabel* Label2 = nullptr;   // "Birth Date"
    QLabel* Label3 = nullptr;   // "Birth Time"
    QLabel* Label4 = nullptr;   // "Sex"
    QLabel* Label5 = nullptr;   // "Birth Place"
    QLabel* Label6 = nullptr;   // "Time Zone"
    QLabel* Label7 = nullptr;   // "War/Summer Time Correction"
    QLabel* Label8 = nullptr;   // "Ayanamsa"
    QLabel* Label9 = nullptr;   // "Charting"
    QLabel* Label10 = nullptr;  // "Rahu/ Ketu"
    QLabel* Label11 = nullptr;  // "From" (varshphal)
    QLabel* Label12 = nullptr;  // "From" (yogini)
    QLabel* Label13 = nullptr;  // "Yrs."
    QLabel* Label14 = nullptr;  // "Duration"
    QLabel* Label16 = nullptr;  // "Language"

    std::array<EntryLineEdit*, 2> txtName{};
    std::array<QComboBox*, 2> cmbSex{};
    std::array<EntryLineEdit*, 2> txtDOB{};
    std::array<EntryLineEdit*, 2> txtTOB{};
    std::array<QComboBox*, 2> cmbZones{};
    std::array<QComboBox*, 2> cmbPlaces{};
    std::array<QPushButton*, 2> cmdNewLatLong{};
    std::array<QLineEdit*, 2> txtLatLong{};
    std::array<QComboBox*, 6> cmbWTC{};

    QGroupBox* frameYogini = nullptr;
    EntryLineEdit* txtYoginiFrom = nullptr;
    QGroupBox* frameVarshPhal = nullptr;
    EntryLineEdit* txtVFrom = nullptr;
    EntryLineEdit* txtVYears = nullptr;

    QComboBox* cmbAyanamsa = nullptr;
    QComboBox* cmbCharting = nullptr;
    QComboBox* cmbRahuKetu = nullptr;
    QComboBox* cmbLanguage = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileBar0 = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileBar1 = nullptr;
    QAction* mnuSettings = nullptr;
    QAction* mnuFileBar2 = nullptr;
    QAction* mnuFilePageSetup = nullptr;
    std::array<QAction*, 2> mnuOutput{};
    QAction* mnuFileBar3 = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuLatLong = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QAction* Help = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildWindow();
    void buildBirthForm();
    void buildOptions();
    void buildMenus();
    void fillLists();
    void chainTabOrder();
    void connectFields();
    // Puts the focus back on a field whose check failed, without checking the field it leaves.
    void returnFocus(QWidget* field);
    QRect twips(int left, int top, int width, int height) const;

    UserDialogs& dialogs_;
    const Clock& clock_;
    bool& matchMode_;
    double dpi_ = 96;
    bool centred_ = false;
    bool restoringFocus_ = false;
    QSet<QObject*> enterAsTab_;
};

}  // namespace ostrel
