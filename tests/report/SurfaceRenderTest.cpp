// Draws a sample page on the preview picture and into a PDF, and checks where the ink lands.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "ReportTestSupport.h"
#include "report/JustifiedParagraph.h"
#include "report/PageFrame.h"
#include "report/PreviewSurface.h"
#include "report/PrintPrimitives.h"
#include "report/PrinterSurface.h"

namespace ostrel {
namespace {

constexpr int kDpi = 96;
constexpr double kPixelTwips = 1440.0 / kDpi;

// A double-ruled frame of 10900 x 15800 twips at 96 dots per inch.
QString WriteBorderPicture(const QString& folder) {
    QImage picture(qRound(10900 / kPixelTwips), qRound(15800 / kPixelTwips), QImage::Format_RGB32);
    picture.setDotsPerMeterX(qRound(kDpi / 0.0254));
    picture.setDotsPerMeterY(qRound(kDpi / 0.0254));
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(QColor(120, 40, 20), 3));
    p.drawRect(picture.rect().adjusted(2, 2, -3, -3));
    p.setPen(QPen(QColor(120, 40, 20), 1));
    p.drawRect(picture.rect().adjusted(8, 8, -9, -9));
    p.end();
    const QString path = folder + "/border.png";
    picture.save(path);
    return path;
}

struct SampleLayout {
    int16_t paragraphX = 1000;
    int16_t paragraphWidth = 9904;
    double englishTop = 0;  // twips, first line of the English paragraph
    double englishBottom = 0;
};

SampleLayout DrawSamplePage(DrawingSurface& s, ReportFixture& f, bool isPrinter) {
    SampleLayout layout;
    PrintPageFrame(s, isPrinter, f.context);
    const LanguageStyle english = MakeLanguageStyle(false, 1.0);
    const LanguageStyle hindi = MakeLanguageStyle(true, 1.0);
    int16_t y = 1440;
    s.SetFontName(QString::fromStdString(english.TextFontName));
    s.SetFontSize(english.TextFontSize);
    PrintPageTitle(QStringLiteral("Planetary Positions"), s, y, f.geometry, english);
    layout.englishTop = y;
    PrintJustifiedParagraph(layout.paragraphWidth, layout.paragraphX, y, kEnglishSample, s,
                            english.LineHeight);
    layout.englishBottom = s.CurrentY();
    y = static_cast<int16_t>(s.CurrentY() + english.LineHeight);
    s.SetFontName(QString::fromStdString(hindi.TextFontName));
    s.SetFontSize(hindi.TextFontSize);
    PrintPageTitle(QString::fromUtf8("ग्रह स्थिति"), s, y, f.geometry, hindi);
    PrintJustifiedParagraph(layout.paragraphWidth, layout.paragraphX, y, kHindiSample, s,
                            hindi.LineHeight);
    const double rule = s.CurrentY() + 100;
    s.DrawLine(layout.paragraphX, rule, layout.paragraphX + layout.paragraphWidth, rule);
    return layout;
}

// Ink bounds (pixels) of the dark pixels in the rows of a twip band, inside the border.
QRect InkIn(const QImage& image, double topTwips, double bottomTwips) {
    QRect ink;
    const int top = static_cast<int>(topTwips / kPixelTwips);
    const int bottom = qMin(image.height(), static_cast<int>(bottomTwips / kPixelTwips) + 1);
    const int left = static_cast<int>(700 / kPixelTwips);
    const int right = static_cast<int>(11200 / kPixelTwips);
    for (int row = top; row < bottom; ++row) {
        for (int col = left; col < right; ++col) {
            if (qGray(image.pixel(col, row)) < 128) ink |= QRect(col, row, 1, 1);
        }
    }
    return ink;
}

class SurfaceRender : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        outDir_ = qEnvironmentVariable("OSTREL_RENDER_DIR", temp_.path());
        fixture_.geometry.FooterTop = 10.6;  // the owner lines inside the border
        fixture_.frame.PrintBorder = true;
        fixture_.frame.BorderFile = WriteBorderPicture(outDir_).toStdString();
    }

    QTemporaryDir temp_;
    QString outDir_;
    ReportFixture fixture_;
};

TEST_F(SurfaceRender, PreviewInkLandsWhereTheTwipsSay) {
    PreviewSurface surface(kDpi);
    const SampleLayout layout = DrawSamplePage(surface, fixture_, false);
    const QImage& image = surface.Image();
    ASSERT_TRUE(image.save(outDir_ + "/sample-preview.png"));

    // Header: 12-point bold name centred on the page, its ink inside the line that starts at
    // 144 twips (Latin ink begins below the font's ascent line).
    const QRect header = InkIn(image, 144, 144 + 290);
    ASSERT_FALSE(header.isEmpty());
    EXPECT_NEAR(header.center().x() + 0.5, 11904 / 2.0 / kPixelTwips, 2.0);
    EXPECT_GT(header.top() * kPixelTwips, 144.0);

    // The justified English lines run from the paragraph's x to x + width.
    const QRect body = InkIn(image, layout.englishTop, layout.englishBottom - 250);
    ASSERT_FALSE(body.isEmpty());
    EXPECT_NEAR(body.left() * kPixelTwips, layout.paragraphX, 2 * kPixelTwips);
    EXPECT_NEAR((body.right() + 1) * kPixelTwips, layout.paragraphX + layout.paragraphWidth,
                2 * kPixelTwips);
}

// A wide line paints a band as wide as it says, in its colour; a thin one stays one pixel.
TEST_F(SurfaceRender, LineWidthAndColourReachThePicture) {
    PreviewSurface surface(kDpi);
    surface.DrawLine(1440, 2000, 1440, 4000);                         // thin
    surface.DrawLine(4320, 2000, 4320, 4000, 150, qRgb(31, 26, 23));  // 150 twips wide
    const QImage& image = surface.Image();
    const int row = static_cast<int>(3000 / kPixelTwips);
    const auto inkWidth = [&](double centre) {
        int n = 0;
        for (int col = static_cast<int>((centre - 300) / kPixelTwips);
             col < static_cast<int>((centre + 300) / kPixelTwips); ++col) {
            if (qGray(image.pixel(col, row)) < 128) ++n;
        }
        return n * kPixelTwips;
    };
    EXPECT_NEAR(inkWidth(1440), kPixelTwips, kPixelTwips);
    EXPECT_NEAR(inkWidth(4320), 150, 2 * kPixelTwips);
    EXPECT_EQ(image.pixel(static_cast<int>(4320 / kPixelTwips), row), qRgb(31, 26, 23));
}

TEST_F(SurfaceRender, PdfPageIsA4AndWritten) {
    const QString path = outDir_ + "/sample-print.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    {
        PrinterSurface surface(printer);
        surface.SelectA4();
        EXPECT_EQ(surface.PageHeightTwips(), 16838);
        fixture_.run.ToPrinter = 1;
        DrawSamplePage(surface, fixture_, true);
        surface.EndDoc();
    }
    EXPECT_GT(QFileInfo(path).size(), 1000);
}

}  // namespace
}  // namespace ostrel
