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
    MainWindow(UserDialogs& dialogs, const Clock& clock, bool& matchMode,
               QWidget* parent = nullptr);

    // The tab switch, run when the tab strip's selection changes.
    void applyModeTab();
    // Selects tab 0 (horoscope) or 1 (match making) and runs the switch even when the tab was
    // already selected.
    void selectModeTab(int index);

    // The checks run when these fields lose the focus.
    void checkBirthDate(int person);
    void checkBirthTime(int person);
    void checkVarshphalFirstYear();
    void checkVarshphalYears();
    void checkYoginiStart();
    // Start of the Yogini pratyantar after a valid birth date: the birth date when it lies more
    // than 1095 days ahead of today, else 1095 days before today.
    void resetYoginiStart(QDate birthDate);

    // Enter in the widget moves the focus on exactly as Tab would.
    void installEnterAsTab(QWidget* widget);

    // Asked when the window is about to close; setting cancel keeps it open.
    std::function<void(bool& cancel)> confirmClose;

  signals:
    // A preview (0) or print (1) request, from outputButtons, previewAct or printAct.
    void outputRequested(int index);
    // The "*" button beside a person's place list.
    void placesEditorRequested(int person);

  public:
    PictureBox* sidePicture = nullptr;
    PictureBox* bannerPicture = nullptr;
    QTabBar* modeTabs = nullptr;
    QWidget* modePanel = nullptr;  // the page area under the tabs
    QGroupBox* birthFrame = nullptr;
    QGroupBox* optionsFrame = nullptr;
    std::array<QPushButton*, 2> outputButtons{};
    QWidget* darkRule = nullptr;
    QWidget* lightRule = nullptr;

    QLabel* nameLabel = nullptr;                // "Name"
    QLabel* birthDateLabel = nullptr;           // "Birth Date"
    QLabel* birthTimeLabel = nullptr;           // "Birth Time"
    QLabel* sexLabel = nullptr;                 // "Sex"
    QLabel* birthPlaceLabel = nullptr;          // "Birth Place"
    QLabel* timeZoneLabel = nullptr;            // "Time Zone"
    QLabel* warTimeLabel = nullptr;             // "War/Summer Time Correction"
    QLabel* ayanamsaLabel = nullptr;            // "Ayanamsa"
    QLabel* chartingLabel = nullptr;            // "Charting"
    QLabel* rahuKetuLabel = nullptr;            // "Rahu/ Ketu"
    QLabel* varshphalFromLabel = nullptr;       // "From" (varshphal)
    QLabel* yoginiFromLabel = nullptr;          // "From" (yogini)
    QLabel* varshphalYearsUnitLabel = nullptr;  // "Yrs."
    QLabel* varshphalDurationLabel = nullptr;   // "Duration"
    QLabel* languageLabel = nullptr;            // "Language"

    std::array<EntryLineEdit*, 2> nameEdit{};
    std::array<QComboBox*, 2> sexCombo{};
    std::array<EntryLineEdit*, 2> birthDateEdit{};
    std::array<EntryLineEdit*, 2> birthTimeEdit{};
    std::array<QComboBox*, 2> zoneCombo{};
    std::array<QComboBox*, 2> placeCombo{};
    std::array<QPushButton*, 2> newPlaceButton{};
    std::array<QLineEdit*, 2> latLongEdit{};
    std::array<QComboBox*, 6> warTimeCombos{};

    QGroupBox* yoginiFrame = nullptr;
    EntryLineEdit* yoginiStartEdit = nullptr;
    QGroupBox* varshphalFrame = nullptr;
    EntryLineEdit* varshphalFirstYearEdit = nullptr;
    EntryLineEdit* varshphalYearsEdit = nullptr;

    QComboBox* ayanamsaCombo = nullptr;
    QComboBox* chartingCombo = nullptr;
    QComboBox* rahuKetuCombo = nullptr;
    QComboBox* languageCombo = nullptr;

    QMenu* fileMenu = nullptr;
    QAction* newAct = nullptr;
    QAction* openAct = nullptr;
    QAction* saveAct = nullptr;
    QAction* saveAsAct = nullptr;
    QAction* ownerDetailsAct = nullptr;
    QAction* printSetupAct = nullptr;
    QAction* previewAct = nullptr;
    QAction* printAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* timeZonesAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* helpAct = nullptr;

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
