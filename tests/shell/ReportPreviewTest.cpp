// The preview a request opens, on copies of the program's own databases: the first page is
// drawn before the window shows, another page and another year redraw it.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTimer>

#include "AppTestSupport.h"
#include "shell/EntryLineEdit.h"

namespace ostrel {
namespace {

// Pixels of the picture that are not white.
int InkedPixels(const QImage& image) {
    // qRgb gives an opaque white, so an off-white or transparent pixel counts as ink too. An image
    // without rows gives 0.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
    return inked;
}

// Starts the program in English with the years 2024 and 2025 and puts a counting wrapper around
// the renderer of the planet position page, so that a test can tell a redraw from a picture left
// standing.
class PreviewTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        CopyProgramDatabases();
        Launch();
        ASSERT_TRUE(started);
        Window().languageCombo->setCurrentIndex(1);
        Window().varshphalFirstYearEdit->setText(QStringLiteral("2024"));
        Window().varshphalYearsEdit->setText(QStringLiteral("2"));
        // Counts the drawings of the first two pages without changing what they draw.
        PageRenderers& r = app->Renderers();
        // Checked before the wrapping, because afterwards the slot is filled whatever it held.
        ASSERT_TRUE(r.PlanetSpashtPage) << "the planet position page is not built";
        // The wrapper holds its own copy of the renderer: this local is gone once SetUp returns,
        // and calling through the slot instead would make the wrapper call itself.
        auto spasht = r.PlanetSpashtPage;
        r.PlanetSpashtPage = [this, spasht](DrawingSurface& s, int16_t kind, bool printer,
                                            ReportContext& c) {
            ++planetPageDrawn;
            yearWhenDrawn = c.Run.VarshphalYear;
            spasht(s, kind, printer, c);
        };
    }

    int planetPageDrawn = 0;
    int16_t yearWhenDrawn = 0;
};

TEST_F(PreviewTest, DrawsTheChosenPageAndRedrawsItForAnotherYear) {
    int rowsAtShow = 0;
    int rowAtShow = -1;
    int16_t yearAtShow = 0;
    int inkOnPlanetPage = 0;
    // Runs inside ClickPreview, while the locals it captures by reference are alive; the checks
    // below the click read what it stored.
    onPreview = [&](PreviewWindow& preview) {
        rowsAtShow = preview.RowCount();
        rowAtShow = preview.pageCombo->currentIndex();
        yearAtShow = State().Run.VarshphalYear;
        // The preview opens on row 0 and the planet position page is row 1, so nothing has gone
        // through the wrapper yet.
        EXPECT_EQ(planetPageDrawn, 0);

        // The planet position page, chosen with the keyboard.
        preview.pageCombo->setFocus();
        QTest::keyClick(preview.pageCombo, Qt::Key_Down);
        EXPECT_EQ(preview.pageCombo->currentIndex(), 1);
        EXPECT_EQ(planetPageDrawn, 1);
        EXPECT_EQ(yearWhenDrawn, 2024);
        inkOnPlanetPage = InkedPixels(preview.PageImage());

        // The next year redraws the page on view.
        preview.yearCombo->setFocus();
        QTest::keyClick(preview.yearCombo, Qt::Key_Down);
        EXPECT_EQ(State().Run.VarshphalYear, 2025);
        EXPECT_EQ(planetPageDrawn, 2);
        EXPECT_EQ(yearWhenDrawn, 2025);
        // The same amount of ink after the redraw shows that the old picture did not stay under a
        // different one. The count says nothing about where the ink lies.
        EXPECT_EQ(InkedPixels(preview.PageImage()), inkOnPlanetPage);

        const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            preview.show();
            // A failed ASSERT leaves just this lambda; the test goes on after ClickPreview.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
            preview.grab().save(QDir(dir).filePath(QStringLiteral("ostrel-preview.png")));
            preview.PageImage().save(QDir(dir).filePath(QStringLiteral("ostrel-page-b.png")));
        }
    };
    ClickPreview();
    ASSERT_EQ(previewsShown, 1);
    EXPECT_EQ(rowsAtShow, 36);
    EXPECT_EQ(rowAtShow, 0);
    EXPECT_EQ(yearAtShow, 2024);
    // Two blank pages would also have equal ink, so the page must hold a real amount of it.
    EXPECT_GT(inkOnPlanetPage, 1000);
    // The streamed text is evaluated on failure alone, when the list has a front element.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.toStdString();
}

class ModalPreviewTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        CopyProgramDatabases();
        Launch(true);
        ASSERT_TRUE(started);
    }
};

TEST_F(ModalPreviewTest, ShowsOverTheMainWindowAndTheRequestEndsWhenItCloses) {
    bool shown = false;
    QWidget* owner = nullptr;
    QString caption;
    // RequestReport does not return until the window closes, so the look at the window is queued
    // first and runs from the event loop that the modal window spins.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal window the flag stays false, and the ASSERT below stops the test before
        // the owner and caption are compared.
        if (!modal) return;
        shown = true;
        owner = modal->parentWidget();
        caption = modal->windowTitle();
        // Closing the window here is what lets the request, and so the test, go on.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_TRUE(app->RequestReport(0));
    ASSERT_TRUE(shown);
    EXPECT_EQ(owner, &Window());
    EXPECT_EQ(caption, QStringLiteral("Sample Native 15-Aug-1975 06:30:00 AM Delhi India [82E30]"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PreviewTest, Screenshots) {
    const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "OSTREL_SCREENSHOT_DIR not set";
    EXPECT_TRUE(
        Window().grab().save(QDir(dir).filePath(QStringLiteral("ostrel-main-horoscope.png"))));
    Window().selectModeTab(1);
    EXPECT_TRUE(Window().grab().save(QDir(dir).filePath(QStringLiteral("ostrel-main-match.png"))));
}

}  // namespace
}  // namespace ostrel
