#include "JustifiedParagraph.h"

#include <QHash>
#include <QStringList>
#include <cmath>

#include "engine/TextHelpers.h"

namespace ostrel {

namespace {
// Widths in the surface's current font, each text measured once.
class Widths {
  public:
    explicit Widths(const DrawingSurface& surface) : surface_(surface) {}

    double operator()(const QString& text) {
        const auto it = widths_.constFind(text);
        if (it != widths_.constEnd()) return *it;
        const double width = surface_.TextWidth(text);
        widths_.insert(text, width);
        return width;
    }

  private:
    const DrawingSurface& surface_;
    QHash<QString, double> widths_;
};

// The words gathered for one output line.
struct Line {
    QString text;
    int gaps = 0;  // blanks in text
    QString last;  // its last word
    double head =
        0;  // twips: the sum of the widths of the words before the last, each with its blank
};

void Append(Line& line, const QString& word, Widths& widths) {
    if (!line.text.isEmpty()) {
        line.head += widths(line.last + u' ');
        line.text += u' ';
        ++line.gaps;
    }
    line.text += word;
    line.last = word;
}

// The fit test measures line and word joined without the blank that will separate them. Shaping
// the whole line for every word makes a paragraph cost the square of its words, so the test
// adds the widths of the line's pieces split at its blanks and the two words of the join
// measured alone; only a sum within one em of the width, where the join's own shaping could
// turn the answer, is measured whole. Whether the blanks split the shaping cleanly is checked
// for each line once it is gathered (see PrintJustifiedParagraph).
bool Fits(const Line& line, const QString& word, bool measureWhole, Widths& widths,
          const DrawingSurface& surface, int16_t width) {
    if (line.text.isEmpty()) return RoundHalfEven(widths(word)) <= width;
    if (!measureWhole) {
        const double em = surface.FontSize() * 20;
        const double sum = line.head + widths(line.last) + widths(word);
        if (sum + em <= width) return true;
        if (sum - em > width + 1) return false;
    }
    return RoundHalfEven(surface.TextWidth(line.text + word)) <= width;
}

// Adds words from index next on while they fit; returns the index of the first that does not
// (the number of words when all did).
qsizetype Gather(Line& line, const QStringList& words, qsizetype next, bool measureWhole,
                 Widths& widths, const DrawingSurface& surface, int16_t width) {
    for (; next < words.size(); ++next) {
        if (!Fits(line, words[next], measureWhole, widths, surface, width)) break;
        Append(line, words[next], widths);
    }
    return next;
}

// Prints a full line with the slack spread over its blanks; extra is kept from the last line
// that had blanks, as a line without blanks never uses it.
void PrintSpreadLine(const Line& line, double& extra, int16_t width, int16_t x, int16_t y,
                     DrawingSurface& surface, Widths& widths) {
    if (line.gaps > 0) extra = (width - widths(line.text)) / line.gaps;
    double cx = x;
    qsizetype q = 0;
    for (;;) {
        surface.SetCurrentY(y);
        const qsizetype b = line.text.indexOf(u' ', q);
        if (b < 0) break;
        const QString word = line.text.mid(q, b - q + 1);  // with its blank
        surface.SetCurrentX(cx);
        surface.Print(word);
        cx = RoundHalfEven(std::floor(extra) + (cx + widths(word)));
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
    Widths widths(surface);
    double extra = 0;
    Line line;
    qsizetype next = 0;
    for (;;) {
        const Line start = line;
        const qsizetype first = next;
        next = Gather(line, words, first, false, widths, surface, width);
        // A font whose shaping reaches across a blank makes the pieces' sum differ from the
        // whole; that line is gathered again with every fit test measured whole.
        if (widths(line.text) != line.head + widths(line.last)) {
            line = start;
            next = Gather(line, words, first, true, widths, surface, width);
        }
        if (next == words.size()) break;
        PrintSpreadLine(line, extra, width, x, y, surface, widths);
        // The word that did not fit begins the next line, whatever its width.
        line = Line();
        Append(line, words[next], widths);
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
