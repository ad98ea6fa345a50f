// The print dialog as a request opens it finds its page modules and border list in the
// program folder, and a module saved from the whole horoscope list names all its rows.
#include <QImage>
#include <QListWidget>
#include <QTabBar>

#include "AppTestSupport.h"

namespace ostrel {
namespace {

class PrintDialogFilesTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        CopyProgramDatabases();
    }

    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(PrintDialogFilesTest, ModulesAndBordersComeFromTheProgramFolder) {
    Write(TempPath(QStringLiteral("HOROMOD.DAT")), "Basics\r\na1b0\r\n");
    Write(TempPath(QStringLiteral("MATCHMOD.DAT")), "Match basics\r\na1\r\n");
    const QString border = TempPath(QStringLiteral("border.png"));
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(border));
    Write(TempPath(QStringLiteral("BORDERS.DAT")), (border + QStringLiteral("\r\n")).toUtf8());
    StoreSetting(QStringLiteral("Border File"), border);
    Launch();
    ASSERT_TRUE(started);

    QStringList modules;
    int borderRows = -1;
    int chosenBorder = -1;
    onPrintDialog = [&](PrintDialog& dialog) {
        modules.clear();
        for (int row = 0; row < dialog.moduleList->count(); ++row)
            modules << dialog.moduleList->item(row)->text();
        borderRows = dialog.borderList->count();
        chosenBorder = PrintDialog::ChosenRow(dialog.borderList);
        dialogs.inputAnswers.push_back(QStringLiteral("Everything"));
        dialog.saveModule();
    };
    ClickPrint();
    ASSERT_EQ(printDialogsShown, 1);
    EXPECT_EQ(modules, QStringList{"Basics"});
    EXPECT_EQ(borderRows, 1);
    EXPECT_EQ(chosenBorder, 0);
    // Every one of the 26 horoscope rows is ticked when the dialog opens.
    const QList<QByteArray> lines = Read(TempPath(QStringLiteral("HOROMOD.DAT"))).split('\n');
    ASSERT_EQ(lines.size(), 5);  // four lines and the empty rest after the last line end
    EXPECT_EQ(lines[2], "Everything\r");
    const QByteArray selection = lines[3].chopped(1);
    EXPECT_EQ(selection.size(), 52);
    for (qsizetype i = 1; i < selection.size(); i += 2) EXPECT_EQ(selection[i], '1') << i;

    QTabBar* strip = Window().modeTabs;
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(1).center());
    dialogs.inputAnswers.clear();
    onPrintDialog = [&](PrintDialog& dialog) {
        modules.clear();
        for (int row = 0; row < dialog.moduleList->count(); ++row)
            modules << dialog.moduleList->item(row)->text();
    };
    ClickPrint();
    EXPECT_EQ(modules, QStringList{"Match basics"});
}

}  // namespace
}  // namespace ostrel
