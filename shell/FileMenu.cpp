#include "shell/FileMenu.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTabBar>
#include <functional>
#include <optional>
#include <vector>

#include "report/UserDialogs.h"
#include "shell/BirthDataFiles.h"
#include "shell/Clock.h"
#include "shell/EntryLineEdit.h"
#include "shell/ZonePlaceLists.h"
#include "shell/MainWindow.h"

namespace ostrel {

namespace {

constexpr int kMatchTab = 1;
// A birth-data file is a few hundred bytes; more than this is not read, so that choosing some
// huge file by mistake cannot exhaust memory.
constexpr qint64 kMostFileBytes = 1 << 20;

BirthDataFileContents FieldsToFile(const MainWindow& w, const ZonePlaceLists& lists) {
    BirthDataFileContents c;
    c.Match = w.OptionStrip->currentIndex() == kMatchTab;
    for (int i = 0; i < (c.Match ? 2 : 1); ++i) {
        PersonLines& p = c.Persons[i];
        p.Name = w.txtName[i]->text();
        p.BirthDate = w.txtDOB[i]->text();
        p.BirthTime = w.txtTOB[i]->text();
        p.SexIndex = w.cmbSex[i]->currentIndex();
        p.ZoneId = lists.BoundZone(i);
        p.PlaceId = lists.BoundPlace(i);
        p.WarSignIndex = w.cmbWTC[3 * i]->currentIndex();
        p.WarHoursIndex = w.cmbWTC[3 * i + 1]->currentIndex();
        p.WarMinutesIndex = w.cmbWTC[3 * i + 2]->currentIndex();
    }
    c.AyanamsaIndex = w.cmbAyanamsa->currentIndex();
    c.ChartingIndex = w.cmbCharting->currentIndex();
    c.LanguageIndex = w.cmbLanguage->currentIndex();
    c.VarshphalFrom = w.txtVFrom->text();
    c.VarshphalYears = w.txtVYears->text();
    return c;
}

// One step per line of the file, in file order; the steps of the lines that were read run.
void PutIntoFields(const BirthDataFileRead& read, MainWindow& w, ZonePlaceLists& lists) {
    const BirthDataFileContents& c = read.Contents;
    std::vector<std::function<void()>> steps;
    steps.push_back([&] { w.selectOptionTab(c.Match ? kMatchTab : 0); });
    for (int i = 0; i < (c.Match ? 2 : 1); ++i) {
        const PersonLines& p = c.Persons[i];
        steps.push_back([&w, &p, i] { w.txtName[i]->setText(p.Name); });
        steps.push_back([&w, &p, i] { w.txtDOB[i]->setText(p.BirthDate); });
        steps.push_back([&w, &p, i] { w.txtTOB[i]->setText(p.BirthTime); });
        steps.push_back([&w, &p, i] { w.cmbSex[i]->setCurrentIndex(p.SexIndex); });
        steps.push_back([&lists, &p, i] { lists.SetBoundZone(i, p.ZoneId); });
        steps.push_back([&lists, &p, i] {
            lists.SetBoundPlace(i, p.PlaceId);
            // Otherwise the coordinates beside the place would still be those of the last one
            // chosen by hand.
            lists.PlaceChosen(i);
        });
        steps.push_back([&w, &p, i] { w.cmbWTC[3 * i]->setCurrentIndex(p.WarSignIndex); });
        steps.push_back([&w, &p, i] { w.cmbWTC[3 * i + 1]->setCurrentIndex(p.WarHoursIndex); });
        steps.push_back([&w, &p, i] { w.cmbWTC[3 * i + 2]->setCurrentIndex(p.WarMinutesIndex); });
    }
    steps.push_back([&] { w.cmbAyanamsa->setCurrentIndex(c.AyanamsaIndex); });
    steps.push_back([&] { w.cmbCharting->setCurrentIndex(c.ChartingIndex); });
    steps.push_back([&] { w.cmbLanguage->setCurrentIndex(c.LanguageIndex); });
    steps.push_back([&] { w.txtVFrom->setText(c.VarshphalFrom); });
    steps.push_back([&] { w.txtVYears->setText(c.VarshphalYears); });

    for (int line = 0; line < read.GoodLines && line < static_cast<int>(steps.size()); ++line)
        steps[line]();
}

// Writes the bytes to a temporary file beside the target and renames it over the target, so
// that a failed write leaves any earlier file as it was. The reason when it fails.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    // The rename would replace a file the user has made read-only.
    if (info.exists() && info.isFile() && !info.isWritable())
        return QStringLiteral("The file is read-only.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

void ShowAsCurrent(const FileMenuScope& s, const QString& path) {
    s.CurrentFile = path;
    s.Window.setWindowTitle(QDir::toNativeSeparators(path));
}

}  // namespace

void mnuFileNew_Click(const FileMenuScope& s) {
    MainWindow& w = s.Window;
    s.CurrentFile.clear();
    w.setWindowTitle(QStringLiteral("...New"));
    for (int j = 0; j < 2; ++j) {
        w.txtName[j]->setText(j == 0 ? QStringLiteral("Male") : QStringLiteral("Female"));
        w.txtDOB[j]->setText(QStringLiteral("01-01-1980"));
        w.txtTOB[j]->setText(QStringLiteral("00:00 AM"));
        w.cmbSex[j]->setCurrentIndex(j);  // "Male", "Female"
        for (int k = 0; k < 3; ++k) w.cmbWTC[3 * j + k]->setCurrentIndex(0);
    }
    w.txtVFrom->setText(QString::number(s.Today.Today().year()));
    w.txtVYears->setText(QStringLiteral("1"));
}

void mnuFileOpen_Click(const FileMenuScope& s) {
    const QString chosen = s.Dialogs.OpenFileName(QStringLiteral("Open"), QString(),
                                                  QString::fromLatin1(kBirthDataFileFilter));
    if (chosen.isEmpty()) return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.read(kMostFileBytes);
    if (file.error() != QFileDevice::NoError) return;

    const BirthDataFileRead read = ReadBirthDataFile(bytes);
    PutIntoFields(read, s.Window, s.Lists);
    if (!read.Complete()) return;
    ShowAsCurrent(s, path);
}

void mnuFileSave_Click(const FileMenuScope& s) {
    const BirthDataFileContents contents = FieldsToFile(s.Window, s.Lists);
    QString target = s.CurrentFile;
    if (target.isEmpty()) {
        const MainWindow& w = s.Window;
        const QString proposed =
            contents.Match ? w.txtName[0]->text() + QStringLiteral(", ") + w.txtName[1]->text()
                           : w.txtName[0]->text();
        target = s.Dialogs.SaveFileName(QStringLiteral("Save"), proposed,
                                        QString::fromLatin1(kBirthDataFileFilter));
        if (target.isEmpty()) return;
    }
    const QString path = QFileInfo(target).absoluteFilePath();
    if (const std::optional<QString> reason = WriteWholeFile(path, WriteBirthDataFile(contents))) {
        s.Dialogs.Message(QString::fromLatin1(kProgramTitle),
                          QStringLiteral("The file could not be saved:\n%1\n%2")
                              .arg(QDir::toNativeSeparators(path), *reason),
                          MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    ShowAsCurrent(s, path);
}

void mnuFileSaveAs_Click(const FileMenuScope& s) {
    const QString previous = s.CurrentFile;
    s.CurrentFile.clear();
    mnuFileSave_Click(s);
    if (s.CurrentFile.isEmpty()) s.CurrentFile = previous;
}

}  // namespace ostrel
