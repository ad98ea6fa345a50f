#include "TextBlockFit.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace ostrel {

namespace {

constexpr double kSizeStep = 0.05;  // part of the full size between two sizes tried
constexpr double kMoveStep = 30;    // twips between two places tried off the anchor

// Whether the segment a-b has a point in the box: clipped to the box's slab in x, then in y.
bool SegmentTouchesBox(QPointF a, QPointF b, const QRectF& box) {
    double lo = 0, hi = 1;
    const auto clip = [&](double start, double delta, double low, double high) {
        if (delta == 0) return start >= low && start <= high;
        double t1 = (low - start) / delta, t2 = (high - start) / delta;
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
        return lo <= hi;
    };
    return clip(a.x(), b.x() - a.x(), box.left(), box.right()) &&
           clip(a.y(), b.y() - a.y(), box.top(), box.bottom());
}

double Cross(QPointF o, QPointF p, QPointF q) {
    return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
}

bool Crosses(QPointF a, QPointF b, const Obstacle& o) {
    return (Cross(o.A, o.B, a) > 0) != (Cross(o.A, o.B, b) > 0) &&
           (Cross(a, b, o.A) > 0) != (Cross(a, b, o.B) > 0);
}

// Places off the anchor, nearest first, out to `reach` twips.
std::vector<QPointF> Moves(double reach) {
    const int steps = static_cast<int>(reach / kMoveStep);
    std::vector<std::pair<int, QPointF>> byDistance;
    for (int i = -steps; i <= steps; ++i) {
        for (int j = -steps; j <= steps; ++j) {
            const int d = i * i + j * j;
            if (d > 0 && d <= steps * steps)
                byDistance.push_back({d, {i * kMoveStep, j * kMoveStep}});
        }
    }
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QPointF> moves;
    for (const auto& m : byDistance) moves.push_back(m.second);
    return moves;
}

double Pitch(const DrawingSurface& target, const TextBlock& block, double fullSize) {
    return block.Pitch > 0 ? block.Pitch * target.FontSize() / fullSize
                           : target.TextHeight(QString());
}

// The ink boxes of the lines, grown by the margin, with the block on the anchor.
std::vector<QRectF> LineBoxes(const DrawingSurface& target, const TextBlock& block,
                              const QStringList& lines, double fullSize) {
    const qsizetype m = lines.size();
    const double pitch = Pitch(target, block, fullSize);
    double top = block.CentredDown ? block.Anchor.y() - m * pitch / 2
                                   : block.Anchor.y() - pitch * (m - 1) / 2;
    std::vector<QRectF> boxes;
    for (const QString& line : lines) {
        const QRectF ink = target.InkBounds(line);
        if (!ink.isEmpty()) {
            const double left = block.Anchor.x() - target.TextWidth(line) / 2;
            boxes.push_back(ink.translated(left, top).adjusted(-block.Margin, -block.Margin,
                                                               block.Margin, block.Margin));
        }
        top += pitch;
    }
    return boxes;
}

bool Clear(const std::vector<QRectF>& boxes, QPointF offset, QPointF anchor,
           const std::vector<Obstacle>& obstacles) {
    for (const QRectF& b : boxes) {
        const QRectF box = b.translated(offset);
        for (const Obstacle& o : obstacles) {
            const double w = o.HalfWidth;
            if (SegmentTouchesBox(o.A, o.B, box.adjusted(-w, -w, w, w))) return false;
            // Every line stays in the anchor's cell: none may lie beyond a stroke.
            if (Crosses(anchor, box.center(), o)) return false;
        }
    }
    return true;
}

}  // namespace

void AddBoxEdges(std::vector<Obstacle>& obstacles, const QRectF& box) {
    obstacles.push_back({box.topLeft(), box.topRight()});
    obstacles.push_back({box.topRight(), box.bottomRight()});
    obstacles.push_back({box.bottomRight(), box.bottomLeft()});
    obstacles.push_back({box.bottomLeft(), box.topLeft()});
}

FittedBlock FitTextBlock(DrawingSurface& target, const TextBlock& block,
                         const std::vector<Obstacle>& allObstacles) {
    const double full = target.FontSize();
    std::vector<double> sizes{full};
    for (int k = 1; 1 - k * kSizeStep > block.Smallest + 1e-9; ++k) {
        sizes.push_back(full * (1 - k * kSizeStep));
    }
    if (block.Smallest < 1) sizes.push_back(full * block.Smallest);

    // The boxes of an arrangement at a size, measured when first needed: most blocks fit at the
    // first try.
    std::vector<std::vector<std::optional<std::vector<QRectF>>>> measured(
        sizes.size(), std::vector<std::optional<std::vector<QRectF>>>(block.Arrangements.size()));
    const auto boxes = [&](size_t s, size_t a) -> const std::vector<QRectF>& {
        if (!measured[s][a]) {
            if (target.FontSize() != sizes[s]) target.SetFontSize(sizes[s]);
            measured[s][a] = LineBoxes(target, block, block.Arrangements[a], full);
        }
        return *measured[s][a];
    };
    // Only the strokes within reach of the block matter: all the texts on one line, or all the
    // lines of the tallest way and one more, at the full size, bound every block.
    qsizetype mostLines = 0;
    for (const QStringList& lines : block.Arrangements)
        mostLines = std::max(mostLines, lines.size());
    const double around = block.MaxMove + block.Margin + 1;
    const QPointF reachHalf(
        target.TextWidth(block.Arrangements.front().join(QString())) + around,
        (mostLines + 1) * std::max(block.Pitch, target.TextHeight(QString())) + around);
    const QRectF reach(block.Anchor - reachHalf, block.Anchor + reachHalf);
    std::vector<Obstacle> obstacles;
    for (const Obstacle& o : allObstacles) {
        const double w = o.HalfWidth + 1;
        if (QRectF(o.A, o.B).normalized().adjusted(-w, -w, w, w).intersects(reach)) {
            obstacles.push_back(o);
        }
    }
    // The first offset of the first arrangement of the largest size that keeps clear.
    const auto firstClear = [&](const std::vector<QPointF>& offsets) -> std::optional<FittedBlock> {
        for (size_t s = 0; s < sizes.size(); ++s) {
            for (size_t a = 0; a < block.Arrangements.size(); ++a) {
                for (const QPointF& offset : offsets) {
                    if (Clear(boxes(s, a), offset, block.Anchor, obstacles)) {
                        return FittedBlock{block.Arrangements[a], sizes[s], offset, true};
                    }
                }
            }
        }
        return std::nullopt;
    };
    std::optional<FittedBlock> fitted = firstClear({QPointF()});
    if (!fitted) fitted = firstClear(Moves(block.MaxMove));
    target.SetFontSize(full);
    return fitted.value_or(FittedBlock{block.Arrangements.front(), sizes.back(), {}, false});
}

void PrintTextBlock(DrawingSurface& target, const TextBlock& block, const FittedBlock& fitted) {
    const double full = target.FontSize();
    if (fitted.Size != full) target.SetFontSize(fitted.Size);
    const qsizetype m = fitted.Lines.size();
    const double pitch = Pitch(target, block, full);
    const QPointF anchor = block.Anchor + fitted.Offset;
    double top = block.CentredDown ? anchor.y() - m * pitch / 2 : anchor.y() - pitch * (m - 1) / 2;
    for (const QString& line : fitted.Lines) {
        target.SetCurrentX(anchor.x() - target.TextWidth(line) / 2);
        target.SetCurrentY(top);
        target.Print(line);
        top += pitch;
    }
    if (fitted.Size != full) target.SetFontSize(full);
}

}  // namespace ostrel
