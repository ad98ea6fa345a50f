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
        const auto key = std::make_tuple(t.FontName, t.FontSize, t.Bold, t.Italic, t.Text);
        auto it = ink_.find(key);
        if (it == ink_.end()) {
            const QFont font = MakeReportFont(t.FontName, t.FontSize, t.Bold, t.Italic, false);
            QPainterPath outline;
            outline.addText(0, QFontMetricsF(font).ascent(), font, t.Text);
            it = ink_.emplace(key, outline.boundingRect()).first;
        }
        return it->second.translated(t.X, t.Y);
    }

  private:
    std::map<std::tuple<QString, double, bool, bool, QString>, QRectF> ink_;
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
        const QRectF box = boxes.Box(t);
        for (const RecordedLine& l : s.Lines()) {
            const double grow = clearance + std::max(l.Width, 10.0) / 2;
            if (SegmentMeetsRect({l.X1, l.Y1}, {l.X2, l.Y2},
                                 box.adjusted(-grow, -grow, grow, grow))) {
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
    std::vector<QRectF> rects;
    rects.reserve(texts.size());
    for (const RecordedText& t : texts) rects.push_back(boxes.Box(t));
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].Text.trimmed().isEmpty()) continue;
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[j].Text.trimmed().isEmpty()) continue;
            const QRectF& a = rects[i];
            const QRectF& b = rects[j];
            const double shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            const bool iFirst = a.left() <= b.left();
            const RecordedText& left = iFirst ? texts[i] : texts[j];
            const RecordedText& right = iFirst ? texts[j] : texts[i];
            const QRectF& first = iFirst ? a : b;
            const QRectF& second = iFirst ? b : a;
            if (WordsOfOneLine(left, right)) continue;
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
