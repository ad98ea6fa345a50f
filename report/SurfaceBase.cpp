#include "SurfaceBase.h"

#include <QPaintDevice>
#include <QPainterPath>

namespace ostrel {

namespace {
// The Hindi layouts set 14-point rows 250 twips apart and degree texts ("01:36:55") in
// 800-twip columns; Noto Sans Devanagari at its nominal size is far too large for them (rows
// collide, columns run into each other), so the Hindi face is drawn at this part of the size
// asked for. The size the pages set and read back is unchanged.
constexpr double kHindiFaceScale = 0.72;
// Widths kept before the store starts afresh; a long print run measures some tens of thousands.
constexpr qsizetype kMaxKeptWidths = 100000;
constexpr qsizetype kInkCacheLimit = 20000;  // texts measured before the cache starts again
constexpr double kTracedPoints = 100;        // the size texts are traced in for their ink
}  // namespace

QFont MakeReportFont(const QString& name, double points, bool bold, bool italic, bool underline) {
    QFont font(name);
    const double faceScale = name == QLatin1String("Ostrel") ? kHindiFaceScale : 1.0;
    font.setPixelSize(qMax(1, qRound(points * 20 * faceScale)));
    // Hinting would snap advances to device pixels and make widths depend on the device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

SurfaceBase::SurfaceBase()
    : font_(MakeReportFont(fontName_, fontPoints_, false, false, false)), metrics_(font_) {}

void SurfaceBase::SetMeasuringDevice(QPaintDevice* device) {
    device_ = device;
    widthsByFont_.clear();
    widthsKept_ = 0;
    RebuildFont();
}

void SurfaceBase::SetFontName(const QString& name) {
    fontName_ = name;
    RebuildFont();
}

void SurfaceBase::SetFontSize(double points) {
    fontPoints_ = points;
    RebuildFont();
}

void SurfaceBase::SetFontBold(bool on) {
    bold_ = on;
    RebuildFont();
}

void SurfaceBase::SetFontItalic(bool on) {
    italic_ = on;
    RebuildFont();
}

void SurfaceBase::SetFontUnderline(bool on) {
    underline_ = on;
    RebuildFont();
}

double SurfaceBase::TextWidth(const QString& text) const {
    if (!widths_) {
        if (widthsKept_ >= kMaxKeptWidths) {
            widthsByFont_.clear();
            widthsKept_ = 0;
        }
        widths_ = &widthsByFont_[font_.key()];
    }
    const auto found = widths_->constFind(text);
    if (found != widths_->constEnd()) return *found;
    const double width = metrics_.horizontalAdvance(text);
    widths_->insert(text, width);
    ++widthsKept_;
    return width;
}

double SurfaceBase::TextHeight(const QString&) const {
    return metrics_.lineSpacing();
}

QRectF SurfaceBase::InkBounds(const QString& text) const {
    // A line of words is the union of its words' ink, each where the advance of the text before
    // it puts it: lines are set from the same few words in many ways.
    if (text.contains(QLatin1Char(' '))) {
        QRectF ink;
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf(QLatin1Char(' '), start);
            if (end < 0) end = text.size();
            if (end > start) {
                const QRectF word = WordInk(text.mid(start, end - start));
                ink = ink.united(word.translated(start > 0 ? TextWidth(text.left(start)) : 0, 0));
            }
            start = end + 1;
        }
        return ink;
    }
    return WordInk(text);
}

QRectF SurfaceBase::WordInk(const QString& word) const {
    // From the glyph outlines: the font metrics' tight box leaves out the vowel signs that
    // Devanagari sets under a letter. Unhinted outlines scale with the size, so a word is traced
    // once, in a large size of its face, for every size it is measured in.
    const QString key =
        fontName_ + QChar(bold_ ? 'b' : 'r') + QChar(italic_ ? 'i' : 'u') + QChar(0x1f) + word;
    auto it = inkCache_.constFind(key);
    if (it == inkCache_.constEnd()) {
        if (inkCache_.size() > kInkCacheLimit) inkCache_.clear();
        const QFont traced = MakeReportFont(fontName_, kTracedPoints, bold_, italic_, false);
        QPainterPath outline;
        outline.addText(0, 0, traced, word);
        const QRectF box = outline.boundingRect();
        const double k = 1.0 / traced.pixelSize();
        it = inkCache_.insert(key,
                              QRectF(box.x() * k, box.y() * k, box.width() * k, box.height() * k));
    }
    // The box per pixel of size, from the baseline: to the current size, under the ascent.
    const double size = font_.pixelSize();
    return {it->x() * size, it->y() * size + metrics_.ascent(), it->width() * size,
            it->height() * size};
}

void SurfaceBase::EndLine() {
    x_ = 0;
    y_ += metrics_.lineSpacing();
}

void SurfaceBase::RebuildFont() {
    font_ = MakeReportFont(fontName_, fontPoints_, bold_, italic_, underline_);
    metrics_ = device_ ? QFontMetricsF(font_, device_) : QFontMetricsF(font_);
    widths_ = nullptr;  // found again at the next measuring
    FontChanged();
}

}  // namespace ostrel
