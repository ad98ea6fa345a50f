#include "PredictionsPages.h"

#include <QString>
#include <array>
#include <stdexcept>

#include "engine/ReferenceTables.h"
#include "predictions/PredictionText.h"
#include "report/DateHelpers.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr int kD1 = 1;
constexpr int kCharacterCharts = 4;  // D1, D3, D7, D9
constexpr int kPointsPerPage = 4;
constexpr int kSignsPerPage = 6;

struct Topic {
    const char* HeadingKey;
    int Point;  // 0: the character, from the Sun in four charts
};

constexpr std::array<std::array<Topic, 3>, 3> kTopics = {{
    {{{"Character", 0}, {"Happiness", kMercury}, {"LifeStyle", kMoon}}},
    {{{"Career", kLagna}, {"Occupation", kSaturn}, {"Health", kMars}}},
    {{{"Hobbies", kNeptune}, {"Love Matters", kVenus}, {"Finance", kJupiter}}},
}};

const ChartState& ChartOf(const ReportContext& context) {
    if (!context.Chart || !context.Lookup) {
        throw std::logic_error("prediction page without a chart or a text lookup");
    }
    return *context.Chart;
}

QString CharacterText(const ChartState& chart, PredictionTexts& texts) {
    QString parts[kCharacterCharts];
    for (int c = 1; c <= kCharacterCharts; ++c) {
        parts[c - 1] =
            texts.LookupPhaladeshText(PhaladeshKey(kSun, c, HouseFromLagna(chart, kSun, c)));
    }
    return JoinCharacterTexts(parts);
}

}  // namespace

int16_t HouseFromLagna(const ChartState& chart, int body, int chartNumber) {
    const auto& signs = chart.SaptavargaSigns;
    return WrapToRange<int16_t>(
        static_cast<int16_t>(signs[body][chartNumber] - signs[kLagna][chartNumber] + 1), 12);
}

int16_t LagnaPlaceFromSign(const ChartState& chart, int sign) {
    return WrapToRange<int16_t>(static_cast<int16_t>(chart.SaptavargaSigns[kLagna][kD1] - sign + 1),
                                12);
}

QString JoinCharacterTexts(const QString (&texts)[4]) {
    QString joined;
    for (const QString& text : texts) {
        if (!joined.isEmpty()) joined += QStringLiteral("\r\n");
        joined += text;
    }
    return joined;
}

void PrintGeneralPredictionsPage(DrawingSurface& target, int16_t part, ReportContext& context) {
    if (part < 1 || part > static_cast<int16_t>(kTopics.size())) return;
    const ChartState& chart = ChartOf(context);
    PredictionTexts texts(context);
    for (const Topic& topic : kTopics[part - 1]) {
        const QString text = topic.Point == 0
                                 ? CharacterText(chart, texts)
                                 : texts.LookupPhaladeshText(PhaladeshKey(
                                       topic.Point, kD1, HouseFromLagna(chart, topic.Point, kD1)));
        PrintPredictionBlock(target, text,
                             context.Lookup->LookupText(QString::fromLatin1(topic.HeadingKey)),
                             false, context);
    }
}

void PrintPlanetwisePredictionsPage(DrawingSurface& target, int16_t part, ReportContext& context) {
    if (part < 1 || part > 3) return;
    const ChartState& chart = ChartOf(context);
    PredictionTexts texts(context);
    const ReferenceTables& tables = GetReferenceTables();
    for (int point = kPointsPerPage * part - 3; point <= kPointsPerPage * part; ++point) {
        const int16_t house = point == kLagna ? 1 : HouseFromLagna(chart, point, kD1);
        PrintPredictionBlock(
            target, texts.LookupPlanetwisePrediction(point, static_cast<uint8_t>(house)),
            context.Lookup->LookupText(QString::fromLatin1(tables.PlanetKeys[point])), true,
            context);
    }
}

void PrintRashiwisePredictionsPage(DrawingSurface& target, int16_t part, ReportContext& context) {
    if (part < 1 || part > 2) return;
    const ChartState& chart = ChartOf(context);
    PredictionTexts texts(context);
    const ReferenceTables& tables = GetReferenceTables();
    for (int sign = kSignsPerPage * part - 5; sign <= kSignsPerPage * part; ++sign) {
        const auto house = static_cast<uint8_t>(LagnaPlaceFromSign(chart, sign));
        PrintPredictionBlock(
            target, texts.LookupRashiwisePrediction(sign, house),
            context.Lookup->LookupText(QString::fromLatin1(tables.RashiKeys[sign])), false,
            context);
    }
}

}  // namespace ostrel
