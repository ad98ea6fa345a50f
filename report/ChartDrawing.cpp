#include "ChartDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "report/ChartFrames.h"
#include "report/DateHelpers.h"
#include "report/TextBlockFit.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kPlaces = 12;
constexpr int kMaxLines = 4;
constexpr int kNamesPerLine = 2;
constexpr double kRightChartGap = 360;  // twips between two charts side by side, not scaled

// Top-left corners of the North template's labels in the design square (twips): the house
// number and the planet block of house k + 1 at k.
struct LabelPosition {
    double Left, Top;
};
struct HouseLabels {
    LabelPosition Number, Planets;
};
// clang-format off
constexpr std::array<HouseLabels, kPlaces> kNorthLabels = {{
    {{2910, 600}, {2925, 1440}},
    {{2685, 120}, {1500, 420}},
    {{225, 2640}, {540, 1440}},
    {{645, 2880}, {1560, 2880}},
    {{225, 3060}, {540, 4140}},
    {{2685, 5580}, {1560, 5220}},
    {{2910, 5100}, {2940, 4200}},
    {{3105, 5580}, {4260, 5220}},
    {{5625, 3060}, {5200, 4140}},
    {{5145, 2880}, {4260, 2820}},
    {{5625, 2640}, {5200, 1440}},
    {{3105, 120}, {4200, 420}},
}};
// clang-format on

// Half sizes of the template labels, added to an anchor unscaled: a number label is sized to a
// one-digit number, a planet label to an empty caption.
constexpr double kNumberHalfWidth = 60;
constexpr double kNumberHalfHeight = 120;
constexpr double kPlanetHalfWidth = 67;  // floor(135 / 2)
constexpr double kPlanetHalfHeight = 150;

// The frames' top strokes lie on this line of the design square or a little below it.
constexpr double kFrameTop = 20;
// Blank paper kept between a title's descenders and the frame under it, twips before scaling.
constexpr double kTitleClearance = 12;
// Blank paper kept between a place's texts and the frame, twips before scaling.
constexpr double kPlaceMargin = 30;
// How far a crowded place's names may move off their anchor, design twips, when no size fits.
constexpr double kNamesMove = 600;
// Paper between a house number and the names, twips, on top of the margin: a blank's width.
constexpr double kNumberGap = 15;
// How far a house number may move off its label to keep clear of the frame (design twips): a
// two-digit number is wider than the label that the house-number positions were made for.
constexpr double kNumberMove = 200;

// South grid cell (column, row from the top-left) of sign n at n - 1.
struct Cell {
    int Column, Row;
};
// clang-format off
constexpr std::array<Cell, kPlaces> kSouthCells = {{
    {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0},
}};
// clang-format on
// The South frame's cell edges across and down, design twips (stroke centre lines): the names
// are centred in the frame's own cell, which is a little off the middle of the s / 4 grid.
constexpr std::array<double, 5> kSouthColumnEdges = {22, 1500, 3000, 4475, 5978};
constexpr std::array<double, 5> kSouthRowEdges = {22, 1525, 3005, 4490, 5978};

// Half the width a thin line shows, twips.
constexpr double kThinLineHalf = 5;
// The Lagna mark: two strokes across the cell's top-left corner, design twips from it.
constexpr double kLagnaMarkInner = 300;
constexpr double kLagnaMarkOuter = 350;

int16_t Round16(double v) {
    return static_cast<int16_t>(RoundHalfEven(v));
}

// The names of one place. They are set two to a line, pairs past the fourth line staying on the
// fourth; where that does not fit the place, another way or smaller.
class PlaceText {
  public:
    void Add(const QString& name) { names_ << name; }

    // The ways to set the names, the two-to-a-line one first, then more to a line, then two
    // and one to a line on as many lines as it takes; every non-empty line begins with a blank.
    std::vector<QStringList> Arrangements() const {
        std::vector<QStringList> ways{Lines(kNamesPerLine, kMaxLines)};
        const auto count = static_cast<int>(names_.size());
        for (int perLine = kNamesPerLine + 1; perLine <= count; ++perLine) {
            ways.push_back(Lines(perLine, count));
        }
        if (count > kNamesPerLine * kMaxLines) ways.push_back(Lines(kNamesPerLine, count));
        if (count > 1) ways.push_back(Lines(1, count));
        return ways;
    }

  private:
    QStringList Lines(int perLine, int maxLines) const {
        QStringList lines{QString()};
        int onLine = 0;
        for (const QString& name : names_) {
            if (onLine == perLine) {
                onLine = 0;
                if (lines.size() < maxLines) lines << QString();
            }
            lines.back() += QLatin1Char(' ') + name;
            ++onLine;
        }
        return lines;
    }

    QStringList names_;
};

// Sets a place's names into its cell, clear of the obstacles, and prints them.
void PrintPlace(DrawingSurface& target, const PlaceText& place, QPointF anchor, double margin,
                double maxMove, const std::vector<Obstacle>& obstacles) {
    TextBlock block;
    block.Arrangements = place.Arrangements();
    block.Anchor = anchor;
    block.Margin = margin;
    block.MaxMove = maxMove;
    PrintTextBlock(target, block, FitTextBlock(target, block, obstacles));
}

}  // namespace

int16_t ChartBoxSize(int16_t placement, double outputScale) {
    const bool placed = placement == kChartLeft || placement == kChartRightOfLeft;
    return Round16(outputScale * (placed ? 4000 : 5500));
}

void DrawChart(DrawingSurface& target, int16_t chart, const QString& title, bool includeLagna,
               int16_t placement, const SignTable* signTable, ReportContext& context) {
    if (!context.Lookup || (!signTable && !context.Chart)) {
        throw std::logic_error("chart drawn without signs or a text lookup");
    }
    if (chart < 0 || chart > 7) throw std::out_of_range("chart column outside 0..7");
    const SignTable& signs = signTable ? *signTable : context.Chart->SaptavargaSigns;
    const ReferenceTables& tables = GetReferenceTables();
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const double scale = geometry.OutputScale;
    const bool south = context.ChartStyle == kSouthIndianChart;

    const double entryY = target.CurrentY();
    const int16_t s = ChartBoxSize(placement, scale);
    const double f = s / kChartDesignSize;

    const auto signOf = [&](int body) { return WrapToRange<int>(signs[body][chart], 12); };
    const int lagnaSign = signOf(kLagna);

    std::array<PlaceText, kPlaces> places;
    for (int body = includeLagna ? int{kLagna} : int{kSun}; body <= kKetu; ++body) {
        const int place = south ? signOf(body) : WrapToRange(signOf(body) - lagnaSign + 1, 12);
        // Only a table value outside -11..24 can land outside 1..12; such a body is not drawn.
        if (place < 1 || place > kPlaces) continue;
        places[place - 1].Add(context.Lookup->LookupText(QLatin1String(tables.PlanetNames[body])));
    }

    double x0 = RoundHalfEven(geometry.PageWidth / 2.0 - s / 2.0);
    if (placement == kChartLeft) x0 = RoundHalfEven(geometry.LeftMarginTw * scale);
    if (placement == kChartRightOfLeft) {
        x0 = RoundHalfEven(geometry.LeftMarginTw * scale + s + kRightChartGap);
    }

    const ChartFrame& frame = south ? SouthChartFrame() : NorthChartFrame();
    const FrameStroke stroke = south ? kSouthFrameStroke : kNorthFrameStroke;

    // The title's line ends where the box begins; the title rises a little where its
    // descenders would touch the frame's top stroke.
    target.SetFontBold(true);
    const double y0 = RoundHalfEven(entryY + target.TextHeight(title));
    // The South Lagna mark starts on the box's top edge itself, a thin line.
    const double frameTop =
        y0 + std::min((kFrameTop - stroke.Width / 2) * f, south ? -kThinLineHalf : 0.0);
    const double titleInk = entryY + target.InkBounds(title).bottom();
    const double lift = std::max(0.0, titleInk + kTitleClearance * scale - frameTop);
    target.SetCurrentX(x0 + (s - target.TextWidth(title)) / 2);
    target.SetCurrentY(entryY - lift);
    target.Print(title);
    target.SetFontBold(false);

    DrawChartFrame(target, frame, x0, y0, s, stroke);
    std::vector<Obstacle> obstacles = FrameObstacles(frame, x0, y0, s, stroke);
    const double margin = kPlaceMargin * scale;

    if (south) {
        const int16_t cell = Round16(s / 4.0);
        // Every line begins with a blank, which would push the ink right of the middle.
        const double halfBlank = target.TextWidth(QStringLiteral(" ")) / 2;
        for (int n = 1; n <= kPlaces; ++n) {
            const Cell& at = kSouthCells[n - 1];
            std::vector<Obstacle> withMark;
            if (n == lagnaSign) {
                const double r = Round16(x0 + at.Column * cell);
                const double t = Round16(y0 + at.Row * cell);
                withMark = obstacles;
                for (const double mark : {kLagnaMarkInner * f, kLagnaMarkOuter * f}) {
                    target.DrawLine(r + mark, t, r, t + mark);
                    withMark.push_back({{r + mark, t}, {r, t + mark}, kThinLineHalf});
                }
            }
            const QPointF middle(
                x0 + (kSouthColumnEdges[at.Column] + kSouthColumnEdges[at.Column + 1]) / 2 * f -
                    halfBlank,
                y0 + (kSouthRowEdges[at.Row] + kSouthRowEdges[at.Row + 1]) / 2 * f);
            PrintPlace(target, places[n - 1], middle, margin, kNamesMove * f,
                       n == lagnaSign ? withMark : obstacles);
        }
    } else {
        const double numberSize = style.SmallFontSize * scale;
        const double namesSize = (style.TextFontSize - (style.HindiText ? 2 : 1)) * scale;
        // The numbers first, so that the names keep clear of them too.
        target.SetFontSize(numberSize);
        std::array<TextBlock, kPlaces> numbers;
        std::array<FittedBlock, kPlaces> fittedNumbers;
        std::vector<Obstacle> aroundNames = obstacles;
        for (int k = 0; k < kPlaces; ++k) {
            int number = lagnaSign + k;
            if (number > 12) number -= 12;
            const QString numberText = QString::number(number);
            const double nx = x0 + kNumberHalfWidth + kNorthLabels[k].Number.Left * f;
            const double ny = y0 + kNumberHalfHeight + kNorthLabels[k].Number.Top * f;
            // Centred by whole twips on the label's centre.
            const double w = target.TextWidth(numberText);
            const double h = target.TextHeight(numberText);
            TextBlock& block = numbers[k];
            block.Arrangements = {QStringList{numberText}};
            block.Anchor = {nx - std::floor(w / 2) + w / 2, ny - std::floor(h / 2) + h / 2};
            block.Margin = margin;
            block.Smallest = 1;
            block.MaxMove = kNumberMove * f;
            fittedNumbers[k] = FitTextBlock(target, block, obstacles);
            const QRectF ink =
                target.InkBounds(numberText)
                    .translated(block.Anchor + fittedNumbers[k].Offset - QPointF(w / 2, h / 2));
            AddBoxEdges(aroundNames,
                        ink.adjusted(-kNumberGap, -kNumberGap, kNumberGap, kNumberGap));
        }
        for (int k = 0; k < kPlaces; ++k) {
            target.SetFontSize(numberSize);
            PrintTextBlock(target, numbers[k], fittedNumbers[k]);
            target.SetFontSize(namesSize);
            PrintPlace(target, places[k],
                       {x0 + kPlanetHalfWidth + kNorthLabels[k].Planets.Left * f,
                        y0 + kPlanetHalfHeight + kNorthLabels[k].Planets.Top * f},
                       margin, kNamesMove * f, aroundNames);
        }
    }

    target.SetFontSize(style.TextFontSize * scale);
    target.SetCurrentY(std::floor(style.LineHeight * 1.5) + s + y0);
    if (placement == kChartLeft || placement == kChartRightOfLeft) target.SetCurrentY(entryY);
}

}  // namespace ostrel
