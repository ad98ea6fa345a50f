#include "ChartDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "report/ChartFrames.h"
#include "report/DateHelpers.h"
#include "report/PrintPrimitives.h"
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

// Widths (design twips) that the names of a place may take, centred on its anchor, clear of the
// frame's strokes: the four inner houses, the houses at the top and bottom edges, and the side
// houses whose anchors lie close to the border.
constexpr std::array<double, kPlaces> kNorthPlaceWidths = {2400, 1900, 1100, 2400, 1100, 1900,
                                                           2400, 1900, 1340, 2400, 1340, 1900};
constexpr double kSouthPlaceWidth = 1400;  // of a 1500 cell

// South grid cell (column, row from the top-left) of sign n at n - 1.
struct Cell {
    int Column, Row;
};
// clang-format off
constexpr std::array<Cell, kPlaces> kSouthCells = {{
    {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0},
}};
// clang-format on

// The Lagna mark: two strokes across the cell's top-left corner, design twips from it.
constexpr double kLagnaMarkInner = 300;
constexpr double kLagnaMarkOuter = 350;

int16_t Round16(double v) {
    return static_cast<int16_t>(RoundHalfEven(v));
}

// The names of one place, two to a line. Pairs past the fourth line stay on the fourth, so a
// crowded place keeps to four lines.
class PlaceText {
  public:
    void Add(const QString& name) {
        if (namesOnLine_ == kNamesPerLine) {
            namesOnLine_ = 0;
            if (line_ < kMaxLines) ++line_;
        }
        lines_[line_ - 1] += QLatin1Char(' ') + name;
        ++namesOnLine_;
    }

    // The used lines stacked downwards, each centred on the anchor; an empty place prints one
    // empty line. A block wider than its place (twips) is printed in a smaller font, so that the
    // names stay off the frame; the font size is restored afterwards.
    void Print(DrawingSurface& target, double anchorX, double anchorY, double placeWidth) const {
        const double size = target.FontSize();
        double widest = 0;
        for (int i = 0; i < line_; ++i) widest = std::max(widest, target.TextWidth(lines_[i]));
        const double fitted = FittingFontSize(size, widest, placeWidth);
        const bool shrink = fitted != size;
        if (shrink) target.SetFontSize(fitted);

        double height = 0;
        for (int i = 0; i < line_; ++i) height += target.TextHeight(lines_[i]);
        target.SetCurrentY(anchorY - height / 2);
        for (int i = 0; i < line_; ++i) {
            target.SetCurrentX(anchorX - target.TextWidth(lines_[i]) / 2);
            target.Print(lines_[i]);
        }
        if (shrink) target.SetFontSize(size);
    }

  private:
    std::array<QString, kMaxLines> lines_;
    int line_ = 1;
    int namesOnLine_ = 0;
};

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

    target.SetFontBold(true);
    target.SetCurrentX(x0 + (s - target.TextWidth(title)) / 2);
    target.Print(title);
    target.SetFontBold(false);
    const double y0 = RoundHalfEven(target.CurrentY());

    DrawChartFrame(target, south ? SouthChartFrame() : NorthChartFrame(), x0, y0, s,
                   south ? kSouthFrameStroke : kNorthFrameStroke);

    if (south) {
        const int16_t cell = Round16(s / 4.0);
        for (int n = 1; n <= kPlaces; ++n) {
            const double r = Round16(x0 + kSouthCells[n - 1].Column * cell);
            const double t = Round16(y0 + kSouthCells[n - 1].Row * cell);
            if (n == lagnaSign) {
                target.DrawLine(r + kLagnaMarkInner * f, t, r, t + kLagnaMarkInner * f);
                target.DrawLine(r + kLagnaMarkOuter * f, t, r, t + kLagnaMarkOuter * f);
            }
            places[n - 1].Print(target, r + cell / 2.0, t + cell / 2.0, kSouthPlaceWidth * f);
        }
    } else {
        const double namesSize = (style.TextFontSize - (style.HindiText ? 2 : 1)) * scale;
        for (int k = 0; k < kPlaces; ++k) {
            target.SetFontSize(style.SmallFontSize * scale);
            int number = lagnaSign + k;
            if (number > 12) number -= 12;
            const QString numberText = QString::number(number);
            const double nx = x0 + kNumberHalfWidth + kNorthLabels[k].Number.Left * f;
            const double ny = y0 + kNumberHalfHeight + kNorthLabels[k].Number.Top * f;
            target.SetCurrentX(nx - std::floor(target.TextWidth(numberText) / 2));
            target.SetCurrentY(ny - std::floor(target.TextHeight(numberText) / 2));
            target.Print(numberText);

            target.SetFontSize(namesSize);
            places[k].Print(target, x0 + kPlanetHalfWidth + kNorthLabels[k].Planets.Left * f,
                            y0 + kPlanetHalfHeight + kNorthLabels[k].Planets.Top * f,
                            kNorthPlaceWidths[k] * f);
        }
    }

    target.SetFontSize(style.TextFontSize * scale);
    target.SetCurrentY(std::floor(style.LineHeight * 1.5) + s + y0);
    if (placement == kChartLeft || placement == kChartRightOfLeft) target.SetCurrentY(entryY);
}

}  // namespace ostrel
