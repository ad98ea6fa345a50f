#include "PlanetPairPredictions.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/ReferenceTables.h"
#include "engine/TextHelpers.h"
#include "predictions/PredictionText.h"
#include "report/PageFrame.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

// Dictionary keys of the aspect names by type 1..7.
constexpr std::array<const char*, 8> kAspectNameKeys = {
    "", "CONJUNCTION", "SEXTILE", "TRINE", "SEMISQUARE", "SESQUARE", "SQUARE", "OPPOSITE"};

struct AspectBand {
    int16_t Low;  // whole degrees, both bounds inclusive
    int16_t High;
    AspectKind Kind;
};

// Tried in order, the first band holding the distance winning.
constexpr std::array<AspectBand, 7> kAspectBands = {{
    {0, 8, {1, 1}},
    {52, 68, {2, 2}},
    {112, 128, {2, 3}},
    {41, 49, {3, 4}},
    {132, 138, {3, 5}},
    {82, 98, {3, 6}},
    {172, 188, {3, 7}},
}};

struct AspectPair {
    const char* Letters;  // two letters of the first body, two of the second
    int16_t First;        // TraditionalIndex
    int16_t Second;
    bool ConjunctionOnly;  // the Sun's companions Mercury and Venus
};

constexpr int16_t kSu = 2, kMo = 3, kMa = 4, kMe = 5, kJu = 6, kVe = 7, kSa = 8, kUr = 11, kNe = 12,
                  kPl = 13;

// In the order the entries are built.
constexpr std::array<AspectPair, 45> kAspectPairs = {{
    {"SUMO", kSu, kMo, false}, {"SUMA", kSu, kMa, false}, {"SUME", kSu, kMe, true},
    {"SUJU", kSu, kJu, false}, {"SUVE", kSu, kVe, true},  {"SUSA", kSu, kSa, false},
    {"SUUR", kSu, kUr, false}, {"SUNE", kSu, kNe, false}, {"SUPL", kSu, kPl, false},
    {"MOMA", kMo, kMa, false}, {"MOME", kMo, kMe, false}, {"MOJU", kMo, kJu, false},
    {"MOVE", kMo, kVe, false}, {"MOSA", kMo, kSa, false}, {"MOUR", kMo, kUr, false},
    {"MONE", kMo, kNe, false}, {"MOPL", kMo, kPl, false}, {"MAJU", kMa, kJu, false},
    {"MASA", kMa, kSa, false}, {"MAUR", kMa, kUr, false}, {"MANE", kMa, kNe, false},
    {"MAPL", kMa, kPl, false}, {"MEJU", kMe, kJu, false}, {"MEMA", kMe, kMa, false},
    {"MEVE", kMe, kVe, false}, {"MESA", kMe, kSa, false}, {"MEUR", kMe, kUr, false},
    {"MENE", kMe, kNe, false}, {"MEPL", kMe, kPl, false}, {"JUSA", kJu, kSa, false},
    {"JUUR", kJu, kUr, false}, {"JUNE", kJu, kNe, false}, {"JUPL", kJu, kPl, false},
    {"VESA", kVe, kSa, false}, {"VEMA", kVe, kMa, false}, {"VEJU", kVe, kJu, false},
    {"VEUR", kVe, kUr, false}, {"VENE", kVe, kNe, false}, {"VEPL", kVe, kPl, false},
    {"SAUR", kSa, kUr, false}, {"SANE", kSa, kNe, false}, {"SAPL", kSa, kPl, false},
    {"URNE", kUr, kNe, false}, {"URPL", kUr, kPl, false}, {"NEPL", kNe, kPl, false},
}};

int16_t StorageSlot(int16_t traditional) {
    return GetReferenceTables().TraditionalToStorage[traditional];
}

struct AspectEntry {
    QString Heading;
    QString Text;
};

}  // namespace

AspectKind ClassifyAspectAngle(int16_t distance) {
    const int16_t d = distance > 180 ? static_cast<int16_t>(360 - distance) : distance;
    for (const AspectBand& band : kAspectBands) {
        if (d >= band.Low && d <= band.High) return band.Kind;
    }
    return {};
}

std::vector<AspectFound> FindAspects(const ChartState& chart) {
    std::vector<AspectFound> found;
    for (const AspectPair& pair : kAspectPairs) {
        const double a = chart.PlanetLongitudes[StorageSlot(pair.First)];
        const double b = chart.PlanetLongitudes[StorageSlot(pair.Second)];
        const auto distance = static_cast<int16_t>(RoundHalfEven(std::abs(a - b)));
        const AspectKind kind = ClassifyAspectAngle(distance);
        if (kind.Class == 0 || (pair.ConjunctionOnly && kind.Class != 1)) continue;
        found.push_back({pair.First, pair.Second, kind,
                         QStringLiteral("FA_") + QString::fromLatin1(pair.Letters) +
                             QString::number(kind.Class)});
    }
    return found;
}

void PrintAspectPredictionsPage(DrawingSurface& target, int16_t page, ReportContext& context) {
    if (!context.Lookup || !context.Chart || !context.Texts) {
        throw std::logic_error("aspect predictions without a chart or the texts database");
    }
    TextLookup& lookup = *context.Lookup;
    PredictionTexts predictions(context);
    const ReferenceTables& tables = GetReferenceTables();
    const auto text = [&](const char* key) { return lookup.LookupText(QString::fromLatin1(key)); };

    // Every page looks up the texts of all entries, as each rebuilds the whole table.
    std::vector<AspectEntry> entries;
    for (const AspectFound& aspect : FindAspects(*context.Chart)) {
        const QString heading = text(tables.PlanetKeys[StorageSlot(aspect.First)]) +
                                QLatin1Char(' ') + text(kAspectNameKeys[aspect.Kind.Type]) +
                                QLatin1Char(' ') +
                                text(tables.PlanetKeys[StorageSlot(aspect.Second)]);
        entries.push_back({heading, predictions.LookupPredictionText(aspect.Code)});
    }

    PrintPageFrame(target, false, context);
    auto y = static_cast<int16_t>(RoundHalfEven(target.CurrentY()));
    PrintPageTitle(text("Aspect Predictions"), target, y, context.Geometry, context.Style);

    const int first = kAspectEntriesPerPage * (page - 1);
    for (int i = first; i < first + kAspectEntriesPerPage; ++i) {
        if (i < 0 || i >= static_cast<int>(entries.size())) continue;
        PrintPredictionBlock(target, entries[i].Text, entries[i].Heading, true, context);
    }
}

}  // namespace ostrel
