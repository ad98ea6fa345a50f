// The preview window driven through its widgets: page and year choices redraw the picture
// through the dispatcher, the layout follows the window size, and printing the page on view
// needs an installed printer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptedDialogs.h"
#include "report/ReportTestSupport.h"
#include "shell/PreviewWindow.h"

namespace ostrel {
namespace {

// One renderer call as the fake renderers saw it.
struct Call {
    std::string page;  // "spasht", "aspect", "varshphal", "match planet"
    int part = 0;      // the kind or part passed
    bool isPrinter = false;
    // Kept for comparing addresses only; no test reads through it, because the fake printer
    // belongs to the unique_ptr handed to the window and need not outlive the print.
    const DrawingSurface* target = nullptr;
    // Copied at the moment of the call. The run's own year goes on changing with later choices, so
    // reading it afterwards would show the last year for every call.
    int16_t varshphalYear = 0;
    bool pictureBlank = false;  // the preview picture was white when the renderer began
};

// Reads whole scan lines as QRgb, so the image must have a 32-bit format. A single pixel with a
// grey value of 249 or less makes the picture count as drawn on; an image without pixels counts as
// blank.
bool IsBlank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 250) return false;
        }
    }
    return true;
}

// Dark pixels on the picture row at the twip height y.
int InkOnRow(const QImage& image, double y) {
    // Dots per metre times 0.0254 gives dots per inch, and an inch has 1440 twips. At 3780 dots
    // per metre that is 96.012 dots per inch, so a height of 2000 twips comes to 133.35 and falls
    // on pixel row 133.
    const double pixelsPerTwip = image.dotsPerMeterY() * 0.0254 / 1440;
    const int py = static_cast<int>(std::floor(y * pixelsPerTwip));
    int ink = 0;
    for (int x = 0; x < image.width(); ++x) {
        // Stricter than IsBlank: a pixel with a grey value from 128 to 249 is neither ink here nor
        // blank there, so a faint edge of a line is not counted as the line itself.
        if (qGray(image.pixel(x, py)) < 128) ++ink;
    }
    return ink;
}

// The twip heights at which the fake pages draw their one line.
constexpr double kSpashtLineY = 2000;
// Each part has its own height, so the row that holds ink tells which part was drawn: part 1 at
// 4500 twips, part 2 at 5000.
double AspectLineY(int part) {
    return 4000 + 500 * part;
}
// Neighbouring years lie 300 twips apart, 20 pixels at 96 dots per inch, so a line left over from
// the old year cannot be taken for the new one: 2024 draws at 9200 and 2025 at 9500.
double VarshphalLineY(int16_t year) {
    return 8000 + 300 * (year - 2020);
}

// Stands in for the printer: a picture that counts the printer-only calls.
class FakePrinter : public PreviewSurface {
  public:
    // The log is the fixture's own, the same one Record writes page names to, so sheets, pages and
    // the end of the document stand in one sequence. It must outlive the printer.
    explicit FakePrinter(std::vector<std::string>& log) : log_(log) {}
    void NewPage() override { log_.push_back("new page"); }
    void EndDoc() override { log_.push_back("end doc"); }

  private:
    std::vector<std::string>& log_;
};

// The printer of "&Print this Page": the fake printer, its dialog answered as scripted.
class FakeRunPrinter : public RunPrinter {
  public:
    // The answer and the counter are held by reference: a test can change the answer after the
    // window is open, and the count can still be read once this object is gone.
    FakeRunPrinter(std::vector<std::string>& log, bool& accepted, int& dialogs)
        : surface_(log), accepted_(accepted), dialogs_(dialogs) {}
    // Counts before answering, so a cancelled dialog is counted as well as an accepted one.
    bool Setup(const QString&, QWidget*) override {
        ++dialogs_;
        return accepted_;
    }
    DrawingSurface& Surface() override { return surface_; }
    // The same object that Surface() returns, under its own type, so that a test can compare its
    // address with the surface a renderer received.
    FakePrinter& Printer() { return surface_; }

  private:
    FakePrinter surface_;
    bool& accepted_;
    int& dialogs_;
};

struct Row {
    const char* title;
    const char* code;
};
// The tests name these rows by index, so their order matters: row 0 leads to the spasht page with
// kind 1, row 1 to aspect part 2, row 2 to varshphal part 1, and row 3 to no page.
const Row kRows[] = {
    {"Nirayana Longitudes and Lagna/Rasi/Asc Ostrel, Moon/Chandra Ostrel, Navamsa Ostrel, "
     "Bhav Chalit",
     "b"},
    {"Interpretation of Aspects : Page 2", "x"},
    {"Varshphal : Page 1", "1"},
    {"Varshphal", "C"},  // a print group code, which names no page
};

class PreviewWindowTest : public testing::Test {
  protected:
    PreviewWindowTest() {
        // Record comes before the drawing here and in the renderers below. The other way round,
        // the page's own line would already be in the picture and pictureBlank would be false.
        renderers.PlanetSpashtPage = [this](DrawingSurface& s, int16_t kind, bool isPrinter,
                                            ReportContext& c) {
            Record("spasht", kind, isPrinter, s, c);
            s.DrawLine(1000, kSpashtLineY, 10000, kSpashtLineY);
        };
        // This renderer is not told whether it draws for the printer, so the recorded isPrinter is
        // a fixed false and says nothing about the target.
        renderers.AspectPredictionsPage = [this](DrawingSurface& s, int16_t part,
                                                 ReportContext& c) {
            Record("aspect", part, false, s, c);
            s.DrawLine(1000, AspectLineY(part), 10000, AspectLineY(part));
        };
        // Here isPrinter comes before the part, while the spasht renderer takes its kind first.
        // The line's height depends on the year in the run, so a redraw with a stale year would
        // show in the picture.
        renderers.VarshphalPage = [this](DrawingSurface& s, bool isPrinter, int16_t part,
                                         ReportContext& c) {
            Record("varshphal", part, isPrinter, s, c);
            const double y = VarshphalLineY(c.Run.VarshphalYear);
            s.DrawLine(1000, y, 10000, y);
        };
        // Draws nothing, so a match page is recognised by its recorded call and not by ink in the
        // picture.
        renderers.MatchPlanetPage = [this](DrawingSurface& s, bool isPrinter, ReportContext& c) {
            Record("match planet", 0, isPrinter, s, c);
        };
    }

    // Fills the lists but chooses no row and no year, so the calls stay empty until a test makes a
    // row current. The match mode is set first, because the window is built from the context.
    void Open(bool matchMode = false) {
        f.context.MatchMode = matchMode;
        window = std::make_unique<PreviewWindow>(
            f.context, renderers, codes, dialogs, nullptr,
            [this](const QString& job) -> std::unique_ptr<RunPrinter> {
                // Counted and named before the check for a printer, so a lookup that finds none
                // still shows up in both records.
                ++printerLookups;
                jobNames << job;
                if (!printerInstalled) return nullptr;
                auto p = std::make_unique<FakeRunPrinter>(log, setupAccepted, setupsShown);
                // Taken while the fixture still owns the object; the return hands ownership to the
                // window. From then on the pointer is good for comparing addresses only.
                printer = &p->Printer();
                return p;
            });
        window->Clear();
        for (const Row& row : kRows) AddPageRow(*window, codes, row.title, row.code);
        window->ClearYears();
        for (const char* year : {"2024", "2025", "2026"}) window->AddYear(year);
        window->show();
    }

    void Record(const char* page, int part, bool isPrinter, DrawingSurface& s,
                const ReportContext& c) {
        // The fake printer is a PreviewSurface too, so the cast succeeds for it as well as for the
        // preview. Another kind of surface would give a null pointer and a pictureBlank of false.
        const auto* preview = dynamic_cast<const PreviewSurface*>(&s);
        calls.push_back(
            {page, part, isPrinter, &s, c.Run.VarshphalYear, preview && IsBlank(preview->Image())});
        log.push_back(page);
    }

    // Takes the surface of the first recorded call as the preview's. That holds only if a row was
    // shown before anything was printed; with no calls yet the result is null.
    const DrawingSurface* PreviewTarget() const {
        return calls.empty() ? nullptr : calls.front().target;
    }

    // Rounds to the nearest pixel and uses the vertical resolution for widths too. At 96 dots per
    // inch 1215 twips become 81 pixels.
    int Px(double twips) const { return static_cast<int>(std::lround(twips * Dpi() / 1440)); }
    double Dpi() const { return window->logicalDpiY(); }
    // Resizes the client area to a size in twips.
    void ResizeTwips(double width, double height) { window->resize(Px(width), Px(height)); }

    ReportFixture f;
    PageRenderers renderers;
    PageCodes codes;
    ScriptedDialogs dialogs;
    std::vector<Call> calls;
    std::vector<std::string> log;
    bool printerInstalled = false;
    int printerLookups = 0;
    QStringList jobNames;
    bool setupAccepted = true;
    int setupsShown = 0;
    FakePrinter* printer = nullptr;
    // Declared last so that it is destroyed first: its printer callback and the renderers capture
    // the fixture and write to the members above.
    std::unique_ptr<PreviewWindow> window;
};

TEST_F(PreviewWindowTest, ChoosingARowClearsThePictureAndDrawsThatPage) {
    Open();
    window->MakeRowCurrent(0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].page, "spasht");
    EXPECT_EQ(calls[0].part, 1);  // Nirayana
    EXPECT_FALSE(calls[0].isPrinter);
    EXPECT_TRUE(calls[0].pictureBlank);
    // The line runs from 1000 to 10000 twips, which is 600 pixels at 96 dots per inch, so a bound
    // of 100 leaves ample room for other resolutions.
    EXPECT_GT(InkOnRow(window->PageImage(), kSpashtLineY), 100);

    // The next row by the keyboard: the Nirayana line is gone, the aspect page drawn.
    QTest::keyClick(window->pageCombo, Qt::Key_Down);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].page, "aspect");
    EXPECT_EQ(calls[1].part, 2);
    // The second page goes to the same surface as the first, so the old line can only disappear
    // because the picture is cleared between the two.
    EXPECT_EQ(calls[1].target, PreviewTarget());
    EXPECT_TRUE(calls[1].pictureBlank);
    EXPECT_EQ(InkOnRow(window->PageImage(), kSpashtLineY), 0);
    EXPECT_GT(InkOnRow(window->PageImage(), AspectLineY(2)), 100);
}

TEST_F(PreviewWindowTest, ChoosingFromTheDropDownDrawsTheChosenRowEvenWhenUnchanged) {
    Open();
    window->MakeRowCurrent(0);
    // An ASSERT_TRUE that fails inside the lambda leaves the lambda only; the test itself goes on
    // and then fails on the number of calls.
    const auto choose = [this](int row) {
        window->pageCombo->showPopup();
        QAbstractItemView* view = window->pageCombo->view();
        ASSERT_TRUE(view->isVisible());
        const QModelIndex index = view->model()->index(row, 0);
        // Item views take mouse events on their viewport, and visualRect is given in viewport
        // coordinates, so the click goes there and not to the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    };
    choose(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].page, "varshphal");
    EXPECT_EQ(calls[1].part, 1);
    // The current index stays at 2 this time, so a redraw tied to a change of index would not
    // happen. The third call shows that choosing an entry is enough.
    choose(2);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].page, "varshphal");
}

TEST_F(PreviewWindowTest, ARowWhoseCodeNamesNoPageLeavesABlankPicture) {
    Open();
    window->MakeRowCurrent(0);
    window->MakeRowCurrent(3);  // "C"
    // The count stays at the one call for row 0, yet the picture is blank: clearing does not
    // depend on finding a renderer for the code.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(IsBlank(window->PageImage()));
}

TEST_F(PreviewWindowTest, AYearChoiceSetsVarshphalYearAndRedrawsThePageOnView) {
    Open();
    // As the request opens the preview: the first row, then the first year.
    window->MakeRowCurrent(2);
    window->MakeYearCurrent(0);
    // One call for the row and one for the year: choosing a year draws the page on view again
    // without the row being touched.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(f.run.VarshphalYear, 2024);
    EXPECT_EQ(calls[1].varshphalYear, 2024);
    EXPECT_GT(InkOnRow(window->PageImage(), VarshphalLineY(2024)), 100);

    QTest::keyClick(window->yearCombo, Qt::Key_Down);
    EXPECT_EQ(f.run.VarshphalYear, 2025);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].page, "varshphal");
    EXPECT_EQ(calls[2].varshphalYear, 2025);
    EXPECT_TRUE(calls[2].pictureBlank);
    EXPECT_EQ(InkOnRow(window->PageImage(), VarshphalLineY(2024)), 0);
    EXPECT_GT(InkOnRow(window->PageImage(), VarshphalLineY(2025)), 100);

    // Another page is redrawn unchanged by a year choice.
    window->MakeRowCurrent(1);
    QTest::keyClick(window->yearCombo, Qt::Key_Down);
    EXPECT_EQ(f.run.VarshphalYear, 2026);
    // Three calls so far, the fourth for the change to row 1 and the fifth for the year, so
    // calls[4] is the redraw that the year choice caused.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[4].page, "aspect");
    EXPECT_EQ(calls[4].part, 2);
}

TEST_F(PreviewWindowTest, TheYearIsTheLeadingNumberOfTheEntryRoundedHalvesToEven) {
    struct YearCase {
        const char* name;
        const char* text;
        int16_t expected;  // from reading the leading number and rounding halves to even
    };
    // The two halves lie on either side of an even number: 2024.5 goes down to 2024 and 2025.5 up
    // to 2026, where rounding halves upwards would give 2025 for the first. Blanks are skipped
    // even between digits, so " 20 27 " reads as 2027.
    const YearCase cases[] = {
        {"plain year", "2030", 2030},
        {"half rounds down to even", "2024.5", 2024},
        {"half rounds up to even", "2025.5", 2026},
        {"blanks skipped", " 20 27 ", 2027},
        {"trailing text ignored", "2028 (leap)", 2028},
        {"no number", "none", 0},
    };
    Open();
    window->MakeRowCurrent(2);
    window->ClearYears();
    for (const YearCase& c : cases) window->AddYear(c.text);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        window->MakeYearCurrent(i);
        EXPECT_EQ(f.run.VarshphalYear, cases[i].expected) << cases[i].name;
    }
}

TEST_F(PreviewWindowTest, MatchModeKeepsTheYearListDisabled) {
    Open(/*matchMode=*/true);
    window->MakeRowCurrent(0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].page, "match planet");
    EXPECT_FALSE(calls[0].isPrinter);

    EXPECT_FALSE(window->yearCombo->isEnabled());
    // A value set by hand, so that a key press which still reached the year handler would be seen
    // as a change to one of the listed years or as an extra call.
    f.run.VarshphalYear = 2024;
    QTest::keyClick(window->yearCombo, Qt::Key_Down);
    EXPECT_EQ(f.run.VarshphalYear, 2024);
    EXPECT_EQ(calls.size(), 1u);
    // A resize lays the controls out again, and this must not enable the year list as a side
    // effect.
    ResizeTwips(10000, 9000);
    EXPECT_FALSE(window->yearCombo->isEnabled());
}

TEST_F(PreviewWindowTest, HoroscopeModeEnablesTheYearList) {
    Open();
    EXPECT_TRUE(window->yearCombo->isEnabled());
}

TEST_F(PreviewWindowTest, PrintingWithoutAPrinterSaysSoAndPrintsNothing) {
    Open();
    window->MakeRowCurrent(0);
    // A deep copy, so that the comparison after the click is made against pixels which later
    // drawing cannot touch.
    const QImage before = window->PageImage().copy();
    QTest::mouseClick(window->printButton, Qt::LeftButton);
    EXPECT_EQ(printerLookups, 1);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(dialogs.MessageTexts()[0], "No printer is installed, so the page cannot be printed.");
    EXPECT_EQ(dialogs.shown[0].caption, kProgramTitle);
    EXPECT_EQ(calls.size(), 1u);  // only the preview's own drawing
    EXPECT_EQ(window->PageImage(), before);
}

TEST_F(PreviewWindowTest, PrintThisPagePrintsTheRowOnViewAndEndsTheDocument) {
    printerInstalled = true;
    Open();
    window->MakeRowCurrent(2);
    window->MakeYearCurrent(1);
    // The row and the year each drew the preview and logged a page. Without clearing, those two
    // entries would stand before the printed page; the calls are not cleared, so the print is
    // calls[2].
    log.clear();
    QTest::mouseClick(window->printButton, Qt::LeftButton);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].page, "varshphal");
    EXPECT_TRUE(calls[2].isPrinter);
    EXPECT_EQ(calls[2].target, printer);
    EXPECT_EQ(calls[2].varshphalYear, 2025);
    // No new sheet before the page; the document ends after it.
    EXPECT_EQ(log, (std::vector<std::string>{"varshphal", "end doc"}));
    // The run and the geometry are shared with the preview, so values left over from printing
    // would carry over into the next page drawn on screen.
    EXPECT_EQ(f.run.ToPrinter, 0);
    EXPECT_EQ(f.geometry.OutputScale, 1.0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PreviewWindowTest, ThePageJobIsNamedAfterTheNativeAndACancelledDialogPrintsNothing) {
    printerInstalled = true;
    f.context.NativeName = QStringLiteral("Asha Verma");
    f.context.SecondName = QStringLiteral("Ravi Kumar");
    Open(true);
    window->MakeRowCurrent(0);
    // Set after Open and still effective, because the fake printer is created only when printPage
    // asks for one and then reads this flag by reference.
    setupAccepted = false;
    log.clear();
    window->printPage();
    EXPECT_EQ(jobNames, QStringList{"Asha Verma / Ravi Kumar"});
    EXPECT_EQ(setupsShown, 1);
    EXPECT_EQ(calls.size(), 1u);  // only the preview's own drawing
    EXPECT_TRUE(log.empty());     // no page and no end of a document
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PreviewWindowTest, AltPPrintsAndEscapeClosesTheModalWindow) {
    printerInstalled = true;
    Open();
    window->MakeRowCurrent(0);
    // Neither Rejected, which is 0, nor Accepted, which is 1, so the later check cannot pass on
    // the starting value.
    int result = -1;
    // ShowModal does not return until the window closes, so the key presses are queued first and
    // run inside its event loop.
    QTimer::singleShot(0, window.get(), [this] {
        // Access keys reach only the active window.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::AltModifier);
        // An access key presses its button after a short animation.
        EXPECT_TRUE(QTest::qWaitFor([this] { return calls.size() == 2; }, 2000));
        QTest::keyClick(window.get(), Qt::Key_Escape);
    });
    result = window->ShowModal();
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].isPrinter);
}

TEST_F(PreviewWindowTest, CloseButtonEndsTheModalWindow) {
    Open();
    // Queued before ShowModal for the same reason as above: the click has to come from within the
    // modal loop, or the call would never return.
    QTimer::singleShot(0, window.get(),
                       [this] { QTest::mouseClick(window->closeButton, Qt::LeftButton); });
    EXPECT_EQ(window->ShowModal(), QDialog::Rejected);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PreviewWindowTest, ARendererErrorIsShownAndTheWindowGoesOn) {
    // Throws without recording anything, so the failed page is missing from the calls and the
    // single call counted at the end belongs to row 0.
    renderers.AspectPredictionsPage = [](DrawingSurface&, int16_t, ReportContext&) {
        throw std::runtime_error("Texts database cannot be read");
    };
    Open();
    window->MakeRowCurrent(1);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(dialogs.MessageTexts()[0], "Texts database cannot be read");
    window->MakeRowCurrent(0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].page, "spasht");
}

TEST_F(PreviewWindowTest, ControlsCarryTheirCaptionsAndTips) {
    struct TextCase {
        const char* control;
        QString text;
        QString tip;
    };
    Open();
    EXPECT_EQ(window->windowTitle(), "Ostrel - Preview");
    const TextCase cases[] = {
        {"optionsFrame", window->optionsFrame->title(), ""},
        {"Label1", window->pageLabel->text(), ""},
        {"Label2", window->yearLabel->text(), ""},
        {"cmdPrint", window->printButton->text(), window->printButton->toolTip()},
        {"cmdClose", window->closeButton->text(), ""},
        {"ComboBox1", "", window->pageCombo->toolTip()},
        {"ComboBox2", "", window->yearCombo->toolTip()},
    };
    const TextCase expected[] = {
        {"optionsFrame", " Options ", ""},
        {"Label1", "Page", ""},
        {"Label2", "Varshphal year", ""},
        {"cmdPrint", "&Print this Page", "Click here to print current page"},
        {"cmdClose", "&Close", ""},
        {"ComboBox1", "", "Click here to view another page"},
        {"ComboBox2", "", "Choose the year for predictions"},
    };
    // The two tables are paired by index and must keep the same order and length. The control
    // names only label a failure and are not compared.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].text, expected[i].text) << expected[i].control;
        EXPECT_EQ(cases[i].tip, expected[i].tip) << expected[i].control;
    }
    window->SetCaption("Asha Verma 15/08/1975 09:35 Delhi IST");
    EXPECT_EQ(window->windowTitle(), "Asha Verma 15/08/1975 09:35 Delhi IST");
}

TEST_F(PreviewWindowTest, LayoutAtTheDesignSize) {
    struct PlaceCase {
        const char* name;
        QWidget* widget;
        double left, top, width, height;  // twips, from the layout rules at 8535 x 6390
    };
    Open();
    ResizeTwips(PreviewWindow::kDesignWidth, PreviewWindow::kDesignHeight);
    // The buttons are as wide as the design or their captions need; they keep to the right edge.
    const double buttonWidth = window->printButton->width() * 1440 / Dpi();
    EXPECT_GE(window->printButton->width(), Px(1215));
    // Worked out from the width the button really has, converted back to twips. At the design
    // width of 1215 the left edge would be 8535 - 1215 - 120 = 7200; a wider caption moves it
    // further left.
    const double buttonLeft = PreviewWindow::kDesignWidth - buttonWidth - 120;
    // The viewport takes what the margins and bars leave: 8535 - 120 - 255 - 120 = 8040 wide and
    // 6390 - 1215 - 255 - 120 = 4800 high. Each bar starts where the viewport ends, at 8160 and at
    // 6015.
    const PlaceCase cases[] = {
        {"optionsFrame", window->optionsFrame, 120, 120, 6975, 975},
        {"cmdPrint", window->printButton, buttonLeft, 240, buttonWidth, 375},
        {"cmdClose", window->closeButton, buttonLeft, 735, buttonWidth, 375},
        {"PreviewPic1", window->pageViewport, 120, 1215, 8040, 4800},
        {"VScroll1", window->verticalScroll, 8160, 1215, 255, 4800},
        {"HScroll1", window->horizontalScroll, 120, 6015, 8040, 255},
    };
    const int tolerance = 1;  // pixels, edges rounded on their own
    for (const PlaceCase& c : cases) {
        const QRect r = c.widget->geometry();
        EXPECT_NEAR(r.left(), Px(c.left), tolerance) << c.name;
        EXPECT_NEAR(r.top(), Px(c.top), tolerance) << c.name;
        EXPECT_NEAR(r.width(), Px(c.width), tolerance) << c.name;
        EXPECT_NEAR(r.height(), Px(c.height), tolerance) << c.name;
    }
    EXPECT_EQ(window->pagePicture->size(), QSize(Px(11600), Px(16500)));

    // Bars in twips: the page overhangs the viewport by 16500 - 4800 and 11600 - 8040.
    EXPECT_TRUE(window->verticalScroll->isEnabled());
    EXPECT_EQ(window->verticalScroll->maximum(), 11700);
    EXPECT_EQ(window->verticalScroll->pageStep(), 4800 - 2 * 315);
    // A fifth of the page step: (4800 - 630) / 5 = 834. The horizontal bar follows the same rule
    // with (8040 - 500) / 5 = 1508.
    EXPECT_EQ(window->verticalScroll->singleStep(), 834);
    EXPECT_TRUE(window->horizontalScroll->isEnabled());
    EXPECT_EQ(window->horizontalScroll->maximum(), 3560);
    EXPECT_EQ(window->horizontalScroll->pageStep(), 8040 - 500);
    EXPECT_EQ(window->horizontalScroll->singleStep(), 1508);
}

TEST_F(PreviewWindowTest, TheOpeningWindowKeepsFrameButtonsAndYearListApart) {
    Open();
    const QRect frame = window->optionsFrame->geometry();
    EXPECT_GE(window->width(), Px(PreviewWindow::kDesignWidth));
    EXPECT_LT(frame.right(), window->printButton->geometry().left());
    // The year list and its label fit in the frame, beside the page list.
    const QRect year = window->yearCombo->geometry();
    const QRect label = window->yearLabel->geometry();
    // The year list's geometry is relative to the frame that holds it, so it is measured against
    // the frame's width and not against its right edge in the window.
    EXPECT_LE(year.right(), frame.width());
    EXPECT_GE(label.width(), window->yearLabel->sizeHint().width());
    EXPECT_LE(label.right(), year.left());
    EXPECT_LE(window->pageCombo->geometry().right(), label.left());
}

TEST_F(PreviewWindowTest, BarsMoveThePageAndAResizeBringsItBack) {
    Open();
    window->verticalScroll->setValue(3000);
    window->horizontalScroll->setValue(1500);
    EXPECT_EQ(window->pagePicture->pos(), QPoint(-Px(1500), -Px(3000)));
    QTest::keyClick(window->verticalScroll, Qt::Key_PageDown);
    EXPECT_EQ(window->verticalScroll->value(), 3000 + window->verticalScroll->pageStep());

    // The wheel over the page scrolls it down.
    window->verticalScroll->setValue(0);
    QWheelEvent wheel(QPointF(10, 10), window->pagePicture->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the picture and not to the bar, so the bar moves only if the window passes the wheel
    // on.
    QCoreApplication::sendEvent(window->pagePicture, &wheel);
    EXPECT_GT(window->verticalScroll->value(), 0);
    EXPECT_LT(window->pagePicture->y(), 0);

    window->verticalScroll->setValue(3000);
    // The horizontal bar still stands at 1500 from the start of the test, so the resize has to
    // bring both bars back to 0.
    ResizeTwips(9000, 7000);
    EXPECT_EQ(window->verticalScroll->value(), 0);
    EXPECT_EQ(window->horizontalScroll->value(), 0);
    EXPECT_EQ(window->pagePicture->pos(), QPoint(0, 0));
}

TEST_F(PreviewWindowTest, AWindowLargerThanThePageDisablesBothBars) {
    Open();
    // Viewport 12505 x 17410 twips, more than the page's 11600 x 16500.
    ResizeTwips(13000, 19000);
    EXPECT_FALSE(window->verticalScroll->isEnabled());
    EXPECT_FALSE(window->horizontalScroll->isEnabled());
    // Disabling a bar stops the user but not setValue, so the page's position is checked as well
    // as the enabled state.
    window->horizontalScroll->setValue(500);
    EXPECT_EQ(window->pagePicture->pos(), QPoint(0, 0));
    // Wider only: the vertical bar still scrolls.
    ResizeTwips(13000, 9000);
    EXPECT_TRUE(window->verticalScroll->isEnabled());
    EXPECT_FALSE(window->horizontalScroll->isEnabled());
}

TEST_F(PreviewWindowTest, AWindowSmallerThanItsControlsStillLaysOut) {
    Open();
    window->MakeRowCurrent(0);
    // Margins, bars and the top area need 495 twips across and 1590 down, so plain subtraction
    // would give a viewport of -195 by -1290 twips. Sizes must stop at 0 and scroll steps at 1.
    ResizeTwips(300, 300);
    for (QWidget* w : std::initializer_list<QWidget*>{window->pageViewport, window->verticalScroll,
                                                      window->horizontalScroll}) {
        EXPECT_GE(w->width(), 0);
        EXPECT_GE(w->height(), 0);
    }
    EXPECT_GE(window->verticalScroll->pageStep(), 1);
    EXPECT_GE(window->horizontalScroll->singleStep(), 1);
    QTest::keyClick(window->pageCombo, Qt::Key_Down);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PreviewWindowTest, PageListRowsStoreTheirCodesAndARefillReplacesThem) {
    Open();
    EXPECT_EQ(window->RowCount(), 4);
    EXPECT_EQ(window->pageCombo->itemText(1), "Interpretation of Aspects : Page 2");
    EXPECT_EQ(codes[0], "b");
    EXPECT_EQ(codes[3], "C");

    // A shorter second list: older cells beyond it stay and are never read.
    window->Clear();
    EXPECT_EQ(window->RowCount(), 0);
    AddPageRow(*window, codes, "Interpretation of Aspects : Page 1", "w");
    EXPECT_EQ(window->RowCount(), 1);
    EXPECT_EQ(codes[0], "w");
    EXPECT_EQ(codes[3], "C");
    window->MakeRowCurrent(0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].part, 1);

    // The list holds no more rows than there are code cells.
    for (int i = 1; i < kPageCodeCells; ++i) AddPageRow(*window, codes, "Row", "x");
    EXPECT_FALSE(AddPageRow(*window, codes, "One too many", "y"));
    EXPECT_EQ(window->RowCount(), kPageCodeCells);
}

TEST_F(PreviewWindowTest, AYearListRefillKeepsOnlyTheNewYears) {
    Open();
    // Open left three years in the list. A refill with two that only overwrote entries would keep
    // 2026 at the end, which the count below rules out.
    window->ClearYears();
    for (const char* year : {"1999", "2000"}) window->AddYear(year);
    ASSERT_EQ(window->YearCount(), 2);
    EXPECT_EQ(window->yearCombo->itemText(0), "1999");
    EXPECT_EQ(window->yearCombo->itemText(1), "2000");
    window->MakeRowCurrent(2);
    window->MakeYearCurrent(0);
    EXPECT_EQ(f.run.VarshphalYear, 1999);
}

TEST_F(PreviewWindowTest, EmptyListsDrawAndPrintNothing) {
    // With a printer at hand, a lookup count of 0 can only come from the empty list and not from a
    // missing printer.
    printerInstalled = true;
    Open();
    window->Clear();
    window->ClearYears();
    window->showPage();
    // Index 0 does not exist in an empty list; the request must pass without a redraw.
    window->MakeYearCurrent(0);
    window->printPage();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(printerLookups, 0);
    EXPECT_TRUE(IsBlank(window->PageImage()));
}

}  // namespace
}  // namespace ostrel
