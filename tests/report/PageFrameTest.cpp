#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ReportTestSupport.h"
#include "engine/TextHelpers.h"
#include "report/PageFrame.h"
#include "report/RecordingSurface.h"

namespace ostrel {
namespace {

double EnglishHeight(double points) {
    RecordingSurface probe;
    probe.SetFontName(QStringLiteral("Ostrel English"));
    probe.SetFontSize(points);
    return probe.TextHeight(QString());
}

struct FrameCase {
    const char* name;
    double scale;
    bool isPrinter;
    uint8_t toPrinter;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class PageFrameLayout : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PageFrameLayout, HeaderFooterAndLabelSitWhereTheScaleSays) {
    const FrameCase& c = GetParam();
    ReportFixture f(c.scale, true);
    f.run.ToPrinter = c.toPrinter;
    RecordingSurface s;
    s.SetPageNumber(3);
    PrintPageFrame(s, c.isPrinter, f.context);

    std::vector<RecordedText> texts = s.Texts();
    if (c.isPrinter) {
        ASSERT_FALSE(texts.empty());
        const double corner = RoundHalfEven(1100 * c.scale);
        EXPECT_EQ(texts.front().Text, QString());
        EXPECT_EQ(texts.front().X, corner);
        EXPECT_EQ(texts.front().Y, corner);
        texts.erase(texts.begin());
    }
    ASSERT_EQ(texts.size(), c.toPrinter ? 5u : 4u);

    const RecordedText& header = texts[0];
    EXPECT_EQ(header.Text, "Asha Verma");
    EXPECT_EQ(header.FontName, "Ostrel English");
    EXPECT_DOUBLE_EQ(header.FontSize, 12 * c.scale);
    EXPECT_TRUE(header.Bold);
    EXPECT_EQ(header.Y, RoundHalfEven(144 * c.scale));
    EXPECT_EQ(header.X, RoundHalfEven((f.geometry.PageWidth - header.Width) / 2));

    // Owner lines and label: centred unrounded in their own fonts, one text height apart.
    double y = 10.9 * 1440 * c.scale;
    const double sizes[] = {10 * c.scale, 8 * c.scale, 8 * c.scale, 6 * c.scale};
    for (size_t i = 1; i < texts.size(); ++i) {
        const RecordedText& t = texts[i];
        EXPECT_EQ(t.FontName, "Ostrel English") << i;
        EXPECT_FALSE(t.Bold) << i;
        EXPECT_DOUBLE_EQ(t.FontSize, sizes[i - 1]) << i;
        EXPECT_NEAR(t.Y, y, 1e-9) << i;
        EXPECT_DOUBLE_EQ(t.X, (f.geometry.PageWidth - t.Width) / 2) << i;
        y += EnglishHeight(t.FontSize);
    }
    EXPECT_EQ(texts[1].Text, "Shree Jyotish Kendra");
    EXPECT_EQ(texts[3].Text, "Phone 0542 123456");
    if (c.toPrinter) {
        EXPECT_EQ(texts[4].Text, "(Page:3)");
        EXPECT_EQ(f.frame.FooterLines[0], "(Page:3)");
    } else {
        EXPECT_EQ(f.frame.FooterLines[0], "");
    }
    EXPECT_EQ(f.run.PageStarted, c.toPrinter != 0);

    // Ready for the body.
    EXPECT_EQ(s.FontName(), "Ostrel");
    EXPECT_DOUBLE_EQ(s.FontSize(), 14 * c.scale);
    EXPECT_FALSE(s.FontBold());
    EXPECT_DOUBLE_EQ(s.CurrentY(), 1440 * c.scale);
}

INSTANTIATE_TEST_SUITE_P(Roads, PageFrameLayout,
                         ::testing::Values(FrameCase{"Preview", 1.0, false, 0},
                                           FrameCase{"Printer", 1.0, true, 1},
                                           FrameCase{"HalfScalePrinter", 0.5, true, 1},
                                           FrameCase{"PrinterPageWithoutSheet", 0.5, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageFrame, MatchModeHeaderNamesBoyAndGirl) {
    ReportFixture f;
    f.context.NativeName = QStringLiteral("Ravi Kumar");
    f.context.SecondName = QStringLiteral("Asha Verma");
    f.context.MatchMode = true;
    RecordingSurface s;
    PrintPageFrame(s, false, f.context);
    ASSERT_FALSE(s.Texts().empty());
    EXPECT_EQ(s.Texts()[0].Text, "Ravi Kumar / Asha Verma");
}

class PageFrameBorder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // 288 x 144 pixels at 144 dots per inch: 2880 x 1440 twips.
        QImage picture(288, 144, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        picture.setDotsPerMeterX(5669);
        picture.setDotsPerMeterY(5669);
        ASSERT_TRUE(picture.save(Path("border.png")));
        f_.frame.PrintBorder = true;
        f_.frame.BorderFile = Path("border.png").toStdString();
    }
    QString Path(const char* name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    ReportFixture f_{0.5};
};

TEST_F(PageFrameBorder, PaintedAtNaturalSizeTimesScale) {
    RecordingSurface s;
    PrintPageFrame(s, false, f_.context);
    ASSERT_EQ(s.Pictures().size(), 1u);
    const RecordedPicture& p = s.Pictures()[0];
    EXPECT_EQ(p.X, 250);
    EXPECT_EQ(p.Y, 250);
    EXPECT_NEAR(p.Width, 1440, 0.5);  // 2880 twips at scale 0.5; 5669 dots/m is 143.99 dpi
    EXPECT_NEAR(p.Height, 720, 0.5);
}

TEST_F(PageFrameBorder, NeverOnPrePrintedPaper) {
    f_.geometry.PaperTypeIndex = 0;
    RecordingSurface s;
    PrintPageFrame(s, true, f_.context);
    EXPECT_TRUE(s.Pictures().empty());
}

TEST_F(PageFrameBorder, UnreadableFileKeepsThePictureLoadedBefore) {
    RecordingSurface first;
    PrintPageFrame(first, false, f_.context);
    f_.frame.BorderFile = Path("missing.png").toStdString();
    RecordingSurface second;
    PrintPageFrame(second, false, f_.context);
    ASSERT_EQ(second.Pictures().size(), 1u);
    EXPECT_EQ(second.Pictures()[0].PixelSize, QSize(288, 144));

    ReportFixture fresh;
    fresh.frame.PrintBorder = true;
    fresh.frame.BorderFile = f_.frame.BorderFile;
    RecordingSurface none;
    PrintPageFrame(none, false, fresh.context);
    EXPECT_TRUE(none.Pictures().empty());
    EXPECT_EQ(none.Texts().size(), 4u);  // the rest of the frame is drawn
}

// Every page's frame asks for the picture: the file is decoded again only once its size or
// modification time has changed.
TEST_F(PageFrameBorder, TheFileIsReadAgainOnlyWhenItChanged) {
    const QString path = Path("same.bmp");
    // Uncompressed, 8 x 8 and 4 x 16 pixels take the same bytes.
    const auto save = [&](int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(path, "BMP"));
    };
    const auto drawnSize = [&] {
        RecordingSurface s;
        PrintPageFrame(s, false, f_.context);
        EXPECT_EQ(s.Pictures().size(), 1u);
        return s.Pictures().empty() ? QSize() : s.Pictures()[0].PixelSize;
    };
    save(8, 8);
    f_.frame.BorderFile = path.toStdString();
    EXPECT_EQ(drawnSize(), QSize(8, 8));

    const QDateTime stamp = QFileInfo(path).lastModified();
    const qint64 bytes = QFileInfo(path).size();
    save(4, 16);
    ASSERT_EQ(QFileInfo(path).size(), bytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(drawnSize(), QSize(8, 8));  // looks unchanged: not decoded again

    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(stamp.addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(drawnSize(), QSize(4, 16));
}

}  // namespace
}  // namespace ostrel
