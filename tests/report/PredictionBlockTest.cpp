// The heading and paragraphs of one prediction text on the recording surface.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ReportTestSupport.h"
#include "report/PredictionBlock.h"
#include "report/RecordingSurface.h"

namespace ostrel {
namespace {

constexpr double kLeftMargin = 1440;  // twips, unscaled
constexpr double kStartY = 3000;

struct BlockRun {
    ReportFixture f;
    RecordingSurface s;

    BlockRun(double scale, bool hindi) : f(scale, hindi) {
        f.geometry.LeftMarginTw = kLeftMargin;
        s.SetFontName(QString::fromStdString(f.style.TextFontName));
        s.SetFontSize(f.style.TextFontSize * scale);
        s.SetCurrentY(kStartY);
    }
    void Print(const QString& text, const QString& heading, bool compact) {
        PrintPredictionBlock(s, text, heading, compact, f.geometry, f.style);
    }
};

struct HeadedCase {
    const char* name;
    double scale;
    bool hindi;
    bool compact;
    // Hand reckoned from the block's layout rules.
    double headingSize, paragraphSize;  // points
    double paragraphX;                  // twips
    double lineHeight;                  // twips between paragraph lines
    double linesAfter;                  // body line heights after the last paragraph
};

// English body 9 points, 250-twip lines; Hindi 14 points, 310. Not compact: +2 / +1 points,
// x = margin + 350 x scale, lines 50 x scale further apart; compact: +1 / +0, margin + 50.
TEST(PrintPredictionBlock, HeadedBlocksSizePlaceAndSpaceTheirParagraphs) {
    const HeadedCase cases[] = {
        {"English", 1.0, false, false, 11, 10, 1790, 300, 2},
        {"English compact", 1.0, false, true, 10, 9, 1490, 250, 1},
        {"Hindi half scale", 0.5, true, false, 8, 7.5, 1615, 180, 2},
    };
    for (const HeadedCase& c : cases) {
        BlockRun run(c.scale, c.hindi);
        // Two paragraphs with an empty one between them.
        run.Print(QStringLiteral("first\r\n\r\nsecond"), QStringLiteral("Heading"), c.compact);

        const std::vector<RecordedText>& texts = run.s.Texts();
        ASSERT_EQ(texts.size(), 4u) << c.name;
        const RecordedText& heading = texts[0];
        EXPECT_EQ(heading.Text, "Heading");
        EXPECT_DOUBLE_EQ(heading.X, kLeftMargin) << c.name << ": the margin is not scaled";
        EXPECT_DOUBLE_EQ(heading.Y, kStartY) << c.name;
        EXPECT_DOUBLE_EQ(heading.FontSize, c.headingSize) << c.name;
        EXPECT_TRUE(heading.Bold && heading.Underline) << c.name;

        const double firstY = texts[1].Y;
        EXPECT_GT(firstY, kStartY) << c.name;
        const char* const expected[] = {"first", "", "second"};
        for (int i = 0; i < 3; ++i) {
            const RecordedText& p = texts[1 + i];
            EXPECT_EQ(p.Text, expected[i]) << c.name;
            EXPECT_DOUBLE_EQ(p.X, c.paragraphX) << c.name << " paragraph " << i;
            EXPECT_DOUBLE_EQ(p.Y, firstY + i * c.lineHeight) << c.name << " paragraph " << i;
            EXPECT_DOUBLE_EQ(p.FontSize, c.paragraphSize) << c.name;
            EXPECT_FALSE(p.Bold || p.Underline) << c.name;
        }
        EXPECT_DOUBLE_EQ(run.s.CurrentY(),
                         firstY + 3 * c.lineHeight + c.linesAfter * run.f.style.LineHeight)
            << c.name;
        EXPECT_DOUBLE_EQ(run.s.FontSize(), run.f.style.TextFontSize * c.scale) << c.name;
    }
}

TEST(PrintPredictionBlock, FullLinesEndAtTheBlockWidth) {
    for (const bool compact : {false, true}) {
        BlockRun run(1.0, false);
        run.Print(kEnglishSample + QLatin1Char(' ') + kEnglishSample, QString(), compact);
        std::map<double, std::vector<RecordedText>> lines;
        for (const RecordedText& t : run.s.Texts()) lines[t.Y].push_back(t);
        ASSERT_GE(lines.size(), 2u);
        // 7000 + 150 from the margin + 350, or 7000 + 1000 from the margin + 50.
        const double right = compact ? kLeftMargin + 50 + 8000 : kLeftMargin + 350 + 7150;
        const std::vector<RecordedText>& first = lines.begin()->second;
        EXPECT_NEAR(first.back().X + first.back().Width, right, first.size() + 1.0) << compact;
    }
}

TEST(PrintPredictionBlock, WithoutHeadingKeepsTheCallersFontAndAddsNoSpace) {
    BlockRun run(1.0, false);
    run.s.SetFontName(QStringLiteral("Ostrel"));
    run.s.SetFontSize(12);
    run.Print(QStringLiteral("one\r\ntwo"), QString(), false);

    const std::vector<RecordedText>& texts = run.s.Texts();
    ASSERT_EQ(texts.size(), 2u);
    for (const RecordedText& t : texts) {
        EXPECT_EQ(t.FontName, "Ostrel");
        EXPECT_DOUBLE_EQ(t.FontSize, 12);
        EXPECT_DOUBLE_EQ(t.X, kLeftMargin + 350);
    }
    EXPECT_DOUBLE_EQ(texts[0].Y, kStartY);
    EXPECT_DOUBLE_EQ(texts[1].Y, kStartY + 250);
    EXPECT_DOUBLE_EQ(run.s.CurrentY(), kStartY + 500);
    EXPECT_DOUBLE_EQ(run.s.FontSize(), 9) << "the body size again";
}

TEST(PrintPredictionBlock, EmptyTextPrintsNotEvenTheHeading) {
    BlockRun run(1.0, true);
    run.s.SetFontSize(20);
    run.Print(QString(), QStringLiteral("Heading"), false);
    EXPECT_TRUE(run.s.Texts().empty());
    EXPECT_DOUBLE_EQ(run.s.CurrentY(), kStartY);
    EXPECT_DOUBLE_EQ(run.s.FontSize(), 20);
}

}  // namespace
}  // namespace ostrel
