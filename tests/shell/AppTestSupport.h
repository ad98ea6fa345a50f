// The application on databases built for one test (or copies of the program's own), with a
// settings file of its own, scripted dialogs, a fixed today, and a preview and a print dialog
// that are inspected instead of shown modally.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "ScriptedDialogs.h"
#include "db/Database.h"
#include "db/DbFixture.h"
#include "db/PlacesDatabase.h"
#include "db/TextsDatabase.h"
#include "shell/MainWindow.h"
#include "shell/OstrelApp.h"
#include "shell/PreviewWindow.h"
#include "shell/PrintDialog.h"
#include "shell/SplashScreen.h"
#include "shell/ZonePlaceLists.h"

namespace ostrel {

class AppTest : public DbFixture {
  protected:
    static QDate Today() { return QDate(2024, 6, 15); }

    void SetUp() override {
        DbFixture::SetUp();
        programDir = TempPath(QString());
        settingsFile = TempPath(QStringLiteral("settings.ini"));
        documentsDir = TempPath(QStringLiteral("Documents"));
    }

    void TearDown() override { app.reset(); }

    // Databases from the small committed fixtures.
    void BuildFixtureDatabases() {
        BuildPlaces();
        BuildTexts();
    }

    // Copies of the databases the build placed in the program folder.
    void CopyProgramDatabases() {
        for (const char* name : {kPlacesDatabaseFile, kTextsDatabaseFile}) {
            const QString from = QStringLiteral(OSTREL_PROGRAM_DIR "/") + QLatin1String(name);
            ASSERT_TRUE(QFile::copy(from, TempPath(QLatin1String(name)))) << name;
        }
    }

    // A zone of the places fixture, added before the program starts.
    void AddZone(int id, const QString& country, const QString& zone) {
        Database db(TempPath(QString::fromLatin1(kPlacesDatabaseFile)), PlacesSchema());
        TableRecordset countries = db.OpenRecordset(QString::fromLatin1(kCountriesTable));
        countries.AddNew();
        countries.SetValue(QStringLiteral("Country ID"), id);
        countries.SetValue(QStringLiteral("Country"), country);
        countries.SetValue(QStringLiteral("Zone"), zone);
        countries.Update();
    }

    // A place of the places fixture, added before the program starts.
    void AddPlace(int id, int zoneId, const QString& name, const QString& latitude,
                  const QString& longitude) {
        Database db(TempPath(QString::fromLatin1(kPlacesDatabaseFile)), PlacesSchema());
        TableRecordset places = db.OpenRecordset(QString::fromLatin1(kPlacesTable));
        places.AddNew();
        places.SetValue(QStringLiteral("Place ID"), id);
        places.SetValue(QStringLiteral("Country ID"), zoneId);
        places.SetValue(QStringLiteral("PlaceName"), name);
        places.SetValue(QStringLiteral("Latitude"), latitude);
        places.SetValue(QStringLiteral("Longitude"), longitude);
        places.Update();
    }

    void StoreSetting(const QString& key, const QString& value) {
        QSettings store(settingsFile, QSettings::IniFormat);
        store.setValue(QStringLiteral("Settings/") + key, value);
    }

    QString StoredSetting(const QString& key) {
        QSettings store(settingsFile, QSettings::IniFormat);
        return store.value(QStringLiteral("Settings/") + key).toString();
    }

    // Builds and starts the program; its main window shown and active. modalPreview: the
    // preview shows as the program shows it, modally.
    void Launch(bool modalPreview = false) {
        AppEnvironment env;
        env.ProgramDir = programDir;
        env.DocumentsDir = documentsDir;
        env.Settings.FilePath = settingsFile;
        env.Today = FixedClock(Today());
        env.PrinterPageHeightTwips = [this] { return printerHeight; };
        if (!modalPreview) {
            env.ShowPreview = [this](PreviewWindow& preview) {
                ++previewsShown;
                if (onPreview) onPreview(preview);
            };
        }
        env.ShowPrintDialog = [this](PrintDialog& dialog) {
            ++printDialogsShown;
            if (onPrintDialog) onPrintDialog(dialog);
        };
        env.OpenPrinter = [this](const QString& job) -> std::unique_ptr<RunPrinter> {
            jobNames << job;
            return openPrinter ? openPrinter(job) : nullptr;
        };
        // The splash box is looked at, never shown.
        env.ShowSplash = [this](SplashScreen& splash) {
            ++splashesShown;
            if (onSplash) onSplash(splash);
        };
        if (editEnvironment) editEnvironment(env);
        app = std::make_unique<OstrelApp>(std::move(env), dialogs);
        started = app->Start();
        if (!started) return;
        MainWindow& w = app->Window();
        w.setLocale(QLocale(QStringLiteral("en_GB")));
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    MainWindow& Window() { return app->Window(); }
    ZonePlaceLists& Lists() { return app->Lists(); }
    ProgramState& State() { return app->State(); }

    // Picks a row from the box's own drop-down list with the keyboard.
    static void PickFromList(QComboBox* box, int row) {
        box->setFocus(Qt::TabFocusReason);
        box->showPopup();
        QAbstractItemView* view = box->view();
        view->setCurrentIndex(box->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }

    void ClickPreview() { QTest::mouseClick(Window().outputButtons[0], Qt::LeftButton); }
    void ClickPrint() { QTest::mouseClick(Window().outputButtons[1], Qt::LeftButton); }

    QString programDir;
    QString settingsFile;
    QString documentsDir;  // where the file dialogs start
    ScriptedDialogs dialogs;
    std::optional<double> printerHeight = 16838;
    int previewsShown = 0;
    std::function<void(PreviewWindow&)> onPreview;
    int printDialogsShown = 0;
    // Runs on the filled print dialog instead of showing it.
    std::function<void(PrintDialog&)> onPrintDialog;
    // The printer a print run opens; unset: none is installed.
    RunPrinterOpener openPrinter;
    QStringList jobNames;  // the document name of every print run opened
    int splashesShown = 0;
    std::function<void(SplashScreen&)> onSplash;
    // Last changes to the environment before the program is built.
    std::function<void(AppEnvironment&)> editEnvironment;
    std::unique_ptr<OstrelApp> app;
    bool started = false;
};

}  // namespace ostrel
