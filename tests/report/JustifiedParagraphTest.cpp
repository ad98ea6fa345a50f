#include <gtest/gtest.h>

#include <map>

#include "ReportTestSupport.h"
#include "report/JustifiedParagraph.h"
#include "report/RecordingSurface.h"

namespace ostrel {
namespace {

// The printed pieces grouped by line (their y).
std::map<double, std::vector<RecordedText>> Lines(const RecordingSurface& s) {
    std::map<double, std::vector<RecordedText>> lines;
    for (const RecordedText& t : s.Texts()) lines[t.Y].push_back(t);
    return lines;
}

struct ParagraphCase {
    const char* name;
    bool hindi;
    double scale;
};

TEST(PrintJustifiedParagraph, FullLinesEndAtTheRightEdge) {
    const ParagraphCase cases[] = {
        {"English 9 points", false, 1.0},
        {"English at half scale", false, 0.5},
        {"Hindi 14 points", true, 1.0},
    };
    for (const ParagraphCase& c : cases) {
        ReportFixture f(c.scale, c.hindi);
        RecordingSurface s;
        s.SetFontName(QString::fromStdString(f.style.TextFontName));
        s.SetFontSize(f.style.TextFontSize * c.scale);
        const int16_t x = static_cast<int16_t>(900 * c.scale);
        const int16_t y = static_cast<int16_t>(3000 * c.scale);
        const int16_t width = static_cast<int16_t>(6000 * c.scale);
        PrintJustifiedParagraph(width, x, y, c.hindi ? kHindiSample : kEnglishSample, s,
                                f.style.LineHeight);

        const auto lines = Lines(s);
        ASSERT_GE(lines.size(), 3u) << c.name;
        double expectedY = y;
        size_t row = 0;
        for (const auto& [lineY, pieces] : lines) {
            EXPECT_EQ(lineY, expectedY) << c.name << " line " << row;
            EXPECT_EQ(pieces.front().X, x) << c.name << " line " << row;
            const RecordedText& last = pieces.back();
            if (++row < lines.size()) {
                // Each blank gives up the fraction of its share and a rounding of cx.
                const double gaps = pieces.size() - 1;
                EXPECT_GE(last.X + last.Width, x + width - 1.5 * gaps - 1) << c.name << row;
                EXPECT_LE(last.X + last.Width, x + width + 0.5 * gaps + 1) << c.name << row;
            } else {
                EXPECT_EQ(pieces.size(), 1u) << c.name << " last line is one left-aligned text";
                EXPECT_LE(last.Width, width + s.TextWidth(QStringLiteral(" "))) << c.name;
            }
            expectedY += f.style.LineHeight;
        }
        EXPECT_EQ(s.CurrentY(), expectedY) << c.name;
    }
}

TEST(PrintJustifiedParagraph, FirstWordWiderThanTheWidthFollowsAnEmptyLine) {
    RegisterReportFonts();
    RecordingSurface s;
    s.SetFontSize(9);
    PrintJustifiedParagraph(400, 1000, 2000, QStringLiteral("Vimshottari dasa"), s, 250);
    ASSERT_EQ(s.Texts().size(), 3u);
    EXPECT_EQ(s.Texts()[0].Text, "");
    EXPECT_EQ(s.Texts()[0].Y, 2000);
    EXPECT_EQ(s.Texts()[1].Text, "Vimshottari");
    EXPECT_EQ(s.Texts()[1].Y, 2250);
    EXPECT_EQ(s.Texts()[2].Text, "dasa");
    EXPECT_EQ(s.Texts()[2].Y, 2500);
    EXPECT_EQ(s.CurrentY(), 2750);
}

TEST(PrintJustifiedParagraph, ShortTextsPrintOneLeftAlignedLine) {
    RegisterReportFonts();
    for (const QString& text : {QString(), QStringLiteral("Sun in Leo")}) {
        RecordingSurface s;
        s.SetFontSize(9);
        PrintJustifiedParagraph(6000, 1000, 2000, text, s, 250);
        ASSERT_EQ(s.Texts().size(), 1u) << text.toStdString();
        EXPECT_EQ(s.Texts()[0].Text, text);
        EXPECT_EQ(s.Texts()[0].X, 1000);
        EXPECT_EQ(s.Texts()[0].Y, 2000);
        EXPECT_EQ(s.CurrentY(), 2250);
    }
}

}  // namespace
}  // namespace ostrel
