#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "report/PrintPrimitives.h"
#include "report/RecordingSurface.h"

namespace ostrel {
namespace {

struct TitleCase {
    const char* name;
    double scale;
    bool hindi;
    int16_t y;
    int16_t expectedY;  // y + floor(LineHeight x 1.25)
    double titleSize;   // points: body size + scale
};

TEST(PrintPageTitle, OneSizeLargerBoldUnderlinedCentred) {
    const TitleCase cases[] = {
        {"Hindi preview: 310 x 1.25", 1.0, true, 2000, 2387, 15},
        {"English preview: 250 x 1.25", 1.0, false, 2000, 2312, 10},
        {"Hindi at half scale: 155 x 1.25", 0.5, true, 1000, 1193, 7.5},
    };
    for (const TitleCase& c : cases) {
        ReportFixture f(c.scale, c.hindi);
        RecordingSurface s;
        s.SetFontName(QString::fromStdString(f.style.TextFontName));
        s.SetFontSize(f.style.TextFontSize * c.scale);
        int16_t y = c.y;
        PrintPageTitle(QStringLiteral("Planetary Positions"), s, y, f.geometry, f.style);

        EXPECT_EQ(y, c.expectedY) << c.name;
        ASSERT_EQ(s.Texts().size(), 1u) << c.name;
        const RecordedText& t = s.Texts()[0];
        EXPECT_DOUBLE_EQ(t.FontSize, c.titleSize) << c.name;
        EXPECT_TRUE(t.Bold && t.Underline) << c.name;
        EXPECT_EQ(t.Y, c.y) << c.name;
        EXPECT_DOUBLE_EQ(t.X, (f.geometry.PageWidth - t.Width) / 2) << c.name;
        // The surface is back to the body font, at the title's left edge and the new y.
        EXPECT_DOUBLE_EQ(s.FontSize(), f.style.TextFontSize * c.scale) << c.name;
        EXPECT_FALSE(s.FontBold() || s.FontUnderline()) << c.name;
        EXPECT_DOUBLE_EQ(s.CurrentX(), t.X) << c.name;
        EXPECT_EQ(s.CurrentY(), c.expectedY) << c.name;
    }
}

TEST(PrintAt, PrintsAtThePlaceAndEndsTheLine) {
    RegisterReportFonts();
    RecordingSurface s;
    PrintAt(s, 700, 900, QStringLiteral("Lagna"));
    ASSERT_EQ(s.Texts().size(), 1u);
    EXPECT_EQ(s.Texts()[0].X, 700);
    EXPECT_EQ(s.Texts()[0].Y, 900);
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 900 + s.TextHeight(QString()));
}

struct FitCase {
    const char* name;
    double size, widest, room;  // points, twips, twips
    double expected;            // points
};

TEST(FittingFontSize, ShrinksInProportionButNotBelowSevenTenths) {
    const FitCase cases[] = {
        {"fits: unchanged", 10, 500, 545, 10}, {"exactly the room: unchanged", 10, 545, 545, 10},
        {"a tenth too wide", 10, 600, 540, 9}, {"far too wide: floor of 0.7", 14, 2000, 700, 9.8},
        {"empty text: unchanged", 9, 0, 0, 9},
    };
    for (const FitCase& c : cases) {
        EXPECT_DOUBLE_EQ(FittingFontSize(c.size, c.widest, c.room), c.expected) << c.name;
    }
}

TEST(PrintWithin, WideTextPrintsSmallerThenRestoresSizeAndLine) {
    RecordingSurface s;
    s.SetFontName(QStringLiteral("Ostrel English"));
    s.SetFontSize(9);
    const QString text = QStringLiteral("Purva Bhadrapada");
    const double width = s.TextWidth(text);
    const double line = s.TextHeight(text);

    s.SetCurrentX(100);
    s.SetCurrentY(1000);
    PrintWithin(s, text, width * 0.9);
    s.SetCurrentX(100);
    PrintWithin(s, text, width);

    ASSERT_EQ(s.Texts().size(), 2u);
    EXPECT_NEAR(s.Texts()[0].FontSize, 9 * 0.9, 1e-9);
    EXPECT_LE(s.Texts()[0].Width, width * 0.9 + 0.5);
    EXPECT_DOUBLE_EQ(s.Texts()[0].X, 100);
    // The next line starts one full-size line lower, and the size is back.
    EXPECT_DOUBLE_EQ(s.Texts()[1].Y, 1000 + line);
    EXPECT_DOUBLE_EQ(s.Texts()[1].FontSize, 9);
    EXPECT_DOUBLE_EQ(s.FontSize(), 9);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 1000 + 2 * line);
}

}  // namespace
}  // namespace ostrel
