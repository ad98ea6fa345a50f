// Chart boxes on the recording surface: their size and place, the names in the places, sign
// wrapping, the South Lagna mark and the North house numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ChartTestSupport.h"
#include "report/ChartFrames.h"

namespace ostrel {
namespace {

constexpr double kEntryY = 2000;

double LineSpacing(const ChartFixture& f, double points, bool bold) {
    RecordingSurface probe;
    probe.SetFontName(QString::fromStdString(f.report.style.TextFontName));
    probe.SetFontSize(points);
    probe.SetFontBold(bold);
    return probe.TextHeight(QString());
}

size_t FrameLineCount(const ChartFrame& frame) {
    size_t n = 0;
    for (const FramePolyline& line : frame) n += line.size() - 1;
    return n;
}

TEST(DrawChart, BoxSizePlaceAndCurrentYAfterwards) {
    struct Case {
        const char* name;
        double scale;
        int16_t placement;
        double size;  // twips
        double x0;    // twips, left edge of the box
    };
    const Case cases[] = {
        {"centred, preview: 5952 - 2750", 1.0, kChartCentred, 5500, 3202},
        {"left, preview: the left margin", 1.0, kChartLeft, 4000, 1000},
        {"right, preview: margin + 4000 + 360", 1.0, kChartRightOfLeft, 4000, 5360},
        {"centred, half scale", 0.5, kChartCentred, 2750, 1601},
        {"right, half scale: the 360 gap unscaled", 0.5, kChartRightOfLeft, 2000, 2860},
    };
    for (const Case& c : cases) {
        for (int16_t style : {kNorthIndianChart, kSouthIndianChart}) {
            SCOPED_TRACE(std::string(c.name) +
                         (style == kSouthIndianChart ? ", South" : ", North"));
            ChartFixture f(style, c.scale);
            const SignTable signs = SignsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
            f.surface.SetCurrentY(kEntryY);
            DrawChart(f.surface, 1, QStringLiteral("Lagna Chart"), true, c.placement, &signs,
                      f.Context());

            EXPECT_EQ(ChartBoxSize(c.placement, c.scale), c.size);
            const RecordedText& title = f.surface.Texts().front();
            EXPECT_TRUE(title.Bold);
            ExpectTitleAt(title, kEntryY, c.scale);
            EXPECT_NEAR(title.X + title.Width / 2, c.x0 + c.size / 2, 1e-9);

            // The box starts one bold title line under the entry y and holds every frame line.
            const double y0 = RoundHalfEven(
                kEntryY + LineSpacing(f, f.report.style.TextFontSize * c.scale, true));
            // Outermost strokes of the frames in the design square: left, right, top, bottom.
            const double fct = c.size / 6000;
            const bool south = style == kSouthIndianChart;
            const double left = 20 * fct, right = 5980 * fct, top = (south ? 22 : 20) * fct;
            double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
            const std::vector<RecordedLine>& lines = f.surface.Lines();
            const size_t frameLines = FrameLineCount(south ? SouthChartFrame() : NorthChartFrame());
            ASSERT_GE(lines.size(), frameLines);
            for (size_t i = 0; i < frameLines; ++i) {
                const RecordedLine& l = lines[i];
                minX = std::min({minX, l.X1, l.X2});
                maxX = std::max({maxX, l.X1, l.X2});
                minY = std::min({minY, l.Y1, l.Y2});
                maxY = std::max({maxY, l.Y1, l.Y2});
                // Strokes of about 42 (North, dark brown) and 43 (South, black) design twips.
                EXPECT_NEAR(l.Width, (south ? 43 : 42) * fct, 1e-9);
                EXPECT_EQ(l.Color, south ? qRgb(0, 0, 0) : qRgb(31, 26, 23));
            }
            EXPECT_NEAR(minX, c.x0 + left, 1e-6);
            EXPECT_NEAR(maxX, c.x0 + right, 1e-6);
            EXPECT_NEAR(minY, y0 + top, 1e-6);
            EXPECT_NEAR(maxY, y0 + right, 1e-6);

            const double expectedY = c.placement == kChartCentred
                                         ? std::floor(f.report.style.LineHeight * 1.5) + c.size + y0
                                         : kEntryY;
            EXPECT_DOUBLE_EQ(f.surface.CurrentY(), expectedY);
            EXPECT_DOUBLE_EQ(f.surface.FontSize(), f.report.style.TextFontSize * c.scale);
        }
    }
}

TEST(DrawChart, TenBodiesInOnePlaceAreSetInLinesThatFitThePlace) {
    // Two names to a line with the rest on the fourth would run over the frame with these long
    // names, and so would three to a line: both places take two to a line on five lines, the
    // South cell (shorter than the North top house) in a smaller size.
    struct Case {
        int16_t style;
        bool smaller;
    };
    const std::vector<QString> expected = {" LAGNA RAVI", " BUDHA SHUKRA", " MANGAL GURU",
                                           " SANI CHANDRA", " RAHU KETU"};
    const Case cases[] = {{kSouthIndianChart, true}, {kNorthIndianChart, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style == kSouthIndianChart ? "South" : "North");
        ChartFixture f(c.style);
        const SignTable signs = SignsOf({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
        DrawChart(f.surface, 1, QString(), true, kChartCentred, &signs, f.Context());

        const double numberSize = c.style == kNorthIndianChart ? f.report.style.SmallFontSize : -1;
        std::vector<RecordedText> lines;
        for (const RecordedText& t : NameTexts(f.surface, numberSize)) {
            if (!t.Text.isEmpty()) lines.push_back(t);
        }
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].Text, expected[i]);
        // Stacked downwards in one size, each centred on the same anchor.
        const double bodySize = c.style == kNorthIndianChart ? f.report.style.TextFontSize - 1
                                                             : f.report.style.TextFontSize;
        if (c.smaller) {
            EXPECT_LT(lines[0].FontSize, bodySize);
            EXPECT_GE(lines[0].FontSize, 0.7 * bodySize);
        } else {
            EXPECT_EQ(lines[0].FontSize, bodySize);
        }
        const double h = LineSpacing(f, lines[0].FontSize, false);
        for (size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].FontSize, lines[0].FontSize);
            EXPECT_NEAR(lines[i].Y - lines[i - 1].Y, h, 1e-9);
            EXPECT_NEAR(lines[i].X + lines[i].Width / 2, lines[0].X + lines[0].Width / 2, 1e-9);
        }
        // The other eleven places print one empty line each.
        EXPECT_EQ(NameTexts(f.surface, numberSize).size(), lines.size() + 11u);
    }
}

TEST(DrawChart, NamesTooWideForTheirPlaceAreSetAnotherWayOrSmaller) {
    const double bodySize = ChartFixture(kSouthIndianChart).report.style.TextFontSize;
    {
        SCOPED_TRACE("a pair wider than its place: one name to a line, full size");
        ChartFixture f(kSouthIndianChart);
        // Mars and the Moon share Mesh; the Sun is alone in Vrishabh, the rest in Kanya.
        const SignTable signs = SignsOf({6, 2, 6, 6, 1, 6, 6, 1, 6, 6});
        DrawChart(f.surface, 1, QString(), false, kChartLeft, &signs, f.Context());
        const RecordedText* mars = FindText(f.surface, " MANGAL");
        const RecordedText* moon = FindText(f.surface, " CHANDRA");
        const RecordedText* alone = FindText(f.surface, " RAVI");
        ASSERT_NE(mars, nullptr);
        ASSERT_NE(moon, nullptr);
        ASSERT_NE(alone, nullptr);
        EXPECT_EQ(mars->FontSize, bodySize);
        EXPECT_GT(moon->Y, mars->Y);
        EXPECT_EQ(alone->FontSize, bodySize);
        EXPECT_EQ(f.surface.FontSize(), bodySize);  // restored after the place
    }
    {
        SCOPED_TRACE("ten bodies in a small place: smaller, but not below 0.7 of the size");
        ChartFixture f(kSouthIndianChart);
        const SignTable signs = SignsOf({6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
        DrawChart(f.surface, 1, QString(), true, kChartLeft, &signs, f.Context());
        const std::vector<RecordedText> names = NameTexts(f.surface);
        const auto crowded = std::find_if(names.begin(), names.end(), [](const RecordedText& t) {
            return t.Text.contains("LAGNA");
        });
        ASSERT_NE(crowded, names.end());
        EXPECT_LT(crowded->FontSize, bodySize);
        EXPECT_GE(crowded->FontSize, 0.7 * bodySize - 1e-9);
        EXPECT_EQ(f.surface.FontSize(), bodySize);
    }
}

// South cell of a name: (column, row) from the box's top-left corner.
QPoint SouthCellOf(const ChartFixture& f, const RecordedText& text) {
    const RecordedText& title = f.surface.Texts().front();
    const double c = RoundHalfEven(5500 / 4.0);
    const double x0 = 3202;
    const double y0 = RoundHalfEven(title.Y + LineSpacing(f, title.FontSize, true));
    const QPointF centre = CentreOf(text, LineSpacing(f, text.FontSize, false));
    return {static_cast<int>(std::floor((centre.x() - x0) / c)),
            static_cast<int>(std::floor((centre.y() - y0) / c))};
}

TEST(DrawChart, SignsAreWrappedOnceEachWay) {
    struct Case {
        const char* name;
        int16_t value;
        QPoint cell;  // South grid cell of the sign read
    };
    const Case cases[] = {
        {"13 reads as Mesh", 13, {1, 0}}, {"24 reads as Meen", 24, {0, 0}},
        {"0 reads as Meen", 0, {0, 0}},   {"-11 reads as Mesh", -11, {1, 0}},
        {"7 stays Tula", 7, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f(kSouthIndianChart);
        // Only the Sun sits in the sign under test; the others share Kanya.
        const SignTable signs = SignsOf({6, c.value, 6, 6, 6, 6, 6, 6, 6, 6});
        f.surface.SetCurrentY(kEntryY);
        DrawChart(f.surface, 1, QStringLiteral("T"), false, kChartCentred, &signs, f.Context());
        const RecordedText* sun = FindText(f.surface, " RAVI");
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(SouthCellOf(f, *sun), c.cell);
    }

    // The North style reads the wrapped sign too: the Sun at 13 with the Lagna in Mesh is in the
    // first house, the one the Lagna (given as 13) numbers 1.
    ChartFixture north;
    const SignTable signs = SignsOf({13, 13, 6, 6, 6, 6, 6, 6, 6, 6});
    DrawChart(north.surface, 1, QString(), false, kChartCentred, &signs, north.Context());
    const std::vector<RecordedText> texts = north.surface.Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1].Text, "1");      // number of house 1
    EXPECT_EQ(texts[2].Text, " RAVI");  // names of house 1
}

TEST(DrawChart, SouthLagnaMarkFollowsThePassedTable) {
    ChartFixture f(kSouthIndianChart);
    ChartState live;
    live.SaptavargaSigns = SignsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    f.Context().Chart = &live;
    const SignTable passed = SignsOf({7, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    f.surface.SetCurrentY(kEntryY);
    DrawChart(f.surface, 1, QStringLiteral("T"), true, kChartCentred, &passed, f.Context());

    const std::vector<RecordedLine>& lines = f.surface.Lines();
    const size_t frameLines = FrameLineCount(SouthChartFrame());
    ASSERT_EQ(lines.size(), frameLines + 2);
    const double s = 5500, fct = s / 6000, c = RoundHalfEven(s / 4);
    const RecordedText& title = f.surface.Texts().front();
    const double y0 = RoundHalfEven(title.Y + LineSpacing(f, title.FontSize, true));
    const double r = 3202 + 2 * c, top = y0 + 3 * c;  // Tula's cell, column 2, row 3
    const struct {
        double inset;
        const RecordedLine& line;
    } marks[] = {{300, lines[frameLines]}, {350, lines[frameLines + 1]}};
    for (const auto& m : marks) {
        EXPECT_NEAR(m.line.X1, r + m.inset * fct, 1e-9);
        EXPECT_NEAR(m.line.Y1, top, 1e-9);
        EXPECT_NEAR(m.line.X2, r, 1e-9);
        EXPECT_NEAR(m.line.Y2, top + m.inset * fct, 1e-9);
        EXPECT_EQ(m.line.Width, 0);  // the mark is a thin line
    }

    // Without a table the live chart's Lagna (Mesh) is marked.
    ChartFixture g(kSouthIndianChart);
    g.Context().Chart = &live;
    g.surface.SetCurrentY(kEntryY);
    DrawChart(g.surface, 1, QStringLiteral("T"), true, kChartCentred, nullptr, g.Context());
    ASSERT_EQ(g.surface.Lines().size(), frameLines + 2);
    EXPECT_NEAR(g.surface.Lines()[frameLines].X2, 3202 + c, 1e-9);
    EXPECT_NEAR(g.surface.Lines()[frameLines].Y1, y0, 1e-9);
}

TEST(DrawChart, NorthHousesAreNumberedFromTheLagnaSign) {
    ChartFixture f(kNorthIndianChart);
    // Lagna in Kumbh (11); the Sun in Mesh, the fourth sign from it.
    const SignTable signs = SignsOf({11, 2, 11, 11, 11, 11, 11, 11, 11, 11});
    f.surface.SetCurrentY(kEntryY);
    DrawChart(f.surface, 1, QStringLiteral("T"), false, kChartCentred, &signs, f.Context());

    std::vector<RecordedText> numbers;
    for (const RecordedText& t : f.surface.Texts()) {
        if (t.FontSize == f.report.style.SmallFontSize) numbers.push_back(t);
    }
    ASSERT_EQ(numbers.size(), 12u);
    const int expected[] = {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(numbers[k].Text.toInt(), expected[k]) << "house " << k + 1;

    // House 1's number sits at the top of the central diamond, the Sun's name in house 4.
    const double fct = 5500.0 / 6000;
    const RecordedText& title = f.surface.Texts().front();
    const double y0 = RoundHalfEven(title.Y + LineSpacing(f, title.FontSize, true));
    EXPECT_NEAR(numbers[0].X + numbers[0].Width / 2, 3202 + 60 + 2910 * fct, 0.5);
    const RecordedText* sun = FindText(f.surface, " RAVI");
    ASSERT_NE(sun, nullptr);
    const QPointF centre = CentreOf(*sun, LineSpacing(f, sun->FontSize, false));
    EXPECT_NEAR(centre.x(), 3202 + 67 + 1560 * fct, 1e-9);
    EXPECT_NEAR(centre.y(), y0 + 150 + 2880 * fct, 1e-9);
    EXPECT_EQ(sun->FontSize, f.report.style.TextFontSize - 1);  // English names one point smaller
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// Every place's anchor against the North template and the South grid, the bodies one to a
// place (Lagna in Mesh, Sun in Vrisha, ... Ketu in Makar; Kumbh and Meen empty).
TEST(DrawChart, EveryPlaceIsAnchoredAtItsTemplatePosition) {
    const SignTable signs = SignsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const double fct = 5500.0 / 6000, x0 = 3202;

    struct NorthHouse {
        double numberLeft, numberTop, planetLeft, planetTop;
    };
    const NorthHouse north[12] = {
        {2910, 600, 2925, 1440},  {2685, 120, 1500, 420},   {225, 2640, 540, 1440},
        {645, 2880, 1560, 2880},  {225, 3060, 540, 4140},   {2685, 5580, 1560, 5220},
        {2910, 5100, 2940, 4200}, {3105, 5580, 4260, 5220}, {5625, 3060, 5200, 4140},
        {5145, 2880, 4260, 2820}, {5625, 2640, 5200, 1440}, {3105, 120, 4200, 420},
    };
    for (const bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "North, Hindi" : "North, English");
        ChartFixture f(kNorthIndianChart);
        f.report.style.HindiText = hindi;
        if (hindi) f.report.style.TextFontSize = 14;
        f.surface.SetCurrentY(kEntryY);
        DrawChart(f.surface, 1, QStringLiteral("T"), true, kChartCentred, &signs, f.Context());
        const std::vector<RecordedText>& texts = f.surface.Texts();
        ASSERT_EQ(texts.size(), 1u + 2 * 12);  // title, then a number and one line per house
        const double y0 = RoundHalfEven(texts[0].Y + LineSpacing(f, texts[0].FontSize, true));
        // A name too wide for its place may be drawn smaller, never larger.
        const double namesSize = f.report.style.TextFontSize - (hindi ? 2 : 1);
        double largestNames = 0;
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(k + 1);
            const RecordedText& number = texts[1 + 2 * k];
            const RecordedText& names = texts[2 + 2 * k];
            EXPECT_EQ(number.Text.toInt(), k + 1);
            EXPECT_EQ(number.FontSize, f.report.style.SmallFontSize);
            const QPointF n = CentreOf(number, LineSpacing(f, number.FontSize, false));
            EXPECT_NEAR(n.x(), x0 + 60 + north[k].numberLeft * fct, 0.5);
            EXPECT_NEAR(n.y(), y0 + 120 + north[k].numberTop * fct, 0.5);
            EXPECT_LE(names.FontSize, namesSize);
            largestNames = std::max(largestNames, names.FontSize);
            EXPECT_EQ(names.Text.isEmpty(), k >= 10);
            const QPointF p = CentreOf(names, LineSpacing(f, names.FontSize, false));
            EXPECT_NEAR(p.x(), x0 + 67 + north[k].planetLeft * fct, 1e-9);
            EXPECT_NEAR(p.y(), y0 + 150 + north[k].planetTop * fct, 1e-9);
        }
        EXPECT_EQ(largestNames, namesSize);
    }

    // South: sign n at (column, row) of the 4 x 4 grid, its names centred in the frame's own
    // cell (edges at the stroke centre lines), the lines' leading blank not counted.
    const QPoint cells[12] = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
                              {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}};
    ChartFixture f(kSouthIndianChart);
    f.surface.SetCurrentY(kEntryY);
    DrawChart(f.surface, 1, QStringLiteral("T"), true, kChartCentred, &signs, f.Context());
    const std::vector<RecordedText>& texts = f.surface.Texts();
    ASSERT_EQ(texts.size(), 1u + 12);
    const double y0 = RoundHalfEven(texts[0].Y + LineSpacing(f, texts[0].FontSize, true));
    const double xEdges[5] = {22, 1500, 3000, 4475, 5978};
    const double yEdges[5] = {22, 1525, 3005, 4490, 5978};
    const double halfBlank = f.surface.TextWidth(QStringLiteral(" ")) / 2;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const RecordedText& names = texts[n];
        EXPECT_EQ(names.Text.isEmpty(), n >= 11);
        const QPointF p = CentreOf(names, LineSpacing(f, names.FontSize, false));
        const int col = cells[n - 1].x();
        const int row = cells[n - 1].y();
        EXPECT_NEAR(p.x(), x0 + (xEdges[col] + xEdges[col + 1]) / 2 * fct - halfBlank, 1e-9);
        EXPECT_NEAR(p.y(), y0 + (yEdges[row] + yEdges[row + 1]) / 2 * fct, 1e-9);
    }
}

}  // namespace
}  // namespace ostrel
