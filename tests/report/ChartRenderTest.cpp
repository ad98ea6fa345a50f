// Draws the chart blocks and the divisional chart pages on the preview picture with the program's
// texts database, in both chart styles and both languages, and checks that every text is found
// and that each chart's frame is inked. The pictures are written to $OSTREL_CHART_PNG_DIR when it
// is set (to look at them), else to a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ChartTestSupport.h"
#include "engine/ChartEngine.h"
#include "report/ChartPages.h"
#include "report/PageFrame.h"
#include "report/PreviewSurface.h"

namespace ostrel {
namespace {

constexpr int kDpi = 144;
constexpr double kPixelTwips = 1440.0 / kDpi;
constexpr double kLeftMargin = ProgramTextsReport::kLeftMarginTw;
constexpr double kTopMargin = ProgramTextsReport::kTopMarginTw;
// Where the tables above the chart blocks end on their pages, twips.
constexpr double kNirayanaTableEnd = 5200;
constexpr double kBhavTableEnd = 5400;

struct PageCase {
    const char* code;
    double firstRowY;  // twips, titles of the first row of charts
    double rowStep;    // twips from the first row's titles to the second's
};
const PageCase kPages[] = {
    {"b", kNirayanaTableEnd, 4300}, {"d", kBhavTableEnd + 500, 0}, {"g", kTopMargin + 500, 5500},
    {"h", kTopMargin + 500, 5500},  {"i", kTopMargin + 500, 5500}, {"j", kTopMargin + 500, 5500},
};

void DrawPage(const PageCase& page, DrawingSurface& s, ReportContext& context) {
    PrintPageFrame(s, false, context);
    const QString code = QString::fromLatin1(page.code);
    if (code == "b") {
        s.SetCurrentY(kNirayanaTableEnd);
        PrintNirayanaChartBlock(s, context);
    } else if (code == "d") {
        s.SetCurrentY(kBhavTableEnd);
        PrintBhavChalitChartBlock(s, context);
    } else {
        PrintShodashvargaChartPage(s, code, context);
    }
}

// Whether some pixel row just under the titles at titleY is inked over most of the box's width:
// the frame's top border, drawn whole.
bool TopBorderInked(const QImage& image, double x0, double titleY, double size) {
    const int left = static_cast<int>((x0 + 0.1 * size) / kPixelTwips);
    const int right = static_cast<int>((x0 + 0.9 * size) / kPixelTwips);
    const int top = static_cast<int>(titleY / kPixelTwips);
    const int bottom = static_cast<int>((titleY + 800) / kPixelTwips);
    for (int row = top; row < bottom; ++row) {
        int inked = 0;
        for (int col = left; col < right; ++col) inked += qGray(image.pixel(col, row)) < 160;
        if (inked > 0.95 * (right - left)) return true;
    }
    return false;
}

TEST(ChartRender, PagesInBothStylesAndLanguages) {
    QTemporaryDir temporary;
    const QString folder = qEnvironmentVariableIsSet("OSTREL_CHART_PNG_DIR")
                               ? qEnvironmentVariable("OSTREL_CHART_PNG_DIR")
                               : temporary.path();
    ASSERT_TRUE(QDir().mkpath(folder));
    ChartState chart;
    ComputeBirthChart(SampleBirths().front(), chart);

    for (bool hindi : {false, true}) {
        for (int16_t style : {int16_t{0}, int16_t{1}}) {
            ProgramTextsReport report(hindi);
            ReportFixture& f = report.f;
            TextsFixture& texts = report.texts;
            f.context.Chart = &chart;
            f.context.ChartStyle = style;
            for (const PageCase& page : kPages) {
                const QString name =
                    QStringLiteral("chart-%1-%2-%3.png")
                        .arg(page.code, style == 0 ? "north" : "south", hindi ? "hi" : "en");
                SCOPED_TRACE(name.toStdString());
                PreviewSurface s(kDpi);
                DrawPage(page, s, f.context);
                EXPECT_TRUE(s.Image().save(QDir(folder).filePath(name)));
                for (double y : {page.firstRowY, page.firstRowY + page.rowStep}) {
                    EXPECT_TRUE(TopBorderInked(s.Image(), kLeftMargin, y, 4000)) << "left at " << y;
                    EXPECT_TRUE(TopBorderInked(s.Image(), kLeftMargin + 4360, y, 4000))
                        << "right at " << y;
                }
            }
            EXPECT_TRUE(texts.Dialogs().shown.empty())
                << (texts.Dialogs().shown.empty()
                        ? std::string()
                        : texts.Dialogs().shown.front().text.toStdString());
        }
    }
}

}  // namespace
}  // namespace ostrel
