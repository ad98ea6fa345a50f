#include "VarshphalPage.h"

#include <QString>
#include <optional>
#include <stdexcept>

#include "engine/ChartEngine.h"
#include "engine/Panchang.h"
#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "pages/PlanetSpashtPage.h"
#include "predictions/AnnualMoment.h"
#include "report/ChartDrawing.h"
#include "report/DateHelpers.h"
#include "report/PageFrame.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"
#include "db/Database.h"
#include "db/TextsDatabase.h"

namespace ostrel {

namespace {

constexpr int16_t kChartPage = 1;
constexpr int16_t kFirstPeriodsPage = 2;  // periods 0..4
constexpr int16_t kLastPeriodsPage = 3;   // periods 5..8
constexpr int16_t kFirstPeriodOfLastPage = 5;

QString Text(TextLookup& lookup, const char* key) {
    return lookup.LookupText(QLatin1String(key));
}

QString Glyph(const std::string& glyph) {
    return QString::fromStdString(glyph);
}

QString Zeros(double value, int width) {
    return QString::fromStdString(PadZeros(value, width));
}

// Points the context at the annual chart for the span of the drawing.
class AnnualChartInContext {
  public:
    AnnualChartInContext(ReportContext& context, const BirthData& birth, const ChartState& chart)
        : context_(context), birth_(context.Birth), chart_(context.Chart) {
        context.Birth = &birth;
        context.Chart = &chart;
    }
    ~AnnualChartInContext() {
        context_.Birth = birth_;
        context_.Chart = chart_;
    }
    AnnualChartInContext(const AnnualChartInContext&) = delete;
    AnnualChartInContext& operator=(const AnnualChartInContext&) = delete;

  private:
    ReportContext& context_;
    const BirthData* birth_;
    const ChartState* chart_;
};

void PrintAnnualChartPage(DrawingSurface& target, bool isPrinter, const AnnualMoment& moment,
                          const ChartState& annualChart, int muntha, ReportContext& context) {
    TextLookup& lookup = *context.Lookup;
    const LanguageStyle& style = context.Style;
    PrintPlanetSpashtPage(target, kNirayanaKind, isPrinter, context);

    const PanchangValues panchang = ComputePanchang(annualChart);
    const QString tithi = Text(lookup, TithiKey(panchang[1]));
    const QString colon = Glyph(style.GlyphColon);
    const QString dash = Glyph(style.GlyphDash);
    const QString title = Text(lookup, "varshphaldeg") + Glyph(style.GlyphOpenParen) +
                          QString::number(context.Run.VarshphalYear) + QStringLiteral("  ") +
                          DmyDateQString(moment.Date, dash) + QLatin1Char(' ') +
                          Zeros(moment.Hour, 2) + colon + Zeros(moment.Minute, 2) + colon +
                          Zeros(moment.Second, 2) + QLatin1Char(' ') + tithi +
                          Glyph(style.GlyphCloseParen);
    auto y = static_cast<int16_t>(RoundHalfEven(target.CurrentY()));
    PrintPageTitle(title, target, y, context.Geometry, style);

    DrawChart(target, 1, Text(lookup, "_VARSHOSTREL"), true, kChartCentred,
              &annualChart.SaptavargaSigns, context);

    // The number goes with a leading blank, as a sign number is written.
    y = static_cast<int16_t>(RoundHalfEven(target.CurrentY()));
    PrintPageTitle(Text(lookup, "munthain") + QStringLiteral("  ") + QString::number(muntha),
                   target, y, context.Geometry, style);
}

// Page 2 or 3.
void PrintPeriodsPage(DrawingSurface& target, bool isPrinter, int16_t page, MuddaPeriodState state,
                      ReportContext& context) {
    std::optional<TableRecordset> own;
    if (!context.Varshphal) {
        if (!context.Texts) throw std::logic_error("mudda dasha page without the texts database");
        own.emplace(context.Texts->OpenRecordset(QString::fromLatin1(kVarshphalTable)));
    }
    VarshphalTexts texts(context.Varshphal ? *context.Varshphal : *own, context.Style,
                         context.Lookup->Dialogs());
    PrintPageFrame(target, isPrinter, context);
    for (int period = 0; period < kMuddaPeriods; ++period) {
        const bool printed = (page == kFirstPeriodsPage && period < kFirstPeriodOfLastPage) ||
                             (page == kLastPeriodsPage && period >= kFirstPeriodOfLastPage);
        if (printed) PrintMuddaDashaPeriod(target, state, texts, context);
        NextMuddaPeriod(state);
    }
}

}  // namespace

void PrintMuddaDashaPeriod(DrawingSurface& target, const MuddaPeriodState& state,
                           VarshphalTexts& texts, ReportContext& context) {
    TextLookup& lookup = *context.Lookup;
    const int16_t lord = state.MuddaLordIndex;
    const char* key = MuddaLordKeys[lord];
    const int slot = MuddaLordSlot[lord];
    const int house = state.AnnualSlotHouse[slot];
    const QString houseText = QString::number(house);
    // Plain hyphens in both languages.
    const QString hyphen = QStringLiteral("-");
    const QString start = DmyDateQString(state.MuddaPeriodStart, hyphen);
    const QString end = DmyDateQString(state.MuddaPeriodEnd, hyphen);
    const QChar blank = QLatin1Char(' ');

    QString heading;
    if (context.Style.HindiText) {
        heading = start + blank + Text(lookup, "from") + blank + end + blank + Text(lookup, "to") +
                  blank + Text(lookup, key) + blank + Text(lookup, "influenceof") + blank +
                  Text(lookup, "varshlagna") + blank + Text(lookup, key) + blank +
                  Text(lookup, "BHAV") + blank + houseText + blank + Text(lookup, "inhouse");
    } else {
        // The "varshlagna" text carries its own trailing blank before the lord's name.
        heading = Text(lookup, "INFLUENCEOF") + blank + Text(lookup, key) + blank +
                  Text(lookup, "from") + blank + start + blank + Text(lookup, "to") + blank + end +
                  QStringLiteral(". ") + Text(lookup, "varshlagna") + Text(lookup, key) + blank +
                  Text(lookup, "inhouse") + blank + houseText;
    }
    const QString text =
        texts.LookupVarshphalText(QString::fromStdString(VarshphalPeriodKey(slot, house)));
    PrintVarshphalBlock(target, text, heading, false, context);
}

void PrintVarshphalPage(DrawingSurface& target, bool isPrinter, int16_t page,
                        ReportContext& context) {
    if (!context.Lookup || !context.Birth || !context.Chart) {
        throw std::logic_error("annual chart page without a chart or a text lookup");
    }
    const BirthData& natal = *context.Birth;
    const ChartState& natalChart = *context.Chart;
    const std::optional<AnnualMoment> moment = FindAnnualMoment(natal, context.Run.VarshphalYear);
    if (!moment) {
        if (context.Run.VarshphalYear < natal.BirthYear) {
            context.Lookup->Dialogs().Message(QString::fromLatin1(kProgramTitle),
                                              QStringLiteral("Error:Can't predict before birth"),
                                              MessageButtons::Ok);
        }
        return;
    }
    if (page != kChartPage && page != kFirstPeriodsPage && page != kLastPeriodsPage) {
        // The empty page reads nothing of the annual chart.
        PrintPageFrame(target, isPrinter, context);
        return;
    }
    const int muntha = MunthaSign(natalChart.HouseCusps[1], moment->Years);
    const int16_t startLord = MuddaStartLord(natalChart.PlanetLongitudes[kMoon], moment->Years);

    // The native's chart stays as it is; the annual one is a chart of its own.
    const BirthData annualBirth = AnnualBirthData(natal, *moment);
    ChartState annualChart;
    ComputeBirthChart(annualBirth, annualChart);
    const AnnualChartInContext annual(context, annualBirth, annualChart);

    if (page == kChartPage) {
        PrintAnnualChartPage(target, isPrinter, *moment, annualChart, muntha, context);
    } else {
        PrintPeriodsPage(target, isPrinter, page,
                         StartMuddaPeriods(moment->Date, startLord, annualChart), context);
    }
}

}  // namespace ostrel
