/*
 * Moves birth data between the main window's fields and files on disk. FieldsToFile gathers the
 * widgets into one record and PutIntoFields plays a read record back into them; the New, Open,
 * Save and Save As handlers wrap these two with dialogs and disk access. The handlers share the
 * current path and the dialog folder through the references in FileMenuScope, and ShowAsCurrent,
 * called after a complete read or a successful write, sets both along with the caption. Save As
 * works by emptying the current path and running Save.
 */
#include "shell/FileMenu.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabBar>
#include <functional>
#include <vector>

#include "report/UserDialogs.h"
#include "report/WholeFile.h"
#include "shell/BirthDataFiles.h"
#include "shell/Clock.h"
#include "shell/EntryLineEdit.h"
#include "shell/MainWindow.h"
#include "shell/ZonePlaceLists.h"

namespace ostrel {

namespace {

// The tab's position in modeTabs, where MainWindow adds Horoscope first (0) and Match-Making
// second (1).
constexpr int kMatchTab = 1;
// A birth-data file is a few hundred bytes; more than this is not read, so that choosing some
// huge file by mistake cannot exhaust memory.
constexpr qint64 kMostFileBytes = 1 << 20;

// Apart from zone and place, list choices are stored as positions, so reordering a list in the
// window changes what files already saved mean. The second person is gathered only in match mode;
// otherwise Persons[1] keeps its initial values.
BirthDataFileContents FieldsToFile(const MainWindow& w, const ZonePlaceLists& lists) {
    BirthDataFileContents c;
    c.Match = w.modeTabs->currentIndex() == kMatchTab;
    for (int i = 0; i < (c.Match ? 2 : 1); ++i) {
        PersonLines& p = c.Persons[i];
        p.Name = w.nameEdit[i]->text();
        p.BirthDate = w.birthDateEdit[i]->text();
        p.BirthTime = w.birthTimeEdit[i]->text();
        p.SexIndex = w.sexCombo[i]->currentIndex();
        p.ZoneId = lists.BoundZone(i);
        p.PlaceId = lists.BoundPlace(i);
        // Each person owns three neighbouring lists, sign, hours and minutes: 0 to 2 for the
        // first, 3 to 5 for the second.
        p.WarSignIndex = w.warTimeCombos[3 * i]->currentIndex();
        p.WarHoursIndex = w.warTimeCombos[3 * i + 1]->currentIndex();
        p.WarMinutesIndex = w.warTimeCombos[3 * i + 2]->currentIndex();
    }
    c.AyanamsaIndex = w.ayanamsaCombo->currentIndex();
    c.ChartingIndex = w.chartingCombo->currentIndex();
    c.LanguageIndex = w.languageCombo->currentIndex();
    c.VarshphalFrom = w.varshphalFirstYearEdit->text();
    c.VarshphalYears = w.varshphalYearsEdit->text();
    return c;
}

// One step per line of the file, in file order; the steps of the lines that were read run.
void PutIntoFields(const BirthDataFileRead& read, MainWindow& w, ZonePlaceLists& lists) {
    const BirthDataFileContents& c = read.Contents;
    // The position in this vector is the line of the file counted from 0, so a step added, dropped
    // or moved here must match what ReadBirthDataFile and WriteBirthDataFile do. A horoscope has 1
    // + 9 + 5 = 15 steps, a match 24.
    std::vector<std::function<void()>> steps;
    // The mode comes first because applying it sets the first person's sex list to Male in match
    // mode; the sex step further down then has the last word.
    steps.push_back([&] { w.selectModeTab(c.Match ? kMatchTab : 0); });
    for (int i = 0; i < (c.Match ? 2 : 1); ++i) {
        const PersonLines& p = c.Persons[i];
        steps.push_back([&w, &p, i] { w.nameEdit[i]->setText(p.Name); });
        steps.push_back([&w, &p, i] { w.birthDateEdit[i]->setText(p.BirthDate); });
        steps.push_back([&w, &p, i] { w.birthTimeEdit[i]->setText(p.BirthTime); });
        steps.push_back([&w, &p, i] { w.sexCombo[i]->setCurrentIndex(p.SexIndex); });
        steps.push_back([&lists, &p, i] { lists.SetBoundZone(i, p.ZoneId); });
        steps.push_back([&lists, &p, i] {
            lists.SetBoundPlace(i, p.PlaceId);
            // Otherwise the coordinates beside the place would still be those of the last one
            // chosen by hand.
            lists.PlaceChosen(i);
        });
        steps.push_back([&w, &p, i] { w.warTimeCombos[3 * i]->setCurrentIndex(p.WarSignIndex); });
        steps.push_back(
            [&w, &p, i] { w.warTimeCombos[3 * i + 1]->setCurrentIndex(p.WarHoursIndex); });
        steps.push_back(
            [&w, &p, i] { w.warTimeCombos[3 * i + 2]->setCurrentIndex(p.WarMinutesIndex); });
    }
    steps.push_back([&] { w.ayanamsaCombo->setCurrentIndex(c.AyanamsaIndex); });
    steps.push_back([&] { w.chartingCombo->setCurrentIndex(c.ChartingIndex); });
    steps.push_back([&] { w.languageCombo->setCurrentIndex(c.LanguageIndex); });
    steps.push_back([&] { w.varshphalFirstYearEdit->setText(c.VarshphalFrom); });
    steps.push_back([&] { w.varshphalYearsEdit->setText(c.VarshphalYears); });

    // With GoodLines at 4 the mode, name, birth date and birth time are filled and everything from
    // the sex on stays as it was. The second test keeps a larger count from running past the
    // steps.
    for (int line = 0; line < read.GoodLines && line < static_cast<int>(steps.size()); ++line)
        steps[line]();
}

// The name with ".ORV" added when it has no suffix of its own: letters or digits after its
// last dot ("Dr. Ram" has none, a trailing dot is no suffix either).
QString WithBirthDataSuffix(const QString& path) {
    static const QRegularExpression suffix(QStringLiteral("\\.[A-Za-z0-9]+$"));
    const QString name = QFileInfo(path).fileName();
    if (suffix.match(name).hasMatch()) return path;
    // "Ram." loses its dot first and becomes "Ram.ORV" rather than "Ram..ORV".
    return (path.endsWith(QLatin1Char('.')) ? path.chopped(1) : path) +
           QString::fromLatin1(kBirthDataFileSuffix);
}

void ShowAsCurrent(const FileMenuScope& s, const QString& path) {
    s.CurrentFile = path;
    s.FileFolder = QFileInfo(path).absolutePath();
    s.Window.setWindowTitle(QDir::toNativeSeparators(path));
}

}  // namespace

void newBirthFile(const FileMenuScope& s) {
    MainWindow& w = s.Window;
    s.CurrentFile.clear();
    w.setWindowTitle(QStringLiteral("...New"));
    for (int j = 0; j < 2; ++j) {
        w.nameEdit[j]->setText(j == 0 ? QStringLiteral("Male") : QStringLiteral("Female"));
        // setText raises no lostFocus, so these defaults stand as written until the user leaves
        // the field and the window's check rewrites them, "01-01-1980" to "01-Jan-1980".
        w.birthDateEdit[j]->setText(QStringLiteral("01-01-1980"));
        w.birthTimeEdit[j]->setText(QStringLiteral("00:00 AM"));
        w.sexCombo[j]->setCurrentIndex(j);  // "Male", "Female"
        for (int k = 0; k < 3; ++k) w.warTimeCombos[3 * j + k]->setCurrentIndex(0);
    }
    w.varshphalFirstYearEdit->setText(QString::number(s.Today.Today().year()));
    w.varshphalYearsEdit->setText(QStringLiteral("1"));
}

void openBirthFile(const FileMenuScope& s) {
    const QString chosen = s.Dialogs.OpenFileName(QStringLiteral("Open"), s.FileFolder,
                                                  QString::fromLatin1(kBirthDataFileFilter));
    if (chosen.isEmpty()) return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    // Even when the file cannot be read, the next dialog starts where the user went.
    s.FileFolder = QFileInfo(path).absolutePath();
    const FileBytes file = ReadWholeFile(path, kMostFileBytes);
    // An unreadable file ends here, before any field has been touched.
    if (file.Missing || !file.Error.isEmpty()) return;

    const BirthDataFileRead read = ReadBirthDataFile(file.Bytes);
    PutIntoFields(read, s.Window, s.Lists);
    // After a partial read CurrentFile and the caption still name the file from before.
    if (!read.Complete()) return;
    ShowAsCurrent(s, path);
}

void saveBirthFile(const FileMenuScope& s) {
    const BirthDataFileContents contents = FieldsToFile(s.Window, s.Lists);
    QString target = s.CurrentFile;
    if (target.isEmpty()) {
        const MainWindow& w = s.Window;
        // Proposes both names joined by a comma for a match, the first name alone for a horoscope.
        const QString proposed =
            contents.Match ? w.nameEdit[0]->text() + QStringLiteral(", ") + w.nameEdit[1]->text()
                           : w.nameEdit[0]->text();
        const QString typed =
            s.Dialogs.SaveFileName(QStringLiteral("Save"), QDir(s.FileFolder).filePath(proposed),
                                   QString::fromLatin1(kBirthDataFileFilter));
        if (typed.isEmpty()) return;
        target = WithBirthDataSuffix(typed);
        // The dialog asked about replacing the name typed, not the one with the suffix added.
        if (target != typed && QFileInfo::exists(target) &&
            s.Dialogs.Message(QString::fromLatin1(kProgramTitle),
                              QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                  .arg(QDir::toNativeSeparators(target)),
                              MessageButtons::YesNo,
                              MessageIcon::Exclamation) != MessageAnswer::Yes)
            return;
    }
    const QString path = QFileInfo(target).absoluteFilePath();
    if (const QString reason = WriteWholeFile(path, WriteBirthDataFile(contents));
        !reason.isEmpty()) {
        s.Dialogs.Message(QString::fromLatin1(kProgramTitle),
                          QStringLiteral("The file could not be saved:\n%1\n%2")
                              .arg(QDir::toNativeSeparators(path), reason),
                          MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    ShowAsCurrent(s, path);
}

void saveBirthFileAs(const FileMenuScope& s) {
    const QString previous = s.CurrentFile;
    s.CurrentFile.clear();
    // The emptied path makes Save ask for a name. It is set again only after a successful write,
    // so an empty path afterwards means a cancel, a refused replacement or a failed write, and the
    // old file becomes current again.
    saveBirthFile(s);
    if (s.CurrentFile.isEmpty()) s.CurrentFile = previous;
}

}  // namespace ostrel
