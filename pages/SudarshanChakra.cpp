#include "SudarshanChakra.h"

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
constexpr int kFirstGraha = 2;  // TraditionalIndex: Sun .. Ketu
constexpr int kLastGraha = 10;

struct Anchor {
    double X = 0;  // twips from the figure's top-left corner, before scaling
    double Y = 0;
};

struct Band {
    int16_t Reference;              // TraditionalIndex of the body whose sign is house 1
    std::array<Anchor, 12> Houses;  // house 1 at the top middle, then counter-clockwise
    // Widths (twips before scaling) that a house's lines may take centred on its anchor and
    // still keep 40 twips clear of the strokes around it at the anchor's height; wider lines
    // are printed smaller.
    std::array<double, 12> Rooms;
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
       {5450, 2725}}},
     {1248, 318, 776, 1368, 776, 318, 1248, 268, 726, 968, 726, 268}},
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
       {5970, 1425}}},
     {1248, 1728, 830, 830, 830, 1728, 1248, 1308, 880, 880, 880, 1308}},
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
       {6400, 450}}},
     {1248, 2668, 896, 896, 896, 2668, 1248, 2168, 706, 706, 706, 2168}},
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

    for (const Band& band : kBands) {
        const int16_t reference = rashi[band.Reference];
        for (int h = 1; h <= 12; ++h) {
            const auto sign = WrapToRange(static_cast<int16_t>(h - 1 + reference), 12);
            QStringList names;
            for (int g = kFirstGraha; g <= kLastGraha; ++g) {
                if (rashi[g] == sign) names << grahaNames[g];
            }
            const QStringList lines = SudarshanCellLines(names, sign);
            const Anchor& anchor = band.Houses[h - 1];
            const double firstY = top + anchor.Y - kLinePitch / 2 * (lines.size() - 1);
            const double room = band.Rooms[h - 1] * scale;
            for (qsizetype l = 0; l < lines.size(); ++l) {
                // A line too wide for its house is printed smaller, unless even the smallest
                // size would not fit (an anchor close to a stroke): then shrinking cannot help.
                const double width = target.TextWidth(lines[l]);
                const double fitted = FittingFontSize(size, width, room);
                if (width * fitted / size <= room) target.SetFontSize(fitted);
                // Centred on the anchor: the width is measured in the scaled font already.
                target.SetCurrentX((geometry.LeftMarginTw + anchor.X) * scale -
                                   target.TextWidth(lines[l]) / 2);
                target.SetCurrentY((firstY + kLinePitch * l) * scale);
                target.Print(lines[l]);
                target.SetFontSize(size);
            }
        }
    }
}

}  // namespace ostrel
