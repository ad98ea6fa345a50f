#include "JustifiedParagraph.h"

#include <QStringList>
#include <cmath>

#include "engine/TextHelpers.h"

namespace ostrel {

namespace {
// The words gathered for one output line.
struct Line {
    QString text;
    int gaps = 0;  // blanks in text
    QString last;  // its last word
    double head =
        0;  // twips: the sum of the widths of the words before the last, each with its blank
};

void Append(Line& line, const QString& word, const DrawingSurface& surface) {
    if (!line.text.isEmpty()) {
        line.head += surface.TextWidth(line.last + u' ');
        line.text += u' ';
        ++line.gaps;
    }
    line.text += word;
    line.last = word;
}

// The fit test measures line and word joined without the blank that will separate them.
// Shaping the whole line for every word makes a paragraph cost the square of its words, so the
// test adds the widths of the line's pieces split at its blanks (each word with its blank; the
// surface keeps the widths it measured, and these are the pieces the line is printed in). Only
// where that sum comes within one em of the width, so that the shaping of the join could turn
// the answer, is the join measured: the last word and the new one together. Whether the blanks
// split the shaping cleanly is checked for each line once it is gathered (see
// PrintJustifiedParagraph).
bool Fits(const Line& line, const QString& word, bool measureWhole, const DrawingSurface& surface,
          int16_t width) {
    if (line.text.isEmpty()) return RoundHalfEven(surface.TextWidth(word)) <= width;
    if (measureWhole) return RoundHalfEven(surface.TextWidth(line.text + word)) <= width;
    const double em = surface.FontSize() * 20;
    const double sum = line.head + surface.TextWidth(line.last + u' ') +
                       surface.TextWidth(word + u' ') - 2 * surface.TextWidth(QStringLiteral(" "));
    if (sum + em <= width) return true;
    if (sum - em > width + 1) return false;
    return RoundHalfEven(line.head + surface.TextWidth(line.last + word)) <= width;
}

// Adds words from index next on while they fit; returns the index of the first that does not
// (the number of words when all did).
qsizetype Gather(Line& line, const QStringList& words, qsizetype next, bool measureWhole,
                 const DrawingSurface& surface, int16_t width) {
    for (; next < words.size(); ++next) {
        if (!Fits(line, words[next], measureWhole, surface, width)) break;
        Append(line, words[next], surface);
    }
    return next;
}

// Prints a full line with the slack spread over its blanks; extra is kept from the last line
// that had blanks, as a line without blanks never uses it.
void PrintSpreadLine(const Line& line, double& extra, int16_t width, int16_t x, int16_t y,
                     DrawingSurface& surface) {
    if (line.gaps > 0) extra = (width - surface.TextWidth(line.text)) / line.gaps;
    double cx = x;
    qsizetype q = 0;
    for (;;) {
        surface.SetCurrentY(y);
        const qsizetype b = line.text.indexOf(u' ', q);
        if (b < 0) break;
        const QString word = line.text.mid(q, b - q + 1);  // with its blank
        surface.SetCurrentX(cx);
        surface.Print(word);
        cx = RoundHalfEven(std::floor(extra) + (cx + surface.TextWidth(word)));
        q = b + 1;
    }
    surface.SetCurrentX(cx);
    surface.Print(line.text.mid(q));
}
}  // namespace

void PrintJustifiedParagraph(int16_t width, int16_t x, int16_t y, const QString& text,
                             DrawingSurface& surface, int16_t lineHeight) {
    // Every blank ends a word, so two blanks in a row give an empty word between them.
    const QStringList words = text.split(u' ');
    double extra = 0;
    Line line;
    qsizetype next = 0;
    for (;;) {
        const Line start = line;
        const qsizetype first = next;
        next = Gather(line, words, first, false, surface, width);
        // A font whose shaping reaches across a blank makes the pieces' sum differ from the
        // whole; that line is gathered again with every fit test measured whole.
        if (surface.TextWidth(line.text) != line.head + surface.TextWidth(line.last)) {
            line = start;
            next = Gather(line, words, first, true, surface, width);
        }
        if (next == words.size()) break;
        PrintSpreadLine(line, extra, width, x, y, surface);
        // The word that did not fit begins the next line, whatever its width.
        line = Line();
        Append(line, words[next], surface);
        ++next;
        y = static_cast<int16_t>(y + lineHeight);
    }
    surface.SetCurrentY(y);
    surface.SetCurrentX(x);
    surface.Print(line.text);
    y = static_cast<int16_t>(y + lineHeight);
    surface.SetCurrentY(y);
}

}  // namespace ostrel
