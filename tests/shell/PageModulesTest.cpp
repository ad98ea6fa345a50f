// Page modules: the two-line records of the module files, applying a module to the page list,
// and saving, renaming and deleting modules through the print dialog.
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "FullDisk.h"
#include "PrintDialogFixture.h"
#include "report/PageModules.h"

namespace ostrel {
namespace {

// Fills the codes from the first entry on and leaves the others as they were created. The list
// must not be longer than PageCodes.
PageCodes Codes(std::initializer_list<const char*> list) {
    PageCodes codes;
    size_t i = 0;
    for (const char* code : list) codes[i++] = QLatin1String(code);
    return codes;
}

TEST(PageModuleFile, SelectionStringIsCodeAndFlagPerRow) {
    const PageCodes codes = Codes({"a", "b", "c"});
    // Row 1 is the one refused, so b gets 0 while a and c get 1. With no rows the string is empty.
    EXPECT_EQ(PageSelectionString(codes, 3, [](int row) { return row != 1; }), "a1b0c1");
    EXPECT_EQ(PageSelectionString(codes, 0, [](int) { return true; }), "");
}

TEST(PageModuleFile, RecordsAreTwoLinesEndedByCrLf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("HOROMOD.DAT");
    const std::vector<PageModule> modules = {{"Short report", "a1b0c1"}, {"Charts", "a0b1c1"}};
    // The writer returns its error as text; an empty text means success.
    ASSERT_EQ(WritePageModules(path, modules, TextEncoding::Ansi), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes are compared before reading back, because the reader also accepts other line
    // ends and would hide a wrong one.
    EXPECT_EQ(file.readAll(), "Short report\r\na1b0c1\r\nCharts\r\na0b1c1\r\n");
    const PageModulesRead read = ReadPageModules(path);
    EXPECT_EQ(read.Error, "");
    ASSERT_EQ(read.Modules.size(), 2u);
    EXPECT_EQ(read.Modules[1].Name, "Charts");
    EXPECT_EQ(read.Modules[1].Selection, "a0b1c1");
}

TEST(PageModuleFile, ReadingToleratesOtherLineEndsAndABrokenLastRecord) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList names;  // the modules read, in order
    };
    // Lines pair up as name and selection, so an empty name still counts as a record; skipping it
    // would shift all later pairs. A last name without a selection line is dropped. The byte E9
    // followed by a line end is not valid UTF-8, so that name is read as 8-bit text, while C3 A9
    // is valid and gives the same é.
    const Case cases[] = {
        {"empty file", "", {}},
        {"LF line ends", "One\na1\nTwo\na0\n", {"One", "Two"}},
        {"no end on the last line", "One\r\na1\r\nTwo\r\na0", {"One", "Two"}},
        {"a name without its selection", "One\r\na1\r\nTwo\r\n", {"One"}},
        {"an empty name line", "\r\na1\r\nTwo\r\na0\r\n", {"", "Two"}},
        {"8-bit name from a Windows program", "Caf\xe9\r\na1\r\n", {QString::fromUtf8("Café")}},
        {"UTF-8 name", "Caf\xc3\xa9\r\na1\r\n", {QString::fromUtf8("Café")}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("MATCHMOD.DAT");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing writes the buffered bytes out before ReadPageModules opens the same path.
        file.close();
        QStringList names;
        for (const PageModule& m : ReadPageModules(path).Modules) names << m.Name;
        EXPECT_EQ(names, c.names);
    }
    // A file that does not exist is an empty list and not an error, as before the first module is
    // saved.
    const PageModulesRead missing = ReadPageModules(dir.filePath("none.DAT"));
    EXPECT_TRUE(missing.Modules.empty());
    EXPECT_EQ(missing.Error, "");
}

TEST(PageModuleFile, ApplyingSetsTheFirstRowOfEachCodeAndLeavesTheRest) {
    // Rows: a b c a A; the second "a" is never reached.
    const PageCodes codes = Codes({"a", "b", "c", "a", "A"});
    struct Case {
        const char* name;
        const char* selection;
        const char* before;  // ticks of the five rows
        const char* after;
    };
    // The selection is read in pairs of code and flag. "a2b x" gives a with 2, b with a blank and
    // a lone x: the first two clear rows 0 and 1, the x is ignored, and 11111 becomes 00111.
    // "z1y0b0" finds no row for z and y and clears only b, giving 10111.
    const Case cases[] = {
        {"every row named", "a0b1c0", "11111", "01011"},
        {"codes not in the list are skipped", "z1y0b0", "11111", "10111"},
        {"rows not named keep their state", "c1", "00000", "00100"},
        {"first row of a code only", "a1", "00010", "10010"},
        {"codes are case-sensitive", "A0", "11111", "11110"},
        {"a flag other than 1 unselects", "a2b x", "11111", "00111"},
        {"a lone last character is ignored", "a0b", "11111", "01111"},
        {"empty selection", "", "10101", "10101"},
    };
    for (const Case& c : cases) {
        QString ticks = QLatin1String(c.before);
        // The callback is the only way ticks can change, so a row it is not called for keeps its
        // state.
        ApplyPageSelection(QLatin1String(c.selection), codes, 5, [&ticks](int row, bool on) {
            ticks[row] = on ? QLatin1Char('1') : QLatin1Char('0');
        });
        EXPECT_EQ(ticks, QLatin1String(c.after)) << c.name;
    }
}

// Drives the print dialog with scripted answers and compares the bytes of the module files. The
// page list has six rows with the codes a, b, c, f, A and C in that order, so a tick string such
// as "101001" names them from left to right.
class PageModulesDialog : public PrintDialogFixture {
  protected:
    QStringList ModuleNames() const {
        QStringList names;
        for (int row = 0; row < dialog->moduleList->count(); ++row)
            names << dialog->moduleList->item(row)->text();
        return names;
    }

    // The answer is queued first because saveModule asks for the name while it runs.
    void SaveModule(const QString& name) {
        dialogs.inputAnswers.push_back(name);
        dialog->saveModule();
    }

    // Chooses a row of the module list as a click does.
    void Choose(int row) { dialog->moduleList->setCurrentRow(row); }
};

TEST_F(PageModulesDialog, HoroscopeModulesSaveLoadAndApply) {
    Open();
    SetTicks("101001");
    SaveModule("Basics and Maitri");
    SetTicks("011110");
    SaveModule("Charts");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].caption, "Save Module...");
    EXPECT_EQ(dialogs.shown[0].text, "Enter Module Name...");
    EXPECT_EQ(ModuleNames(), (QStringList{"Basics and Maitri", "Charts"}));
    // The ticks 101001 become a1b0c1f0A0C1 and 011110 becomes a0b1c1f1A1C0. A new module goes to
    // the end of the file.
    EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")),
              "Basics and Maitri\r\na1b0c1f0A0C1\r\nCharts\r\na0b1c1f1A1C0\r\n");
    // The file of the other mode is not created along the way.
    EXPECT_FALSE(QFile::exists(ProgramFile("MATCHMOD.DAT")));

    Open();  // the next print request reads the file again
    EXPECT_EQ(ModuleNames(), (QStringList{"Basics and Maitri", "Charts"}));
    // Starts from another row, so that row 0 being current below is the work of choosing the
    // module.
    dialog->MakeRowCurrent(3);
    Choose(0);
    EXPECT_EQ(Ticks(), "101001");
    EXPECT_EQ(dialog->CurrentRow(), 0);
    // The names of the ticked rows 0, 2 and 5, in list order.
    EXPECT_EQ(dialog->selectedPages->toPlainText(), "Basic Details, Sayana, Varshphal");
    Choose(1);
    EXPECT_EQ(Ticks(), "011110");
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(PageModulesDialog, MatchModulesLiveInTheirOwnFile) {
    WriteBytes(ProgramFile("HOROMOD.DAT"), "Horoscope only\r\na1b1c1f1A1C1\r\n");
    // True opens the dialog in match mode, which alone decides the file; the horoscope module must
    // not show up here.
    Open(true);
    EXPECT_EQ(dialog->moduleList->count(), 0);
    SetTicks("110000");
    SaveModule("Match summary");
    EXPECT_EQ(Bytes(ProgramFile("MATCHMOD.DAT")), "Match summary\r\na1b1c0f0A0C0\r\n");
    // Saving in one mode leaves the other file's bytes as they were.
    EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")), "Horoscope only\r\na1b1c1f1A1C1\r\n");

    Open(true);
    EXPECT_EQ(ModuleNames(), QStringList{"Match summary"});
    Choose(0);
    EXPECT_EQ(Ticks(), "110000");
    Open(false);
    EXPECT_EQ(ModuleNames(), QStringList{"Horoscope only"});
}

TEST_F(PageModulesDialog, AModuleOfAnotherListSelectsOnlyTheRowsItNames) {
    // Saved when the list had the rows a, z and f only.
    WriteBytes(ProgramFile("HOROMOD.DAT"), "Older list\r\na0z1f1\r\n");
    Open();
    SetTicks("011100");
    Choose(0);
    EXPECT_EQ(Ticks(), "011100");  // a unticked, f ticked, the others as they were
    // Now a is ticked and f is not, so both flags must act: a0 clears row 0, f1 ticks row 3, z
    // finds no row, and b and c stay ticked. 111000 becomes 011100.
    SetTicks("111000");
    dialog->applyModule();  // the chosen module again
    EXPECT_EQ(Ticks(), "011100");
}

TEST_F(PageModulesDialog, ClickingTheChosenModuleAgainAppliesItAgain) {
    WriteBytes(ProgramFile("HOROMOD.DAT"), "Basics\r\na1b0c0f0A0C0\r\n");
    Open();
    dialog->show();
    // The item rectangles below are used as click positions, so the window has to be on screen and
    // laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect row0 = dialog->moduleList->visualItemRect(dialog->moduleList->item(0));
    QTest::mouseClick(dialog->moduleList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      row0.center());
    EXPECT_EQ(Ticks(), "100000");
    SetTicks("111111");
    // The row is already current, so the list reports no change of row; the click itself has to
    // apply the module.
    QTest::mouseClick(dialog->moduleList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      row0.center());
    EXPECT_EQ(Ticks(), "100000");
}

TEST_F(PageModulesDialog, OneClickAppliesTheModuleOnce) {
    WriteBytes(ProgramFile("HOROMOD.DAT"), "One\r\na1\r\nTwo\r\nb1\r\n");
    Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Each apply reads the file afresh; one that cannot be read says so once per apply.
    ASSERT_TRUE(QFile::remove(ProgramFile("HOROMOD.DAT")));
    // A folder of the same name makes the read fail, so each apply leaves one message and the
    // messages count the applies. The names were loaded by Open and stay in the list.
    ASSERT_TRUE(QDir(programDir).mkdir(QStringLiteral("HOROMOD.DAT")));
    QWidget* viewport = dialog->moduleList->viewport();
    const QRect row1 = dialog->moduleList->visualItemRect(dialog->moduleList->item(1));
    // This click both changes the current row and counts as a click on an item, yet must apply
    // only once.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, row1.center());
    EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
    // Here the row stays the same and the click alone adds the second message.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, row1.center());
    EXPECT_EQ(dialogs.MessageTexts().size(), 2u);
    // Moving with the keyboard applies a module too, without any click.
    QTest::keyClick(dialog->moduleList, Qt::Key_Up);
    EXPECT_EQ(PrintDialog::ChosenRow(dialog->moduleList), 0);
    EXPECT_EQ(dialogs.MessageTexts().size(), 3u);
}

TEST_F(PageModulesDialog, AnEmptyOrCancelledNameSavesNothing) {
    Open();
    // An empty name given with OK, then a cancelled question; both leave without a message, unlike
    // renaming.
    dialogs.inputAnswers = {QString(), std::nullopt};
    dialog->saveModule();
    dialog->saveModule();
    EXPECT_FALSE(QFile::exists(ProgramFile("HOROMOD.DAT")));
    EXPECT_EQ(dialog->moduleList->count(), 0);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(PageModulesDialog, RenameKeepsTheSelectionAndRefusesAnEmptyName) {
    // The third record has a shorter selection than the current list would write, so any rewriting
    // of the untouched records would show.
    const QByteArray before = "One\r\na1b1c1f1A1C1\r\nTwo\r\na0b0c0f0A0C1\r\nThree\r\na1\r\n";
    WriteBytes(ProgramFile("HOROMOD.DAT"), before);
    Open();
    Choose(1);
    for (const std::optional<QString>& answer :
         {std::optional<QString>(QString()), std::optional<QString>()}) {
        // Cleared in each round, so the comparison sees only the message of this attempt.
        dialogs.shown.clear();
        dialogs.inputAnswers = {answer};
        dialog->renameAction->trigger();
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{"Empty module name not allowed!"});
        EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")), before);
        EXPECT_EQ(dialog->moduleList->item(1)->text(), "Two");
    }
    dialogs.shown.clear();
    dialogs.inputAnswers = {QStringLiteral("Varshphal only")};
    dialog->renameAction->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Rename module");
    EXPECT_EQ(dialogs.shown[0].text, "Enter new module name");
    EXPECT_EQ(dialogs.inputDefaults.back(), QStringLiteral("Two"));  // the current name is offered
    // Only the name line of the second record differs; its selection and its place in the file are
    // kept.
    EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")),
              "One\r\na1b1c1f1A1C1\r\nVarshphal only\r\na0b0c0f0A0C1\r\nThree\r\na1\r\n");
    EXPECT_EQ(ModuleNames(), (QStringList{"One", "Varshphal only", "Three"}));
}

TEST_F(PageModulesDialog, DeleteRemovesOneRecordAndTheLastLeavesAnEmptyFile) {
    WriteBytes(ProgramFile("HOROMOD.DAT"), "One\r\na1\r\nTwo\r\nb1\r\nThree\r\nc1\r\n");
    Open();
    Choose(1);
    dialog->deleteAction->trigger();
    EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")), "One\r\na1\r\nThree\r\nc1\r\n");
    EXPECT_EQ(ModuleNames(), (QStringList{"One", "Three"}));
    // After a delete no module is chosen, so a second delete cannot take the next record by
    // accident.
    EXPECT_EQ(PrintDialog::ChosenRow(dialog->moduleList), -1);
    dialog->deleteAction->trigger();  // nothing chosen: nothing happens
    EXPECT_EQ(ModuleNames(), (QStringList{"One", "Three"}));
    // Each round has to choose again, since the delete before it cleared the choice.
    for (int i = 0; i < 2; ++i) {
        Choose(0);
        dialog->deleteAction->trigger();
    }
    // Deleting the last record writes an empty file, which the next Open reads as an empty list.
    EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")), "");
    Open();
    EXPECT_EQ(dialog->moduleList->count(), 0);
}

TEST_F(PageModulesDialog, DeleteOnThePaperTabLeavesTheModulesAlone) {
    WriteBytes(ProgramFile("HOROMOD.DAT"), "One\r\na1\r\n");
    Open();
    Choose(0);
    // A module is still chosen on the other tab; the delete action must go by the tab in view and
    // not by that choice.
    dialog->tabs->setCurrentIndex(1);
    dialog->deleteAction->trigger();
    EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")), "One\r\na1\r\n");
    EXPECT_EQ(dialog->moduleList->count(), 1);
}

TEST_F(PageModulesDialog, ANameNeverLeavesItsLineOrThePathOfTheFile) {
    Open();
    // A name is only text inside the file. One that looks like a path must not lead to a file
    // elsewhere, which the two folder listings below confirm.
    SaveModule(QStringLiteral("../../evil/HOROMOD.DAT"));
    SaveModule(QStringLiteral("two\r\nlines"));
    // The line break in the second name becomes one blank; kept, it would make "lines" the
    // selection and shift the pairs. No ticks were set, so both records show the dialog's opening
    // state with every row ticked.
    EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")),
              "../../evil/HOROMOD.DAT\r\na1b1c1f1A1C1\r\ntwo lines\r\na1b1c1f1A1C1\r\n");
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"program"});
    EXPECT_EQ(QDir(programDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"HOROMOD.DAT"});
    Open();
    EXPECT_EQ(ModuleNames(), (QStringList{"../../evil/HOROMOD.DAT", "two lines"}));
}

TEST_F(PageModulesDialog, AFailedWriteIsToldAndChangesNothing) {
    // The program folder is gone: nothing can be written in it.
    programDir = root.filePath(QStringLiteral("gone"));
    // The missing file gives no message on opening, so the one counted below comes from the failed
    // save.
    Open();
    SaveModule(QStringLiteral("Basics"));
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_TRUE(dialogs.MessageTexts()[0].contains("HOROMOD.DAT could not be written"));
    EXPECT_EQ(dialog->moduleList->count(), 0);
    // The save must not create the missing folder on its own.
    EXPECT_FALSE(QDir(programDir).exists());
}

TEST_F(PageModulesDialog, OnAFullDiskEveryChangeIsToldAndBothFilesStayAsTheyWere) {
    FullDisk disk;
    // Mounting needs rights that not every machine gives, so the test is skipped there instead of
    // failing.
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    programDir = disk.Path();
    const QByteArray horoscope = "One\r\na1\r\nTwo\r\nb1\r\n";
    const QByteArray match = "Match one\r\na1\r\n";
    // Both files have to be written before Fill takes the remaining space.
    WriteBytes(ProgramFile("HOROMOD.DAT"), horoscope);
    WriteBytes(ProgramFile("MATCHMOD.DAT"), match);
    ASSERT_TRUE(disk.Fill());
    // Listed after filling, so whatever Fill added is part of it; the comparison below then shows
    // any leftover of a failed write.
    const QStringList entries = disk.Entries();
    struct Case {
        const char* name;
        bool matchMode;
        std::function<void()> change;
        QStringList names;  // the list after the failed change
    };
    // The changes are stored as callbacks because each must run on the dialog that the loop opens
    // for its case.
    const Case cases[] = {
        {"saving a module", false, [&] { SaveModule(QStringLiteral("Three")); }, {"One", "Two"}},
        {"renaming a module",
         false,
         [&] {
             Choose(0);
             dialogs.inputAnswers = {QStringLiteral("Renamed")};
             dialog->renameAction->trigger();
         },
         {"One", "Two"}},
        {"deleting a module",
         false,
         [&] {
             Choose(1);
             dialog->deleteAction->trigger();
         },
         {"One", "Two"}},
        {"saving a match module", true, [&] { SaveModule(QStringLiteral("Two")); }, {"Match one"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.matchMode);
        // Cleared after Open and before the change, so exactly one message must come from the
        // change itself.
        dialogs.shown.clear();
        c.change();
        const QString file = ProgramFile(c.matchMode ? "MATCHMOD.DAT" : "HOROMOD.DAT");
        ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
        EXPECT_EQ(dialogs.MessageTexts()[0],
                  file + QStringLiteral(" could not be written: No space left on device"));
        // The list must show what the file still holds and not the change that could not be saved.
        EXPECT_EQ(ModuleNames(), c.names);
        EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")), horoscope);
        EXPECT_EQ(Bytes(ProgramFile("MATCHMOD.DAT")), match);
        EXPECT_EQ(disk.Entries(), entries);
    }
}

TEST_F(PageModulesDialog, AnAnsiFileSurvivesARenameByteForByte) {
    QFile fixture(QStringLiteral(OSTREL_SOURCE_DIR "/tests/shell/fixtures/ansi/HOROMOD.DAT"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray ansi = fixture.readAll();
    WriteBytes(ProgramFile("HOROMOD.DAT"), ansi);
    Open();
    // 0x96 is the en dash of code page 1252, not a control character.
    EXPECT_EQ(ModuleNames(), (QStringList{QString::fromUtf8("Café – basics"),
                                          QString::fromUtf8("Kundlî – charts")}));
    Choose(1);
    dialogs.inputAnswers = {QString::fromUtf8("Kundlî – all charts")};
    dialog->renameAction->trigger();
    QByteArray renamed = ansi;
    // The expected bytes are made from the original by inserting one word, so the rename has to
    // write in the file's own encoding; in UTF-8 the dash would take three bytes instead of one.
    // The blank after \x96 also ends the hex escape, as a c right behind it would be read as
    // another digit.
    renamed.replace("\x96 charts", "\x96 all charts");
    EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")), renamed);
    dialogs.inputAnswers = {QString::fromUtf8("Kundlî – charts")};
    dialog->renameAction->trigger();
    // Renaming back restores the first bytes exactly, so nothing was lost on the way through two
    // rewrites.
    EXPECT_EQ(Bytes(ProgramFile("HOROMOD.DAT")), ansi);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(PageModulesDialog, AnUnreadableFileIsToldAndNeverOverwritten) {
    // A folder where the file should be cannot be read as one.
    ASSERT_TRUE(QDir(programDir).mkdir(QStringLiteral("HOROMOD.DAT")));
    Open();
    // Opening already reports the failed read once, and the save below adds its own message.
    EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
    SaveModule(QStringLiteral("Basics"));
    ASSERT_EQ(dialogs.MessageTexts().size(), 2u);
    // The save stops at reading the existing modules, so the message speaks of reading and no
    // write is tried.
    EXPECT_TRUE(dialogs.MessageTexts()[1].contains("HOROMOD.DAT could not be read"));
    EXPECT_TRUE(QFileInfo(ProgramFile("HOROMOD.DAT")).isDir());
    EXPECT_EQ(dialog->moduleList->count(), 0);
}

TEST_F(PageModulesDialog, TheRightButtonOffersRenameAndDeleteForAChosenModule) {
    WriteBytes(ProgramFile("HOROMOD.DAT"), "One\r\na1\r\nTwo\r\nb1\r\n");
    Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QWidget* viewport = dialog->moduleList->viewport();
    const QRect row1 = dialog->moduleList->visualItemRect(dialog->moduleList->item(1));
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, row1.center());
    // The right button does not choose a row by itself, so without a choice there is nothing to
    // act on and no menu.
    EXPECT_FALSE(dialog->itemMenu->isVisible());  // no module chosen yet
    Choose(0);
    // The click lands on row 1 while row 0 is chosen; the menu opens for the chosen module, not
    // for the row under the pointer.
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, row1.center());
    EXPECT_TRUE(dialog->itemMenu->isVisible());
    EXPECT_TRUE(dialog->renameAction->isVisible());
    EXPECT_EQ(PrintDialog::ChosenRow(dialog->moduleList), 0);  // the right button chooses nothing
    // The menu is a popup and would otherwise stay open after the checks.
    dialog->itemMenu->close();
}

}  // namespace
}  // namespace ostrel
