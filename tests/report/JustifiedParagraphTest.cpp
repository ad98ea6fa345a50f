#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <map>
#include <string>

#include "ReportTestSupport.h"
#include "engine/TextHelpers.h"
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

// Widths that do not add up: 100 twips a character, less 70 for a "T" after a blank (kerning
// across a blank) and less 150 for "fi" (a ligature, also where two words are joined for the
// fit test), as shaping gives in real fonts; the font is 10 points, one em 200 twips.
class ShapingSurface : public RecordingSurface {
  public:
    double TextWidth(const QString& text) const override {
        ++measured;
        measuredChars += text.size();
        return 100.0 * text.size() - 70.0 * text.count(QStringLiteral(" T")) -
               150.0 * text.count(QStringLiteral("fi"));
    }
    mutable int measured = 0;
    mutable qsizetype measuredChars = 0;
};

// The paragraph as the wrap is defined: every fit test measures line and word joined.
void PrintMeasuringEveryJoin(int16_t width, int16_t x, int16_t y, const QString& text,
                             DrawingSurface& s, int16_t lineHeight) {
    QString line;
    int gaps = 0;
    double extra = 0;
    const QStringList words = text.split(u' ');
    for (qsizetype i = 0;; ++i) {
        const bool last = i == words.size();
        if (!last && RoundHalfEven(s.TextWidth(line + words[i])) <= width) {
            if (!line.isEmpty()) {
                line += u' ';
                ++gaps;
            }
            line += words[i];
            continue;
        }
        if (last) break;
        if (gaps > 0) extra = (width - s.TextWidth(line)) / gaps;
        double cx = x;
        const QStringList pieces = line.split(u' ');
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            const QString piece = p + 1 < pieces.size() ? pieces[p] + u' ' : pieces[p];
            s.SetCurrentY(y);
            s.SetCurrentX(cx);
            s.Print(piece);
            cx = RoundHalfEven(std::floor(extra) + cx + s.TextWidth(piece));
        }
        line = words[i];
        gaps = 0;
        y = static_cast<int16_t>(y + lineHeight);
    }
    s.SetCurrentY(y);
    s.SetCurrentX(x);
    s.Print(line);
    s.SetCurrentY(y + lineHeight);
}

TEST(PrintJustifiedParagraph, BreaksAndPlacesAsMeasuringEveryJoinWhereWidthsDoNotAddUp) {
    const QString texts[] = {
        QStringLiteral("a fine Tale of fifty Tigers in a field of fir Trees"),
        QStringLiteral("of fi fi fi Ta Ta Tb if if if ifif Tf"),
        QStringLiteral("two  blanks and a trailing one "),
    };
    for (const QString& text : texts) {
        // Every width from below one word to the whole text: each line ends at every join once.
        for (int16_t width = 150; width <= 5200; width += 10) {
            ShapingSurface fast;
            ShapingSurface plain;
            PrintJustifiedParagraph(width, 300, 1000, text, fast, 250);
            PrintMeasuringEveryJoin(width, 300, 1000, text, plain, 250);
            const std::string at = text.toStdString() + " width " + std::to_string(width);
            ASSERT_EQ(fast.Texts().size(), plain.Texts().size()) << at;
            for (size_t i = 0; i < fast.Texts().size(); ++i) {
                EXPECT_EQ(fast.Texts()[i].Text, plain.Texts()[i].Text) << at;
                EXPECT_EQ(fast.Texts()[i].X, plain.Texts()[i].X) << at;
                EXPECT_EQ(fast.Texts()[i].Y, plain.Texts()[i].Y) << at;
            }
            EXPECT_EQ(fast.CurrentY(), plain.CurrentY()) << at;
        }
    }
}

TEST(PrintJustifiedParagraph, LongLinesAreNotMeasuredAgainForEveryWord) {
    QString text;
    for (int i = 0; i < 400; ++i) text += QStringLiteral("word%1 ").arg(i % 37);
    text.chop(1);
    ShapingSurface s;
    // About 43 words a line: measuring line and word joined for every word would measure
    // some 60000 characters.
    PrintJustifiedParagraph(30000, 300, 1000, text, s, 250);
    EXPECT_LT(s.measuredChars, 10 * text.size()) << s.measured << " texts measured";
}

}  // namespace
}  // namespace ostrel
