// Where the texts of a recorded page lie against its lines and against each other, measured by
// the ink of each text in its font at its recorded size.
#pragma once

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "report/RecordingSurface.h"
#include "report/SurfaceBase.h"

namespace ostrel {

// The ink box of a recorded text, twips: the extent of the glyphs' outlines in the font at the
// size it was printed in, placed where the text was printed (its top at the recorded y, its
// baseline one ascent lower).
class TextBoxes {
  public:
    QRectF Box(const RecordedText& t) {
        // Traced once per face and text in a large size (the outlines' hinting grid is a twip,
        // so they scale with the size), then brought to the size printed in.
        const auto key = std::make_tuple(t.FontName, t.Bold, t.Italic, t.Text);
        auto it = ink_.find(key);
        if (it == ink_.end()) {
            const QFont large = MakeReportFont(t.FontName, kTracedPoints, t.Bold, t.Italic, false);
            QPainterPath outline;
            outline.addText(0, 0, large, t.Text);
            const QRectF b = outline.boundingRect();
            const double k = 1.0 / large.pixelSize();
            it = ink_.emplace(key, QRectF(b.x() * k, b.y() * k, b.width() * k, b.height() * k))
                     .first;
        }
        const QFont font = MakeReportFont(t.FontName, t.FontSize, t.Bold, t.Italic, false);
        const double size = font.pixelSize();
        const QRectF& r = it->second;
        return {t.X + r.x() * size, t.Y + Ascent(font) + r.y() * size, r.width() * size,
                r.height() * size};
    }

  private:
    static constexpr double kTracedPoints = 100;
    double Ascent(const QFont& font) {
        const auto key =
            std::make_tuple(font.family(), font.pixelSize(), font.bold(), font.italic());
        auto it = ascents_.find(key);
        if (it == ascents_.end()) it = ascents_.emplace(key, QFontMetricsF(font).ascent()).first;
        return it->second;
    }
    std::map<std::tuple<QString, bool, bool, QString>, QRectF> ink_;
    std::map<std::tuple<QString, int, bool, bool>, double> ascents_;
};

// True when the segment a-b passes through the rectangle (its edges included).
inline bool SegmentMeetsRect(QPointF a, QPointF b, const QRectF& r) {
    // Liang-Barsky clipping of the segment against the rectangle.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0) {
                t0 = std::max(t0, t);
            } else {
                t1 = std::min(t1, t);
            }
        }
    }
    return t0 <= t1;
}

inline bool SegmentsCross(QPointF a, QPointF b, QPointF c, QPointF d) {
    const auto side = [](QPointF p, QPointF q, QPointF r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// A box sure to hold a text's ink, from its advance and size alone (the faces' ink keeps within
// their ascent and descent, 1.36 of the size at most): the ink is traced only for texts whose
// reach comes near a line or another text.
inline QRectF Reach(const RecordedText& t) {
    const double em = t.FontSize * 20;
    return {t.X - 0.3 * em, t.Y - 0.05 * em, t.Width + 0.6 * em, 1.5 * em};
}

inline std::string Describe(const RecordedText& t) {
    return "'" + t.Text.toStdString() + "' at " + std::to_string(std::lround(t.X)) + "," +
           std::to_string(std::lround(t.Y)) + " size " + std::to_string(t.FontSize);
}

// Texts whose box, grown by `clearance` twips each way, meets a drawn line (its stroke width
// included; a thin line counts half a point wide).
inline std::vector<std::string> TextsOnLines(const RecordingSurface& s, TextBoxes& boxes,
                                             double clearance) {
    std::vector<std::string> found;
    for (const RecordedText& t : s.Texts()) {
        if (t.Text.trimmed().isEmpty()) continue;
        const QRectF reach = Reach(t);
        std::optional<QRectF> box;
        for (const RecordedLine& l : s.Lines()) {
            const double grow = clearance + std::max(l.Width, 10.0) / 2;
            if (!SegmentMeetsRect({l.X1, l.Y1}, {l.X2, l.Y2},
                                  reach.adjusted(-grow, -grow, grow, grow))) {
                continue;
            }
            if (!box) box = boxes.Box(t);
            if (SegmentMeetsRect({l.X1, l.Y1}, {l.X2, l.Y2},
                                 box->adjusted(-grow, -grow, grow, grow))) {
                found.push_back(Describe(t) + " on the line " + std::to_string(std::lround(l.X1)) +
                                "," + std::to_string(std::lround(l.Y1)) + "-" +
                                std::to_string(std::lround(l.X2)) + "," +
                                std::to_string(std::lround(l.Y2)));
                break;
            }
        }
    }
    return found;
}

// Words of one printed line: printed on where a text ended, or after a word that ends with its
// blank (a paragraph sets its own word spacing, and a slanted word's ink box reaches over the
// next one's).
inline bool WordsOfOneLine(const RecordedText& left, const RecordedText& right) {
    return std::abs(left.Y - right.Y) < 1 &&
           (std::abs(left.X + left.Width - right.X) < 1 || left.Text.endsWith(' '));
}

// Pairs of texts whose inks meet (one printed on another), and pairs side by side (their boxes
// overlapping in height by more than half the lower one) with less than `gap` twips between
// their inks. The words of one printed line are not counted.
inline std::vector<std::string> TextsRunTogether(const RecordingSurface& s, TextBoxes& boxes,
                                                 double gap) {
    std::vector<std::string> found;
    const std::vector<RecordedText>& texts = s.Texts();
    std::vector<QRectF> reach;
    reach.reserve(texts.size());
    for (const RecordedText& t : texts) reach.push_back(Reach(t).adjusted(0, 0, gap, 0));
    std::vector<std::optional<QRectF>> rects(texts.size());
    const auto ink = [&](size_t i) -> const QRectF& {
        if (!rects[i]) rects[i] = boxes.Box(texts[i]);
        return *rects[i];
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].Text.trimmed().isEmpty()) continue;
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[j].Text.trimmed().isEmpty() || !reach[i].intersects(reach[j])) continue;
            const bool iFirst = texts[i].X <= texts[j].X;
            if (WordsOfOneLine(iFirst ? texts[i] : texts[j], iFirst ? texts[j] : texts[i])) {
                continue;
            }
            const QRectF& a = ink(i);
            const QRectF& b = ink(j);
            const double shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            const QRectF& first = a.left() <= b.left() ? a : b;
            const QRectF& second = a.left() <= b.left() ? b : a;
            if (a.intersects(b)) {
                found.push_back(Describe(texts[i]) + " on " + Describe(texts[j]));
            } else if (shared > std::min(a.height(), b.height()) / 2 &&
                       second.left() - first.right() < gap) {
                found.push_back(Describe(texts[i]) + " against " + Describe(texts[j]) + ", " +
                                std::to_string(std::lround(second.left() - first.right())) +
                                " twips apart");
            }
        }
    }
    return found;
}

}  // namespace ostrel
