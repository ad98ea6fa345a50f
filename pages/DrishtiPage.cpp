#include "DrishtiPage.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

// Bodies by traditional number: rows Sun (2) to Neptune (12), columns Moon (3) to Pluto (13).
constexpr int kFirstRowBody = 2;
constexpr int kLastRowBody = 12;
constexpr int kFirstColumnBody = 3;
constexpr int kLastColumnBody = 13;

// Twips before scaling; the grid is 12 cells of 675 by 12 of 550, heads and labels included.
constexpr double kCellWidth = 675;
constexpr double kCellHeight = 550;
constexpr double kRuleLeft = -100;    // from the left margin
constexpr double kRuleRight = 8000;   // from the left margin
constexpr double kRuleTop = -30;      // from the head row
constexpr double kRuleHeight = 6600;  // 12 cells
constexpr int kRules = 13;
// Blank paper (twips, scaled) between a cell's ink and its rules; a thin rule is about half a
// point wide.
constexpr double kRuleClearance = 25;
constexpr double kHalfRule = 5;
// Room for a cell's ink: from the texts' left edge to short of the next rule.
constexpr double kCellInkRoom = kCellWidth + kRuleLeft - kRuleClearance - kHalfRule;
constexpr double kSmallestCode = 0.7;  // part of the small font size a code may shrink to

struct AspectBand {
    int16_t Low;  // degrees, both bounds inclusive
    int16_t High;
    const char* Code;
};

// Tried in order, the first band holding the distance winning: 1 degree is a parallel, not a
// conjunction.
constexpr std::array<AspectBand, 10> kAspectBands = {{
    {1, 1, "PARL"},
    {0, 8, "CONJ"},
    {41, 49, "SSQR"},
    {52, 68, "SEXT"},
    {70, 74, "QUIN"},
    {82, 98, "SQUR"},
    {112, 128, "TRIN"},
    {132, 138, "SESQ"},
    {147, 153, "QUQU"},
    {172, 188, "OPPO"},
}};

const char* AspectCode(int16_t distance) {
    for (const AspectBand& band : kAspectBands) {
        if (distance >= band.Low && distance <= band.High) return band.Code;
    }
    return "";
}

// Whole degrees between two longitudes in [0, 360), truncated before folding onto 0..180.
int16_t Distance(double a, double b) {
    auto d = static_cast<int16_t>(std::floor(std::abs(a - b)));
    if (d > 180) d = static_cast<int16_t>(360 - d);
    return d;
}

}  // namespace

void PrintDrishtiPage(DrawingSurface& target, ReportContext& context) {
    if (!context.Lookup || !context.Chart) {
        throw std::logic_error("drishti page without a chart or a text lookup");
    }
    const ChartState& chart = *context.Chart;
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const ReferenceTables& tables = GetReferenceTables();
    TextLookup& lookup = *context.Lookup;
    const double scale = geometry.OutputScale;
    const double left = geometry.LeftMarginTw;
    const QString textFont = QString::fromStdString(style.TextFontName);
    const QString codeFont = QString::fromStdString(style.EnglishFontName);

    std::array<QString, kLastColumnBody + 1> names;
    for (int body = kFirstRowBody; body <= kLastColumnBody; ++body) {
        names[body] = lookup.LookupText(tables.PlanetNames[tables.TraditionalToStorage[body]]);
    }
    const QString title = lookup.LookupText(QStringLiteral("DRISHTI"));

    target.SetFontBold(true);
    auto y = static_cast<int16_t>(RoundHalfEven(target.CurrentY()));
    PrintPageTitle(title, target, y, geometry, style);
    const double y0 = RoundHalfEven(target.CurrentY());

    // Column heads in the font the title left, regular weight.
    for (int body = kFirstColumnBody; body <= kLastColumnBody; ++body) {
        target.SetCurrentX((left + kCellWidth * (body - kFirstRowBody)) * scale);
        target.SetCurrentY(y0);
        target.Print(names[body]);
    }
    target.SetFontBold(false);

    for (int k = 0; k < kRules; ++k) {
        const double x = (left + kRuleLeft + kCellWidth * k) * scale;
        target.DrawLine(x, y0 + kRuleTop * scale, x, y0 + (kRuleTop + kRuleHeight) * scale);
    }
    for (int k = 0; k < kRules; ++k) {
        const double ruleY = y0 + (kRuleTop + kCellHeight * k) * scale;
        target.DrawLine((left + kRuleLeft) * scale, ruleY, (left + kRuleRight) * scale, ruleY);
    }

    // Every code in one size, the size at which the widest of them keeps clear of the next
    // rule, and at one height, as low as a line under the distance but with the lowest ink (the
    // tail of a Q) clear of the rule under it.
    target.SetFontName(codeFont);
    const double smallSize = style.SmallFontSize * scale;
    target.SetFontSize(smallSize);
    double widest = 0;
    for (const AspectBand& band : kAspectBands) {
        widest = std::max(widest, target.InkBounds(QString::fromLatin1(band.Code)).right());
    }
    const double codeSize =
        smallSize * std::clamp(kCellInkRoom * scale / widest, kSmallestCode, 1.0);
    target.SetFontSize(codeSize);
    double inkBottom = 0;
    for (const AspectBand& band : kAspectBands) {
        inkBottom = std::max(inkBottom, target.InkBounds(QString::fromLatin1(band.Code)).bottom());
    }
    const auto codeY = [&](double rowY) {
        const double ruleY = rowY + (kRuleTop + kCellHeight) * scale;
        return std::min(rowY + style.LineHeight,
                        ruleY - (kHalfRule + kRuleClearance) * scale - inkBottom);
    };
    for (int row = kFirstRowBody; row <= kLastRowBody; ++row) {
        const double rowY = y0 + kCellHeight * (row - 1) * scale;
        target.SetCurrentX(left * scale);
        target.SetCurrentY(rowY);
        target.SetFontName(textFont);
        target.SetFontSize(style.TextFontSize * scale);
        target.SetFontBold(true);
        target.Print(names[row]);
        target.SetFontBold(false);

        const double a = chart.PlanetLongitudes[tables.TraditionalToStorage[row]];
        for (int column = row + 1; column <= kLastColumnBody; ++column) {
            const double b = chart.PlanetLongitudes[tables.TraditionalToStorage[column]];
            const int16_t distance = Distance(a, b);
            const double x = (left + kCellWidth * (column - kFirstRowBody)) * scale;

            target.SetCurrentX(x);
            target.SetCurrentY(rowY);
            target.SetFontName(textFont);
            target.SetFontSize(style.TextFontSize * scale);
            target.Print(QString::fromStdString(PadZeros(distance, 3)));

            target.SetFontName(codeFont);
            target.SetFontSize(codeSize);
            target.SetCurrentX(x);
            target.SetCurrentY(codeY(rowY));
            target.Print(QString::fromLatin1(AspectCode(distance)));
        }
    }
}

}  // namespace ostrel
