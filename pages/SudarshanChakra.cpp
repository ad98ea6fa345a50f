#include "SudarshanChakra.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/ReferenceTables.h"
#include "pages/SudarshanChakraFrame.h"
#include "report/DateHelpers.h"
#include "report/PrintPrimitives.h"
#include "report/TextLookup.h"

namespace ostrel {

namespace {

constexpr double kFigureTop = 2000;   // twips under the top margin, before scaling
constexpr double kFigureSize = 9000;  // twips, before scaling
constexpr double kLinePitch = 200;    // twips between the lines of a house, before scaling
constexpr int kNamesPerLine = 2;
// Blank paper between a house's texts and the bars, and how far the texts may move off their
// anchor to find room when no size fits there (several anchors lie close to a bar); twips
// before scaling.
constexpr double kHouseMargin = 30;
constexpr double kHouseMove = 600;
constexpr double kLineGap = 20;  // twips before scaling, the least paper between two lines' ink
constexpr int kFirstGraha = 2;   // TraditionalIndex: Sun .. Ketu
constexpr int kLastGraha = 10;

struct Anchor {
    double X = 0;  // twips from the figure's top-left corner, before scaling
    double Y = 0;
};

struct Band {
    int16_t Reference;              // TraditionalIndex of the body whose sign is house 1
    std::array<Anchor, 12> Houses;  // house 1 at the top middle, then counter-clockwise
};

const std::array<Band, 3> kBands = {{
    {1,  // Lagna, inner band
     {{{4450, 3075},
       {3525, 2725},
       {2650, 3200},
       {3000, 4300},
       {2650, 5550},
       {3525, 6100},
       {4450, 5940},
       {5450, 6100},
       {6375, 5550},
       {5800, 4300},
       {6375, 3200},
       {5450, 2725}}}},
    {3,  // Moon, middle band
     {{{4450, 1425},
       {2820, 1425},
       {1560, 2900},
       {1560, 4300},
       {1560, 6100},
       {2820, 7250},
       {4450, 7250},
       {5970, 7250},
       {7320, 6100},
       {7320, 4300},
       {7320, 2900},
       {5970, 1425}}}},
    {2,  // Sun, outer band
     {{{4450, 450},
       {2350, 450},
       {550, 2475},
       {550, 4300},
       {550, 6450},
       {2350, 8250},
       {4450, 8250},
       {6400, 8250},
       {8350, 6450},
       {8350, 4300},
       {8350, 2475},
       {6400, 450}}}},
}};

}  // namespace

QStringList SudarshanCellLines(const QStringList& grahaNames, int sign) {
    QStringList lines;
    for (qsizetype k = 0; k < grahaNames.size(); ++k) {
        if (k % kNamesPerLine == 0) {
            lines << grahaNames[k];
        } else {
            lines.back() += QLatin1Char(' ') + grahaNames[k];
        }
    }
    const QString number = QString::number(sign);
    const qsizetype n = grahaNames.size();
    if (n == 0) {
        lines << number;
    } else if (n <= 6) {
        lines.insert(lines.size() - 1, number);
    } else {
        lines[3] = number + QLatin1Char(' ') + lines[3];
    }
    return lines;
}

void PrintSudarshanChakra(DrawingSurface& target, ReportContext& context) {
    if (!context.Lookup || !context.Chart) {
        throw std::logic_error("Sudarshan chakra without a chart or a text lookup");
    }
    const auto& rashi = context.Chart->ShodashvargaSigns[1];
    const ReferenceTables& tables = GetReferenceTables();
    TextLookup& lookup = *context.Lookup;
    const PageGeometry& geometry = context.Geometry;
    const double scale = geometry.OutputScale;

    target.SetFontName(QString::fromStdString(context.Style.TextFontName));
    const double size = context.Style.TextFontSize * scale;
    target.SetFontSize(size);

    // Each graha stands in one house of every band: its name is looked up once for all three.
    std::array<QString, kLastGraha + 1> grahaNames;
    for (int g = kFirstGraha; g <= kLastGraha; ++g) {
        grahaNames[g] = lookup.LookupText(
            QString::fromLatin1(tables.PlanetNames[tables.TraditionalToStorage[g]]));
    }

    const double top = geometry.TopMarginTw + kFigureTop;
    DrawSudarshanChakraFrame(target, geometry.LeftMarginTw * scale, top * scale,
                             kFigureSize * scale);
    const std::vector<Obstacle> bars =
        SudarshanChakraBars(geometry.LeftMarginTw * scale, top * scale, kFigureSize * scale);

    for (const Band& band : kBands) {
        const int16_t reference = rashi[band.Reference];
        for (int h = 1; h <= 12; ++h) {
            const auto sign = WrapToRange(static_cast<int16_t>(h - 1 + reference), 12);
            QStringList names;
            for (int g = kFirstGraha; g <= kLastGraha; ++g) {
                if (rashi[g] == sign) names << grahaNames[g];
            }
            const Anchor& anchor = band.Houses[h - 1];
            TextBlock block;
            const QStringList lines = SudarshanCellLines(names, sign);
            block.Arrangements = {lines};
            block.Anchor = {(geometry.LeftMarginTw + anchor.X) * scale, (top + anchor.Y) * scale};
            // The lines' pitch, or more where the vowel signs under one line would meet those
            // over the next (the Hindi face).
            block.Pitch = kLinePitch * scale;
            for (qsizetype l = 0; l + 1 < lines.size(); ++l) {
                block.Pitch = std::max(block.Pitch, target.InkBounds(lines[l]).bottom() -
                                                        target.InkBounds(lines[l + 1]).top() +
                                                        kLineGap * scale);
            }
            block.CentredDown = false;
            block.Margin = kHouseMargin * scale;
            block.MaxMove = kHouseMove * scale;
            PrintTextBlock(target, block, FitTextBlock(target, block, bars));
        }
    }
}

}  // namespace ostrel
