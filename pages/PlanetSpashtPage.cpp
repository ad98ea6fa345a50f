#include "PlanetSpashtPage.h"

#include <QString>
#include <array>
#include <stdexcept>

#include "engine/ChartEngine.h"
#include "engine/Longitudes.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "report/PageFrame.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kRows = 13;  // the Lagna and the twelve bodies, in traditional order
constexpr int kColumns = 8;
// Left edge of each column from the table's left edge, twips before scaling.
constexpr std::array<double, kColumns> kColumnOffsets = {0,    1000, 2000, 3000,
                                                         3750, 6000, 6500, 7800};
constexpr double kRowPitch = 250;        // twips before scaling, in both languages
constexpr double kFootnoteSizeDrop = 2;  // points, not scaled
constexpr int kFirstMovingRow = 4;       // Lagna, Sun and Moon show no motion

using Row = std::array<QString, kColumns>;

class SpashtTable {
  public:
    SpashtTable(TextLookup& lookup, const ReferenceTables& tables, const LanguageStyle& style)
        : lookup_(lookup), tables_(tables), style_(style) {}

    QString Text(const char* key) { return lookup_.LookupText(QString::fromLatin1(key)); }

    Row Cells(const ChartState& chart, int row, int16_t kind) {
        const int body = row == 1 ? int{kLagna} : tables_.TraditionalToStorage[row];
        double longitude = row == 1 ? chart.HouseCusps[1] : chart.PlanetLongitudes[body];
        if (kind == kSayanaKind) longitude += chart.PlanetLongitudes[1];
        longitude = ReducedLongitude(longitude);

        const int sign = SignOfLongitude(longitude);
        const auto [nakshatra, pada] = NakshatraOfLongitude(longitude);

        Row cells;
        cells[0] = Text(tables_.PlanetKeys[body]);
        cells[1] = Text(tables_.RashiKeys[sign]);
        cells[2] = QString::fromStdString(FormatDegreesInSign(longitude, style_.GlyphColon));
        if (row >= kFirstMovingRow) {
            const bool retro = IsRetrograde(chart.PlanetLongitudes[body],
                                            chart.PlanetLongitudes[body + kOneHourLater]);
            cells[3] = Text(retro ? "_RET" : "_DIR");
        }
        cells[4] = QString::fromStdString(PadZeros(nakshatra, 2)) + QLatin1Char(' ') +
                   Text(tables_.NakshatraKeys[nakshatra]);
        cells[5] = QString::number(pada);
        cells[6] = Text(LordKey(tables_.SignLord[sign]));
        const int nakshatraLord =
            tables_.NakshatraDashaLord[static_cast<int>(RealMod(nakshatra, 9))];
        cells[7] = Text(LordKey(nakshatraLord));
        return cells;
    }

    Row Headers() {
        Row h;
        h[0] = Text("PLANET");
        h[1] = Text("RASHI");
        h[2] = Text("ANSH");
        h[3] = Text("DIR");
        h[4] = Text("NAKSHATRA");
        h[5] = Text("PAD");
        h[6] = Text("RASHI") + QLatin1Char(' ') + Text("LORD");
        QString nakshatra = Text("NAKSHATRA");
        if (!style_.HindiText) nakshatra = nakshatra.left(3) + QLatin1Char('.');
        h[7] = nakshatra + QLatin1Char(' ') + Text("LORD");
        return h;
    }

  private:
    // The full name of a planet given by its traditional number.
    const char* LordKey(int traditional) const {
        return tables_.PlanetKeys[tables_.TraditionalToStorage[traditional]];
    }

    TextLookup& lookup_;
    const ReferenceTables& tables_;
    const LanguageStyle& style_;
};

}  // namespace

void PrintPlanetSpashtPage(DrawingSurface& target, int16_t kind, bool isPrinter,
                           ReportContext& context) {
    if (!context.Lookup || !context.Chart || !context.Birth) {
        throw std::logic_error("planet position page without a chart or a text lookup");
    }
    const ChartState& chart = *context.Chart;
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const double scale = geometry.OutputScale;

    PrintPageFrame(target, isPrinter, context);
    const double left = RoundHalfEven(geometry.LeftMarginTw * scale);

    // Every text is looked up before anything of the table is printed.
    SpashtTable table(*context.Lookup, GetReferenceTables(), style);
    std::array<Row, kRows> cells;
    for (int r = 1; r <= kRows; ++r) cells[r - 1] = table.Cells(chart, r, kind);
    const Row headers = table.Headers();

    auto y = static_cast<int16_t>(RoundHalfEven(target.CurrentY()));
    const QString title = table.Text(kind == kNirayanaKind ? "NIRYANABHAV" : "SAYANBHAV") +
                          QLatin1Char(' ') + table.Text("SPASHT");
    PrintPageTitle(title, target, y, geometry, style);

    const double headerY = RoundHalfEven(target.CurrentY());
    target.SetFontBold(true);
    target.SetFontUnderline(true);
    for (int c = 0; c < kColumns; ++c) {
        target.SetCurrentX(left + kColumnOffsets[c] * scale);
        target.SetCurrentY(headerY);
        target.Print(headers[c]);
    }
    target.SetFontBold(false);
    target.SetFontUnderline(false);

    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            target.SetCurrentX(left + kColumnOffsets[c] * scale);
            target.SetCurrentY(headerY + style.LineHeight + r * kRowPitch * scale);
            target.Print(cells[r][c]);
        }
    }

    PrintNodeFootnote(target, context);
}

void PrintNodeFootnote(DrawingSurface& target, ReportContext& context) {
    // The footnote sits at the unscaled left margin.
    target.SetFontBold(true);
    target.SetFontSize(target.FontSize() - kFootnoteSizeDrop);
    const QString node = context.Lookup->LookupText(
        QString::fromLatin1(context.Birth->TrueRahu ? "TRUERAHUKETU" : "MEANRAHUKETU"));
    PrintAt(target, static_cast<int32_t>(RoundHalfEven(context.Geometry.LeftMarginTw)),
            static_cast<int32_t>(RoundHalfEven(target.CurrentY())), node);
    target.SetFontSize(target.FontSize() + kFootnoteSizeDrop);
    target.SetFontBold(false);
}

}  // namespace ostrel
