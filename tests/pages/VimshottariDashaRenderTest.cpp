// Draws the two Vimshottari pages as the user sees them, on the preview picture, in English and
// Hindi, with the program's texts. The pictures go to $OSTREL_RENDER_DIR when it is set (to
// look at them), else to a temporary folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "PagesTestSupport.h"
#include "RenderTestSupport.h"
#include "engine/ChartEngine.h"
#include "pages/PageRenderersFactory.h"
#include "report/PageDispatcher.h"
#include "report/PreviewSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

TEST(VimshottariDashaRender, BothPagesInBothLanguagesOnThePreview) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = RenderOutputFolder(temp);
    BirthData birth = SampleBirths().front();
    ChartState chart;
    ComputeBirthChart(birth, chart);

    for (const bool hindi : {false, true}) {
        ProgramTextsReport report(hindi);
        ReportFixture& f = report.f;
        f.context.NativeName = QString::fromStdString(birth.NativeName);
        f.context.Birth = &birth;
        f.context.Chart = &chart;
        f.context.Today = [] { return CivilDate{2024, 6, 1}; };
        PageRenderers renderers;
        AddChartAndTablePages(renderers);
        const double lh = f.style.LineHeight;

        for (const char* code : {"m", "n"}) {
            const QString name =
                QString("vimshottari-%1-%2").arg(code, hindi ? "hindi" : "english");
            SCOPED_TRACE(name.toStdString());
            PreviewSurface preview(96);
            preview.Clear();
            PrintReportPage(preview, code, false, f.context, renderers);
            const QImage& picture = preview.Image();
            ASSERT_TRUE(picture.save(folder + "/" + name + ".png"));
            // The last row of blocks, three rows of 13 lines below the title.
            const bool maha = code[0] == 'm';
            const double lastRowTop = 1152 + (maha ? 2 : 3) * lh + 2 * 13 * lh;
            EXPECT_GT(InkIn(picture, 96, 1440, lastRowTop, 8000, 12 * lh), 1000);
            // Nothing between the blocks and the footer.
            EXPECT_EQ(InkIn(picture, 96, 0, lastRowTop + 12.5 * lh, 11600,
                            f.geometry.FooterTop * 1440 - lastRowTop - 13 * lh),
                      0);
        }
        EXPECT_TRUE(report.texts.Dialogs().shown.empty());
    }
}

}  // namespace
}  // namespace ostrel
