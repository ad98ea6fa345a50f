// Draws the planet position page as the user sees it: on the preview picture (PNG) and into an
// A4 PDF, in English and Hindi, with the program's texts. The files go to $OSTREL_RENDER_DIR
// when it is set (to look at them), else to a temporary folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include "PagesTestSupport.h"
#include "RenderTestSupport.h"
#include "engine/ChartEngine.h"
#include "pages/PageRenderersFactory.h"
#include "report/PageDispatcher.h"
#include "report/PreviewSurface.h"
#include "report/PrinterSurface.h"
#include "report/ReportTestSupport.h"

namespace ostrel {
namespace {

TEST(PlanetPageRender, PreviewPictureAndPdfInBothLanguages) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = RenderOutputFolder(temp);
    BirthData birth = SampleBirths().front();
    ChartState chart;
    ComputeBirthChart(birth, chart);

    for (const bool hindi : {false, true}) {
        const QString name = hindi ? "hindi" : "english";
        SCOPED_TRACE(name.toStdString());
        ProgramTextsReport report(hindi);
        ReportFixture& f = report.f;
        f.context.NativeName = QString::fromStdString(birth.NativeName);
        f.context.Birth = &birth;
        f.context.Chart = &chart;
        PageRenderers renderers;
        AddChartAndTablePages(renderers);

        PreviewSurface preview(96);
        preview.Clear();
        PrintReportPage(preview, "b", false, f.context, renderers);
        const QImage& picture = preview.Image();
        ASSERT_TRUE(picture.save(folder + "/planet-page-" + name + ".png"));
        // The table: from the left margin, under the title, 13 rows of 250 twips.
        EXPECT_GT(InkIn(picture, 96, 1440, 1152 + 300, 8500, 13 * 250 + 400), 2000);
        // The chart block below the table.
        EXPECT_GT(InkIn(picture, 96, 0, 5600, 11600, 9000), 2000);

        const QString pdf = folder + "/planet-page-" + name + ".pdf";
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            PrinterSurface paper(printer);
            f.geometry.OutputScale = paper.PageHeightTwips() / kDesignPageHeight;
            f.run.ToPrinter = 1;
            f.run.PageStarted = false;
            PrintReportPage(paper, "b", true, f.context, renderers);
            paper.EndDoc();
        }
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(5).startsWith("%PDF"));
        EXPECT_GT(file.size(), 2000);
        EXPECT_TRUE(report.texts.Dialogs().shown.empty());
    }
}

}  // namespace
}  // namespace ostrel
