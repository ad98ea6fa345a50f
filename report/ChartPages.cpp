#include "ChartPages.h"

#include <stdexcept>

#include "engine/ReferenceTables.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int16_t kWorkChart = 0;
constexpr int16_t kD1 = 1;
constexpr int16_t kD9 = 4;

// Vertical steps between rows of charts, twips before scaling.
constexpr double kPlacedRowStep = 4300;
constexpr double kVargaRowStep = 5500;
constexpr double kBlockGap = 500;

const ChartState& Chart(const ReportContext& context) {
    if (!context.Chart || !context.Lookup) {
        throw std::logic_error("chart page drawn without a chart or a text lookup");
    }
    return *context.Chart;
}

QString Text(ReportContext& context, const QString& key) {
    return context.Lookup->LookupText(key);
}

void MoveDown(DrawingSurface& target, double twips, const ReportContext& context) {
    target.SetCurrentY(target.CurrentY() + twips * context.Geometry.OutputScale);
}

// The Chandra chart in the work column: the D1 signs with the Moon's sign as the Lagna.
void BuildChandra(SignTable& signs) {
    signs[kLagna][kWorkChart] = signs[kMoon][kD1];
    for (int row = 2; row <= 13; ++row) signs[row][kWorkChart] = signs[row][kD1];
}

// First varga of a divisional chart page, or 0 for a code that names none.
int FirstVarga(const QString& pageCode) {
    int page = 0;
    if (pageCode.size() == 1 && pageCode[0] >= QLatin1Char('g') &&
        pageCode[0] <= QLatin1Char('j')) {
        page = pageCode[0].unicode() - 'g' + 1;
    } else if (pageCode.startsWith(QLatin1String("Shodash"))) {
        page = pageCode.mid(7).toInt();
    }
    return page >= 1 && page <= 4 ? (page - 1) * 4 + 1 : 0;
}

}  // namespace

QString VargaTitleKey(const ChartState& chart, int varga) {
    return QStringLiteral("DIV") + QLatin1String(chart.ShodashvargaNames[varga]);
}

void BuildChalit(const std::array<double, 13>& boundaries, const std::array<double, 27>& longitudes,
                 int16_t lagnaSign, SignTable& workTable) {
    workTable[kLagna][kWorkChart] = lagnaSign;
    for (int h = 1; h <= 12; ++h) {
        const double start = boundaries[h];
        const double end = boundaries[h == 12 ? 1 : h + 1];
        int sign = lagnaSign + h - 1;
        while (sign > 12) sign -= 12;
        for (int body = kSun; body <= kPluto; ++body) {
            const double l = longitudes[body];
            const bool inside =
                start < end ? start <= l && l <= end : l > start || l < end;  // across 0 degrees
            if (inside) workTable[body][kWorkChart] = static_cast<int16_t>(sign);
        }
    }
}

void PrintNirayanaChartBlock(DrawingSurface& target, ReportContext& context) {
    const ChartState& chart = Chart(context);
    const ReferenceTables& tables = GetReferenceTables();
    SignTable work = chart.SaptavargaSigns;

    DrawChart(target, kD1, Text(context, "_LAGNAOSTREL"), true, kChartLeft, &work, context);
    DrawChart(target, kD9, Text(context, QLatin1String(tables.SaptavargaNames[kD9])), true,
              kChartRightOfLeft, &work, context);
    MoveDown(target, kPlacedRowStep, context);

    BuildChandra(work);
    DrawChart(target, kWorkChart, Text(context, "_CHANDRAOSTREL"), false, kChartLeft, &work,
              context);

    BuildChalit(chart.HouseCusps, chart.PlanetLongitudes, work[kLagna][kD1], work);
    DrawChart(target, kWorkChart,
              Text(context, "_NIRAYANA") + QLatin1Char(' ') + Text(context, "_BHAVACHALIT"), false,
              kChartRightOfLeft, &work, context);
}

void PrintBhavChalitChartBlock(DrawingSurface& target, ReportContext& context) {
    const ChartState& chart = Chart(context);
    SignTable work = chart.SaptavargaSigns;
    MoveDown(target, kBlockGap, context);

    BuildChalit(chart.HouseCusps, chart.PlanetLongitudes, work[kLagna][kD1], work);
    DrawChart(target, kWorkChart,
              Text(context, "_NIRAYANA") + QLatin1Char(' ') + Text(context, "BHAV") +
                  QLatin1Char(' ') + Text(context, "_CHALIT"),
              false, kChartLeft, &work, context);

    BuildChalit(chart.HouseSandhis, chart.PlanetLongitudes, work[kLagna][kD1], work);
    DrawChart(target, kWorkChart, Text(context, "_CHALIT"), false, kChartRightOfLeft, &work,
              context);
}

void PrintShodashvargaChartPage(DrawingSurface& target, const QString& pageCode,
                                ReportContext& context) {
    const ChartState& chart = Chart(context);
    const int first = FirstVarga(pageCode);
    if (first == 0) return;
    const ReferenceTables& tables = GetReferenceTables();
    SignTable work = chart.SaptavargaSigns;
    MoveDown(target, kBlockGap, context);

    for (int i = 0; i < 4; ++i) {
        const int varga = first + i;
        if (i == 2) MoveDown(target, kVargaRowStep, context);
        for (int k = 1; k <= 10; ++k) {
            work[tables.TraditionalToStorage[k]][kWorkChart] = chart.ShodashvargaSigns[varga][k];
        }
        DrawChart(target, kWorkChart, Text(context, VargaTitleKey(chart, varga)), true,
                  i % 2 == 0 ? kChartLeft : kChartRightOfLeft, &work, context);
    }
}

void PrintMatchChartPage(DrawingSurface& target, ReportContext& context) {
    const ChartState& boy = Chart(context);
    if (!context.SecondChart) throw std::logic_error("match chart page without the girl's chart");
    const ChartState& girl = *context.SecondChart;
    const ReferenceTables& tables = GetReferenceTables();
    // Copies, since their work columns are rewritten for the Chandra charts.
    SignTable boySigns =
        context.SaptavargaSignsFirst ? *context.SaptavargaSignsFirst : boy.SaptavargaSigns;
    SignTable girlSigns = girl.SaptavargaSigns;

    SignTable work = boy.SaptavargaSigns;
    BuildChalit(boy.HouseSandhis, boy.PlanetLongitudes, boySigns[kLagna][kD1], work);
    DrawChart(target, kWorkChart, Text(context, "_CHALIT"), false, kChartLeft, &work, context);
    BuildChalit(girl.HouseSandhis, girl.PlanetLongitudes, girlSigns[kLagna][kD1], work);
    DrawChart(target, kWorkChart, Text(context, "_CHALIT"), false, kChartRightOfLeft, &work,
              context);
    MoveDown(target, kPlacedRowStep, context);

    BuildChandra(boySigns);
    BuildChandra(girlSigns);
    DrawChart(target, kWorkChart, Text(context, "_CHANDRAOSTREL"), false, kChartLeft, &boySigns,
              context);
    DrawChart(target, kWorkChart, Text(context, "_CHANDRAOSTREL"), false, kChartRightOfLeft,
              &girlSigns, context);
    MoveDown(target, kPlacedRowStep, context);

    const QString navamsa = QLatin1String(tables.SaptavargaNames[kD9]);
    DrawChart(target, kD9, Text(context, navamsa), true, kChartLeft, &boySigns, context);
    DrawChart(target, kD9, Text(context, navamsa), true, kChartRightOfLeft, &girlSigns, context);
}

void AddChartPages(PageRenderers& renderers) {
    renderers.NirayanaChartBlock = PrintNirayanaChartBlock;
    renderers.BhavChalitChartBlock = PrintBhavChalitChartBlock;
    renderers.ShodashvargaChartPage = PrintShodashvargaChartPage;
    renderers.MatchChartPage = PrintMatchChartPage;
}

}  // namespace ostrel
