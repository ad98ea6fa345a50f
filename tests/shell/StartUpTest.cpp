// Start-up values, the settings section and the exit question.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlDatabase>
#include <functional>

#include "AppTestSupport.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {
namespace {

class StartUpTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildFixtureDatabases();
    }
};

TEST_F(StartUpTest, WithoutStoredSettingsEverythingTakesItsDefault) {
    Launch();
    ASSERT_TRUE(started);
    const ProgramState& s = State();
    EXPECT_EQ(s.Geometry.LeftMarginTw, 1440);
    EXPECT_EQ(s.Geometry.TopMarginTw, 1152);
    EXPECT_DOUBLE_EQ(s.Geometry.FooterTop, 10.6);
    EXPECT_EQ(s.Geometry.PaperTypeIndex, 0);
    EXPECT_DOUBLE_EQ(s.Geometry.OutputScale, 1.0);
    EXPECT_EQ(s.Geometry.PageWidth, 11904);
    EXPECT_TRUE(s.Birth.TrueRahu);
    EXPECT_EQ(Window().ayanamsaCombo->currentText(), QStringLiteral("N.C.Lahiri"));
    EXPECT_EQ(Window().chartingCombo->currentText(), QStringLiteral("North Indian"));
    EXPECT_EQ(Window().languageCombo->currentText(), QStringLiteral("Hindi"));
    EXPECT_EQ(Window().rahuKetuCombo->currentText(), QStringLiteral("True"));
    EXPECT_EQ(s.Frame.FooterLines[1], "Ostrel User");
    EXPECT_EQ(s.Settings.Border, QStringLiteral("1"));
    EXPECT_EQ(s.Settings.BorderFile, QStringLiteral("-1"));
    EXPECT_EQ(s.Varshphal.FromText(), QStringLiteral("2024"));
    EXPECT_EQ(s.Varshphal.YearsText(), QStringLiteral("1"));
    EXPECT_TRUE(dialogs.shown.empty());
}

// One stored setting and what start-up makes of it.
struct SettingCase {
    const char* name;
    const char* key;
    const char* stored;
    double expected;
    std::function<double(OstrelApp&)> read;
};

void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << c.name;
}

double AyanamsaIndex(OstrelApp& a) {
    return a.Window().ayanamsaCombo->currentIndex();
}
double ChartingIndex(OstrelApp& a) {
    return a.Window().chartingCombo->currentIndex();
}
double LanguageIndex(OstrelApp& a) {
    return a.Window().languageCombo->currentIndex();
}
// 1 when the node is the true one, both in the state and in the list.
double TrueNode(OstrelApp& a) {
    const bool listTrue = a.Window().rahuKetuCombo->currentIndex() == 0;
    EXPECT_EQ(listTrue, a.State().Birth.TrueRahu);
    return listTrue ? 1 : 0;
}
double LeftMargin(OstrelApp& a) {
    return a.State().Geometry.LeftMarginTw;
}
double TopMargin(OstrelApp& a) {
    return a.State().Geometry.TopMarginTw;
}
double FooterTop(OstrelApp& a) {
    return a.State().Geometry.FooterTop;
}
double PaperType(OstrelApp& a) {
    return a.State().Geometry.PaperTypeIndex;
}

class SettingTest : public StartUpTest, public testing::WithParamInterface<SettingCase> {};

TEST_P(SettingTest, IsReadAsStartUpConvertsIt) {
    const SettingCase& c = GetParam();
    StoreSetting(QLatin1String(c.key), QLatin1String(c.stored));
    Launch();
    ASSERT_TRUE(started);
    EXPECT_NEAR(c.read(*app), c.expected, 1e-12);
}

// Expected values: the settings table and its conversions (leading number; x 1440 rounded to a
// 16-bit integer; indexes outside the list select entry 0; "True Rahu" true only for 1).
INSTANTIATE_TEST_SUITE_P(
    Stored, SettingTest,
    testing::Values(SettingCase{"AyanamsaPastTheList", "Ayanamsa", "7", 0, AyanamsaIndex},
                    SettingCase{"AyanamsaNegative", "Ayanamsa", "-1", 0, AyanamsaIndex},
                    SettingCase{"AyanamsaLast", "Ayanamsa", "2", 2, AyanamsaIndex},
                    SettingCase{"AyanamsaHalfRoundsToEven", "Ayanamsa", "1.5", 2, AyanamsaIndex},
                    SettingCase{"AyanamsaNotANumber", "Ayanamsa", "Raman", 0, AyanamsaIndex},
                    SettingCase{"ChartingSouth", "Charting", "1", 1, ChartingIndex},
                    SettingCase{"ChartingPastTheList", "Charting", "2", 0, ChartingIndex},
                    SettingCase{"LanguageEnglish", "Language", "1", 1, LanguageIndex},
                    SettingCase{"TrueRahuOne", "True Rahu", "1", 1, TrueNode},
                    SettingCase{"TrueRahuZero", "True Rahu", "0", 0, TrueNode},
                    SettingCase{"TrueRahuTwo", "True Rahu", "2", 0, TrueNode},
                    SettingCase{"TrueRahuYes", "True Rahu", "yes", 0, TrueNode},
                    SettingCase{"LeftMarginHalfInch", "Left Margin", "0.5", 720, LeftMargin},
                    SettingCase{"LeftMarginNotANumber", "Left Margin", "abc", 0, LeftMargin},
                    SettingCase{"LeftMarginPastSixteenBits", "Left Margin", "100", 32767,
                                LeftMargin},
                    SettingCase{"TopMarginLeadingNumber", "Top Margin", "1.25in", 1800, TopMargin},
                    SettingCase{"FooterTopAsTyped", "Footer Top Margin", "11.2", 11.2, FooterTop},
                    SettingCase{"PaperTypeRounded", "Paper Type", "1.6", 2, PaperType}),
    [](const testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, OwnerLinesComeFromTheSettingsAsStored) {
    StoreSetting(QStringLiteral("Owner Name"), QStringLiteral("D'Souza Astro"));
    StoreSetting(QStringLiteral("Owner Address"), QString());
    Launch();
    ASSERT_TRUE(started);
    EXPECT_EQ(State().Frame.FooterLines[1], "D'Souza Astro");
    EXPECT_EQ(State().Frame.FooterLines[2], "");
    EXPECT_EQ(State().Frame.FooterLines[3], "Phones not given");
}

TEST_F(StartUpTest, BothPersonsStartInDelhiIndiaWithTheSampleRecord) {
    Launch();
    ASSERT_TRUE(started);
    MainWindow& w = Window();
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(w.zoneCombo[p]->currentText(), QStringLiteral("India [82E30]"));
        EXPECT_EQ(Lists().BoundZone(p), QStringLiteral("1"));
        EXPECT_EQ(w.placeCombo[p]->currentText(), QStringLiteral("Delhi"));
        EXPECT_EQ(Lists().BoundPlace(p), QStringLiteral("1"));
        // India's places only, in table order.
        EXPECT_EQ(w.placeCombo[p]->count(), 6);
        EXPECT_EQ(w.placeCombo[p]->itemText(0), QStringLiteral("Delhi"));
        EXPECT_EQ(w.placeCombo[p]->itemText(1), QStringLiteral("Agra"));
        // Coordinates appear only once a place is chosen.
        EXPECT_EQ(w.latLongEdit[p]->text(), QString());
        EXPECT_EQ(w.birthDateEdit[p]->text(), QStringLiteral("15-Aug-1975"));
        EXPECT_EQ(w.birthTimeEdit[p]->text(), QStringLiteral("06:30:00 AM"));
        EXPECT_EQ(w.sexCombo[p]->currentText(), p == 0 ? "Male" : "Female");
        for (int k = 0; k < 3; ++k) EXPECT_EQ(w.warTimeCombos[3 * p + k]->currentIndex(), 0);
    }
    EXPECT_EQ(w.zoneCombo[0]->count(), 3);
    EXPECT_EQ(w.nameEdit[0]->text(), QStringLiteral("Sample Native"));
    EXPECT_EQ(w.nameEdit[1]->text(), QStringLiteral("Female"));
    EXPECT_EQ(w.yoginiStartEdit->text(), QStringLiteral("15-Aug-1975"));
    EXPECT_EQ(w.varshphalFirstYearEdit->text(), QStringLiteral("2024"));
    EXPECT_EQ(w.varshphalYearsEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(app->CountriesRs().Index(), QStringLiteral("Country"));
    EXPECT_EQ(app->DictionaryTable().Index(), QStringLiteral("ID"));
    EXPECT_EQ(app->PredictionsTable().Index(), QStringLiteral("CODE"));
    EXPECT_EQ(app->VarshphalTable().Index(), QStringLiteral("PrimaryKey"));
    EXPECT_EQ(app->MatchTable().Index(), QStringLiteral("ID"));
}

TEST_F(StartUpTest, CancelAtExitKeepsTheWindowAndSavesNothing) {
    Launch();
    ASSERT_TRUE(started);
    dialogs.messageAnswers = {MessageAnswer::Cancel};
    EXPECT_FALSE(Window().close());
    EXPECT_TRUE(Window().isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Exit Ostrel for Windows"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Do you want to save settings?"));
    EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_FALSE(QFile::exists(settingsFile));
}

TEST_F(StartUpTest, YesAtExitSavesTheFourChoicesAndTheNextStartShowsThem) {
    Launch();
    ASSERT_TRUE(started);
    MainWindow& w = Window();
    for (QComboBox* list : {w.ayanamsaCombo, w.chartingCombo, w.rahuKetuCombo, w.languageCombo}) {
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
    }
    dialogs.messageAnswers = {MessageAnswer::Yes};
    EXPECT_TRUE(w.close());
    EXPECT_EQ(StoredSetting(QStringLiteral("Ayanamsa")), QStringLiteral("1"));
    EXPECT_EQ(StoredSetting(QStringLiteral("Charting")), QStringLiteral("1"));
    EXPECT_EQ(StoredSetting(QStringLiteral("Language")), QStringLiteral("1"));
    EXPECT_EQ(StoredSetting(QStringLiteral("True Rahu")), QStringLiteral("0"));
    EXPECT_EQ(StoredSetting(QStringLiteral("Left Margin")), QString());

    app.reset();
    Launch();
    ASSERT_TRUE(started);
    EXPECT_EQ(Window().ayanamsaCombo->currentText(), QStringLiteral("K.P."));
    EXPECT_EQ(Window().chartingCombo->currentText(), QStringLiteral("South Indian"));
    EXPECT_EQ(Window().languageCombo->currentText(), QStringLiteral("English"));
    EXPECT_EQ(Window().rahuKetuCombo->currentText(), QStringLiteral("Mean"));
    EXPECT_FALSE(State().Birth.TrueRahu);
}

TEST_F(StartUpTest, NoAtExitClosesWithoutSaving) {
    Launch();
    ASSERT_TRUE(started);
    Window().languageCombo->setCurrentIndex(1);
    dialogs.messageAnswers = {MessageAnswer::No};
    EXPECT_TRUE(Window().close());
    EXPECT_EQ(StoredSetting(QStringLiteral("Language")), QString());
}

TEST_F(StartUpTest, ThePlacesFileIsOpenedOnceForTheRecordsetsAndTheLists) {
    Launch();
    ASSERT_TRUE(started);
    int placesConnections = 0;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        if (QSqlDatabase::database(name, false).databaseName() == app->PlacesDb().Path())
            ++placesConnections;
    }
    EXPECT_EQ(placesConnections, 1);
}

TEST_F(StartUpTest, AMissingDatabaseIsToldAndStopsTheStart) {
    ASSERT_TRUE(QFile::remove(TempPath(QStringLiteral("Ostrel-Def.MDB"))));
    Launch();
    EXPECT_FALSE(started);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_TRUE(dialogs.MessageTexts()[0].startsWith(QStringLiteral("The program cannot start")));
    EXPECT_TRUE(dialogs.MessageTexts()[0].contains(QStringLiteral("Ostrel-Def.MDB")));
}

// A damaged or locked database stops the start with its name and SQLite's own cause, after a
// short wait for the lock.
TEST_F(StartUpTest, ADamagedOrLockedDatabaseIsToldByNameAndCause) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const QString& path)> damage;
        bool locked;
        const char* cause;  // part of the message
    };
    const Case cases[] = {
        {"truncated texts", kTextsDatabaseFile,
         [](const QString& path) { TruncateFile(path, 5000); }, false,
         "database disk image is malformed"},
        {"random bytes for places", kPlacesDatabaseFile, FillWithNoise, false,
         "file is not a database"},
        {"places locked", kPlacesDatabaseFile, nullptr, true, "another program holds"},
    };
    const QString saved = TempPath(QStringLiteral("saved"));
    ASSERT_TRUE(QDir().mkpath(saved));
    for (const char* file : {kTextsDatabaseFile, kPlacesDatabaseFile})
        ASSERT_TRUE(QFile::copy(TempPath(QLatin1String(file)), saved + '/' + file));
    for (const Case& c : cases) {
        const QString path = TempPath(QLatin1String(c.file));
        for (const char* file : {kTextsDatabaseFile, kPlacesDatabaseFile}) {
            QFile::remove(TempPath(QLatin1String(file)));
            ASSERT_TRUE(QFile::copy(saved + '/' + file, TempPath(QLatin1String(file))));
        }
        if (c.damage) c.damage(path);
        std::optional<ExclusiveLock> lock;
        if (c.locked) ASSERT_TRUE(lock.emplace(path).Held());
        dialogs.shown.clear();
        QElapsedTimer timer;
        timer.start();
        Launch();
        EXPECT_LT(timer.elapsed(), 3000) << c.name;
        EXPECT_FALSE(started) << c.name;
        ASSERT_EQ(dialogs.MessageTexts().size(), 1u) << c.name;
        const QString message = dialogs.MessageTexts()[0];
        EXPECT_TRUE(message.startsWith(QStringLiteral("The program cannot start: "))) << c.name;
        EXPECT_TRUE(message.contains(path)) << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.cause)))
            << c.name << ": " << message.toStdString();
        app.reset();
    }
}

TEST_F(StartUpTest, AMissingStartZoneIsToldAndStopsTheStart) {
    {
        Database db(TempPath(QString::fromLatin1(kPlacesDatabaseFile)), PlacesSchema());
        TableRecordset countries = db.OpenRecordset(QString::fromLatin1(kCountriesTable));
        countries.SetIndex(QStringLiteral("Country"));
        countries.Seek(QStringLiteral("="), {QStringLiteral("India")});
        ASSERT_FALSE(countries.NoMatch());
        countries.Edit();
        countries.SetValue(QStringLiteral("Country"), QStringLiteral("Bharat"));
        countries.Update();
    }
    Launch();
    EXPECT_FALSE(started);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_TRUE(dialogs.MessageTexts()[0].contains(QStringLiteral("India")));
}

}  // namespace
}  // namespace ostrel
