// The application: owns the main window, the open databases and shared recordsets, and all
// program-wide state, and hands them by reference to whoever works on them. Start()
// is the main window's start-up, ConfirmExit() its exit question.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "db/Database.h"
#include "db/TableRecordset.h"
#include "report/PageRenderers.h"
#include "report/ReportContext.h"
#include "report/TextLookup.h"
#include "shell/Clock.h"
#include "shell/ProgramState.h"
#include "shell/ReportRequest.h"
#include "shell/RunPrinter.h"

class QDialog;
class QPrinter;

namespace ostrel {

class HelpViewer;
class UserDialogs;
class ZonePlaceLists;
class MainWindow;
class PrintDialog;
class SplashScreen;
class PlacesEditor;
class TimeZonesEditor;
class PreviewWindow;

// What the application takes from the place it runs in.
struct AppEnvironment {
    QString ProgramDir;  // holds the databases and the help file
    // Where the birth-data file dialogs start; unset: the user's documents folder.
    QString DocumentsDir;
    SettingsLocation Settings;
    Clock Today;
    // The print road's page height in twips; nothing refuses the road. Unset: the printer of
    // Print Setup, else the default printer, else the PDF printer a machine without one prints to.
    std::function<std::optional<double>()> PrinterPageHeightTwips;
    // Shows the filled preview; unset: modally over the main window.
    std::function<void(PreviewWindow&)> ShowPreview;
    // The printer of a print run; unset: the printer of Print Setup (else the default one) with
    // the system's printer dialog; with no printer installed, a PDF file.
    RunPrinterOpener OpenPrinter;
    // The printer of the preview's "&Print this Page"; unset: as OpenPrinter, the dialog shown only
    // to choose a PDF file.
    RunPrinterOpener OpenPagePrinter;
    // Shows the filled print dialog; unset: modally over the main window.
    std::function<void(PrintDialog&)> ShowPrintDialog;
    // Shows a small box (owner details, about) over the main window; unset: modally.
    std::function<void(QDialog&)> ShowBox;
    // Shows the splash box without waiting for it; unset: shown and painted at once. Start-up
    // closes it again before it opens the databases.
    std::function<void(SplashScreen&)> ShowSplash;
    // Shows the help viewer holding the help file; unset: beside the main window, raised.
    std::function<void(HelpViewer&)> ShowHelp;
    // The printer dialog of Print Setup on the program's printer; unset: the system's printer
    // dialog, modal over the main window. Its answer is not needed: cancel changes nothing.
    std::function<void(QPrinter&, const QString& title)> ShowPrinterSetup;
    // Show the places editor ("*" beside a place list) and the time-zone editor (menu "&Time
    // Zones"); unset: modally over the main window.
    std::function<void(PlacesEditor&)> ShowPlacesEditor;
    std::function<void(TimeZonesEditor&)> ShowTimeZones;
};

// The birth particulars the form shows at every start.
inline constexpr char kSampleName[] = "Sample Native";
inline constexpr char kSampleBirthDate[] = "15-Aug-1975";
inline constexpr char kSampleBirthTime[] = "06:30:00 AM";
inline constexpr char kStartZone[] = "India";
inline constexpr char kStartPlace[] = "Delhi";

class OstrelApp {
  public:
    // Builds the main window (not yet shown); nothing is opened before Start().
    OstrelApp(AppEnvironment environment, UserDialogs& dialogs);
    ~OstrelApp();
    OstrelApp(const OstrelApp&) = delete;
    OstrelApp& operator=(const OstrelApp&) = delete;

    // Opens the databases and recordsets, puts the start values into the form and reads the
    // settings. False, after a message that says why, when a database, one of its tables or the
    // start zone is missing: the program cannot run then.
    bool Start();

    // The exit question; cancel keeps the window open. Yes saves the four option choices.
    void ConfirmExit(bool& cancel);

    // A preview (0) or print (1) request; false when it ended before the output.
    bool RequestReport(int index);

    // The menu commands of the small boxes: owner details, about, help and printer setup.
    void ShowOwnerDetails();
    void ShowAbout();
    void OpenHelp();
    void SetUpPrinter();
    // The time-zone editor; afterwards each person keeps the zone and place of the same ids.
    void EditTimeZones();

    MainWindow& Window() { return *window_; }
    ZonePlaceLists& Lists() { return *lists_; }
    ProgramState& State() { return state_; }
    ReportContext& Context() { return context_; }
    // Filled by the page libraries at construction; tests may wrap a slot.
    PageRenderers& Renderers() { return renderers_; }
    ReportRequest& Request() { return *request_; }

    Database& PlacesDb() { return *placesDb_; }
    Database& TextsDb() { return *textsDb_; }
    TableRecordset& PlacesRs() { return *placesRs_; }
    TableRecordset& CountriesRs() { return *countriesRs_; }
    TableRecordset& DictionaryTable() { return *dictionaryTable_; }
    TableRecordset& PredictionsTable() { return *predictionsTable_; }
    TableRecordset& VarshphalTable() { return *varshphalTable_; }
    TableRecordset& MatchTable() { return *matchTable_; }

  private:
    bool OpenDataFiles();
    // Tells why the program cannot start; false.
    bool CannotStart(const QString& why);
    void PutStartValues(const QString& startZoneText);
    void ApplySettings();
    // New, Open, Save and Save As of the File menu; needs the lists.
    void ConnectFileMenu();
    // The places editor on the zone the "*" button put the "Countries" recordset on.
    void OpenPlacesEditor();

    AppEnvironment env_;
    UserDialogs& dialogs_;
    ProgramState state_;

    // Declared before the window, which refers to them through the lists and the request.
    std::unique_ptr<Database> textsDb_;
    std::unique_ptr<Database> placesDb_;
    std::optional<TableRecordset> placesRs_;
    std::optional<TableRecordset> countriesRs_;
    std::optional<TableRecordset> dictionaryTable_;
    std::optional<TableRecordset> predictionsTable_;
    std::optional<TableRecordset> varshphalTable_;
    std::optional<TableRecordset> matchTable_;
    std::optional<TextLookup> lookup_;
    ReportContext context_;
    PageRenderers renderers_;

    std::unique_ptr<MainWindow> window_;
    ZonePlaceLists* lists_ = nullptr;  // owned by the window
    std::optional<ReportRequest> request_;
    HelpViewer* helpViewer_ = nullptr;  // owned by the window, made on first use
    // The printer that Print Setup shows, kept so that the next setup starts from its choices.
    std::unique_ptr<QPrinter> setupPrinter_;
    QString chosenPrinter_;  // the printer name Print Setup last left; empty: the default one
};

}  // namespace ostrel
