#include "JustifiedParagraph.h"

#include <cmath>

#include "engine/TextHelpers.h"

namespace ostrel {

namespace {
// Prints a full line with the slack spread over its blanks; extra is kept from the last line
// that had blanks, as a line without blanks never uses it.
void PrintSpreadLine(const QString& line, int gaps, double& extra, int16_t width, int16_t x,
                     int16_t y, DrawingSurface& surface) {
    if (gaps > 0) extra = (width - surface.TextWidth(line)) / gaps;
    double cx = x;
    qsizetype q = 0;
    for (;;) {
        surface.SetCurrentY(y);
        const qsizetype b = line.indexOf(u' ', q);
        if (b < 0) break;
        const QString word = line.mid(q, b - q + 1);  // with its blank
        surface.SetCurrentX(cx);
        surface.Print(word);
        cx = RoundHalfEven(std::floor(extra) + (cx + surface.TextWidth(word)));
        q = b + 1;
    }
    surface.SetCurrentX(cx);
    surface.Print(line.mid(q));
}
}  // namespace

void PrintJustifiedParagraph(int16_t width, int16_t x, int16_t y, const QString& text,
                             DrawingSurface& surface, int16_t lineHeight) {
    QString line;
    int gaps = 0;
    double extra = 0;
    qsizetype p = 0;
    qsizetype k = 0;
    do {
        k = text.indexOf(u' ', p);
        QString word;
        if (k >= 0) {
            word = text.mid(p, k - p);
            p = k + 1;
        } else {
            word = text.mid(p);
        }
        // Measured without the blank that will join the word to the line.
        if (RoundHalfEven(surface.TextWidth(line + word)) <= width) {
            if (!line.isEmpty()) {
                line += u' ';
                ++gaps;
            }
            line += word;
        } else {
            PrintSpreadLine(line, gaps, extra, width, x, y, surface);
            line = word;
            gaps = 0;
            y = static_cast<int16_t>(y + lineHeight);
        }
    } while (k >= 0);
    surface.SetCurrentY(y);
    surface.SetCurrentX(x);
    surface.Print(line);
    y = static_cast<int16_t>(y + lineHeight);
    surface.SetCurrentY(y);
}

}  // namespace ostrel
