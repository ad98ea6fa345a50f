// Setting a few lines of text into a cell of a figure (a chart place, a chakra's house) so that
// their ink keeps clear of the figure's strokes: the lines are centred across on an anchor, set
// another way (more or fewer words a line), printed smaller, or moved within the cell, in that
// order of preference, only as far as needed.
#pragma once

#include <QPointF>
#include <QStringList>
#include <vector>

#include "report/DrawingSurface.h"

namespace ostrel {

// A stroke the texts keep clear of, twips: the segment A-B, HalfWidth to each side.
struct Obstacle {
    QPointF A, B;
    double HalfWidth = 0;
};

// The four edges of a box, as obstacles of no width.
void AddBoxEdges(std::vector<Obstacle>& obstacles, const QRectF& box);

struct TextBlock {
    // Ways to set the texts into lines, the preferred first; each is tried at every size before
    // the next smaller size is.
    std::vector<QStringList> Arrangements;
    QPointF Anchor;  // twips
    // Twips from one line's top to the next at the full size, closer in proportion at a smaller
    // one; 0: the font's line spacing.
    double Pitch = 0;
    // True: the lines are centred on the anchor both ways. False: the middle of the line tops
    // is at the anchor (the top of the only line, of the middle line, or half way between the two
    // middle ones).
    bool CentredDown = true;
    double Margin = 0;      // twips of blank paper kept between the ink and an obstacle
    double Smallest = 0.7;  // part of the font size the texts may shrink to
    // How far (twips) the block may move off its anchor when no size fits on it; it stays in the
    // anchor's cell, never crossing an obstacle on its way.
    double MaxMove = 0;
};

struct FittedBlock {
    QStringList Lines;
    double Size = 0;  // points
    QPointF Offset;   // twips from the anchor
    bool Fits = false;
};

// The largest size, then the first arrangement, then the nearest place at which every line's ink
// keeps the margin from every obstacle. When none does: the first arrangement at the smallest
// size on the anchor (Fits false). Measures in the target's current font, which it leaves as it
// found it.
FittedBlock FitTextBlock(DrawingSurface& target, const TextBlock& block,
                         const std::vector<Obstacle>& obstacles);

// Prints the fitted lines, each centred across, and restores the font size.
void PrintTextBlock(DrawingSurface& target, const TextBlock& block, const FittedBlock& fitted);

}  // namespace ostrel
