#include "ShodashvargaPage.h"

#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "pages/TaraChakra.h"
#include "report/ChartPages.h"
#include "report/PrintPrimitives.h"
#include "report/SignCellName.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kBodies = 10;  // TraditionalIndex 1..10, Lagna to Ketu
constexpr int kVargas = 16;
// The table's top under the top margin, twips, not scaled.
constexpr double kHindiTopGap = 1000;
constexpr double kEnglishTopGap = 2500;
constexpr double kColumnPitch = 700;  // twips, scaled
constexpr int kEnglishCellLength = 4;
constexpr double kLabelGap = 60;  // twips, scaled: the least blank after a varga label

}  // namespace

void PrintShodashvargaPage(DrawingSurface& target, ReportContext& context) {
    if (!context.Lookup || !context.Chart) {
        throw std::logic_error("shodashvarga page without a chart or a text lookup");
    }
    const ChartState& chart = *context.Chart;
    TextLookup& lookup = *context.Lookup;
    const ReferenceTables& tables = GetReferenceTables();
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const double scale = geometry.OutputScale;
    const auto at = [&](double offset) {
        return static_cast<int32_t>(RoundHalfEven((geometry.LeftMarginTw + offset) * scale));
    };
    const auto bodyX = [&](int i) { return at(kColumnPitch + kColumnPitch * i); };
    const auto cut = [&](QString text) {
        return style.HindiText ? text : text.left(kEnglishCellLength);
    };

    const QString title = lookup.LookupText(QStringLiteral("SHODASHVARGA"));
    std::array<QString, kBodies + 1> heads;
    for (int i = 1; i <= kBodies; ++i) {
        heads[i] = cut(lookup.LookupText(tables.PlanetKeys[tables.TraditionalToStorage[i]]));
    }
    std::array<std::array<QString, kBodies + 1>, kVargas + 1> cells;
    for (int v = 1; v <= kVargas; ++v) {
        cells[v][0] = lookup.LookupText(VargaTitleKey(chart, v));
        for (int i = 1; i <= kBodies; ++i) {
            cells[v][i] =
                SignCellName(lookup, style, chart.ShodashvargaSigns[v][i], kEnglishCellLength);
        }
    }

    const double topGap = style.HindiText ? kHindiTopGap : kEnglishTopGap;
    auto titleY = static_cast<int16_t>(RoundHalfEven(target.CurrentY() + topGap));
    PrintPageTitle(title, target, titleY, geometry, style);
    int32_t y = titleY;

    target.SetFontBold(true);
    for (int i = 1; i <= kBodies; ++i) PrintAt(target, bodyX(i), y, heads[i]);
    y = static_cast<int32_t>(RoundHalfEven(target.CurrentY())) + style.LineHeight;
    target.SetFontBold(false);

    const double labelRoom = bodyX(1) - at(0) - kLabelGap * scale;
    for (int v = 1; v <= kVargas; ++v) {
        target.SetCurrentX(at(0));
        target.SetCurrentY(y);
        PrintWithin(target, cells[v][0], labelRoom);
        for (int i = 1; i <= kBodies; ++i) PrintAt(target, bodyX(i), y, cells[v][i]);
        y += style.LineHeight;
    }

    PrintTaraChakra(target, y, context);
}

}  // namespace ostrel
