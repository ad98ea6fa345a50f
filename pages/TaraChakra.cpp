#include "TaraChakra.h"

#include <array>
#include <stdexcept>

#include "engine/Longitudes.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kTaras = 9;
constexpr int kRows = 3;
constexpr double kTitleGap = 1000;     // twips under the table above, scaled
constexpr double kColumnPitch = 1000;  // twips, scaled
constexpr int kEnglishNameLength = 10;
// Blank kept before the next column (twips, scaled): wider than the blank inside a two-word
// name, so that two names never read as one. A longer name is printed smaller.
constexpr double kColumnGap = 80;

}  // namespace

QString TaraKey(int tara) {
    return QStringLiteral("TARA") + QString::number(tara);
}

int TaraNakshatra(int janma, int tara, int row) {
    int n = janma + (tara - 1) + kTaras * row;
    while (n > 27) n -= 27;
    return n;
}

void PrintTaraChakra(DrawingSurface& target, int32_t y, ReportContext& context) {
    if (!context.Lookup || !context.Chart) {
        throw std::logic_error("tara chakra without a chart or a text lookup");
    }
    TextLookup& lookup = *context.Lookup;
    const ReferenceTables& tables = GetReferenceTables();
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const double scale = geometry.OutputScale;
    const auto columnX = [&](int k) {
        return static_cast<int32_t>(
            RoundHalfEven((geometry.LeftMarginTw + kColumnPitch * k) * scale));
    };

    const double moon = context.Chart->PlanetLongitudes[kMoon];
    const int janma = NakshatraOfLongitude(moon).Nakshatra;

    const QString title = lookup.LookupText(QStringLiteral("TARACHAKRA"));
    std::array<QString, kTaras> heads;
    for (int k = 0; k < kTaras; ++k) heads[k] = lookup.LookupText(TaraKey(k + 1));
    std::array<std::array<QString, kTaras>, kRows> names;
    for (int r = 0; r < kRows; ++r) {
        for (int k = 0; k < kTaras; ++k) {
            QString name = lookup.LookupText(tables.NakshatraKeys[TaraNakshatra(janma, k + 1, r)]);
            if (!style.HindiText) name = name.left(kEnglishNameLength);
            names[r][k] = name;
        }
    }

    y += static_cast<int32_t>(RoundHalfEven(kTitleGap * scale));
    auto titleY = static_cast<int16_t>(y);
    PrintPageTitle(title, target, titleY, geometry, style);
    target.SetFontSize((style.TextFontSize - 1) * scale);
    // The names sit one line under the title's top, not under its advanced y.
    y += style.LineHeight;

    const double room = (kColumnPitch - kColumnGap) * scale;
    const auto printRow = [&](const std::array<QString, kTaras>& cells) {
        for (int k = 0; k < kTaras; ++k) {
            target.SetCurrentX(columnX(k));
            target.SetCurrentY(y);
            PrintWithin(target, cells[k], room);
        }
    };
    target.SetFontBold(true);
    printRow(heads);
    target.SetFontBold(false);
    y += 2 * style.LineHeight;

    for (const auto& row : names) {
        printRow(row);
        y += style.LineHeight;
    }
}

}  // namespace ostrel
