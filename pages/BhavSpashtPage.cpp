#include "BhavSpashtPage.h"

#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/ChartEngine.h"
#include "engine/Longitudes.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kHouses = 12;
constexpr int kColumns = 9;  // house number, then sign, degrees, nakshatra, lord twice
// Left edge of each column from the left margin, twips; the sum is scaled.
constexpr std::array<double, kColumns> kColumnOffsets = {0,    300,  1300, 2100, 3600,
                                                         5000, 6000, 6800, 8300};
// Kept clear before the next column; a longer text is printed smaller (the house number always
// fits, the last column has the page's margin).
constexpr double kColumnGap = 80;
constexpr double kBeginHeadOffset = 2000;
constexpr double kMiddleHeadOffset = 6750;
// The rules over and under the two heads, one over each half of the table.
constexpr std::array<std::array<double, 2>, 2> kRules = {{{300, 4500}, {5000, 9200}}};
constexpr double kRuleGap = 50;  // twips between a rule and the heads, scaled

using Row = std::array<QString, kColumns>;

class BhavTable {
  public:
    BhavTable(TextLookup& lookup, const ReferenceTables& tables, const LanguageStyle& style)
        : lookup_(lookup), tables_(tables), style_(style) {}

    QString Text(const char* key) { return lookup_.LookupText(QString::fromLatin1(key)); }

    Row Cells(const ChartState& chart, int house) {
        Row cells;
        cells[0] = QString::fromStdString(PadZeros(house, 2));
        Point(chart.HouseSandhis[house], cells.data() + 1);
        Point(chart.HouseCusps[house], cells.data() + 5);
        return cells;
    }

  private:
    // Sign, degrees in the sign, nakshatra and its Vimshottari lord of one longitude.
    void Point(double longitude, QString* cells) {
        const int sign = SignOfLongitude(longitude);
        const int nakshatra = NakshatraOfLongitude(longitude).Nakshatra;
        const int lord = tables_.NakshatraDashaLord[static_cast<int>(RealMod(nakshatra, 9))];
        cells[0] = Text(tables_.RashiKeys[sign]);
        cells[1] = QString::fromStdString(FormatDegreesInSign(longitude, style_.GlyphColon));
        cells[2] = Text(tables_.NakshatraKeys[nakshatra]);
        cells[3] = Text(tables_.PlanetKeys[tables_.TraditionalToStorage[lord]]);
    }

    TextLookup& lookup_;
    const ReferenceTables& tables_;
    const LanguageStyle& style_;
};

}  // namespace

void PrintBhavSpashtPage(DrawingSurface& target, ReportContext& context) {
    if (!context.Lookup || !context.Chart) {
        throw std::logic_error("bhav spasht page without a chart or a text lookup");
    }
    const ChartState& chart = *context.Chart;
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const double scale = geometry.OutputScale;
    const auto x = [&](double offset) { return (geometry.LeftMarginTw + offset) * scale; };
    const auto ruleAt = [&](double y) {
        for (const auto& rule : kRules) target.DrawLine(x(rule[0]), y, x(rule[1]), y);
    };

    // Every text is looked up before anything of the page is printed.
    BhavTable table(*context.Lookup, GetReferenceTables(), style);
    const QString bhav = table.Text("BHAV");
    const QString title =
        table.Text("_NIRAYANA") + QLatin1Char(' ') + bhav + QLatin1Char(' ') + table.Text("SPASHT");
    const QString beginHead = bhav + QLatin1Char(' ') + table.Text("BEGIN");
    const QString middleHead = bhav + QLatin1Char(' ') + table.Text("MIDDLE");
    std::array<Row, kHouses> rows;
    for (int h = 1; h <= kHouses; ++h) rows[h - 1] = table.Cells(chart, h);

    auto titleY = static_cast<int16_t>(RoundHalfEven(target.CurrentY() + style.LineHeight));
    PrintPageTitle(title, target, titleY, geometry, style);

    target.SetFontSize(style.TextFontSize * scale);
    target.SetFontBold(true);
    int32_t y = titleY;
    ruleAt(y);
    y += static_cast<int32_t>(RoundHalfEven(kRuleGap * scale));
    PrintAt(target, static_cast<int32_t>(RoundHalfEven(x(kBeginHeadOffset))), y, beginHead);
    PrintAt(target, static_cast<int32_t>(RoundHalfEven(x(kMiddleHeadOffset))), y, middleHead);
    y = static_cast<int32_t>(RoundHalfEven(target.CurrentY() + kRuleGap * scale));
    ruleAt(y);
    target.SetFontBold(false);
    y += style.LineHeight;

    for (const Row& row : rows) {
        for (int c = 0; c < kColumns; ++c) {
            target.SetCurrentX(x(kColumnOffsets[c]));
            target.SetCurrentY(y);
            if (c == 0 || c + 1 == kColumns) {
                target.Print(row[c]);
            } else {
                PrintWithin(target, row[c],
                            (kColumnOffsets[c + 1] - kColumnOffsets[c] - kColumnGap) * scale);
            }
        }
        y += style.LineHeight;
    }
}

}  // namespace ostrel
