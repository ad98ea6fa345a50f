// Crowded charts on the recording surface: with every place holding from none up to all the
// bodies, in both styles, both languages and both box sizes, every text keeps clear of the
// frame's strokes, stays in its own place and keeps to its size's floor.
#include <gtest/gtest.h>

#include <QHash>
#include <string>

#include "ReportTestSupport.h"
#include "TextGeometry.h"
#include "TextsFixture.h"
#include "engine/ReferenceTables.h"
#include "report/ChartDrawing.h"

namespace ostrel {
namespace {

// Blank paper between a place's ink and a stroke, twips.
constexpr double kPlaceMargin = 20;
// A blank of the names' font between two texts side by side, twips.
constexpr double kTextGap = 40;
constexpr double kSmallestPart = 0.7;

// A point well inside each place of the 6000 design square: North houses 1..12, South signs
// 1..12.
// clang-format off
const QPointF kNorthPlaces[12] = {
    {3000, 1500}, {1600, 500}, {500, 1600}, {1500, 3000}, {500, 4400}, {1600, 5500},
    {3000, 4500}, {4400, 5500}, {5500, 4400}, {4500, 3000}, {5500, 1600}, {4400, 500}};
const QPointF kSouthPlaces[12] = {
    {2250, 770}, {3740, 770}, {5230, 770}, {5230, 2265}, {5230, 3750}, {5230, 5235},
    {3730, 5235}, {2240, 5235}, {760, 5235}, {760, 3750}, {760, 2265}, {760, 770}};
// clang-format on

struct Sweep {
    int16_t style;
    bool hindi;
    int16_t placement;
};

std::string Name(const Sweep& s) {
    return std::string(s.style == kSouthIndianChart ? "South" : "North") +
           (s.hindi ? " Hindi" : " English") +
           (s.placement == kChartCentred ? " centred" : " beside");
}

// The charts of one style, language and size: for each place and each count n = 0..all, the
// first n bodies (Sun first, the Lagna last) in that place and the rest in the place opposite.
// The North Lagna always stands in house 1, so there the Lagna joins only house 1's crowd.
TEST(ChartGeometry, CrowdedPlacesKeepTheirTextsInsideTheirCells) {
    const ReferenceTables& tables = GetReferenceTables();
    const int order[10] = {kSun,   kMoon,   kMars, kMercury, kJupiter,
                           kVenus, kSaturn, kRahu, kKetu,    kLagna};
    std::vector<std::string> faults;
    size_t charts = 0;
    for (const int16_t style : {kNorthIndianChart, kSouthIndianChart}) {
        for (const bool hindi : {false, true}) {
            ProgramTextsReport report(hindi);
            ReportContext& context = report.f.context;
            context.ChartStyle = style;
            const LanguageStyle& ls = report.f.style;
            QHash<QString, int> bodyOfName;
            for (int body = kLagna; body <= kKetu; ++body) {
                bodyOfName.insert(context.Lookup->LookupText(tables.PlanetNames[body]), body);
            }
            ASSERT_EQ(bodyOfName.size(), 10);
            const bool south = style == kSouthIndianChart;
            const double namesSize =
                south ? ls.TextFontSize : ls.TextFontSize - (ls.HindiText ? 2 : 1);
            for (const int16_t placement : {kChartCentred, kChartLeft}) {
                const Sweep sweep{style, hindi, placement};
                TextBoxes boxes;
                for (int place = 1; place <= 12; ++place) {
                    for (int n = 0; n <= 10; ++n) {
                        const int lagnaSign = 3;
                        const int opposite = (place + 5) % 12 + 1;
                        // North places are houses: sign = Lagna's sign + house - 1.
                        const auto signOfPlace = [&](int p) {
                            return south ? p : (lagnaSign + p - 2) % 12 + 1;
                        };
                        std::array<int, 14> placeOf{};
                        SignTable signs{};
                        for (int i = 0; i < 10; ++i) {
                            const int body = order[i];
                            int p = i < n ? place : opposite;
                            if (body == kLagna && !south) p = 1;
                            placeOf[body] = p;
                        }
                        for (int body = kLagna; body <= kKetu; ++body) {
                            signs[body][1] = static_cast<int16_t>(signOfPlace(placeOf[body]));
                        }

                        RecordingSurface s;
                        s.SetFontName(QString::fromStdString(ls.TextFontName));
                        s.SetFontSize(ls.TextFontSize);
                        s.SetCurrentY(1000);
                        DrawChart(s, 1, QStringLiteral("Chart"), true, placement, &signs, context);
                        ++charts;
                        const std::string where = Name(sweep) + " place " + std::to_string(place) +
                                                  " with " + std::to_string(n) + ": ";

                        // The box: its top-left from the frame's outermost strokes.
                        double x0 = 1e9, y0 = 1e9;
                        for (const RecordedLine& l : s.Lines()) {
                            x0 = std::min({x0, l.X1, l.X2});
                            y0 = std::min({y0, l.Y1, l.Y2});
                        }
                        const double f = ChartBoxSize(placement, 1.0) / 6000.0;
                        x0 -= (south ? 22 : 20) * f;
                        y0 -= (south ? 22 : 20) * f;

                        RecordingSurface names;  // the texts inside the box, with its lines
                        for (const RecordedLine& l : s.Lines()) {
                            names.DrawLine(l.X1, l.Y1, l.X2, l.Y2, l.Width, l.Color);
                        }
                        std::array<int, 14> seen{};
                        for (const RecordedText& t : s.Texts()) {
                            if (t.Bold || t.Text.trimmed().isEmpty()) continue;
                            names.SetFontName(t.FontName);
                            names.SetFontSize(t.FontSize);
                            names.SetCurrentX(t.X);
                            names.SetCurrentY(t.Y);
                            names.Print(t.Text);
                            bool number = false;
                            t.Text.trimmed().toInt(&number);
                            if (number) continue;
                            if (t.FontSize < kSmallestPart * namesSize - 1e-9) {
                                faults.push_back(where + Describe(t) + " below the floor");
                            }
                            // Every name on the line belongs to the place the line lies in.
                            const QPointF inkCentre = boxes.Box(t).center();
                            for (const QString& word : t.Text.split(' ', Qt::SkipEmptyParts)) {
                                const int body = bodyOfName.value(word, -1);
                                if (body < 0) {
                                    faults.push_back(where + "unknown name in " + Describe(t));
                                    continue;
                                }
                                ++seen[body];
                                const QPointF inside =
                                    (south ? kSouthPlaces : kNorthPlaces)[placeOf[body] - 1] * f +
                                    QPointF(x0, y0);
                                for (const RecordedLine& l : s.Lines()) {
                                    if (SegmentsCross(inside, inkCentre, {l.X1, l.Y1},
                                                      {l.X2, l.Y2})) {
                                        faults.push_back(where + Describe(t) +
                                                         " outside the place of " +
                                                         word.toStdString());
                                        break;
                                    }
                                }
                            }
                        }
                        for (int body = kLagna; body <= kKetu; ++body) {
                            if (seen[body] != 1) {
                                faults.push_back(where + "body " + std::to_string(body) +
                                                 " printed " + std::to_string(seen[body]) +
                                                 " times");
                            }
                        }
                        for (const std::string& fault : TextsOnLines(names, boxes, kPlaceMargin)) {
                            faults.push_back(where + fault);
                        }
                        for (const std::string& fault : TextsRunTogether(names, boxes, kTextGap)) {
                            faults.push_back(where + fault);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(charts, 900u);
    std::string listed;
    for (size_t i = 0; i < faults.size() && i < 60; ++i) listed += "\n" + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << listed;
}

}  // namespace
}  // namespace ostrel
