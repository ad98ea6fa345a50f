// New, Open, Save and Save As of the File menu, driven through the menu actions with scripted
// file dialogs on files in the test's temporary folder.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>

#include "AppTestSupport.h"
#include "FullDisk.h"
#include "shell/BirthDataFiles.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {
namespace {

// Both file dialogs are expected to be given this same filter; ScriptedDialogs records it as the
// text of the dialog.
const QString kFilter = QStringLiteral("Ostrel Files (*.ORV)");
// The title while no file has been opened or saved since the start. New gives a different one,
// "...New".
const QString kStartCaption = QStringLiteral("Ostrel - New");

// Triggers the real menu actions and queues the dialog answers in advance. A test then compares
// three things: the bytes on disk, State().CurrentFile with the window title, and the flat field
// list from Fields().
class FileMenuTest : public AppTest {
  protected:
    // The databases have to be built before Launch(), which starts the program on them. A fatal
    // failure here makes GoogleTest skip the test body, so no test runs against a window that did
    // not start.
    void SetUp() override {
        AppTest::SetUp();
        BuildFixtureDatabases();
        Launch();
        ASSERT_TRUE(started);
    }

    void Save() { Window().saveAct->trigger(); }
    void SaveAs() { Window().saveAsAct->trigger(); }
    void Open() { Window().openAct->trigger(); }
    void New() { Window().newAct->trigger(); }

    // The answer is queued first because trigger() runs the whole command before it returns. A
    // null path stands for a cancelled dialog. Use this only while there is no current file: Save
    // then asks for no name, and the answer would stay queued for a later dialog.
    void SaveNamed(const QString& path) {
        dialogs.fileAnswers.push_back(path);
        Save();
    }
    void OpenNamed(const QString& path) {
        dialogs.fileAnswers.push_back(path);
        Open();
    }

    // A file that cannot be opened gives the same empty array as an empty file, so a test that
    // needs the file to exist has to compare real contents or check for emptiness itself.
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return QByteArray();
        return file.readAll();
    }
    // Replaces any earlier contents. Without text mode the CRLF line ends reach the disk as given.
    // The ASSERT leaves only this helper: the test is marked as failed, but its body goes on.
    static void Store(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Ends every line with CRLF, the last one too: join() puts the separator between lines only,
    // so one more is added at the end.
    static QByteArray Crlf(const QStringList& lines) {
        return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    }

    // Everything a file stores, as the window shows it, with the tab and the coordinates.
    QStringList Fields() {
        MainWindow& w = Window();
        // The tests address this list by position: 0 is the tab, 1 to 10 the first person, 11 to
        // 20 the second, 21 to 25 the three option lists and the two varshphal fields. Within a
        // person the order is name, date, time, sex, zone, place, coordinates and three correction
        // lists. Adding a field shifts every mid() call and index below.
        QStringList f{QString::number(w.modeTabs->currentIndex())};
        for (int p = 0; p < 2; ++p) {
            f << w.nameEdit[p]->text() << w.birthDateEdit[p]->text() << w.birthTimeEdit[p]->text()
              << QString::number(w.sexCombo[p]->currentIndex()) << Lists().BoundZone(p)
              << Lists().BoundPlace(p) << w.latLongEdit[p]->text();
            // The six correction lists lie in one array, three for each person: sign, hours,
            // minutes. Person 1 with k = 2 reads 3 * 1 + 2 = 5, the second person's minutes.
            for (int k = 0; k < 3; ++k)
                f << QString::number(w.warTimeCombos[3 * p + k]->currentIndex());
        }
        f << QString::number(w.ayanamsaCombo->currentIndex())
          << QString::number(w.chartingCombo->currentIndex())
          << QString::number(w.languageCombo->currentIndex()) << w.varshphalFirstYearEdit->text()
          << w.varshphalYearsEdit->text();
        return f;
    }

    // A native in Nepal (Pokhara, place 6) with every stored field away from its start value.
    void FillNative() {
        MainWindow& w = Window();
        w.nameEdit[0]->setText(QStringLiteral("Ravi Kumar"));
        w.birthDateEdit[0]->setText(QStringLiteral("03-May-1985"));
        w.birthTimeEdit[0]->setText(QStringLiteral("09:05:00 PM"));
        w.sexCombo[0]->setCurrentIndex(1);
        // The zone goes first because the place is looked up among that zone's places. Setting the
        // texts from code is followed by an explicit PlaceChosen().
        Lists().SetZoneText(0, QStringLiteral("Nepal [86E15]"));
        Lists().SetPlaceText(0, QStringLiteral("Pokhara"));
        Lists().PlaceChosen(0);
        w.warTimeCombos[0]->setCurrentIndex(1);
        w.warTimeCombos[1]->setCurrentIndex(2);
        w.warTimeCombos[2]->setCurrentIndex(30);
        w.ayanamsaCombo->setCurrentIndex(2);
        w.chartingCombo->setCurrentIndex(1);
        w.languageCombo->setCurrentIndex(1);
        w.varshphalFirstYearEdit->setText(QStringLiteral("2030"));
        w.varshphalYearsEdit->setText(QStringLiteral("3"));
    }

    // Sex and the correction's sign are left alone, so a saved match shows their start values "1"
    // and "0" for this person. No place is named either: the zone alone leads to its first place.
    void FillGirl() {
        MainWindow& w = Window();
        w.nameEdit[1]->setText(QStringLiteral("Sita"));
        w.birthDateEdit[1]->setText(QStringLiteral("21-Nov-1988"));
        w.birthTimeEdit[1]->setText(QStringLiteral("06:15:00 AM"));
        Lists().SetZoneText(1, QStringLiteral("England [0E00]"));
        Lists().PlaceChosen(1);
        // Indexes 4 and 5 are the second person's hours and minutes, set to the top of their
        // ranges, 23 and 59.
        w.warTimeCombos[4]->setCurrentIndex(23);
        w.warTimeCombos[5]->setCurrentIndex(59);
    }

    // Searches from the newest dialog back and skips message boxes, so a message shown after the
    // file dialog does not hide it. The result is null if no file dialog was shown, and it points
    // into dialogs.shown, so it must not be used after that list is cleared.
    const ScriptedDialogs::Shown* LastFileDialog() const {
        for (auto it = dialogs.shown.rbegin(); it != dialogs.shown.rend(); ++it) {
            if (it->kind != ScriptedDialogs::Kind::Message) return &*it;
        }
        return nullptr;
    }
};

TEST_F(FileMenuTest, SavingAHoroscopeAsksANameAndWritesItsFifteenLines) {
    FillNative();
    const QString path = TempPath(QStringLiteral("ravi.ORV"));
    SaveNamed(path);

    const ScriptedDialogs::Shown* asked = LastFileDialog();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->kind, ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(asked->caption, QStringLiteral("Save"));
    EXPECT_EQ(asked->text, kFilter);
    // The proposed name is the name field's text inside the documents folder, still without a
    // suffix.
    EXPECT_EQ(asked->directory, QDir(documentsDir).filePath(QStringLiteral("Ravi Kumar")));

    // After the mode word come name, date, time, sex 1, zone 2, place 6, the correction 1, 2, 30,
    // the options 2, 1, 1 and the years 2030 and 3. Lists are stored as indexes, zone and place as
    // ids. The coordinates are not stored.
    EXPECT_EQ(Bytes(path), Crlf({"Horo", "Ravi Kumar", "03-May-1985", "09:05:00 PM", "1", "2", "6",
                                 "1", "2", "30", "2", "1", "1", "2030", "3"}));
    EXPECT_EQ(State().CurrentFile, path);
    EXPECT_EQ(Window().windowTitle(), path);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(FileMenuTest, SavingAMatchProposesBoyCommaGirlAndWritesBothPersons) {
    // This picks sex index 1 while the horoscope tab is still open. The "0" expected in the file
    // shows that switching to match making overrides the earlier choice.
    FillNative();
    Window().selectModeTab(1);
    Window().nameEdit[0]->setText(QStringLiteral("Ravi"));
    FillGirl();
    const QString path = TempPath(QStringLiteral("pair.ORV"));
    SaveNamed(path);

    EXPECT_EQ(LastFileDialog()->directory,
              QDir(documentsDir).filePath(QStringLiteral("Ravi, Sita")));
    // The boy's sex is locked to "Male" in match making; London is England's first place (10).
    EXPECT_EQ(Bytes(path),
              Crlf({"Match", "Ravi", "03-May-1985", "09:05:00 PM", "0",    "2", "6",  "1", "2",
                    "30",    "Sita", "21-Nov-1988", "06:15:00 AM", "1",    "4", "10", "0", "23",
                    "59",    "2",    "1",           "1",           "2030", "3"}));
}

TEST_F(FileMenuTest, CancellingTheSaveDialogWritesNothing) {
    SaveNamed(QString());
    // TempPath() of an empty name is the temporary folder itself.
    EXPECT_TRUE(QDir(TempPath(QString())).entryList({QStringLiteral("*.ORV")}).isEmpty());
    EXPECT_EQ(State().CurrentFile, QString());
    EXPECT_EQ(Window().windowTitle(), kStartCaption);
}

TEST_F(FileMenuTest, SaveAfterOpenWritesBackToTheOpenedFileWithoutAsking) {
    FillNative();
    const QString path = TempPath(QStringLiteral("ravi.ORV"));
    SaveNamed(path);
    // New drops the current file and resets the name, so the path and contents checked below can
    // only come from opening the file.
    New();
    OpenNamed(path);
    ASSERT_EQ(State().CurrentFile, path);

    Window().nameEdit[0]->setText(QStringLiteral("Ravi K."));
    // An unchanged count also rules out a message box, which a scripted run would otherwise record
    // without failing here.
    const std::size_t dialogsBefore = dialogs.shown.size();
    Save();  // an unscripted file dialog would fail the test
    EXPECT_EQ(dialogs.shown.size(), dialogsBefore);
    EXPECT_TRUE(Bytes(path).startsWith("Horo\r\nRavi K.\r\n"));
}

TEST_F(FileMenuTest, SaveAsMovesLaterSavesToTheNewNameAndCancelledKeepsTheOldOne) {
    const QString first = TempPath(QStringLiteral("first.ORV"));
    const QString second = TempPath(QStringLiteral("second.ORV"));
    SaveNamed(first);
    const QByteArray firstBytes = Bytes(first);

    dialogs.fileAnswers.push_back(second);
    SaveAs();
    EXPECT_EQ(LastFileDialog()->caption, QStringLiteral("Save"));
    // The folder of the file saved before.
    EXPECT_EQ(LastFileDialog()->directory, TempPath(QStringLiteral("Sample Native")));
    EXPECT_EQ(State().CurrentFile, second);
    EXPECT_EQ(Window().windowTitle(), second);

    Window().nameEdit[0]->setText(QStringLiteral("Changed"));
    Save();
    EXPECT_TRUE(Bytes(second).startsWith("Horo\r\nChanged\r\n"));
    // The changed name went to the second file only; the first still has the bytes it had before
    // Save As.
    EXPECT_EQ(Bytes(first), firstBytes);

    // A cancelled Save As must not clear the current file, or the next Save would ask for a name
    // again.
    dialogs.fileAnswers.push_back(QString());
    SaveAs();
    EXPECT_EQ(State().CurrentFile, second);
    EXPECT_EQ(Window().windowTitle(), second);
}

TEST_F(FileMenuTest, AFailedWriteIsReportedAndKeepsTheCurrentFileAndItsContents) {
    const QString good = TempPath(QStringLiteral("good.ORV"));
    SaveNamed(good);
    const QByteArray before = Bytes(good);
    // Without this change a stray write to good.ORV would produce the same bytes and go unnoticed.
    Window().nameEdit[0]->setText(QStringLiteral("Not written"));

    struct Case {
        const char* name;
        QString target;
    };
    // A folder takes the target's name, so no file can be put there. Both targets already end in
    // ".ORV", so the message names exactly the path that was answered.
    ASSERT_TRUE(QDir().mkpath(TempPath(QStringLiteral("folder.ORV"))));
    const Case cases[] = {
        {"a folder that does not exist", TempPath(QStringLiteral("missing/x.ORV"))},
        {"a folder in the file's place", TempPath(QStringLiteral("folder.ORV"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the count of one message below covers this attempt alone.
        dialogs.shown.clear();
        dialogs.fileAnswers.push_back(c.target);
        SaveAs();
        const std::vector<QString> messages = dialogs.MessageTexts();
        ASSERT_EQ(messages.size(), 1u);
        // Only the start is compared, because the line after the path gives a reason that differs
        // between the two cases.
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The file could not be saved:\n") +
                                           c.target + QLatin1Char('\n')))
            << messages[0].toStdString();
        EXPECT_EQ(State().CurrentFile, good);
        EXPECT_EQ(Window().windowTitle(), good);
        EXPECT_FALSE(QFileInfo(c.target).isFile());
    }
    EXPECT_EQ(Bytes(good), before);
    // Nothing left behind by the attempts.
    EXPECT_EQ(QDir(TempPath(QString())).entryList({QStringLiteral("*.ORV*")}, QDir::Files),
              QStringList{QStringLiteral("good.ORV")});
}

TEST_F(FileMenuTest, SavingOnAFullDiskIsReportedAndKeepsTheFileAsItWas) {
    FullDisk disk;
    // Mounting needs rights that a test machine may not give, so the test is skipped there and
    // does not fail.
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    const QString path = disk.FilePath(QStringLiteral("Ravi.ORV"));
    FillNative();
    // The first save has to succeed while there is still room: it provides the current file and
    // the contents that the failed save must leave alone.
    SaveNamed(path);
    ASSERT_TRUE(dialogs.MessageTexts().empty());
    const QByteArray before = Bytes(path);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(disk.Fill());
    // Listed after the disk is filled, so the comparison at the end shows only what the failed
    // save added or removed.
    const QStringList entries = disk.Entries();

    Window().nameEdit[0]->setText(QStringLiteral("Not written"));
    Save();
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<QString>{QStringLiteral("The file could not be saved:\n") + path +
                                   QStringLiteral("\nNo space left on device")});
    // The old contents survive, so a save must not empty the existing file before the new data is
    // known to fit.
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(State().CurrentFile, path);
    EXPECT_EQ(disk.Entries(), entries);
}

TEST_F(FileMenuTest, AFailedFirstSaveLeavesNoCurrentFile) {
    SaveNamed(TempPath(QStringLiteral("missing/x.ORV")));
    EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(State().CurrentFile, QString());
    EXPECT_EQ(Window().windowTitle(), kStartCaption);
}

TEST_F(FileMenuTest, OpeningAHoroscopeFillsTheFieldsAndChoosesZoneAndPlaceById) {
    // Starting in match making makes the file's "Horo" line switch the mode back, and lets the
    // test see that the second person's ten fields stay untouched.
    Window().selectModeTab(1);
    const QStringList girlBefore = Fields().mid(11, 10);
    const QString path = TempPath(QStringLiteral("aurangabad.ORV"));
    // Place 8 is the second of two places named Aurangabad.
    Store(path, Crlf({"Horo", "Asha", "12-Jan-1990", "11:45:00 AM", "1", "1", "8", "1", "5", "45",
                      "1", "1", "0", "2031", "4"}));
    OpenNamed(path);

    const ScriptedDialogs::Shown* asked = LastFileDialog();
    EXPECT_EQ(asked->kind, ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(asked->caption, QStringLiteral("Open"));
    EXPECT_EQ(asked->text, kFilter);

    EXPECT_FALSE(State().MatchMode);
    EXPECT_EQ(Window().zoneCombo[0]->currentText(), QStringLiteral("India [82E30]"));
    EXPECT_EQ(Window().placeCombo[0]->currentText(), QStringLiteral("Aurangabad"));
    // The tab and the first person. "24N45 84E22" is not in the file: it belongs to place 8, and
    // so proves that the id decided between the two places of that name.
    const QStringList expected = {"0", "Asha",        "12-Jan-1990", "11:45:00 AM", "1", "1",
                                  "8", "24N45 84E22", "1",           "5",           "45"};
    EXPECT_EQ(Fields().mid(0, 11), expected);
    EXPECT_EQ(Fields().mid(11, 10), girlBefore);
    EXPECT_EQ(Fields().mid(21), (QStringList{"1", "1", "0", "2031", "4"}));
    EXPECT_EQ(State().CurrentFile, path);
    EXPECT_EQ(Window().windowTitle(), path);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(FileMenuTest, AFirstLineOtherThanHoroOpensInMatchMaking) {
    const QString path = TempPath(QStringLiteral("pair.ORV"));
    // The mode word is compared with its case: "horo" is not "Horo", so all 24 lines are read as a
    // match.
    Store(path, Crlf({"horo", "Ravi", "03-May-1985", "09:05:00 PM", "0",    "2", "3",  "0", "0",
                      "0",    "Sita", "21-Nov-1988", "06:15:00 AM", "1",    "4", "10", "1", "1",
                      "15",   "0",    "0",           "1",           "2024", "1"}));
    OpenNamed(path);
    EXPECT_TRUE(State().MatchMode);
    EXPECT_TRUE(Window().nameEdit[1]->isVisible());
    EXPECT_EQ(Window().nameEdit[1]->text(), QStringLiteral("Sita"));
    EXPECT_EQ(Window().placeCombo[1]->currentText(), QStringLiteral("London"));
    EXPECT_EQ(Window().latLongEdit[1]->text(), QStringLiteral("51N30 0W07"));
    EXPECT_EQ(Window().warTimeCombos[5]->currentText(), QStringLiteral("15"));
    EXPECT_EQ(Window().placeCombo[0]->currentText(), QStringLiteral("Kathmandu"));
    EXPECT_EQ(State().CurrentFile, path);
}

TEST_F(FileMenuTest, ReadingStopsSilentlyAtABadLineKeepingWhatWasFilled) {
    const QString good = TempPath(QStringLiteral("good.ORV"));
    // Gives the window a current file and a title, so that the failed open has something to keep.
    SaveNamed(good);
    const QStringList before = Fields();

    const QString bad = TempPath(QStringLiteral("bad.ORV"));
    // Line 9, the hours of the correction, is outside "0" to "23".
    Store(bad, Crlf({"Horo", "Asha", "12-Jan-1990", "11:45:00 AM", "1", "2", "6", "1", "24", "45",
                     "1", "1", "0", "2031", "4"}));
    OpenNamed(bad);

    QStringList expected = before;
    const QStringList read = {"Asha", "12-Jan-1990", "11:45:00 AM", "1",
                              "2",    "6",           "28N13 83E59", "1"};
    for (int i = 0; i < read.size(); ++i) expected[1 + i] = read[i];
    EXPECT_EQ(Fields(), expected);
    // A file read only in part does not become the current one, so the next Save still goes to
    // good.ORV.
    EXPECT_EQ(State().CurrentFile, good);
    EXPECT_EQ(Window().windowTitle(), good);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(FileMenuTest, CancelledOrUnreadableOpenChangesNothingAndSaysNothing) {
    ASSERT_TRUE(QDir().mkpath(TempPath(QStringLiteral("folder.ORV"))));
    const QString empty = TempPath(QStringLiteral("empty.ORV"));
    Store(empty, QByteArray());
    const QStringList before = Fields();
    // In order: a cancelled dialog, a path with no file, a folder, and a file without a single
    // line. The last one shows that an empty first line is not taken for a match.
    for (const QString& answer : {QString(), TempPath(QStringLiteral("none.ORV")),
                                  TempPath(QStringLiteral("folder.ORV")), empty}) {
        SCOPED_TRACE(answer.toStdString());
        OpenNamed(answer);
        EXPECT_EQ(Fields(), before);
        EXPECT_EQ(State().CurrentFile, QString());
        EXPECT_EQ(Window().windowTitle(), kStartCaption);
    }
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(FileMenuTest, AZoneIdOfNoZoneLeavesZoneAndPlaceEmptyAndTheFileStillOpens) {
    const QString path = TempPath(QStringLiteral("gone.ORV"));
    // Zone 99 is not in the database. Unlike an index out of range, an unknown id does not stop
    // the reading, so the file still becomes the current one.
    Store(path, Crlf({"Horo", "Asha", "12-Jan-1990", "11:45:00 AM", "1", "99", "1", "0", "0", "0",
                      "0", "0", "0", "2031", "1"}));
    OpenNamed(path);
    EXPECT_EQ(Window().zoneCombo[0]->currentText(), QString());
    EXPECT_EQ(Window().placeCombo[0]->count(), 0);
    EXPECT_EQ(Lists().BoundPlace(0), QString());
    EXPECT_EQ(State().CurrentFile, path);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(FileMenuTest, NewResetsThePersonsAndKeepsZonesModeOptionsAndYogini) {
    Window().selectModeTab(1);
    FillNative();
    FillGirl();
    Window().yoginiStartEdit->setText(QStringLiteral("01-Jan-2020"));
    // Saved first so that New has a current file to forget.
    SaveNamed(TempPath(QStringLiteral("pair.ORV")));
    const QStringList before = Fields();

    New();
    // Taken over from before are zone, place and coordinates of both persons (5 to 7 and 15 to 17)
    // and the three option lists (21 to 23). Names, dates, times, sexes, corrections and the two
    // years go back to fixed values.
    const QStringList expected = {
        "1",        "Male",     "01-01-1980", "00:00 AM", "0",      before[5],    before[6],
        before[7],  "0",        "0",          "0",        "Female", "01-01-1980", "00:00 AM",
        "1",        before[15], before[16],   before[17], "0",      "0",          "0",
        before[21], before[22], before[23],   "2024",     "1"};
    EXPECT_EQ(Fields(), expected);
    EXPECT_EQ(Window().yoginiStartEdit->text(), QStringLiteral("01-Jan-2020"));
    EXPECT_EQ(State().CurrentFile, QString());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("...New"));
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(FileMenuTest, AMatchEntrySavedAndOpenedAgainComesBackWhole) {
    Window().selectModeTab(1);
    FillNative();
    FillGirl();
    // Devanagari and an accented letter show that names pass through the file as Unicode.
    Window().nameEdit[1]->setText(QString::fromUtf8("सीता Zoë"));
    const QStringList saved = Fields();
    const QString path = TempPath(QStringLiteral("pair.ORV"));
    SaveNamed(path);

    New();
    // New keeps mode, zone and options, so these are changed by hand. Otherwise opening the file
    // could leave them unrestored and the test would still pass.
    Window().selectModeTab(0);
    Lists().SetZoneText(0, QStringLiteral("India [82E30]"));
    Window().ayanamsaCombo->setCurrentIndex(0);
    ASSERT_NE(Fields(), saved);

    OpenNamed(path);
    EXPECT_EQ(Fields(), saved);
    EXPECT_EQ(State().CurrentFile, path);
}

TEST_F(FileMenuTest, AFileTakesEveryIndexOfTheWindowsLists) {
    // The item counts are constants held apart from the combo boxes. An entry added to a box
    // without raising its constant fails here.
    const MainWindow& w = Window();
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(w.sexCombo[p]->count(), kSexItems);
        EXPECT_EQ(w.warTimeCombos[3 * p]->count(), kWarSignItems);
        EXPECT_EQ(w.warTimeCombos[3 * p + 1]->count(), kWarHoursItems);
        EXPECT_EQ(w.warTimeCombos[3 * p + 2]->count(), kWarMinutesItems);
    }
    EXPECT_EQ(w.ayanamsaCombo->count(), kAyanamsaItems);
    EXPECT_EQ(w.chartingCombo->count(), kChartingItems);
    EXPECT_EQ(w.languageCombo->count(), kLanguageItems);
}

// One case of the suffix test; both names are UTF-8 and relative to the temporary folder.
struct TypedName {
    const char* typed;
    const char* written;  // the file the program writes
};

// GoogleTest finds this by argument lookup and uses it to show the parameter. Without it a failing
// case would be listed as the raw bytes of the struct.
void PrintTo(const TypedName& c, std::ostream* os) {
    *os << c.typed;
}

// Joins the fixture's helpers with GoogleTest's parameter access, so TEST_P can use both.
class SaveSuffixTest : public FileMenuTest, public ::testing::WithParamInterface<TypedName> {};

// Open lists "*.ORV" only: a name typed without a suffix is given one; a suffix typed stays.
TEST_P(SaveSuffixTest, ANameWithoutSuffixIsSavedWithTheBirthDataSuffix) {
    const QString written = TempPath(QString::fromUtf8(GetParam().written));
    SaveNamed(TempPath(QString::fromUtf8(GetParam().typed)));
    EXPECT_EQ(State().CurrentFile, written);
    EXPECT_EQ(Window().windowTitle(), QDir::toNativeSeparators(written));
    EXPECT_TRUE(Bytes(written).startsWith("Horo\r\nSample Native\r\n"));
    // Nothing under the name as typed.
    const QString typed = TempPath(QString::fromUtf8(GetParam().typed));
    // For "Ravi.orv" and "Ravi.txt" both names are the same, and the file rightly exists.
    if (typed != written) {
        EXPECT_FALSE(QFile::exists(typed));
    }
}

// Any suffix typed is kept, whatever its case. In "Dr. Ram" the text after the dot does not count
// as a suffix, so ".ORV" is added. "Ravi K." ends in a bare dot and gets "ORV" with one dot, not
// two.
INSTANTIATE_TEST_SUITE_P(FileMenuTest, SaveSuffixTest,
                         ::testing::Values(TypedName{"Ravi", "Ravi.ORV"},
                                           TypedName{"Ravi.orv", "Ravi.orv"},
                                           TypedName{"Ravi.txt", "Ravi.txt"},
                                           TypedName{"Dr. Ram", "Dr. Ram.ORV"},
                                           TypedName{"Ravi K.", "Ravi K.ORV"}));

// The file dialog only saw "Ravi", a name no file has, so it had nothing to ask about. The program
// itself must ask once the added suffix leads to an existing file.
TEST_F(FileMenuTest, AddingTheSuffixAsksBeforeReplacingAFileOfThatName) {
    const QString existing = TempPath(QStringLiteral("Ravi.ORV"));
    Store(existing, "old");
    dialogs.messageAnswers = {MessageAnswer::No};
    SaveNamed(TempPath(QStringLiteral("Ravi")));
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_TRUE(dialogs.MessageTexts()[0].startsWith(QDir::toNativeSeparators(existing)));
    EXPECT_EQ(Bytes(existing), QByteArray("old"));
    EXPECT_EQ(State().CurrentFile, QString());

    // Refusing left no current file, so this second Save asks for a name again and reaches the
    // same question.
    dialogs.messageAnswers = {MessageAnswer::Yes};
    SaveNamed(TempPath(QStringLiteral("Ravi")));
    EXPECT_TRUE(Bytes(existing).startsWith("Horo\r\n"));
    EXPECT_EQ(State().CurrentFile, existing);
}

TEST_F(FileMenuTest, TheFileDialogsStartInTheDocumentsFolderThenInTheFolderUsedLast) {
    // A cancelled dialog is enough here, since only the folder it started in is of interest.
    dialogs.fileAnswers.push_back(QString());
    Open();
    EXPECT_EQ(LastFileDialog()->directory, documentsDir);

    ASSERT_TRUE(QDir().mkpath(TempPath(QStringLiteral("charts"))));
    const QString saved = TempPath(QStringLiteral("charts/ravi.ORV"));
    SaveNamed(saved);
    dialogs.fileAnswers.push_back(QString());
    Open();
    EXPECT_EQ(LastFileDialog()->directory, TempPath(QStringLiteral("charts")));

    ASSERT_TRUE(QDir().mkpath(TempPath(QStringLiteral("old"))));
    const QString opened = TempPath(QStringLiteral("old/sita.ORV"));
    // The copy puts a readable file in a folder that no dialog has used yet.
    QFile::copy(saved, opened);
    OpenNamed(opened);
    dialogs.fileAnswers.push_back(QString());
    SaveAs();
    // Opening moves the starting folder just as saving does, and Save As adds the name field's
    // text to it.
    EXPECT_EQ(LastFileDialog()->directory, TempPath(QStringLiteral("old/Sample Native")));
}

}  // namespace
}  // namespace ostrel
