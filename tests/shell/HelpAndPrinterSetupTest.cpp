// The help command and Print Setup, and a help file that names what the windows show.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBrowser>

#include "SmallBoxesTestSupport.h"
#include "report/PageLists.h"
#include "shell/PlacesEditor.h"
#include "shell/PrinterSetupDialog.h"
#include "shell/TimeZonesEditor.h"

namespace ostrel {
namespace {

class HelpAndPrinterSetupTest : public SmallBoxesTest {
  protected:
    void ShipHelpFile() {
        ASSERT_TRUE(QFile::copy(QStringLiteral(OSTREL_PROGRAM_DIR "/Ostrel.HLP"),
                                QDir(programDir).filePath(QStringLiteral("Ostrel.HLP"))));
    }
};

TEST_F(HelpAndPrinterSetupTest, StartUpNamesTheHelpFileOfTheProgramFolder) {
    Launch();
    ASSERT_TRUE(started);
    EXPECT_EQ(QDir::cleanPath(State().HelpFile),
              QDir::cleanPath(QDir(programDir).filePath(QStringLiteral("Ostrel.HLP"))));
}

TEST_F(HelpAndPrinterSetupTest, WithoutAHelpFileSetSaysThereIsNoHelp) {
    ShipHelpFile();
    Launch();
    ASSERT_TRUE(started);
    State().HelpFile.clear();
    Window().helpAct->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, Window().windowTitle());
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Unable to display Help Contents. There is no Help associated with "
                             "this project."));
    EXPECT_EQ(helpShown, 0);
}

TEST_F(HelpAndPrinterSetupTest, AMissingHelpFileIsReportedByName) {
    Launch();  // the program folder holds the databases but no help file
    ASSERT_TRUE(started);
    Window().helpAct->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Ostrel for Windows"));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QDir::toNativeSeparators(State().HelpFile)))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("cannot be opened")));
    EXPECT_EQ(helpShown, 0);
}

TEST_F(HelpAndPrinterSetupTest, TheShippedHelpFileOpensInTheViewer) {
    ShipHelpFile();
    Launch();
    ASSERT_TRUE(started);
    HelpViewer* first = nullptr;
    onHelp = [&first](HelpViewer& viewer) {
        first = &viewer;
        const QString text = viewer.browser->toPlainText();
        // The commands that the help explains, named as the menus name them.
        for (const char* words : {"Birth Date", "Preview", "Print Setup", "Registeration Details",
                                  "Do you want to save settings?"})
            EXPECT_TRUE(text.contains(QLatin1String(words))) << words;
    };
    Window().helpAct->trigger();
    ASSERT_EQ(helpShown, 1);
    EXPECT_TRUE(dialogs.shown.empty());

    // Help again brings back the same window.
    HelpViewer* second = nullptr;
    onHelp = [&second](HelpViewer& viewer) { second = &viewer; };
    Window().helpAct->trigger();
    EXPECT_EQ(helpShown, 2);
    EXPECT_EQ(first, second);
}

// A caption as the help names it: without the mnemonic "&" and the trailing dots and blanks.
QString Plain(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char('.'))) caption.chop(1);
    return caption.trimmed();
}

void AddCaption(QStringList& captions, const QString& text) {
    const QString plain = Plain(text);
    // Single signs and numbers ("*", "+", "0") are no captions to explain.
    if (plain.count(QRegularExpression(QStringLiteral("[A-Za-z]"))) >= 2) captions << plain;
}

// What a user reads on a window: its title, buttons, check and option boxes, frame titles, tabs,
// menus and, where they name fields, its labels.
QStringList WindowCaptions(const QWidget& window, bool withTitle, bool withLabels) {
    QStringList captions;
    if (withTitle) AddCaption(captions, window.windowTitle());
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        AddCaption(captions, b->text());
    for (const QGroupBox* g : window.findChildren<QGroupBox*>()) AddCaption(captions, g->title());
    for (const QTabBar* t : window.findChildren<QTabBar*>()) {
        for (int i = 0; i < t->count(); ++i) AddCaption(captions, t->tabText(i));
    }
    const auto addMenu = [&captions](const QList<QAction*>& actions) {
        for (const QAction* a : actions) {
            AddCaption(captions, a->text());
            if (a->menu()) {
                for (const QAction* item : a->menu()->actions()) AddCaption(captions, item->text());
            }
        }
    };
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) addMenu(bar->actions());
    for (const QMenu* menu : window.findChildren<QMenu*>()) addMenu(menu->actions());
    if (withLabels) {
        // A label with figures in it shows data (the preview's particulars line), not a name.
        for (const QLabel* l : window.findChildren<QLabel*>()) {
            if (!l->text().contains(QRegularExpression(QStringLiteral("[0-9]"))))
                AddCaption(captions, l->text());
        }
    }
    captions.removeDuplicates();
    return captions;
}

TEST_F(HelpAndPrinterSetupTest, TheHelpNamesEveryWindowMenuAndPageListCaption) {
    ShipHelpFile();
    // The program's own texts, so that the preview draws its first page without a missing text.
    for (const char* name : {kPlacesDatabaseFile, kTextsDatabaseFile})
        ASSERT_TRUE(QFile::remove(TempPath(QLatin1String(name))));
    CopyProgramDatabases();
    struct Shown {
        const char* name;
        QStringList captions;
    };
    std::vector<Shown> windows;
    const auto editAll = editEnvironment;
    editEnvironment = [&, editAll](AppEnvironment& env) {
        editAll(env);
        // The places editor's title is the zone's name, a place's data.
        env.ShowPlacesEditor = [&](PlacesEditor& editor) {
            windows.push_back({"places editor", WindowCaptions(editor, false, true)});
        };
        env.ShowTimeZones = [&](TimeZonesEditor& editor) {
            windows.push_back({"time zones editor", WindowCaptions(editor, true, true)});
        };
    };
    Launch();
    ASSERT_TRUE(started);
    MainWindow& w = Window();
    windows.push_back({"main window", WindowCaptions(w, true, true)});

    QString help;
    onHelp = [&](HelpViewer& viewer) {
        help = viewer.browser->toPlainText().simplified();
        windows.push_back({"help viewer", WindowCaptions(viewer, true, false)});
    };
    w.helpAct->trigger();
    ASSERT_FALSE(help.isEmpty());

    // The owner details name their fields; the about box's texts are the information itself.
    bool withLabels = true;
    onBox = [&](QDialog& box) {
        windows.push_back({"small box", WindowCaptions(box, true, withLabels)});
    };
    w.ownerDetailsAct->trigger();
    withLabels = false;
    w.aboutAct->trigger();
    w.timeZonesAct->trigger();
    QTest::mouseClick(w.newPlaceButton[0], Qt::LeftButton);
    onPreview = [&](PreviewWindow& preview) {
        windows.push_back({"preview", WindowCaptions(preview, false, true)});
    };
    ClickPreview();
    onPrintDialog = [&](PrintDialog& dialog) {
        windows.push_back({"print dialog", WindowCaptions(dialog, true, true)});
    };
    ClickPrint();
    QStringList opened;
    for (const Shown& window : windows) opened << QLatin1String(window.name);
    ASSERT_EQ(windows.size(), 8u) << "every window opened once: "
                                  << opened.join(", ").toStdString();
    for (const QString& message : dialogs.MessageTexts()) ADD_FAILURE() << message.toStdString();

    Shown pageLists{"page lists", {}};
    for (const bool match : {false, true}) {
        for (const bool toPrinter : {false, true}) {
            for (const PageRow& row : PageListRows(match, toPrinter))
                pageLists.captions << row.Title.simplified();
        }
    }
    windows.push_back(pageLists);

    for (const Shown& window : windows) {
        SCOPED_TRACE(window.name);
        EXPECT_GT(window.captions.size(), 1);
        for (const QString& caption : window.captions)
            EXPECT_TRUE(help.contains(caption)) << caption.toStdString();
    }
    // Every page is drawn.
    EXPECT_FALSE(help.contains(QStringLiteral("blank"), Qt::CaseInsensitive));
}

TEST_F(HelpAndPrinterSetupTest, TheHelpsContentsLinkEverySectionAndEveryLinkLeadsToOne) {
    QFile file(QStringLiteral(OSTREL_PROGRAM_DIR "/Ostrel.HLP"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QStringList sections;  // the anchor of every section heading but the contents' own
    const QRegularExpression heading(QStringLiteral(R"re(<h2><a name="([^"]+)"></a>)re"));
    for (const auto& m : heading.globalMatch(html)) sections << m.captured(1);
    ASSERT_GT(sections.size(), 10);
    ASSERT_EQ(sections.front(), QStringLiteral("contents"));
    sections.removeFirst();

    const qsizetype contentsEnd = html.indexOf(QStringLiteral("</ul>"));
    QStringList listed;
    const QRegularExpression link(QStringLiteral(R"re(<a href="#([^"]+)">)re"));
    for (const auto& m : link.globalMatch(html.left(contentsEnd))) listed << m.captured(1);
    EXPECT_EQ(listed, sections) << "the contents list every section once, in order";
    for (const auto& m : link.globalMatch(html)) {
        EXPECT_TRUE(sections.contains(m.captured(1))) << m.captured(1).toStdString();
    }

    // A link of the contents, followed in the viewer, brings its section into view.
    HelpViewer viewer;
    QString error;
    ASSERT_TRUE(viewer.Load(file.fileName(), error)) << error.toStdString();
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    EXPECT_EQ(viewer.browser->verticalScrollBar()->value(), 0);
    viewer.browser->setSource(QUrl(QStringLiteral("#") + sections.back()));
    EXPECT_GT(viewer.browser->verticalScrollBar()->value(), 0);
}

TEST_F(HelpAndPrinterSetupTest, PrintSetupShowsThePrinterDialogTitledPageSetup) {
    Launch();
    ASSERT_TRUE(started);
    Window().printSetupAct->trigger();
    Window().printSetupAct->trigger();
    ASSERT_EQ(printerSetups.size(), 2u);
    EXPECT_EQ(printerSetups[0].title, QStringLiteral("Page Setup"));
    // One printer for the session: the second setup starts from the first one's choices.
    EXPECT_EQ(printerSetups[0].printer, printerSetups[1].printer);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Nothing is printed from Print Setup: no button of its dialog says so.
TEST(PrinterSetupDialogTest, TheConfirmingButtonDoesNotReadPrint) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    SetUpPrinterSetupDialog(dialog, QStringLiteral("Page Setup"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Page Setup"));
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QPushButton* button : buttons) {
        EXPECT_NE(button->text().remove(QLatin1Char('&')), QStringLiteral("Print"))
            << button->objectName().toStdString();
    }
}

}  // namespace
}  // namespace ostrel
