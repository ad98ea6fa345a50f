// The border list: the list file read when the print dialog loads, import, preview, removal,
// and the chosen border as the page frame paints it.
#include <sys/stat.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "FullDisk.h"
#include "PrintDialogFixture.h"
#include "report/BorderList.h"
#include "report/PageFrame.h"

namespace ostrel {
namespace {

TEST(BorderListFile, LoadingListsTheFilesOnTheDiskAndFindsTheChosenOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("BORDERS.DAT");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "/pictures/lotus.jpg\r\n/pictures/gone.bmp\r\n\r\n/pictures/Temple.GIF\r\n"
        "/pictures/folder\r\n");
    file.close();
    const auto onDisk = [](const QString& p) {
        return p == "/pictures/lotus.jpg" || p == "/pictures/Temple.GIF";
    };
    struct Case {
        const char* name;
        const char* borderFile;
        int chosen;
        int missingChosen;
    };
    const Case cases[] = {
        {"chosen, other letter case", "/PICTURES/temple.gif", 1, 0},
        {"the setting's default", "-1", -1, 0},
        {"chosen but gone from the disk", "/pictures/gone.bmp", -1, 1},
        {"nothing chosen: a blank line is not it", "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BorderListLoad load = LoadBorderList(path, QLatin1String(c.borderFile), onDisk);
        EXPECT_EQ(load.Listed, (QStringList{"/pictures/lotus.jpg", "/pictures/Temple.GIF"}));
        EXPECT_EQ(load.Chosen, c.chosen);
        EXPECT_EQ(load.MissingChosen, c.missingChosen);
        EXPECT_EQ(load.Error, "");
    }
    EXPECT_TRUE(LoadBorderList(dir.filePath("none"), "", onDisk).Listed.isEmpty());
    EXPECT_FALSE(BorderPictureExists(dir.path()));  // a folder is no picture
    EXPECT_TRUE(BorderPictureExists(path));
}

class BorderListDialog : public PrintDialogFixture {
  protected:
    void SetUp() override {
        PrintDialogFixture::SetUp();
        ASSERT_TRUE(pictures.isValid());
        lotus = SavePicture(pictures.filePath("lotus.png"), {48, 32}, Qt::red);
        temple = SavePicture(pictures.filePath("temple.png"), {30, 60}, Qt::blue);
    }

    QStringList Listed() const {
        QStringList rows;
        for (int row = 0; row < dialog->borderList->count(); ++row)
            rows << dialog->borderList->item(row)->text();
        return rows;
    }

    int Chosen() const { return PrintDialog::ChosenRow(dialog->borderList); }

    QSize PreviewSize() const {
        const QPixmap shown = dialog->borderPreview->pixmap();
        return shown.isNull() ? QSize() : shown.size();
    }

    // The natural size of a 96-dpi picture at the dialog's dpi.
    QSize OnScreen(QSize pixels) const {
        const double dpi = dialog->logicalDpiY();
        return QSize(qRound(pixels.width() * 15.0 * dpi / 1440),
                     qRound(pixels.height() * 15.0 * dpi / 1440));
    }

    void Import(const QString& path) {
        dialogs.fileAnswers.push_back(path);
        dialog->importBorder();
    }

    QTemporaryDir pictures;  // outside the program folder, as the user's own pictures are
    QString lotus, temple;
};

TEST_F(BorderListDialog, LoadChoosesAndPreviewsTheSavedBorder) {
    WriteBytes(ProgramFile("BORDERS.DAT"),
               (lotus + "\r\n/nowhere/gone.png\r\n" + temple + "\r\n").toUtf8());
    stored["Border File"] = temple.toUpper();
    Open();
    EXPECT_EQ(Listed(), (QStringList{lotus, temple}));
    EXPECT_EQ(Chosen(), 1);
    EXPECT_EQ(PreviewSize(), OnScreen({30, 60}));
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    // Loading leaves the file as it was; the missing line goes at the next rewrite.
    EXPECT_TRUE(Bytes(ProgramFile("BORDERS.DAT")).contains("gone.png"));
    dialog->borderList->setCurrentRow(0);
    EXPECT_EQ(PreviewSize(), OnScreen({48, 32}));
}

TEST_F(BorderListDialog, ASavedBorderDeletedFromTheDiskWarnsAndPrintsNoPicture) {
    WriteBytes(ProgramFile("BORDERS.DAT"), (lotus + "\r\n" + temple + "\r\n").toUtf8());
    stored["Border File"] = temple;
    Open();
    PrintFirstRow();
    ASSERT_EQ(recorder->Pictures().size(), 1u);
    EXPECT_EQ(recorder->Pictures()[0].PixelSize, QSize(30, 60));

    // The frame still holds the picture it painted last.
    ASSERT_TRUE(QFile::remove(temple));
    Open();
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{"Warning! Border file can't be found."});
    EXPECT_EQ(Listed(), QStringList{lotus});
    EXPECT_EQ(Chosen(), -1);
    PrintFirstRow();
    EXPECT_EQ(saved["Border File"], "");
    EXPECT_TRUE(recorder->Pictures().empty());
}

TEST_F(BorderListDialog, ImportAddsThePathAndRewritesTheList) {
    Open();
    Import(lotus);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(dialogs.shown[0].caption, "Select Border/Background File...");
    EXPECT_EQ(dialogs.shown[0].text, "Supported Graphics Files (*.jpg *.bmp *.jpeg *.gif *.wmf)");
    EXPECT_EQ(dialogs.shown[0].directory, "");  // no file name proposed
    Import(temple);
    EXPECT_EQ(Listed(), (QStringList{lotus, temple}));
    EXPECT_EQ(Chosen(), -1);  // an imported row is not chosen
    EXPECT_EQ(Bytes(ProgramFile("BORDERS.DAT")), (lotus + "\r\n" + temple + "\r\n").toUtf8());
    // The list names the user's own files; nothing is copied into the program folder.
    EXPECT_EQ(QDir(programDir).entryList(QDir::Files), QStringList{"BORDERS.DAT"});

    Open();
    EXPECT_EQ(Listed(), (QStringList{lotus, temple}));
}

TEST_F(BorderListDialog, ImportingAListedFileAgainChoosesItsRow) {
    WriteBytes(ProgramFile("BORDERS.DAT"), (lotus + "\r\n" + temple + "\r\n").toUtf8());
    Open();
    const QByteArray before = Bytes(ProgramFile("BORDERS.DAT"));
    Import(lotus.toUpper());
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{"File already in list!"});
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(PreviewSize(), OnScreen({48, 32}));
    EXPECT_EQ(Listed().size(), 2);
    EXPECT_EQ(Bytes(ProgramFile("BORDERS.DAT")), before);
}

TEST_F(BorderListDialog, ACancelledImportDoesNothing) {
    Open();
    Import(QString());
    EXPECT_EQ(dialog->borderList->count(), 0);
    EXPECT_FALSE(QFile::exists(ProgramFile("BORDERS.DAT")));
}

TEST_F(BorderListDialog, AnImportThatCannotBeWrittenIsToldAndTakenBack) {
    programDir = root.filePath(QStringLiteral("gone"));
    Open();
    Import(lotus);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_TRUE(dialogs.MessageTexts()[0].contains("BORDERS.DAT could not be written"));
    EXPECT_EQ(dialog->borderList->count(), 0);
}

TEST_F(BorderListDialog, OnAFullDiskImportAndRemovalAreToldAndTakenBack) {
    FullDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    programDir = disk.Path();
    const QByteArray before = (lotus + "\r\n" + temple + "\r\n").toUtf8();
    WriteBytes(ProgramFile("BORDERS.DAT"), before);
    ASSERT_TRUE(disk.Fill());
    const QStringList entries = disk.Entries();
    const QString told = ProgramFile("BORDERS.DAT") +
                         QStringLiteral(" could not be written: No space left on device");
    stored["Border File"] = lotus;
    Open();
    Import(SavePicture(pictures.filePath("sun.png"), {10, 10}, Qt::yellow));
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{told});
    EXPECT_EQ(Listed(), (QStringList{lotus, temple}));

    dialogs.shown.clear();
    dialog->tabs->setCurrentIndex(1);
    dialog->deleteAction->trigger();
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{told});
    EXPECT_EQ(Listed(), (QStringList{lotus, temple}));
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(Bytes(ProgramFile("BORDERS.DAT")), before);
    EXPECT_EQ(disk.Entries(), entries);
}

TEST_F(BorderListDialog, APipeOrDeviceInTheListIsNotListed) {
    const QString pipe = pictures.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    WriteBytes(ProgramFile("BORDERS.DAT"), (pipe + "\r\n/dev/zero\r\n" + lotus + "\r\n").toUtf8());
    Open();
    EXPECT_EQ(Listed(), QStringList{lotus});
}

TEST_F(BorderListDialog, RemovingTheChosenRowRewritesTheListAndPrintsNoBorder) {
    WriteBytes(ProgramFile("BORDERS.DAT"),
               (lotus + "\r\n/nowhere/gone.png\r\n" + temple + "\r\n").toUtf8());
    stored["Border File"] = lotus;
    Open();
    ASSERT_EQ(Chosen(), 0);
    dialog->tabs->setCurrentIndex(1);
    dialog->deleteAction->trigger();
    EXPECT_EQ(Listed(), QStringList{temple});
    EXPECT_EQ(Chosen(), -1);
    EXPECT_EQ(Bytes(ProgramFile("BORDERS.DAT")), (temple + "\r\n").toUtf8());
    PrintFirstRow();
    EXPECT_EQ(saved["Border File"], "");
    EXPECT_TRUE(recorder->Pictures().empty());
}

TEST_F(BorderListDialog, APictureThatCannotBeLoadedLeavesThePreviewAsItWas) {
    const QString broken = pictures.filePath("broken.jpg");
    WriteBytes(broken, "not a picture");
    WriteBytes(ProgramFile("BORDERS.DAT"), (lotus + "\r\n" + broken + "\r\n").toUtf8());
    stored["Border File"] = lotus;
    Open();
    ASSERT_EQ(PreviewSize(), OnScreen({48, 32}));
    dialog->borderList->setCurrentRow(1);
    EXPECT_EQ(PreviewSize(), OnScreen({48, 32}));
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

// A Windows metafile is previewed at the natural size of its header and printed as vectors.
TEST_F(BorderListDialog, AMetafileBorderIsPreviewedAndPrinted) {
    const QString frame = pictures.filePath("frame.wmf");
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(OSTREL_SOURCE_DIR "/tests/report/fixtures/frame.wmf"), frame));
    WriteBytes(ProgramFile("BORDERS.DAT"), (frame + "\r\n").toUtf8());
    stored["Border File"] = frame;
    Open();
    const double dpi = dialog->logicalDpiY();
    ASSERT_EQ(PreviewSize(), QSize(qRound(2 * dpi), qRound(3 * dpi)));  // 2 x 3 inches
    const QImage shown = dialog->borderPreview->pixmap().toImage();
    const int middle = shown.height() / 2;
    EXPECT_LT(qGray(shown.pixel(qRound(100 * dpi / 1440), middle)), 128);  // the frame's edge
    EXPECT_GT(qGray(shown.pixel(shown.width() / 2, middle)), 200);
    PrintFirstRow();
    ASSERT_EQ(recorder->Pictures().size(), 1u);
    EXPECT_TRUE(recorder->Pictures()[0].Metafile);
    EXPECT_DOUBLE_EQ(recorder->Pictures()[0].Width, 2880);
}

TEST_F(BorderListDialog, TheChosenBorderIsPaintedOnlyWhenTickedAndNotOnPrePrintedPaper) {
    WriteBytes(ProgramFile("BORDERS.DAT"), (lotus + "\r\n" + temple + "\r\n").toUtf8());
    struct Case {
        const char* name;
        int paper;
        bool ticked;
        bool painted;
    };
    const Case cases[] = {
        {"A4, ticked", 1, true, true},
        {"printer default, ticked", 2, true, true},
        {"pre-printed, ticked", 0, true, false},
        {"A4, not ticked", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stored["Border File"] = lotus;
        Open();
        dialog->borderList->setCurrentRow(1);
        dialog->printBorderCheck->setChecked(c.ticked);
        dialog->paperTypeButtons[c.paper]->setChecked(true);
        PrintFirstRow();
        EXPECT_EQ(saved["Border File"], temple);
        EXPECT_EQ(saved["Border"], c.ticked ? "1" : "0");
        ASSERT_EQ(recorder->Pictures().size(), c.painted ? 1u : 0u);
        if (!c.painted) continue;
        const RecordedPicture& p = recorder->Pictures()[0];
        EXPECT_EQ(p.PixelSize, QSize(30, 60));
        EXPECT_EQ(p.X, 500);
        EXPECT_NEAR(p.Width, 30 * 15, 0.5);  // natural size at 96 dpi, scale 1
    }
}

TEST_F(BorderListDialog, TheRightButtonOffersDeleteOnlyForAChosenBorder) {
    WriteBytes(ProgramFile("BORDERS.DAT"), (lotus + "\r\n").toUtf8());
    stored["Border File"] = lotus;
    Open();
    dialog->tabs->setCurrentIndex(1);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect row0 = dialog->borderList->visualItemRect(dialog->borderList->item(0));
    QTest::mouseClick(dialog->borderList->viewport(), Qt::RightButton, Qt::NoModifier,
                      row0.center());
    EXPECT_TRUE(dialog->itemMenu->isVisible());
    EXPECT_FALSE(dialog->renameAction->isVisible());
    EXPECT_TRUE(dialog->deleteAction->isVisible());
    dialog->itemMenu->close();
}

// The frame's picture: an unreadable file keeps the last one, no chosen border drops it.
TEST_F(BorderListDialog, TheFrameDropsItsPictureWhenNoBorderIsChosen) {
    f.frame.PrintBorder = true;
    f.frame.BorderFile = lotus.toStdString();
    RecordingSurface first;
    PrintPageFrame(first, false, f.context);
    ASSERT_EQ(first.Pictures().size(), 1u);
    f.frame.BorderFile = "/nowhere/gone.png";
    RecordingSurface unreadable;
    PrintPageFrame(unreadable, false, f.context);
    EXPECT_EQ(unreadable.Pictures().size(), 1u);
    f.frame.BorderFile.clear();
    RecordingSurface none;
    PrintPageFrame(none, false, f.context);
    EXPECT_TRUE(none.Pictures().empty());
}

// Pictures of both tabs with modules and borders listed: OSTREL_SCREENSHOT_DIR=/tmp.
TEST_F(BorderListDialog, Screenshots) {
    const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "OSTREL_SCREENSHOT_DIR not set";
    const QString frame = pictures.filePath("frame.png");
    QImage picture(400, 560, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        for (int i = 0; i < 12; ++i) {
            p.setPen(i % 2 ? QColor(160, 40, 40) : QColor(220, 170, 60));
            p.drawRect(i, i, 399 - 2 * i, 559 - 2 * i);
        }
    }
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    ASSERT_TRUE(picture.save(frame));
    WriteBytes(ProgramFile("HOROMOD.DAT"),
               "Basic report\r\na1b1c1f0A0C0\r\nPredictions\r\na0b0c0f0A1C0\r\n"
               "Annual charts\r\na1b0c0f0A0C1\r\n");
    WriteBytes(ProgramFile("BORDERS.DAT"),
               (lotus + "\r\n" + frame + "\r\n" + temple + "\r\n").toUtf8());
    stored["Border File"] = frame;
    Open();
    dialog->moduleList->setCurrentRow(0);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath("ostrel-print-modules.png")));
    dialog->tabs->setCurrentIndex(1);
    EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath("ostrel-print-borders.png")));
}

}  // namespace
}  // namespace ostrel
