#include "MatchPlanetPage.h"

#include <QString>
#include <array>
#include <stdexcept>

#include "engine/ChartEngine.h"
#include "engine/Longitudes.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "pages/PlanetSpashtPage.h"
#include "report/ChartDrawing.h"
#include "report/ChartPages.h"
#include "report/PageFrame.h"
#include "report/PrintPrimitives.h"
#include "report/SignCellName.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kRows = 13;  // Lagna to Pluto in traditional order; Lagna to Ketu are printed
constexpr int kPrintedRows = 10;
constexpr int kColumns = 7;  // body, then sign, degrees, nakshatra of the boy and of the girl
// Left edge of each column from the table's left edge, twips before scaling.
constexpr std::array<double, kColumns> kColumnOffsets = {0, 800, 1900, 3100, 5000, 6100, 7300};
constexpr double kHeaderGap = 300;      // twips before scaling, header row to first row
constexpr double kChartRowStep = 4300;  // twips before scaling, Lagna charts to chalit charts
constexpr int kFirstMovingRow = 4;      // Lagna, Sun and Moon show no motion
constexpr int kEnglishSignLetters = 4;
constexpr int16_t kWorkChart = 0;
constexpr int16_t kD1 = 1;

using Row = std::array<QString, kColumns>;

// One person's chart as the table reads it.
struct Person {
    const std::array<double, 27>& Longitudes;
    const std::array<double, 13>& Cusps;
};

class MatchTable {
  public:
    MatchTable(TextLookup& lookup, const LanguageStyle& style)
        : lookup_(lookup),
          tables_(GetReferenceTables()),
          style_(style),
          dash_(QString::fromStdString(style.GlyphDash)) {}

    QString Text(const char* key) { return lookup_.LookupText(QString::fromLatin1(key)); }

    Row Cells(int row, const Person& boy, const Person& girl) {
        const int body = row == 1 ? int{kLagna} : tables_.TraditionalToStorage[row];
        Row cells;
        cells[0] = Text(tables_.PlanetNames[body]);
        PersonCells(row, body, boy, cells, 1);
        PersonCells(row, body, girl, cells, 4);
        return cells;
    }

    Row Headers() {
        Row h;
        h[0] = Text("PLANET");
        h[1] = Text("RASHI") + dash_ + Text("LORD");
        h[2] = Text("ANSH");
        h[3] = Text("NAKSHATRA") + dash_ + Text("PAD");
        for (int c = 4; c < kColumns; ++c) h[c] = h[c - 3];
        return h;
    }

  private:
    // Sign and lord, degrees and motion, nakshatra and pada from column `first` on.
    void PersonCells(int row, int body, const Person& p, Row& cells, int first) {
        const double longitude = ReducedLongitude(row == 1 ? p.Cusps[1] : p.Longitudes[body]);
        const int sign = SignOfLongitude(longitude);
        const auto [nakshatra, pada] = NakshatraOfLongitude(longitude);

        const QString signName = SignCellName(lookup_, style_, sign, kEnglishSignLetters);
        const int lord = tables_.TraditionalToStorage[tables_.SignLord[sign]];
        cells[first] = signName + dash_ + Text(tables_.PlanetNames[lord]);

        cells[first + 1] =
            QString::fromStdString(FormatDegreesInSign(longitude, style_.GlyphColon));
        if (row >= kFirstMovingRow) {
            const bool retro = IsRetrograde(p.Longitudes[body], p.Longitudes[body + kOneHourLater]);
            cells[first + 1] += Text(retro ? "_RET" : "_DIR");
        }

        cells[first + 2] = Text(tables_.NakshatraKeys[nakshatra]) + dash_ + QString::number(pada);
    }

    TextLookup& lookup_;
    const ReferenceTables& tables_;
    const LanguageStyle& style_;
    const QString dash_;
};

}  // namespace

void PrintMatchPlanetPage(DrawingSurface& target, bool isPrinter, ReportContext& context) {
    if (!context.Lookup || !context.Chart || !context.Birth || !context.SecondChart) {
        throw std::logic_error("match planet page without both charts or a text lookup");
    }
    const ChartState& boy = *context.Chart;
    const ChartState& girl = *context.SecondChart;
    const SignTable& boySigns =
        context.SaptavargaSignsFirst ? *context.SaptavargaSignsFirst : boy.SaptavargaSigns;
    const SignTable& girlSigns = girl.SaptavargaSigns;
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const double scale = geometry.OutputScale;

    PrintPageFrame(target, isPrinter, context);
    const double left = RoundHalfEven(geometry.LeftMarginTw * scale);

    // Every text is looked up before anything of the table is printed.
    MatchTable table(*context.Lookup, style);
    const Person boyPerson{boy.PlanetLongitudes, boy.HouseCusps};
    const Person girlPerson{girl.PlanetLongitudes, girl.HouseCusps};
    std::array<Row, kRows> cells;
    for (int r = 1; r <= kRows; ++r) cells[r - 1] = table.Cells(r, boyPerson, girlPerson);
    const Row headers = table.Headers();

    auto y = static_cast<int16_t>(RoundHalfEven(target.CurrentY()));
    PrintPageTitle(table.Text("NIRYANABHAV") + QLatin1Char(' ') + table.Text("SPASHT"), target, y,
                   geometry, style);

    const double headerY = RoundHalfEven(target.CurrentY());
    target.SetFontBold(true);
    target.SetFontUnderline(true);
    for (int c = 0; c < kColumns; ++c) {
        target.SetCurrentX(left + RoundHalfEven(kColumnOffsets[c] * scale));
        target.SetCurrentY(headerY);
        target.Print(headers[c]);
    }
    target.SetFontBold(false);
    target.SetFontUnderline(false);

    const double bodyY = headerY + RoundHalfEven(kHeaderGap * scale);
    for (int r = 0; r < kPrintedRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            target.SetCurrentX(left + RoundHalfEven(kColumnOffsets[c] * scale));
            target.SetCurrentY(bodyY + r * style.LineHeight);
            target.Print(cells[r][c]);
        }
    }

    PrintNodeFootnote(target, context);
    const double chartsY = target.CurrentY();

    DrawChart(target, kD1, table.Text("_LAGNAOSTREL"), true, kChartLeft, &boySigns, context);
    DrawChart(target, kD1, table.Text("_LAGNAOSTREL"), true, kChartRightOfLeft, &girlSigns,
              context);
    target.SetCurrentY(chartsY + kChartRowStep * scale);

    // Each chalit chart is built, by the person's own cusps, in the work column of a copy of
    // the live signs right before it is drawn.
    SignTable work = boy.SaptavargaSigns;
    const auto chalitTitle = [&table] {
        return table.Text("_NIRAYANA") + QLatin1Char(' ') + table.Text("_BHAVACHALIT");
    };
    BuildChalit(boy.HouseCusps, boy.PlanetLongitudes, boySigns[kLagna][kD1], work);
    DrawChart(target, kWorkChart, chalitTitle(), false, kChartLeft, &work, context);
    BuildChalit(girl.HouseCusps, girl.PlanetLongitudes, girlSigns[kLagna][kD1], work);
    DrawChart(target, kWorkChart, chalitTitle(), false, kChartRightOfLeft, &work, context);
}

}  // namespace ostrel
