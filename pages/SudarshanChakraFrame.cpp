#include "SudarshanChakraFrame.h"

#include <QString>
#include <algorithm>
#include <initializer_list>

namespace ostrel {

namespace {

// The figure's own units: 16000 across, y downwards. The bars are 110 wide; the lines below are
// their centres.
constexpr double kUnits = 16000;
constexpr double kOuter = 55;  // the outer square lies on the edge, its bar inside
constexpr double kMiddle = 1854;
constexpr double kInner = 3840;
constexpr double kLeftLine = 6676;  // the vertical bars x 6621..6731 and 9269..9379
constexpr double kRightLine = 9324;
constexpr double kTopLine = 6694;  // the horizontal bars y 6639..6749 and 9287..9397
constexpr double kBottomLine = 9342;

// The caption's box inside the central square, units.
constexpr double kCaptionLeft = 7005;
constexpr double kCaptionRight = 9022;
constexpr double kCaptionTop = 6898;
constexpr double kCaptionBottom = 9020;
constexpr double kCaptionPoints = 20;  // at a 9000-twip figure; smaller when it does not fit
constexpr double kPaintedSize = 9000;
constexpr double kBarWidth = 110;  // units
constexpr QRgb kBarColour = qRgb(31, 26, 23);
constexpr FrameStroke kBars{kBarWidth * kChartDesignSize / kUnits, kBarColour};

DesignPoint P(double x, double y) {
    const double f = kChartDesignSize / kUnits;
    return {x * f, y * f};
}

FramePolyline Square(double low, double high) {
    return {P(low, low), P(high, low), P(high, high), P(low, high), P(low, low)};
}

ChartFrame MakeFrame() {
    const double high = kUnits - kOuter;
    ChartFrame f;
    f.push_back(Square(kOuter, high));
    f.push_back(Square(kMiddle, kUnits - kMiddle));
    f.push_back(Square(kInner, kUnits - kInner));
    for (const double x : {kLeftLine, kRightLine}) f.push_back({P(x, kOuter), P(x, high)});
    for (const double y : {kTopLine, kBottomLine}) f.push_back({P(kOuter, y), P(high, y)});
    // From each outer corner to the facing corner of the central square.
    f.push_back({P(kOuter, kOuter), P(kLeftLine, kTopLine)});
    f.push_back({P(high, kOuter), P(kRightLine, kTopLine)});
    f.push_back({P(high, high), P(kRightLine, kBottomLine)});
    f.push_back({P(kOuter, high), P(kLeftLine, kBottomLine)});
    return f;
}

// The caption is part of the figure, so it is Devanagari in either language.
void DrawCaption(DrawingSurface& target, double x, double y, double size) {
    const double f = size / kUnits;
    const double left = x + kCaptionLeft * f;
    const double top = y + kCaptionTop * f;
    const double width = (kCaptionRight - kCaptionLeft) * f;
    const double height = (kCaptionBottom - kCaptionTop) * f;
    const QString lines[] = {QString::fromUtf8("सुदर्शन"), QString::fromUtf8("चक्र")};

    const QString fontName = target.FontName();
    const double points = target.FontSize();
    const bool bold = target.FontBold();
    target.SetFontName(QStringLiteral("Ostrel"));
    target.SetFontBold(true);
    double captionPoints = kCaptionPoints * size / kPaintedSize;
    target.SetFontSize(captionPoints);
    const double widest = std::max(target.TextWidth(lines[0]), target.TextWidth(lines[1]));
    const double tall = 2 * target.TextHeight(lines[0]);
    const double fit = std::min({1.0, width / widest, height / tall});
    if (fit < 1) {
        captionPoints *= fit;
        target.SetFontSize(captionPoints);
    }
    const double lineHeight = target.TextHeight(lines[0]);
    double lineTop = top + (height - 2 * lineHeight) / 2;
    for (const QString& line : lines) {
        target.SetCurrentX(left + (width - target.TextWidth(line)) / 2);
        target.SetCurrentY(lineTop);
        target.Print(line);
        lineTop += lineHeight;
    }
    target.SetFontName(fontName);
    target.SetFontSize(points);
    target.SetFontBold(bold);
}

}  // namespace

const ChartFrame& SudarshanChakraFrame() {
    static const ChartFrame frame = MakeFrame();
    return frame;
}

void DrawSudarshanChakraFrame(DrawingSurface& target, double x, double y, double size) {
    DrawChartFrame(target, SudarshanChakraFrame(), x, y, size, kBars);
    DrawCaption(target, x, y, size);
}

std::vector<Obstacle> SudarshanChakraBars(double x, double y, double size) {
    return FrameObstacles(SudarshanChakraFrame(), x, y, size, kBars);
}

}  // namespace ostrel
