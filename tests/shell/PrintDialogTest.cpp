// The print dialog: what it shows when it loads, the page check list and its selection menu,
// the checks of the margin boxes, and the print run on a recording printer and on a PDF file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "PdfRunPrinter.h"
#include "ScriptedDialogs.h"
#include "report/PageFrame.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"
#include "report/TextsFixture.h"
#include "report/Twips.h"
#include "shell/PrintDialog.h"

namespace ostrel {
namespace {

struct Row {
    const char* title;
    const char* code;
};
// The page and group rows the run treats differently: two single pages, then every group.
const Row kRows[] = {
    {"Basic Details", "a"},
    {"Maitri", "f"},
    {"General Predictions", "A"},
    {"Interpretation of Aspects", "B"},
    {"Planetary Predictions", "D"},
    {"Rashi Predictions", "E"},
    {"Varshphal", "C"},
};
// The tests run their loops up to this count and name single rows by index: 0 and 1 are single
// pages, 2 to 5 are groups, and 6 is the annual group.
constexpr int kRowCount = static_cast<int>(std::size(kRows));

// One page as a renderer saw it.
struct Drawn {
    QString page;  // the long code of the page, with "@year" on annual-chart pages
    // The NewPage calls made on the recorder by the time the page was drawn, or -1 when the run
    // prints without a recorder, as the PDF test does.
    int sheetsStartedBefore = 0;
};

class PrintDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        // Built here and not as a plain member because it needs f.style at construction. The
        // context then points into it and into birth, both of which live as long as the fixture.
        texts.emplace(TextsFixture::Source::EmptySchema, f.style);
        texts->AddDictionaryText("General Predictions", QString::fromUtf8("सामान्य फलादेश"),
                                 "General Predictions");
        f.context.Lookup = &texts->Lookup();
        f.context.Birth = &birth;
        // Margins are in twips but the footer is in inches: 1080 / 1440 = 0.75 and 1152 / 1440 =
        // 0.8, the values the margin boxes show after loading.
        f.geometry.LeftMarginTw = 1080;
        f.geometry.TopMarginTw = 1152;
        f.geometry.FooterTop = 10.6;
        f.geometry.PaperTypeIndex = 1;
        f.run.ToPrinter = 1;  // as the print request leaves it
        birth.TrueRahu = true;

        // Each renderer keeps a copy of this lambda, but it reads the recorder through the fixture
        // at the time of the call. That is needed because a new recorder is made whenever a
        // printer is opened.
        const auto log = [this](DrawingSurface&, const QString& page) {
            drawn.push_back({page, recorder ? recorder->NewPages() : -1});
        };
        renderers.BasicDetailsPage = [log](DrawingSurface& s, bool, const SunTimes*,
                                           const PanchangValues*,
                                           ReportContext&) { log(s, QStringLiteral("a")); };
        renderers.MaitriPage = [log](DrawingSurface& s, ReportContext&) {
            log(s, QStringLiteral("f"));
        };
        renderers.GeneralPredictionsPage = [log](DrawingSurface& s, int16_t part, ReportContext&) {
            log(s, QStringLiteral("GenPage%1").arg(part));
        };
        renderers.AspectPredictionsPage = [log](DrawingSurface& s, int16_t part, ReportContext& c) {
            PrintPageFrame(s, true, c);  // these pages draw their own frame
            log(s, QStringLiteral("AspPage%1").arg(part));
        };
        renderers.PlanetwisePredictionsPage = [log](DrawingSurface& s, int16_t part,
                                                    ReportContext&) {
            log(s, QStringLiteral("p%1").arg(part));
        };
        renderers.RashiwisePredictionsPage = [log](DrawingSurface& s, int16_t part,
                                                   ReportContext&) {
            log(s, QStringLiteral("r%1").arg(part));
        };
        renderers.VarshphalPage = [log](DrawingSurface& s, bool isPrinter, int16_t part,
                                        ReportContext& c) {
            // The dialog only ever prints, so a false here would mean the page was drawn as if for
            // the preview.
            EXPECT_TRUE(isPrinter);
            PrintPageFrame(s, isPrinter, c);
            // The year is read from the run while the page is drawn, which shows that the dialog
            // sets it before each year's pages and not just once.
            log(s, QStringLiteral("VP%1@%2").arg(part).arg(c.Run.VarshphalYear));
        };
    }

    // Loads the dialog and fills it as the print request does: every row ticked, row 0 current.
    void Open() {
        // Reading and writing use separate maps. What a dialog saves is not read back by the next
        // one, and saved holds nothing but what was written during the test.
        PrintSettingsStore settings{
            [this](const QString& key, const QString& fallback) {
                const auto it = stored.find(key);
                return it == stored.end() ? fallback : it->second;
            },
            [this](const QString& key, const QString& value) { saved[key] = value; }};
        dialog = std::make_unique<PrintDialog>(
            PrintDialogScope{f.context, renderers, codes, dialogs, std::move(settings),
                             [this] { return firstYear; }, [this] { return years; },
                             [this](const QString& job) -> std::unique_ptr<RunPrinter> {
                                 // Noted before the check for a printer, so an attempt without one
                                 // leaves its job name too.
                                 jobNames << job;
                                 if (!printerInstalled) return nullptr;
                                 // Every printer opened gets a fresh recorder that replaces the
                                 // previous one, so the counts always describe the latest attempt
                                 // only.
                                 recorder = std::make_unique<RecordingSurface>();
                                 return std::make_unique<Printer>(*this, *recorder);
                             },
                             QString()});
        dialog->Clear();
        for (const Row& row : kRows) AddPageRow(*dialog, codes, row.title, row.code);
        // Ticking all the rows comes before making row 0 current, so a test starts with a full
        // selection and takes away from it.
        for (int row = 0; row < dialog->RowCount(); ++row) dialog->MarkRowSelected(row);
        dialog->MakeRowCurrent(0);
    }

    QStringList Pages() const {
        QStringList pages;
        for (const Drawn& d : drawn) pages << d.page;
        return pages;
    }

    // The page labels printed, in order.
    QStringList Labels() const {
        QStringList labels;
        // No recorder means no printer was ever opened, and so no labels.
        if (!recorder) return labels;
        for (const RecordedText& t : recorder->Texts()) {
            if (t.Text.startsWith(QLatin1String("(Page:"))) labels << t.Text;
        }
        return labels;
    }

    // The printer a run opens: answers the printer dialog as scripted.
    class Printer : public RunPrinter {
      public:
        // Holds the whole fixture by reference, so the answer to the printer dialog is looked up
        // when the dialog is shown and can change between two attempts.
        Printer(PrintDialogTest& test, RecordingSurface& surface) : t_(test), s_(surface) {}
        bool Setup(const QString& title, QWidget*) override {
            // Recorded before answering, so a cancelled printer dialog is counted as shown.
            t_.setupTitles << title;
            return t_.setupAccepted;
        }
        DrawingSurface& Surface() override { return s_; }

      private:
        PrintDialogTest& t_;
        RecordingSurface& s_;
    };

    ReportFixture f;
    std::optional<TextsFixture> texts;
    BirthData birth;
    ScriptedDialogs dialogs;
    PageRenderers renderers;
    PageCodes codes;
    std::map<QString, QString> stored;  // the settings section before the dialog loads
    std::map<QString, QString> saved;   // what the dialog wrote
    QString firstYear = QStringLiteral("2024");
    QString years = QStringLiteral("2");
    bool printerInstalled = true;
    bool setupAccepted = true;
    QStringList jobNames;  // the document name of every printer opened
    QStringList setupTitles;
    std::unique_ptr<RecordingSurface> recorder;
    std::vector<Drawn> drawn;
    // Declared last so that it is destroyed first: its callbacks capture the fixture and use the
    // members above.
    std::unique_ptr<PrintDialog> dialog;
};

TEST_F(PrintDialogTest, GroupRowsExpandAndTheAnnualPagesRepeatForEachYear) {
    Open();
    dialog->printPages();
    // Two single pages, then 3 general, 4 aspect, 3 planetary and 2 rashi pages make 14; the 3
    // annual pages for each of 2 years bring it to 20. All parts of one year come before the next
    // year starts.
    const QStringList expected = {"a",        "f",        "GenPage1", "GenPage2", "GenPage3",
                                  "AspPage1", "AspPage2", "AspPage3", "AspPage4", "p1",
                                  "p2",       "p3",       "r1",       "r2",       "VP1@2024",
                                  "VP2@2024", "VP3@2024", "VP1@2025", "VP2@2025", "VP3@2025"};
    EXPECT_EQ(Pages(), expected);
    EXPECT_EQ(f.run.VarshphalYear, 2025);  // left at the last year
    EXPECT_EQ(setupTitles, QStringList{"Page Setup"});
    // A4 is chosen once for the whole run and not once per page.
    EXPECT_EQ(recorder->A4Selections(), 1);
    EXPECT_EQ(recorder->EndDocs(), 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PrintDialogTest, TheJobIsNamedAfterTheNativeOrTheCouple) {
    struct Case {
        const char* name;
        bool match;
        const char* expected;
    };
    const Case cases[] = {{"horoscope", false, "Asha Verma"},
                          {"match making", true, "Asha Verma / Ravi Kumar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both names are set in either mode, so the second appears in the job name because of the
        // mode and not merely because it is filled in.
        f.context.MatchMode = c.match;
        f.context.NativeName = QStringLiteral("Asha Verma");
        f.context.SecondName = QStringLiteral("Ravi Kumar");
        jobNames.clear();
        Open();
        dialog->printPages();
        EXPECT_EQ(jobNames, QStringList{QString::fromLatin1(c.expected)});
    }
}

TEST_F(PrintDialogTest, EveryPageButTheFirstStartsASheetAndIsLabelled) {
    // If the run trusted this old flag, the first page would start a new sheet and leave an empty
    // one in front; the check for index 0 expects no sheets before it.
    f.run.PageStarted = true;  // left over from an earlier run
    Open();
    dialog->printPages();
    ASSERT_EQ(drawn.size(), 20u);
    QStringList expectedLabels;
    for (size_t i = 0; i < drawn.size(); ++i) {
        // Page i must have exactly i new sheets before it, so the test catches both a missing
        // sheet and a doubled one, even where the total would come out right.
        EXPECT_EQ(drawn[i].sheetsStartedBefore, static_cast<int>(i)) << drawn[i].page.toStdString();
        expectedLabels << QStringLiteral("(Page:%1)").arg(i + 1);
    }
    EXPECT_EQ(recorder->NewPages(), 19);
    // The aspect and annual renderers draw their own frame, and the label must still appear once
    // on every page. A second frame drawn by the run would repeat a label and upset the numbering.
    EXPECT_EQ(Labels(), expectedLabels);
}

TEST_F(PrintDialogTest, OnlyTickedRowsArePrinted) {
    struct Case {
        const char* name;
        std::vector<int> unticked;  // rows unticked after the request ticked them all
        // Entry 0 ticks every row, entry 1 unticks every row, and entry 2 turns each tick around.
        int menu;                   // then this selection menu entry; -1 none
        QStringList pages;
    };
    const Case cases[] = {
        {"two rows unticked",
         {0, 6},
         -1,
         {"f", "GenPage1", "GenPage2", "GenPage3", "AspPage1", "AspPage2", "AspPage3", "AspPage4",
          "p1", "p2", "p3", "r1", "r2"}},
        {"inverted",
         {0, 4, 6},
         2,
         {"a", "p1", "p2", "p3", "VP1@2024", "VP2@2024", "VP3@2024", "VP1@2025", "VP2@2025",
          "VP3@2025"}},
        {"unselect all", {}, 1, {}},
        {"select all again", {1, 2, 3}, 0, {"a",        "f",        "GenPage1", "GenPage2",
                                            "GenPage3", "AspPage1", "AspPage2", "AspPage3",
                                            "AspPage4", "p1",       "p2",       "p3",
                                            "r1",       "r2",       "VP1@2024", "VP2@2024",
                                            "VP3@2024", "VP1@2025", "VP2@2025", "VP3@2025"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawn.clear();
        setupTitles.clear();
        Open();
        // The order matters: the menu entry acts on what this loop leaves. With rows 0, 4 and 6
        // unticked, inverting ticks just those three, which gives page a, the planetary pages and
        // the annual pages.
        for (int row : c.unticked) dialog->SetRowSelected(row, false);
        if (c.menu >= 0) dialog->selectionActions[c.menu]->trigger();
        dialog->printPages();
        EXPECT_EQ(Pages(), c.pages);
        // With nothing ticked the printer dialog still shows and an empty document ends.
        EXPECT_EQ(setupTitles.size(), 1);
        EXPECT_EQ(recorder->EndDocs(), 1);
        EXPECT_EQ(Labels().size(), c.pages.size());
    }
}

TEST_F(PrintDialogTest, TheSelectionMenuKeepsTheCurrentRowAndListsTheTickedTitles) {
    Open();
    EXPECT_EQ(dialog->selectedPages->toPlainText(),
              "Basic Details, Maitri, General Predictions, Interpretation of Aspects, "
              "Planetary Predictions, Rashi Predictions, Varshphal");
    // A row other than the first, so that a menu entry which walked through the list and left the
    // current row at either end would be noticed.
    dialog->MakeRowCurrent(3);
    dialog->SetRowSelected(1, false);
    EXPECT_EQ(dialog->selectedPages->toPlainText(),
              "Basic Details, General Predictions, Interpretation of Aspects, "
              "Planetary Predictions, Rashi Predictions, Varshphal");
    // Row 1 is the only unticked row here, so inverting leaves its title alone in the list.
    dialog->selectionActions[2]->trigger();
    EXPECT_EQ(dialog->selectedPages->toPlainText(), "Maitri");
    EXPECT_EQ(dialog->CurrentRow(), 3);
    dialog->selectionActions[1]->trigger();
    EXPECT_EQ(dialog->selectedPages->toPlainText(), "");
    for (int row = 0; row < kRowCount; ++row) EXPECT_FALSE(dialog->RowSelected(row));
    dialog->selectionActions[0]->trigger();
    for (int row = 0; row < kRowCount; ++row) EXPECT_TRUE(dialog->RowSelected(row));
    EXPECT_EQ(dialog->CurrentRow(), 3);
}

TEST_F(PrintDialogTest, TheRightButtonOnTheListPopsUpTheSelectionMenu) {
    Open();
    dialog->show();
    // The click needs a shown window: the row's rectangle comes from the laid-out list, and the
    // menu pops up over it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Not the current row, so the check on CurrentRow shows that the right button opens the menu
    // without moving the selection point.
    const QRect row5 = dialog->pageList->visualItemRect(dialog->pageList->item(5));
    QTest::mouseClick(dialog->pageList->viewport(), Qt::RightButton, Qt::NoModifier, row5.center());
    EXPECT_TRUE(dialog->pageSelectionMenu->isVisible());
    EXPECT_EQ(dialog->CurrentRow(), 0);
    // An open popup menu holds the mouse and keyboard, so it is closed before the test ends.
    dialog->pageSelectionMenu->close();
}

TEST_F(PrintDialogTest, PrePrintedPaperNeverPrintsTheBorder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString border = dir.filePath("border.png");
    QImage picture(96, 96, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(border));

    struct Case {
        const char* name;
        int paper;
        bool printBorder;
        // Either one picture on each of the two pages or none at all, hence 2 or 0.
        size_t pictures;  // two pages
        // Independent of the border: pre-printed paper still asks for A4 once, while the printer's
        // default paper leaves the sheet size alone.
        int a4Selections;
    };
    // A4 first, so that the pre-printed run finds the picture already loaded.
    const Case cases[] = {
        {"A4", 1, true, 2, 1},
        {"pre-printed", 0, true, 0, 1},
        {"printer default", 2, true, 2, 0},
        {"A4, border not ticked", 1, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        dialog->borderList->addItem(border);
        dialog->borderList->setCurrentRow(0);
        dialog->printBorderCheck->setChecked(c.printBorder);
        dialog->paperTypeButtons[c.paper]->setChecked(true);
        // Leaves only the two single pages ticked, which keeps the expected number of pictures at
        // one per page.
        for (int row = 2; row < kRowCount; ++row) dialog->SetRowSelected(row, false);
        dialog->printPages();
        EXPECT_EQ(recorder->Pictures().size(), c.pictures);
        EXPECT_EQ(recorder->A4Selections(), c.a4Selections);
        EXPECT_EQ(f.geometry.PaperTypeIndex, c.paper);
        EXPECT_EQ(saved["Paper Type"], QString::number(c.paper));
        // The chosen file is saved even when the paper type or the check box keeps the border from
        // being printed.
        EXPECT_EQ(saved["Border File"], border);
    }
}

TEST_F(PrintDialogTest, LoadsTheMarginsTheBorderFlagAndThePaperType) {
    struct Case {
        const char* name;
        // An absent value means that the key is not stored at all, so the dialog's fallback
        // decides; that is a different case from a stored "0".
        std::optional<QString> borderSetting;
        int16_t paperIndex;
        bool checked;
        int paperButton;
    };
    // An index of 7 matches no button and falls back to button 0. A missing border setting counts
    // as on, and only "0" turns the border off.
    const Case cases[] = {
        {"no border setting", std::nullopt, 1, true, 1},
        {"border off", QStringLiteral("0"), 2, false, 2},
        {"border on", QStringLiteral("1"), 0, true, 0},
        {"paper type naming no button", QStringLiteral("1"), 7, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stored.clear();
        if (c.borderSetting) stored["Border"] = *c.borderSetting;
        f.geometry.PaperTypeIndex = c.paperIndex;
        Open();
        EXPECT_EQ(dialog->leftMarginEdit->text(), "0.75");
        EXPECT_EQ(dialog->topMarginEdit->text(), "0.8");
        EXPECT_EQ(dialog->footerTopEdit->text(), "10.6");
        EXPECT_EQ(dialog->printBorderCheck->isChecked(), c.checked);
        // Loading the dialog already sets the shared frame flag, before anything is printed.
        EXPECT_EQ(f.frame.PrintBorder, c.checked);
        EXPECT_TRUE(dialog->paperTypeButtons[c.paperButton]->isChecked());
    }
    EXPECT_EQ(dialog->windowTitle(), "Print...");
    EXPECT_TRUE(dialog->moduleList->count() == 0 && dialog->borderList->count() == 0);
}

TEST_F(PrintDialogTest, TheTabsShowEitherThePagesOrThePaperSettings) {
    Open();
    // The dialog is not shown in this test, so isVisible would be false for every widget; isHidden
    // tells whether a group itself was hidden.
    EXPECT_FALSE(dialog->pagesGroup->isHidden());
    EXPECT_FALSE(dialog->modulesGroup->isHidden());
    EXPECT_TRUE(dialog->paperGroup->isHidden());
    EXPECT_FALSE(dialog->paperGroup->isEnabled());
    dialog->tabs->setCurrentIndex(1);
    EXPECT_TRUE(dialog->pagesGroup->isHidden());
    EXPECT_FALSE(dialog->modulesGroup->isEnabled());
    EXPECT_FALSE(dialog->paperGroup->isHidden());
    EXPECT_TRUE(dialog->paperGroup->isEnabled());
}

TEST_F(PrintDialogTest, ControlsSitAtTheirTwipPlaces) {
    Open();
    const double dpi = dialog->logicalDpiY();
    struct Case {
        const char* name;
        const QWidget* widget;
        QRect twips;
    };
    // The places are relative to each control's parent: the page list at 240, 360 is measured
    // inside the pages frame, which itself stands at 480, 720 in the dialog.
    const Case cases[] = {
        {"print", dialog->printButton, {6240, 5760, 1455, 375}},
        {"cancel", dialog->cancelButton, {6240, 6240, 1455, 375}},
        {"paper type", dialog->paperTypeGroup, {240, 5760, 3495, 855}},
        {"pages frame", dialog->pagesGroup, {480, 720, 6975, 3375}},
        {"page list in its frame", dialog->pageList, {240, 360, 6525, 1635}},
        {"footer top in the margins frame", dialog->footerTopEdit, {5640, 480, 645, 330}},
    };
    for (const Case& c : cases) {
        const QRect& t = c.twips;
        EXPECT_EQ(c.widget->geometry(), TwipRect(t.x(), t.y(), t.width(), t.height(), dpi))
            << c.name;
    }
    EXPECT_EQ(dialog->size(), QSize(TwipsToPixels(7935, dpi), TwipsToPixels(6780, dpi)));
}

TEST_F(PrintDialogTest, MarginBoxesOutsideTheirRangeAreSetBackWhenTheyLoseTheFocus) {
    struct Case {
        const char* name;
        // Pointers to members let one table drive three boxes and their three handlers.
        QLineEdit* PrintDialog::*box;
        void (PrintDialog::*lostFocus)();
        const char* typed;
        const char* after;
    };
    // The limits belong to the range: 10 and 11.5 are kept for the footer, 0 and 2 for the left
    // margin. Only the leading number is judged, so "11.5in" stays as typed, while "abc" has no
    // number and is replaced.
    const Case cases[] = {
        {"footer below 10", &PrintDialog::footerTopEdit, &PrintDialog::checkFooterTop, "9.99",
         "10.21"},
        {"footer 10 kept", &PrintDialog::footerTopEdit, &PrintDialog::checkFooterTop, "10", "10"},
        {"footer 11.5 kept", &PrintDialog::footerTopEdit, &PrintDialog::checkFooterTop, "11.5in",
         "11.5in"},
        {"footer above 11.5", &PrintDialog::footerTopEdit, &PrintDialog::checkFooterTop, "11.51",
         "10.21"},
        {"footer no number", &PrintDialog::footerTopEdit, &PrintDialog::checkFooterTop, "abc",
         "10.21"},
        {"left above 2", &PrintDialog::leftMarginEdit, &PrintDialog::checkLeftMargin, "2.01",
         "0.75"},
        {"left negative", &PrintDialog::leftMarginEdit, &PrintDialog::checkLeftMargin, "-0.1",
         "0.75"},
        {"left 0 kept", &PrintDialog::leftMarginEdit, &PrintDialog::checkLeftMargin, "0", "0"},
        {"left 2 kept", &PrintDialog::leftMarginEdit, &PrintDialog::checkLeftMargin, "2", "2"},
        {"top above 2", &PrintDialog::topMarginEdit, &PrintDialog::checkTopMargin, "5", "0.8"},
    };
    Open();
    for (const Case& c : cases) {
        // unique_ptr has no ->* operator, so the dialog is dereferenced before the member pointer
        // is applied.
        QLineEdit* box = (*dialog).*c.box;
        // Setting the text does not move the focus, so the handler is called directly on the next
        // line.
        box->setText(QLatin1String(c.typed));
        ((*dialog).*c.lostFocus)();
        EXPECT_EQ(box->text(), QLatin1String(c.after)) << c.name;
    }
}

TEST_F(PrintDialogTest, PrintingSavesTheSettingsAsTypedAndSetsTheGeometry) {
    birth.TrueRahu = false;
    Open();
    // Exactly representable in binary, so 0.015625 * 1440 is a true half. It goes down to the even
    // 22, while 67.5 from the top margin goes up to the even 68.
    dialog->leftMarginEdit->setText("0.015625");  // 22.5 twips
    dialog->topMarginEdit->setText("0.046875");   // 67.5 twips
    dialog->footerTopEdit->setText("10.5 in");
    dialog->printBorderCheck->setChecked(false);
    dialog->paperTypeButtons[2]->setChecked(true);
    dialog->printPages();
    // The whole map is compared, so a key that is missing or written in addition fails the test.
    // Texts are saved as typed, "10.5 in" included, while the geometry takes the number 10.5.
    const std::map<QString, QString> expected = {{"Paper Type", "2"},
                                                 {"Left Margin", "0.015625"},
                                                 {"Top Margin", "0.046875"},
                                                 {"True Rahu", "0"},
                                                 {"Border", "0"},
                                                 {"Border File", ""},
                                                 {"Footer Top Margin", "10.5 in"}};
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(f.geometry.LeftMarginTw, 22);  // halves to even
    EXPECT_EQ(f.geometry.TopMarginTw, 68);
    EXPECT_EQ(f.geometry.FooterTop, 10.5);
    EXPECT_EQ(f.geometry.PaperTypeIndex, 2);
    EXPECT_FALSE(f.frame.PrintBorder);
    EXPECT_EQ(f.frame.BorderFile, "");
}

TEST_F(PrintDialogTest, NoChosenBorderRowSavesAnEmptyBorderFile) {
    // The path names a border that the list does not hold, so no row becomes current. Printing
    // then replaces the stored path with an empty one instead of keeping it.
    stored["Border File"] = "/home/astro/borders/lotus.bmp";  // not in the border list
    Open();
    ASSERT_EQ(dialog->borderList->currentItem(), nullptr);
    dialog->printPages();
    EXPECT_EQ(saved["Border File"], "");
    EXPECT_EQ(f.frame.BorderFile, "");
}

TEST_F(PrintDialogTest, CancellingThePrinterDialogKeepsTheDialogOpenWithTheSettingsSaved) {
    Open();
    dialog->leftMarginEdit->setText("1.5");
    setupAccepted = false;
    dialog->printPages();
    EXPECT_TRUE(drawn.empty());
    // The recorder exists although nothing was printed, because the printer is opened before its
    // dialog is answered. No document was begun, so none may be ended.
    EXPECT_EQ(recorder->EndDocs(), 0);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    // The settings are saved and the geometry is set before the printer dialog is answered, so
    // both keep the new margin after a cancel: 1.5 * 1440 = 2160.
    EXPECT_EQ(saved["Left Margin"], "1.5");
    EXPECT_EQ(f.geometry.LeftMarginTw, 2160);
    // A second try prints.
    setupAccepted = true;
    // The same dialog object prints this time, so a cancelled attempt must leave the ticked rows
    // as they were.
    dialog->printPages();
    EXPECT_EQ(drawn.size(), 20u);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PrintDialogTest, WithoutAPrinterTheRunIsToldAndTheDialogStaysOpen) {
    printerInstalled = false;
    Open();
    dialog->printPages();
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<QString>{"No printer is installed, so the report cannot be printed."});
    EXPECT_TRUE(drawn.empty());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    // Saving comes ahead of the search for a printer, so the settings are kept even when the run
    // cannot start.
    EXPECT_EQ(saved["Paper Type"], "1");
}

TEST_F(PrintDialogTest, YearsThatCannotBeCountedSkipTheAnnualPagesOnly) {
    for (const char* count : {"300", "two", "-1"}) {
        SCOPED_TRACE(count);
        drawn.clear();
        // The scripted dialogs outlive each pass, so the messages of the previous count are
        // dropped before the new one is checked.
        dialogs.shown.clear();
        years = QLatin1String(count);
        Open();
        dialog->printPages();
        // Only the 3 annual pages for each of the 2 years are missing: 20 - 6 = 14. The other
        // groups are printed in full, and the user is told once.
        ASSERT_EQ(drawn.size(), 14u);
        EXPECT_EQ(drawn.back().page, "r2");
        EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
    }
    drawn.clear();
    dialogs.shown.clear();
    // Zero is a valid count and differs from the three above: there are no annual pages, but no
    // message either.
    years = QStringLiteral("0");
    Open();
    dialog->printPages();
    EXPECT_EQ(drawn.size(), 14u);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PrintDialogTest, APageThatFailsIsToldAndTheDocumentStillEnds) {
    // Throws before it logs, so the failing page never appears among the drawn ones.
    renderers.MaitriPage = [](DrawingSurface&, ReportContext&) {
        throw std::runtime_error("The texts database cannot be read.");
    };
    Open();
    dialog->printPages();
    // The failure stops the pages that follow as well: none of the five groups after this row is
    // printed. The document is still ended once and the dialog closes as accepted.
    EXPECT_EQ(Pages(), QStringList{"a"});
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{"The texts database cannot be read."});
    EXPECT_EQ(recorder->EndDocs(), 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PrintDialogTest, EscPrintsCancelDoesNot) {
    Open();
    // A plain QDialog rejects on Escape; this one starts the print run.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(drawn.size(), 20u);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    drawn.clear();
    // Emptied so that anything found after the cancel must have been written by the cancel itself.
    saved.clear();
    Open();
    dialog->cancelButton->click();
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(setupTitles.size(), 1);  // only the Esc run's
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(PrintDialogTest, EnterTakesABoxStillBeingEditedUncheckedAClickChecksItFirst) {
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "mouse click" : "Enter");
        Open();
        dialog->show();
        dialog->activateWindow();
        // A widget gets the keyboard focus only in the active window, and the check of the margin
        // box depends on losing that focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        dialog->tabs->setCurrentIndex(1);  // the margins are on the paper tab
        dialog->leftMarginEdit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(dialog->leftMarginEdit->hasFocus());
        dialog->leftMarginEdit->selectAll();
        QTest::keyClicks(dialog->leftMarginEdit, "3");
        // The click moves the focus to the button, so the box is checked first and 3 becomes 0.75,
        // or 1080 twips. Enter leaves the focus in the box, so the 3 is printed unchecked: 3 *
        // 1440 = 4320 twips.
        if (click)
            QTest::mouseClick(dialog->printButton, Qt::LeftButton);
        else
            QTest::keyClick(dialog->leftMarginEdit, Qt::Key_Return);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(saved["Left Margin"], click ? "0.75" : "3");
        EXPECT_EQ(f.geometry.LeftMarginTw, click ? 1080 : 4320);
        // The next pass fills the box from this margin, so the value left by the Enter pass has to
        // be undone.
        f.geometry.LeftMarginTw = 1080;
    }
}

// Pictures of both tabs for a person to look at: OSTREL_SCREENSHOT_DIR=/tmp report_tests.
TEST_F(PrintDialogTest, Screenshots) {
    const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "OSTREL_SCREENSHOT_DIR not set";
    Open();
    // One row is unticked so that the picture shows both states of the check list.
    dialog->SetRowSelected(1, false);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath("ostrel-print-pages.png")));
    dialog->tabs->setCurrentIndex(1);
    EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath("ostrel-print-paper.png")));
}

TEST_F(PrintDialogTest, PrintsToAPdfFileOnA4Sheets) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("report.pdf");
    PrintSettingsStore settings;
    dialog = std::make_unique<PrintDialog>(PrintDialogScope{
        f.context, renderers, codes, dialogs, settings, [this] { return firstYear; },
        [this] { return years; },
        [path](const QString&) { return std::make_unique<PdfRunPrinter>(path); }, QString()});
    for (const Row& row : kRows) AddPageRow(*dialog, codes, row.title, row.code);
    for (int row = 0; row < kRowCount; ++row) dialog->MarkRowSelected(row);
    // Row 6 is the annual group; without it the run comes to the 14 pages expected below.
    dialog->SetRowSelected(6, false);
    dialog->printPages();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray mediaBox;
    EXPECT_EQ(PdfPageCount(file.readAll(), &mediaBox), 14);
    // A4 is 595 x 842 points.
    const QList<QByteArray> box = mediaBox.simplified().split(' ');
    // A media box holds two corners as four numbers, so entries 2 and 3 are the width and the
    // height when the first corner is 0, 0. 210 mm is 595.3 points and 297 mm is 841.9.
    ASSERT_EQ(box.size(), 4);
    EXPECT_NEAR(box[2].toDouble(), 595.3, 0.5);
    EXPECT_NEAR(box[3].toDouble(), 841.9, 0.5);
}

}  // namespace
}  // namespace ostrel
