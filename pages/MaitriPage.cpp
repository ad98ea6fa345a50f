#include "MaitriPage.h"

#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kGrahas = 9;              // Sun to Ketu
constexpr double kColumnPitch = 900;    // twips before scaling
constexpr double kEnglishSizeDrop = 1;  // points, not scaled

// The kinds of friendship, 1 natural, 2 temporal, 3 five-fold, by their title keys.
constexpr std::array<const char*, 3> kKindTitleKeys = {"NAISARGIK", "TATKALIK", "PANCHDHA"};

// The word for a stored relation "0" to "4"; nullptr for anything else (the diagonal).
const char* RelationKey(char relation) {
    switch (relation) {
        case '0':
            return "Shatru";
        case '1':
            return "Sam";
        case '2':
            return "Mitra";
        case '3':
            return "Ati-Mitra";
        case '4':
            return "Ati-Shatru";
        default:
            return nullptr;
    }
}

}  // namespace

void PrintMaitriPage(DrawingSurface& target, ReportContext& context) {
    if (!context.Lookup || !context.Chart) {
        throw std::logic_error("maitri page without a chart or a text lookup");
    }
    const ChartState& chart = *context.Chart;
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const ReferenceTables& tables = GetReferenceTables();
    TextLookup& lookup = *context.Lookup;
    const double scale = geometry.OutputScale;
    const int16_t lineHeight = style.LineHeight;

    std::array<int32_t, kGrahas + 1> x{};
    for (int k = 0; k <= kGrahas; ++k) {
        x[k] =
            static_cast<int32_t>(RoundHalfEven((geometry.LeftMarginTw + kColumnPitch * k) * scale));
    }

    auto y = static_cast<int16_t>(RoundHalfEven(target.CurrentY()));
    const double frameSize = target.FontSize();
    if (!style.HindiText) target.SetFontSize(frameSize - kEnglishSizeDrop);

    // Graha g is the body of traditional number g + 1.
    std::array<QString, kGrahas + 1> names;
    for (int g = 1; g <= kGrahas; ++g) {
        names[g] = lookup.LookupText(tables.PlanetKeys[tables.TraditionalToStorage[g + 1]]);
    }

    for (int kind = 1; kind <= 3; ++kind) {
        const QString title = lookup.LookupText(QString::fromLatin1(kKindTitleKeys[kind - 1])) +
                              QLatin1Char(' ') + lookup.LookupText(QStringLiteral("MAITRI"));

        PrintPageTitle(title, target, y, geometry, style);
        y = static_cast<int16_t>(RoundHalfEven(target.CurrentY()) + lineHeight);

        for (int k = 1; k <= kGrahas; ++k) PrintAt(target, x[k], y, names[k]);
        y = static_cast<int16_t>(y + lineHeight);
        y = static_cast<int16_t>(RoundHalfEven(y + 0.5 * lineHeight));

        for (int j = 1; j <= kGrahas; ++j) {
            PrintAt(target, x[0], y, names[j]);
            for (int k = 1; k <= kGrahas; ++k) {
                // The relation of the row planet towards the column planet.
                const char* key = RelationKey(chart.PlanetFriendship[j][k][kind]);
                if (key) PrintAt(target, x[k], y, lookup.LookupText(QString::fromLatin1(key)));
            }
            y = static_cast<int16_t>(y + lineHeight);
        }
        y = static_cast<int16_t>(y + lineHeight);
    }

    target.SetFontSize(frameSize);
}

}  // namespace ostrel
