// The Sudarshan chakra on the recording surface: the figure's geometry, the lines of one house
// and where each house's texts sit, with key-named texts.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <vector>

#include "KeyNamedTexts.h"
#include "engine/ChartEngine.h"
#include "pages/SudarshanChakra.h"
#include "pages/SudarshanChakraFrame.h"
#include "report/RecordingSurface.h"
#include "report/ReportTestSupport.h"
#include "report/TextGeometry.h"
#include "report/TextsFixture.h"

namespace ostrel {
namespace {

constexpr double kLeftMargin = 1080;
constexpr double kTopMargin = 1152;

struct CellCase {
    const char* name;
    QStringList grahas;
    QStringList expected;  // the house's lines as the layout rules give them, sign 5
};

TEST(SudarshanCellLines, SignNumberTakesThePlaceOfTheLastGrahaLine) {
    const CellCase cases[] = {
        {"empty house: the number alone", {}, {"5"}},
        {"one graha: the number above it", {"Sun"}, {"5", "Sun"}},
        {"two grahas share one line", {"Sun", "Moon"}, {"5", "Sun Moon"}},
        {"three: first two, number, third", {"Sun", "Moon", "Mars"}, {"Sun Moon", "5", "Mars"}},
        {"four", {"a", "b", "c", "d"}, {"a b", "5", "c d"}},
        {"five", {"a", "b", "c", "d", "e"}, {"a b", "c d", "5", "e"}},
        {"six", {"a", "b", "c", "d", "e", "f"}, {"a b", "c d", "5", "e f"}},
        {"seven: number before the fourth line",
         {"a", "b", "c", "d", "e", "f", "g"},
         {"a b", "c d", "e f", "5 g"}},
        {"eight: still four lines",
         {"a", "b", "c", "d", "e", "f", "g", "h"},
         {"a b", "c d", "e f", "5 g h"}},
    };
    for (const CellCase& c : cases) {
        EXPECT_EQ(SudarshanCellLines(c.grahas, 5), c.expected) << c.name;
    }
}

// The figure's lines in twips of a 9000-twip figure at the origin.
std::vector<RecordedLine> FigureLines() {
    RecordingSurface s;
    DrawChartFrame(s, SudarshanChakraFrame(), 0, 0, 9000);
    return s.Lines();
}

bool HasVertical(const std::vector<RecordedLine>& lines, double x, double tolerance) {
    for (const RecordedLine& l : lines) {
        if (std::abs(l.X1 - l.X2) < 1e-9 && std::abs(l.X1 - x) <= tolerance) return true;
    }
    return false;
}

TEST(SudarshanChakraFrame, BandBordersFallWhereTheFigureHasThem) {
    const std::vector<RecordedLine> lines = FigureLines();
    // Borders across a 9000-twip figure: the outer bar lies inside the edge (half a bar, 31
    // twips), the middle and inner squares at about 1043 and 2160, the central square
    // 3755..5245.
    const struct {
        const char* name;
        double x;
        double tolerance;
    } borders[] = {
        {"outer left", 0, 32},     {"middle left", 1043, 1},   {"inner left", 2160, 1},
        {"central left", 3755, 1}, {"central right", 5245, 1}, {"inner right", 6840, 1},
        {"middle right", 7957, 1}, {"outer right", 9000, 32},
    };
    for (const auto& b : borders) EXPECT_TRUE(HasVertical(lines, b.x, b.tolerance)) << b.name;

    // Every stroke stays inside the figure.
    for (const RecordedLine& l : lines) {
        for (const double v : {l.X1, l.Y1, l.X2, l.Y2}) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 9000);
        }
    }
    // A diagonal runs from the outer top-left corner to the central square's corner, passing
    // the corners of the middle and inner squares.
    bool diagonal = false;
    for (const RecordedLine& l : lines) {
        if (std::hypot(l.X1 - 31, l.Y1 - 31) < 2 && std::hypot(l.X2 - 3755, l.Y2 - 3765) < 2) {
            diagonal = true;
            const double slope = (l.Y2 - l.Y1) / (l.X2 - l.X1);
            for (const double corner : {1043.0, 2160.0}) {
                EXPECT_NEAR(l.Y1 + (corner - l.X1) * slope, corner, 8) << corner;
            }
        }
    }
    EXPECT_TRUE(diagonal);
}

struct Page {
    ReportFixture f;
    TextsFixture texts;
    ChartState chart;
    RecordingSurface surface;

    explicit Page(double scale, bool hindi = false)
        : f(scale, hindi), texts(TextsFixture::Source::EmptySchema, f.style) {
        const ReferenceTables& t = GetReferenceTables();
        for (int i = 1; i <= 13; ++i) {
            const QString key = QLatin1String(t.PlanetNames[i]);
            texts.AddDictionaryText(key, kKeyNamedHindiMark + key, key);
        }
        f.geometry.LeftMarginTw = kLeftMargin;
        f.geometry.TopMarginTw = kTopMargin;
        f.context.Lookup = &texts.Lookup();
        f.context.Chart = &chart;
        // Rashi signs by TraditionalIndex: Lagna Simha; Moon, Mars and Rahu in Mesha; Sun,
        // Mercury and Venus in Meena; Jupiter in Mithuna; Saturn and Ketu in Tula.
        const int16_t signs[] = {0, 5, 12, 1, 1, 12, 3, 12, 7, 1, 7};
        for (int i = 0; i <= 10; ++i) chart.ShodashvargaSigns[1][i] = signs[i];
    }
};

struct HouseCase {
    const char* name;
    double anchorX, anchorY;  // the house's anchor from the figure's table
    bool onAnchor;            // the lines fit at the anchor in the full size
    QStringList lines;        // hand-counted from the chart above
};

// The lines printed one under the other in print order, centred on one x, nearest the anchor
// (twips from the figure's corner, unscaled); their offset from it, scaled.
struct FoundBlock {
    std::vector<RecordedText> lines;
    QPointF offset;
};
FoundBlock BlockNear(const Page& page, double x, double y, const QStringList& lines) {
    const double scale = page.f.geometry.OutputScale;
    const std::vector<RecordedText>& texts = page.surface.Texts();
    const auto m = static_cast<size_t>(lines.size());
    FoundBlock best;
    double bestDistance = 1e18;
    for (size_t i = 0; i + m <= texts.size(); ++i) {
        bool match = true;
        for (size_t l = 0; l < m && match; ++l) {
            const RecordedText& t = texts[i + l];
            match = t.Text == lines[l] &&
                    std::abs(t.X + t.Width / 2 - (texts[i].X + texts[i].Width / 2)) < 0.01;
        }
        if (!match) continue;
        // The block's anchor: the middle of the line tops, at the lines' centre across.
        const QPointF at(texts[i].X + texts[i].Width / 2, (texts[i].Y + texts[i + m - 1].Y) / 2);
        const QPointF offset =
            at - QPointF((kLeftMargin + x) * scale, (kTopMargin + 2000 + y) * scale);
        const double distance = std::hypot(offset.x(), offset.y());
        if (distance < bestDistance) {
            bestDistance = distance;
            best.lines.assign(texts.begin() + i, texts.begin() + i + m);
            best.offset = offset;
        }
    }
    return best;
}

class SudarshanHouses : public ::testing::TestWithParam<double> {};

TEST_P(SudarshanHouses, HousesCountFromLagnaMoonAndSunAndCentreOnTheirAnchors) {
    const double scale = GetParam();
    Page page(scale);
    PrintSudarshanChakra(page.surface, page.f.context);
    EXPECT_TRUE(page.texts.Dialogs().shown.empty());

    const HouseCase cases[] = {
        {"inner house 1 is the Lagna sign, empty", 4450, 3075, true, {"5"}},
        {"inner house 8: Meena with three grahas",
         5450,
         6100,
         false,
         {"RAVI BUDHA", "12", "SHUKRA"}},
        {"inner house 3: Tula with Saturn and Ketu", 2650, 3200, true, {"7", "SANI KETU"}},
        {"middle house 1 is the Moon's sign", 4450, 1425, true, {"CHANDRA MANGAL", "1", "RAHU"}},
        {"middle house 12 wraps back to Meena", 5970, 1425, true, {"RAVI BUDHA", "12", "SHUKRA"}},
        {"middle house 3: Mithuna with Jupiter", 1560, 2900, true, {"3", "GURU"}},
        {"outer house 1 is the Sun's sign", 4450, 450, true, {"RAVI BUDHA", "12", "SHUKRA"}},
        {"outer house 2 wraps to Mesha", 2350, 450, true, {"CHANDRA MANGAL", "1", "RAHU"}},
        {"outer house 12: Kumbha, empty", 6400, 450, true, {"11"}},
        {"outer house 8: Tula", 6400, 8250, true, {"7", "SANI KETU"}},
    };
    for (const HouseCase& c : cases) {
        const FoundBlock block = BlockNear(page, c.anchorX, c.anchorY, c.lines);
        ASSERT_EQ(block.lines.size(), static_cast<size_t>(c.lines.size())) << c.name;
        // On the anchor where the lines fit there, else moved no further than 600 twips into
        // the house (the geometry of every house is checked over whole pages).
        const double off = std::hypot(block.offset.x(), block.offset.y());
        if (c.onAnchor) {
            EXPECT_LT(off, 1e-6) << c.name;
        } else {
            EXPECT_GT(off, 0) << c.name;
            EXPECT_LE(off, 600 * scale + 1e-6) << c.name;
        }
        const size_t m = block.lines.size();
        for (size_t l = 0; l < m; ++l) {
            const RecordedText& t = block.lines[l];
            // In one size no smaller than 0.7 of the body size.
            // 200 twips apart at the full size, closer in proportion at a smaller one.
            EXPECT_NEAR(t.Y - block.lines[0].Y, 200 * l * scale * t.FontSize / (9 * scale), 1e-6)
                << c.name << " line " << l;
            EXPECT_DOUBLE_EQ(t.FontSize, block.lines[0].FontSize) << c.name;
            EXPECT_LE(t.FontSize, 9 * scale) << c.name;
            EXPECT_GE(t.FontSize, 0.7 * 9 * scale - 1e-9) << c.name;
            EXPECT_EQ(t.FontName, "Ostrel English") << c.name;
        }
        if (c.onAnchor && c.lines.size() == 1) EXPECT_DOUBLE_EQ(block.lines[0].FontSize, 9 * scale);
    }

    // 36 houses: 27 lines for the nine sign numbers without grahas and the lines of the nine
    // houses with grahas (3 + 3 + 2 + 2 in each band), plus the two caption lines.
    EXPECT_EQ(page.surface.Texts().size(), 3 * (8 + 3 + 3 + 2 + 2) + 2u);

    // The figure is painted 2000 twips under the top margin, 9000 twips across, all scaled.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const RecordedLine& l : page.surface.Lines()) {
        // Bars 110 units of 16000 wide, dark brown.
        EXPECT_NEAR(l.Width, 9000.0 * 110 / 16000 * scale, 1e-6);
        EXPECT_EQ(l.Color, qRgb(31, 26, 23));
        left = std::min({left, l.X1, l.X2});
        right = std::max({right, l.X1, l.X2});
        top = std::min({top, l.Y1, l.Y2});
        bottom = std::max({bottom, l.Y1, l.Y2});
    }
    const double half = 9000.0 * 55 / 16000 * scale;  // half the outer bar
    EXPECT_NEAR(left, kLeftMargin * scale + half, 1e-6);
    EXPECT_NEAR(top, (kTopMargin + 2000) * scale + half, 1e-6);
    EXPECT_NEAR(right, (kLeftMargin + 9000) * scale - half, 1e-6);
    EXPECT_NEAR(bottom, (kTopMargin + 11000) * scale - half, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(PreviewAndPrinter, SudarshanHouses, ::testing::Values(1.0, 0.97));

TEST(SudarshanChakra, HindiNamesInTheHindiFontAndTheCaptionInsideTheCentralSquare) {
    Page page(1.0, true);
    PrintSudarshanChakra(page.surface, page.f.context);
    const std::vector<RecordedText> moon =
        BlockNear(page, 4450, 1425,
                  {kKeyNamedHindiMark + "CHANDRA " + kKeyNamedHindiMark + "MANGAL", "1",
                   kKeyNamedHindiMark + "RAHU"})
            .lines;
    ASSERT_EQ(moon.size(), 3u);
    EXPECT_EQ(moon[0].Text, kKeyNamedHindiMark + "CHANDRA " + kKeyNamedHindiMark + "MANGAL");
    EXPECT_EQ(moon[0].FontName, "Ostrel");
    // These long key-named texts are too wide for the house at 14 points: smaller, to the floor.
    EXPECT_LT(moon[0].FontSize, 14);
    EXPECT_GE(moon[0].FontSize, 0.7 * 14 - 1e-9);

    int captions = 0;
    for (const RecordedText& t : page.surface.Texts()) {
        if (t.Text != QString::fromUtf8("सुदर्शन") && t.Text != QString::fromUtf8("चक्र")) continue;
        ++captions;
        // The central square, 3755..5245 twips of the figure each way, under the margins.
        EXPECT_GE(t.X, kLeftMargin + 3755);
        EXPECT_LE(t.X + t.Width, kLeftMargin + 5245);
        EXPECT_GE(t.Y, kTopMargin + 2000 + 3765);
        EXPECT_LE(t.Y + LineSpacingOf(t.FontName, t.FontSize, t.Bold), kTopMargin + 2000 + 5255);
    }
    EXPECT_EQ(captions, 2);
    // The caption leaves the page's own font as it was.
    EXPECT_EQ(page.surface.FontName(), "Ostrel");
    EXPECT_DOUBLE_EQ(page.surface.FontSize(), 14);
}

// The anchors of the figure's table (twips from its top-left corner), by band (inner, middle,
// outer) and house 1..12: each lies inside its house.
// clang-format off
const QPointF kAnchors[3][12] = {
    {{4450, 3075}, {3525, 2725}, {2650, 3200}, {3000, 4300}, {2650, 5550}, {3525, 6100},
     {4450, 5940}, {5450, 6100}, {6375, 5550}, {5800, 4300}, {6375, 3200}, {5450, 2725}},
    {{4450, 1425}, {2820, 1425}, {1560, 2900}, {1560, 4300}, {1560, 6100}, {2820, 7250},
     {4450, 7250}, {5970, 7250}, {7320, 6100}, {7320, 4300}, {7320, 2900}, {5970, 1425}},
    {{4450, 450}, {2350, 450}, {550, 2475}, {550, 4300}, {550, 6450}, {2350, 8250},
     {4450, 8250}, {6400, 8250}, {8350, 6450}, {8350, 4300}, {8350, 2475}, {6400, 450}}};
// clang-format on

// With n = 0..9 grahas in one sign and the rest, the Lagna among them, in another sign d signs
// on (d = 1..11, so that the crowd stands in every house of every band), in both languages:
// every house's texts keep 20 twips clear of the bars and stay in the house.
TEST(SudarshanChakra, CrowdedHousesKeepTheirTextsInsideTheirHouses) {
    constexpr double kMargin = 20;
    const ReferenceTables& tables = GetReferenceTables();
    // TraditionalIndex, the Moon and the Sun last so that their bands' house 1 moves too.
    const int crowdOrder[9] = {4, 5, 6, 7, 8, 9, 10, 3, 2};
    const int bandReference[3] = {1, 3, 2};
    std::vector<std::string> faults;
    for (const bool hindi : {false, true}) {
        ProgramTextsReport report(hindi);
        report.f.geometry.LeftMarginTw = kLeftMargin;
        report.f.geometry.TopMarginTw = kTopMargin;
        ChartState chart;
        report.f.context.Chart = &chart;
        std::array<QString, 11> names;
        for (int g = 2; g <= 10; ++g) {
            names[g] = report.texts.Lookup().LookupText(
                tables.PlanetNames[tables.TraditionalToStorage[g]]);
        }
        TextBoxes boxes;
        for (int d = 1; d <= 11; ++d) {
            for (int n = 0; n <= 9; ++n) {
                auto& rashi = chart.ShodashvargaSigns[1];
                const int crowd = 1;
                const int other = 1 + d;
                for (int i = 0; i < 9; ++i) rashi[crowdOrder[i]] = i < n ? crowd : other;
                rashi[1] = static_cast<int16_t>(other);
                RecordingSurface s;
                PrintSudarshanChakra(s, report.f.context);
                const std::string where = std::string(hindi ? "Hindi" : "English") + " d " +
                                          std::to_string(d) + " n " + std::to_string(n) + ": ";
                for (const std::string& f : TextsOnLines(s, boxes, kMargin)) {
                    faults.push_back(where + f);
                }
                // Lines of one house apart by more than nothing: two lines' inks must not meet.
                for (const std::string& f : TextsRunTogether(s, boxes, 0)) {
                    faults.push_back(where + f);
                }
                // The two caption lines come first, then the houses in band and house order.
                size_t next = 2;
                for (int b = 0; b < 3; ++b) {
                    for (int h = 1; h <= 12; ++h) {
                        const int sign = (rashi[bandReference[b]] + h - 2) % 12 + 1;
                        QStringList grahas;
                        for (int g = 2; g <= 10; ++g) {
                            if (rashi[g] == sign) grahas << names[g];
                        }
                        const QPointF anchor =
                            kAnchors[b][h - 1] + QPointF(kLeftMargin, kTopMargin + 2000);
                        for (qsizetype l = 0; l < SudarshanCellLines(grahas, sign).size(); ++l) {
                            ASSERT_LT(next, s.Texts().size()) << where;
                            const RecordedText& t = s.Texts()[next++];
                            for (const RecordedLine& bar : s.Lines()) {
                                if (SegmentsCross(anchor, boxes.Box(t).center(), {bar.X1, bar.Y1},
                                                  {bar.X2, bar.Y2})) {
                                    faults.push_back(where + Describe(t) + " outside band " +
                                                     std::to_string(b) + " house " +
                                                     std::to_string(h));
                                    break;
                                }
                            }
                        }
                    }
                }
                EXPECT_EQ(next, s.Texts().size()) << where;
            }
        }
    }
    std::string listed;
    for (size_t i = 0; i < faults.size() && i < 40; ++i) listed += "\n" + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << listed;
}

}  // namespace
}  // namespace ostrel
