#include "shell/OstrelApp.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <array>

#include "db/DbError.h"
#include "db/PlacesDatabase.h"
#include "db/TextsDatabase.h"
#include "pages/PageRenderersFactory.h"
#include "predictions/PredictionPagesFactory.h"
#include "report/DefaultPrinter.h"
#include "report/UserDialogs.h"
#include "shell/AboutBox.h"
#include "shell/EntryLineEdit.h"
#include "shell/FileMenu.h"
#include "shell/HelpViewer.h"
#include "shell/MainWindow.h"
#include "shell/OwnerDetailsDialog.h"
#include "shell/PlacesEditor.h"
#include "shell/PreviewWindow.h"
#include "shell/PrintDialog.h"
#include "shell/PrinterSetupDialog.h"
#include "shell/RunPrinter.h"
#include "shell/SplashScreen.h"
#include "shell/TimeZonesEditor.h"
#include "shell/ZonePlaceLists.h"

namespace ostrel {

namespace {

// The page height of the printer a print run would open: always a printer, a PDF one at worst.
std::optional<double> PrinterPageHeight(const QString& chosen) {
    JobPrinter printer(ChosenPrinterInfo(chosen), QString(), JobPrinter::Ask::Always);
    return printer.Surface().PageHeightTwips();
}

}  // namespace

OstrelApp::OstrelApp(AppEnvironment environment, UserDialogs& dialogs)
    : env_(std::move(environment)),
      dialogs_(dialogs),
      context_(state_.Geometry, state_.Style, state_.Run, state_.Frame) {
    if (!env_.Today.Today) env_.Today = SystemClock();
    // The printer picked in Print Setup serves the print road, its page height and the
    // preview's page printing.
    if (!env_.PrinterPageHeightTwips)
        env_.PrinterPageHeightTwips = [this] { return PrinterPageHeight(chosenPrinter_); };
    if (!env_.ShowPreview) env_.ShowPreview = [](PreviewWindow& preview) { preview.ShowModal(); };
    if (!env_.OpenPrinter)
        env_.OpenPrinter = [this](const QString& job) {
            return OpenDefaultRunPrinter(chosenPrinter_, job);
        };
    if (!env_.OpenPagePrinter)
        env_.OpenPagePrinter = [this](const QString& job) {
            return OpenPagePrinter(chosenPrinter_, job);
        };
    if (!env_.ShowPrintDialog)
        env_.ShowPrintDialog = [](PrintDialog& dialog) { dialog.ShowModal(); };
    if (!env_.ShowBox) env_.ShowBox = [](QDialog& box) { box.exec(); };
    if (!env_.ShowSplash) {
        env_.ShowSplash = [](SplashScreen& splash) {
            splash.show();
            splash.repaint();
        };
    }
    if (!env_.ShowHelp) {
        env_.ShowHelp = [](HelpViewer& viewer) {
            viewer.show();
            viewer.raise();
            viewer.activateWindow();
        };
    }
    if (!env_.ShowPrinterSetup) {
        env_.ShowPrinterSetup = [this](QPrinter& printer, const QString& title) {
            QPrintDialog dialog(&printer, window_.get());
            SetUpPrinterSetupDialog(dialog, title);
            dialog.exec();
        };
    }
    if (!env_.ShowPlacesEditor)
        env_.ShowPlacesEditor = [](PlacesEditor& editor) { editor.ShowModal(); };
    if (!env_.ShowTimeZones)
        env_.ShowTimeZones = [](TimeZonesEditor& editor) { editor.ShowModal(); };
    state_.SettingsStore = env_.Settings;
    state_.FileFolder = env_.DocumentsDir.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : env_.DocumentsDir;

    AddChartAndTablePages(renderers_);
    AddPredictionPages(renderers_);

    context_.Birth = &state_.Birth;
    context_.Chart = &state_.Chart;
    context_.SecondBirth = &state_.SecondBirth;
    context_.SecondChart = &state_.SecondChart;
    context_.SecondSunTimes = &state_.SecondSunTimes;
    context_.SecondPanchang = &state_.SecondPanchang;
    context_.SaptavargaSignsFirst = &state_.SaptavargaSignsFirst;
    context_.ProgramDir = env_.ProgramDir;
    context_.Today = [clock = env_.Today] {
        const QDate today = clock.Today();
        return CivilDate{today.year(), static_cast<int16_t>(today.month()),
                         static_cast<int16_t>(today.day())};
    };

    window_ = std::make_unique<MainWindow>(dialogs_, env_.Today, state_.MatchMode);
    window_->confirmClose = [this](bool& cancel) { ConfirmExit(cancel); };
    QObject::connect(window_.get(), &MainWindow::outputRequested, window_.get(),
                     [this](int index) { RequestReport(index); });
    QObject::connect(window_->ownerDetailsAct, &QAction::triggered, window_.get(),
                     [this] { ShowOwnerDetails(); });
    QObject::connect(window_->aboutAct, &QAction::triggered, window_.get(),
                     [this] { ShowAbout(); });
    QObject::connect(window_->helpAct, &QAction::triggered, window_.get(), [this] { OpenHelp(); });
    QObject::connect(window_->printSetupAct, &QAction::triggered, window_.get(),
                     [this] { SetUpPrinter(); });
}

OstrelApp::~OstrelApp() {
    // The window's lists read the databases: it goes first.
    window_.reset();
}

bool OstrelApp::OpenDataFiles() {
    const QDir folder(env_.ProgramDir);
    try {
        textsDb_ = std::make_unique<Database>(
            folder.filePath(QString::fromLatin1(kTextsDatabaseFile)), TextsSchema());
        placesDb_ = std::make_unique<Database>(
            folder.filePath(QString::fromLatin1(kPlacesDatabaseFile)), PlacesSchema());

        placesRs_.emplace(placesDb_->OpenRecordset(QString::fromLatin1(kPlacesTable)));
        countriesRs_.emplace(placesDb_->OpenRecordset(QString::fromLatin1(kCountriesTable)));
        dictionaryTable_.emplace(textsDb_->OpenRecordset(QString::fromLatin1(kDictionaryTable)));
        predictionsTable_.emplace(textsDb_->OpenRecordset(QString::fromLatin1(kPredictionsTable)));
        varshphalTable_.emplace(textsDb_->OpenRecordset(QString::fromLatin1(kVarshphalTable)));
        matchTable_.emplace(textsDb_->OpenRecordset(QString::fromLatin1(kMatchTable)));
    } catch (const DbError& error) {
        return CannotStart(QString::fromStdString(error.what()));
    }
    return true;
}

bool OstrelApp::CannotStart(const QString& why) {
    dialogs_.Message(QString::fromLatin1(kProgramTitle),
                     QStringLiteral("The program cannot start: ") + why, MessageButtons::Ok,
                     MessageIcon::Critical);
    return false;
}

bool OstrelApp::Start() {
    const QDir folder(env_.ProgramDir);
    {
        // The splash box closes again at once: the rest of start-up is quick.
        SplashScreen splash;
        env_.ShowSplash(splash);
        splash.setCursor(Qt::WaitCursor);
        state_.HelpFile = folder.filePath(QStringLiteral("Ostrel.HLP"));
        splash.unsetCursor();
        splash.statusText->moveCursor(QTextCursor::End);
        splash.statusText->insertPlainText(QStringLiteral("\nLoading..."));
        splash.hide();
        splash.close();
    }
    if (QCoreApplication::instance())
        QCoreApplication::setApplicationName(QString::fromLatin1(kProgramTitle));

    if (!OpenDataFiles()) return false;

    lookup_.emplace(*dictionaryTable_, *matchTable_, state_.Style, dialogs_);
    context_.Lookup = &*lookup_;
    context_.Texts = textsDb_.get();
    context_.Predictions = &*predictionsTable_;
    context_.Varshphal = &*varshphalTable_;
    lists_ = new ZonePlaceLists(*window_, *placesDb_, *placesRs_, *countriesRs_, dialogs_);
    ConnectFileMenu();
    lists_->ShowPlacesEditor = [this](int) { OpenPlacesEditor(); };
    QObject::connect(window_->timeZonesAct, &QAction::triggered, window_.get(),
                     [this] { EditTimeZones(); });
    request_.emplace(RequestScope{*window_, *lists_, state_, *placesRs_, *countriesRs_, context_,
                                  renderers_, dialogs_, env_.Today, env_.PrinterPageHeightTwips,
                                  env_.ShowPreview, env_.OpenPrinter, env_.ShowPrintDialog,
                                  env_.ProgramDir, env_.OpenPagePrinter});

    QString startZone;
    try {
        lists_->LoadZones();
        countriesRs_->SetIndex(QStringLiteral("Country"));
        countriesRs_->Seek(QStringLiteral("="), {QString::fromLatin1(kStartZone)});
        if (countriesRs_->NoMatch()) {
            return CannotStart(QStringLiteral("the time zone %1 is not in the places database %2.")
                                   .arg(QString::fromLatin1(kStartZone), placesDb_->Path()));
        }
        startZone = countriesRs_->Text(QStringLiteral("Country")) + QStringLiteral(" [") +
                    countriesRs_->Text(QStringLiteral("Zone")) + QLatin1Char(']');
    } catch (const DbError& error) {
        return CannotStart(QString::fromStdString(error.what()));
    }

    PutStartValues(startZone);
    ApplySettings();

    dictionaryTable_->SetIndex(QStringLiteral("ID"));
    predictionsTable_->SetIndex(QStringLiteral("CODE"));
    varshphalTable_->SetIndex(QStringLiteral("PrimaryKey"));
    matchTable_->SetIndex(QStringLiteral("ID"));

    const QString thisYear = QString::number(env_.Today.Today().year());
    state_.Varshphal.FromText = [thisYear] { return thisYear; };
    state_.Varshphal.YearsText = [] { return QStringLiteral("1"); };
    return true;
}

void OstrelApp::PutStartValues(const QString& startZoneText) {
    MainWindow& w = *window_;
    w.yoginiStartEdit->setText(QString::fromLatin1(kSampleBirthDate));
    for (int p = 0; p < 2; ++p) {
        lists_->SetZoneText(p, startZoneText);
        lists_->SetPlaceText(p, QString::fromLatin1(kStartPlace));
        w.nameEdit[p]->setText(p == 0 ? QString::fromLatin1(kSampleName)
                                      : QStringLiteral("Female"));
        w.birthDateEdit[p]->setText(QString::fromLatin1(kSampleBirthDate));
        w.birthTimeEdit[p]->setText(QString::fromLatin1(kSampleBirthTime));
        w.sexCombo[p]->setCurrentIndex(p);
        for (int k = 0; k < 3; ++k) w.warTimeCombos[3 * p + k]->setCurrentIndex(0);
    }
    w.varshphalFirstYearEdit->setText(QString::number(env_.Today.Today().year()));
    w.varshphalYearsEdit->setText(QStringLiteral("1"));
}

void OstrelApp::ApplySettings() {
    MainWindow& w = *window_;
    state_.Settings = ReadProgramSettings(state_.SettingsStore);
    const StartSettings s = ConvertSettings(state_.Settings, w.ayanamsaCombo->count(),
                                            w.chartingCombo->count(), w.languageCombo->count());
    state_.Geometry.LeftMarginTw = s.LeftMarginTw;
    state_.Geometry.TopMarginTw = s.TopMarginTw;
    state_.Frame.FooterLines[1] = state_.Settings.OwnerName.toStdString();
    state_.Frame.FooterLines[2] = state_.Settings.OwnerAddress.toStdString();
    state_.Frame.FooterLines[3] = state_.Settings.OwnerPhones.toStdString();
    state_.Geometry.FooterTop = s.FooterTop;
    state_.Geometry.PaperTypeIndex = s.PaperTypeIndex;
    state_.Birth.TrueRahu = s.TrueRahu;

    w.rahuKetuCombo->setCurrentIndex(state_.Birth.TrueRahu ? 0 : 1);
    w.ayanamsaCombo->setCurrentIndex(s.AyanamsaIndex);
    w.chartingCombo->setCurrentIndex(s.ChartingIndex);
    w.languageCombo->setCurrentIndex(s.LanguageIndex);

    state_.Geometry.OutputScale = 1.0;
    state_.Geometry.PageWidth = kDesignPageWidth;
}

void OstrelApp::ConfirmExit(bool& cancel) {
    const MessageAnswer answer =
        dialogs_.Message(QStringLiteral("Exit ") + QString::fromLatin1(kProgramTitle),
                         QStringLiteral("Do you want to save settings?"),
                         MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer == MessageAnswer::Cancel) {
        cancel = true;
        return;
    }
    if (answer != MessageAnswer::Yes) return;
    const MainWindow& w = *window_;
    SaveSettings(
        state_.SettingsStore,
        {{QStringLiteral("Ayanamsa"), QString::number(w.ayanamsaCombo->currentIndex())},
         {QStringLiteral("Charting"), QString::number(w.chartingCombo->currentIndex())},
         {QStringLiteral("Language"), QString::number(w.languageCombo->currentIndex())},
         {QStringLiteral("True Rahu"),
          w.rahuKetuCombo->currentIndex() == 0 ? QStringLiteral("1") : QStringLiteral("0")}});
}

void OstrelApp::ConnectFileMenu() {
    using Handler = void (*)(const FileMenuScope&);
    const std::pair<QAction*, Handler> items[] = {{window_->newAct, newBirthFile},
                                                  {window_->openAct, openBirthFile},
                                                  {window_->saveAct, saveBirthFile},
                                                  {window_->saveAsAct, saveBirthFileAs}};
    for (const auto& [action, handler] : items) {
        QObject::connect(action, &QAction::triggered, window_.get(), [this, handler = handler] {
            handler(FileMenuScope{*window_, *lists_, dialogs_, env_.Today, state_.CurrentFile,
                                  state_.FileFolder});
        });
    }
}

bool OstrelApp::RequestReport(int index) {
    if (!request_) return false;
    return request_->Run(index);
}

void OstrelApp::ShowOwnerDetails() {
    OwnerDetailsDialog box(state_.Frame, state_.SettingsStore, window_.get());
    env_.ShowBox(box);
}

void OstrelApp::ShowAbout() {
    AboutBox box(window_.get());
    env_.ShowBox(box);
}

void OstrelApp::OpenHelp() {
    if (!helpViewer_) helpViewer_ = new HelpViewer(window_.get());
    if (OpenHelpContents(state_.HelpFile, window_->windowTitle(), *helpViewer_, dialogs_))
        env_.ShowHelp(*helpViewer_);
}

void OstrelApp::SetUpPrinter() {
    if (!setupPrinter_) {
        const QPrinterInfo info = DefaultPrinterInfo();
        setupPrinter_ = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                      : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    env_.ShowPrinterSetup(*setupPrinter_, QStringLiteral("Page Setup"));
    chosenPrinter_ = setupPrinter_->printerName();
}

void OstrelApp::OpenPlacesEditor() {
    // A zone box naming no zone left nothing to edit the places of.
    if (!countriesRs_->HasCurrent()) return;
    PlacesEditor editor(*placesRs_, *countriesRs_, dialogs_, window_.get());
    env_.ShowPlacesEditor(editor);
}

void OstrelApp::EditTimeZones() {
    if (!placesDb_) return;
    {
        TimeZonesEditor editor(
            ZoneEditorScope{*countriesRs_, dialogs_, QString::fromLatin1(kStartZone)},
            window_.get());
        env_.ShowTimeZones(editor);
    }
    // Added, renamed and deleted zones reach the lists; a deleted zone leaves its boxes empty.
    const std::array<QString, 2> zones{lists_->BoundZone(0), lists_->BoundZone(1)};
    const std::array<QString, 2> places{lists_->BoundPlace(0), lists_->BoundPlace(1)};
    try {
        lists_->LoadZones();
    } catch (const DbError& error) {
        dialogs_.Message(QString::fromLatin1(kProgramTitle), QString::fromStdString(error.what()));
        return;
    }
    for (int p = 0; p < 2; ++p) lists_->Rechoose(p, zones[p], places[p]);
}

}  // namespace ostrel
