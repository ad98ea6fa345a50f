#include "MetafilePicture.h"

#include <uwmf.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <QtMath>
#include <cmath>
#include <cstring>
#include <variant>
#include <vector>

#include "report/WholeFile.h"

namespace ostrel {

namespace {
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kRecordHead = 6;  // size in words (32 bits) and function (16 bits)

QColor Color(const U_COLORREF& c) {
    return QColor(c.Red, c.Green, c.Blue);
}

uint16_t Word(const char* p) {
    return qFromLittleEndian<uint16_t>(p);
}

uint32_t Dword(const char* p) {
    return qFromLittleEndian<uint32_t>(p);
}

QPointF Point(const U_POINT16& p) {
    return QPointF(p.x, p.y);
}

QRectF Rect(const U_RECT16& r) {
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

// The angle (degrees, anticlockwise from three o'clock as the page shows it) at which the ray
// from the ellipse's centre through `radial` meets the ellipse.
double EllipseAngle(const QRectF& ellipse, QPointF radial) {
    const QPointF d = radial - ellipse.center();
    return qRadiansToDegrees(std::atan2(-d.y() / ellipse.height(), d.x() / ellipse.width()));
}

// An arc of the ellipse drawn anticlockwise from `start` to `end`; a pie adds the two radii,
// a chord the straight line between the ends.
QPainterPath ArcPath(uint8_t type, const QRectF& ellipse, QPointF start, QPointF end) {
    const double from = EllipseAngle(ellipse, start);
    double sweep = EllipseAngle(ellipse, end) - from;
    if (sweep <= 0) sweep += 360;
    QPainterPath path;
    if (type == U_WMR_PIE) {
        path.moveTo(ellipse.center());
        path.arcTo(ellipse, from, sweep);
    } else {
        path.arcMoveTo(ellipse, from);
        path.arcTo(ellipse, from, sweep);
    }
    if (type != U_WMR_ARC) path.closeSubpath();
    return path;
}

// `count` points stored as x, y pairs of 16-bit numbers.
QPolygonF Points(const char* data, int count) {
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) {
        polygon.append(QPointF(static_cast<int16_t>(Word(data + 4 * i)),
                               static_cast<int16_t>(Word(data + 4 * i + 2))));
    }
    return polygon;
}

// A device-independent bitmap (header, colour table, pixels) that runs to `end`, decoded by
// giving it the file header of a .bmp file.
QImage DibImage(const char* dib, const char* end) {
    if (!dib || dib >= end || end - dib < 12) return {};
    const qint64 bytes = end - dib;
    const uint32_t headerBytes = Dword(dib);
    qint64 colorBytes = 0;
    if (headerBytes == 12) {
        const uint16_t bits = Word(dib + 10);
        if (bits <= 8) colorBytes = 3 * (qint64(1) << bits);
    } else if (headerBytes >= 40 && headerBytes <= bytes) {
        const uint16_t bits = Word(dib + 14);
        const uint32_t compression = Dword(dib + 16);
        const uint32_t used = Dword(dib + 32);
        colorBytes = 4 * qint64(used ? used : bits <= 8 ? 1u << bits : 0);
        if (compression == 3 && headerBytes == 40) colorBytes += 12;  // three bit masks
    } else {
        return {};
    }
    if (headerBytes + colorBytes > bytes) return {};
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(14 + bytes), file.data() + 2);
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(14 + headerBytes + colorBytes),
                              file.data() + 10);
    file.append(dib, bytes);
    QImage image;
    image.loadFromData(file, "BMP");
    return image;
}

struct FontSpec {
    int16_t Height = 0;      // logical units; negative: the character height, positive: the cell's
    int16_t Escapement = 0;  // tenths of a degree, anticlockwise
    int16_t Weight = 400;
    bool Italic = false;
    bool Underline = false;
    QString Face;
};

// A slot of the object table: pens, brushes and fonts; palettes and regions only hold a place.
using GdiObject = std::variant<std::monostate, QPen, QBrush, FontSpec>;

// The device context state that SaveDC keeps.
struct DeviceState {
    QPen Pen = QPen(Qt::black, 0);
    QBrush Brush = QBrush(Qt::white);
    FontSpec Font;
    QColor TextColor = Qt::black;
    QColor BackColor = Qt::white;
    bool OpaqueBack = true;
    Qt::FillRule FillRule = Qt::OddEvenFill;
    uint16_t TextAlign = 0;
    QPointF WindowOrg;
    QPointF WindowExt;
    QPointF Position;
};

// Plays the records onto a painter whose unit is one twip over the natural size.
class Player {
  public:
    Player(QPainter& painter, const QRectF& box, const QSizeF& twips, int objects)
        : painter_(painter), base_(painter.transform()), twips_(twips), objects_(objects) {
        dc_.WindowOrg = box.topLeft();
        dc_.WindowExt = QPointF(box.width(), box.height());
        ApplyWindow();
    }

    // False when the record is malformed.
    bool Play(uint8_t type, const char* record, size_t bytes);
    // Drops the device contexts still saved.
    void Finish() {
        for (; !saved_.empty(); saved_.pop_back()) painter_.restore();
    }

  private:
    void ApplyWindow();
    void UsePen() { painter_.setPen(dc_.Pen), painter_.setBrush(Qt::NoBrush); }
    void UsePenAndBrush();
    void Create(const GdiObject& object);
    void Select(uint16_t index);
    void Text(QPointF at, const QByteArray& text);
    void Bitmap(const char* dib, const char* end, const QRectF& target, QPointF source,
                QPointF sourceSize);

    QPainter& painter_;
    QTransform base_;  // the painter's own, from twips of the picture to its device
    QSizeF twips_;
    std::vector<std::optional<GdiObject>> objects_;
    DeviceState dc_;
    std::vector<DeviceState> saved_;
};

void Player::ApplyWindow() {
    const QPointF& ext = dc_.WindowExt;
    if (ext.x() == 0 || ext.y() == 0) return;
    const double sx = twips_.width() / ext.x();
    const double sy = twips_.height() / ext.y();
    painter_.setTransform(
        QTransform(sx, 0, 0, sy, -dc_.WindowOrg.x() * sx, -dc_.WindowOrg.y() * sy) * base_);
}

void Player::UsePenAndBrush() {
    painter_.setPen(dc_.Pen);
    painter_.setBrush(dc_.Brush);
    painter_.setBackgroundMode(dc_.OpaqueBack ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(dc_.BackColor);
}

void Player::Create(const GdiObject& object) {
    for (auto& slot : objects_) {
        if (!slot) {
            slot = object;
            return;
        }
    }
    objects_.push_back(object);
}

void Player::Select(uint16_t index) {
    if (index >= objects_.size() || !objects_[index]) return;
    const GdiObject& object = *objects_[index];
    if (const auto* pen = std::get_if<QPen>(&object)) dc_.Pen = *pen;
    if (const auto* brush = std::get_if<QBrush>(&object)) dc_.Brush = *brush;
    if (const auto* font = std::get_if<FontSpec>(&object)) dc_.Font = *font;
}

QPen MakePen(const U_PEN& pen) {
    const uint16_t style = pen.Style & 0x0F;
    if (style == 5) return QPen(Qt::NoPen);
    QPen made(Color(pen.Color), static_cast<int16_t>(pen.Widthw[0]));
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine};
    made.setStyle(style < 5 ? kStyles[style] : Qt::SolidLine);
    const uint16_t cap = pen.Style & 0x0F00;
    made.setCapStyle(cap == 0x100 ? Qt::SquareCap : cap == 0x200 ? Qt::FlatCap : Qt::RoundCap);
    const uint16_t join = pen.Style & 0xF000;
    made.setJoinStyle(join == 0x1000   ? Qt::BevelJoin
                      : join == 0x2000 ? Qt::MiterJoin
                                       : Qt::RoundJoin);
    return made;
}

QBrush MakeBrush(const U_WLOGBRUSH& brush) {
    switch (brush.Style) {
        case 1:  // null
            return QBrush(Qt::NoBrush);
        case 2: {  // hatched
            static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                          Qt::FDiagPattern, Qt::BDiagPattern,
                                                          Qt::CrossPattern, Qt::DiagCrossPattern};
            return QBrush(Color(brush.Color),
                          brush.Hatch < 6 ? kHatches[brush.Hatch] : Qt::SolidPattern);
        }
        default:
            return QBrush(Color(brush.Color));
    }
}

void Player::Text(QPointF at, const QByteArray& text) {
    if (dc_.TextAlign & 1) at = dc_.Position;  // update-current-position mode
    QFont font(dc_.Font.Face.isEmpty() ? QStringLiteral("Sans Serif") : dc_.Font.Face);
    font.setPixelSize(qMax(1, qAbs(static_cast<int>(dc_.Font.Height ? dc_.Font.Height : 12))));
    font.setWeight(static_cast<QFont::Weight>(qBound(1, static_cast<int>(dc_.Font.Weight), 1000)));
    font.setItalic(dc_.Font.Italic);
    font.setUnderline(dc_.Font.Underline);
    const QString string = QString::fromLatin1(text);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(string);
    QPointF origin(0, metrics.ascent());  // top left reference
    const uint16_t horizontal = dc_.TextAlign & 6;
    if (horizontal == 2) origin.rx() -= width;
    if (horizontal == 6) origin.rx() -= width / 2;
    const uint16_t vertical = dc_.TextAlign & 24;
    if (vertical == 8) origin.ry() = -metrics.descent();
    if (vertical == 24) origin.ry() = 0;
    QPainterPath path;
    path.addText(origin, font, string);
    QTransform place;
    place.translate(at.x(), at.y());
    // Escapement is anticlockwise on a y-up page; the sign of the window's y axis decides.
    const double ySign = dc_.WindowExt.y() < 0 ? 1 : -1;
    place.rotate(ySign * dc_.Font.Escapement / 10.0);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(dc_.TextColor);
    painter_.drawPath(place.map(path));
    if (dc_.TextAlign & 1) dc_.Position.rx() += width;
}

void Player::Bitmap(const char* dib, const char* end, const QRectF& target, QPointF source,
                    QPointF sourceSize) {
    const QImage image = DibImage(dib, end);
    if (image.isNull()) return;
    // Source y counts from the bottom row in a bottom-up bitmap: every core-header one, and
    // those with a positive height.
    const bool bottomUp = Dword(dib) == 12 || static_cast<int32_t>(Dword(dib + 8)) > 0;
    const double y = bottomUp ? image.height() - source.y() - sourceSize.y() : source.y();
    painter_.drawImage(target, image, QRectF(source.x(), y, sourceSize.x(), sourceSize.y()));
}

bool Player::Play(uint8_t type, const char* record, size_t bytes) {
    const char* end = record + bytes;
    U_POINT16 a{}, b{}, c{}, d{};
    U_RECT16 rect{};
    uint16_t mode = 0;
    U_COLORREF color{};
    switch (type) {
        case U_WMR_SETWINDOWORG:
            if (!U_WMRSETWINDOWORG_get(record, &a)) return false;
            dc_.WindowOrg = Point(a);
            ApplyWindow();
            return true;
        case U_WMR_SETWINDOWEXT:
            if (!U_WMRSETWINDOWEXT_get(record, &a)) return false;
            if (a.x != 0 && a.y != 0) dc_.WindowExt = Point(a);
            ApplyWindow();
            return true;
        case U_WMR_OFFSETWINDOWORG:
            if (!U_WMROFFSETWINDOWORG_get(record, &a)) return false;
            dc_.WindowOrg += Point(a);
            ApplyWindow();
            return true;
        case U_WMR_SCALEWINDOWEXT:
            if (!U_WMRSCALEWINDOWEXT_get(record, &a, &b)) return false;
            if (a.x && a.y && b.x && b.y) {
                dc_.WindowExt =
                    QPointF(dc_.WindowExt.x() * b.x / a.x, dc_.WindowExt.y() * b.y / a.y);
            }
            ApplyWindow();
            return true;
        case U_WMR_SETTEXTCOLOR:
            if (!U_WMRSETTEXTCOLOR_get(record, &color)) return false;
            dc_.TextColor = Color(color);
            return true;
        case U_WMR_SETBKCOLOR:
            if (!U_WMRSETBKCOLOR_get(record, &color)) return false;
            dc_.BackColor = Color(color);
            return true;
        case U_WMR_SETBKMODE:
            if (!U_WMRSETBKMODE_get(record, &mode)) return false;
            dc_.OpaqueBack = mode == 2;
            return true;
        case U_WMR_SETPOLYFILLMODE:
            if (!U_WMRSETPOLYFILLMODE_get(record, &mode)) return false;
            dc_.FillRule = mode == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            return true;
        case U_WMR_SETTEXTALIGN:
            if (!U_WMRSETTEXTALIGN_get(record, &mode)) return false;
            dc_.TextAlign = mode;
            return true;
        case U_WMR_SAVEDC:
            saved_.push_back(dc_);
            painter_.save();
            return true;
        case U_WMR_RESTOREDC: {
            int16_t which = 0;
            if (!U_WMRRESTOREDC_get(record, &which)) return false;
            // Negative: that many levels back; positive: the level numbered from 1.
            size_t keep = which < 0 ? (saved_.size() >= size_t(-which) ? saved_.size() + which
                                                                       : saved_.size())
                                    : size_t(which) - 1;
            if (which == 0 || keep >= saved_.size()) return true;
            dc_ = saved_[keep];
            while (saved_.size() > keep) {
                saved_.pop_back();
                painter_.restore();
            }
            return true;
        }
        case U_WMR_INTERSECTCLIPRECT:
            if (!U_WMRINTERSECTCLIPRECT_get(record, &rect)) return false;
            painter_.setClipRect(Rect(rect), Qt::IntersectClip);
            return true;
        case U_WMR_CREATEPENINDIRECT: {
            U_PEN pen{};
            if (!U_WMRCREATEPENINDIRECT_get(record, &pen)) return false;
            Create(MakePen(pen));
            return true;
        }
        case U_WMR_CREATEBRUSHINDIRECT: {
            const char* data = nullptr;
            if (!U_WMRCREATEBRUSHINDIRECT_get(record, &data) || !data ||
                data + U_SIZE_WLOGBRUSH > end)
                return false;
            U_WLOGBRUSH brush{};
            brush.Style = Word(data);
            std::memcpy(&brush.Color, data + 2, 4);
            brush.Hatch = Word(data + 6);
            Create(MakeBrush(brush));
            return true;
        }
        case U_WMR_DIBCREATEPATTERNBRUSH: {
            uint16_t style = 0, usage = 0;
            const char* bm16 = nullptr;
            const char* dib = nullptr;
            if (!U_WMRDIBCREATEPATTERNBRUSH_get(record, &style, &usage, &bm16, &dib)) return false;
            const QImage pattern = DibImage(dib, end);
            Create(pattern.isNull() ? QBrush(Qt::gray) : QBrush(pattern));
            return true;
        }
        case U_WMR_CREATEFONTINDIRECT: {
            const char* data = nullptr;
            if (!U_WMRCREATEFONTINDIRECT_get(record, &data) || !data ||
                data + U_SIZE_FONT_CORE > end)
                return false;
            FontSpec font;
            font.Height = static_cast<int16_t>(Word(data));
            font.Escapement = static_cast<int16_t>(Word(data + 4));
            font.Weight = static_cast<int16_t>(Word(data + 8));
            font.Italic = data[10] != 0;
            font.Underline = data[11] != 0;
            const char* face = data + U_SIZE_FONT_CORE;
            font.Face = QString::fromLatin1(face, qstrnlen(face, end - face));
            Create(font);
            return true;
        }
        case U_WMR_CREATEPATTERNBRUSH:
            Create(QBrush(Qt::black, Qt::Dense4Pattern));
            return true;
        case U_WMR_CREATEPALETTE:
        case U_WMR_CREATEREGION:
        case U_WMR_CREATEBITMAP:
        case U_WMR_CREATEBITMAPINDIRECT:
            Create(std::monostate());
            return true;
        case U_WMR_SELECTOBJECT:
            if (!U_WMRSELECTOBJECT_get(record, &mode)) return false;
            Select(mode);
            return true;
        case U_WMR_DELETEOBJECT:
            if (!U_WMRDELETEOBJECT_get(record, &mode)) return false;
            if (mode < objects_.size()) objects_[mode].reset();
            return true;
        case U_WMR_MOVETO:
            if (!U_WMRMOVETO_get(record, &a)) return false;
            dc_.Position = Point(a);
            return true;
        case U_WMR_LINETO:
            if (!U_WMRLINETO_get(record, &a)) return false;
            UsePen();
            painter_.drawLine(dc_.Position, Point(a));
            dc_.Position = Point(a);
            return true;
        case U_WMR_POLYLINE:
        case U_WMR_POLYGON: {
            uint16_t count = 0;
            const char* data = nullptr;
            const int ok = type == U_WMR_POLYLINE ? U_WMRPOLYLINE_get(record, &count, &data)
                                                  : U_WMRPOLYGON_get(record, &count, &data);
            if (!ok || !data || data + 4 * size_t(count) > end) return false;
            const QPolygonF polygon = Points(data, count);
            if (type == U_WMR_POLYLINE) {
                UsePen();
                painter_.drawPolyline(polygon);
            } else {
                UsePenAndBrush();
                painter_.drawPolygon(polygon, dc_.FillRule);
            }
            return true;
        }
        case U_WMR_POLYPOLYGON: {
            uint16_t polygons = 0;
            const uint16_t* counts = nullptr;
            const char* data = nullptr;
            if (!U_WMRPOLYPOLYGON_get(record, &polygons, &counts, &data) || !counts || !data)
                return false;
            const char* countBytes = reinterpret_cast<const char*>(counts);
            if (countBytes + 2 * size_t(polygons) > end) return false;
            QPainterPath path;
            path.setFillRule(dc_.FillRule);
            for (uint16_t i = 0; i < polygons; ++i) {
                const uint16_t count = Word(countBytes + 2 * i);
                if (data + 4 * size_t(count) > end) return false;
                path.addPolygon(Points(data, count));
                path.closeSubpath();
                data += 4 * size_t(count);
            }
            UsePenAndBrush();
            painter_.drawPath(path);
            return true;
        }
        case U_WMR_RECTANGLE:
        case U_WMR_ELLIPSE:
            if (!(type == U_WMR_RECTANGLE ? U_WMRRECTANGLE_get(record, &rect)
                                          : U_WMRELLIPSE_get(record, &rect)))
                return false;
            UsePenAndBrush();
            if (type == U_WMR_RECTANGLE) {
                painter_.drawRect(Rect(rect));
            } else {
                painter_.drawEllipse(Rect(rect));
            }
            return true;
        case U_WMR_ARC:
        case U_WMR_PIE:
        case U_WMR_CHORD: {
            const int ok = type == U_WMR_ARC   ? U_WMRARC_get(record, &a, &b, &rect)
                           : type == U_WMR_PIE ? U_WMRPIE_get(record, &a, &b, &rect)
                                               : U_WMRCHORD_get(record, &a, &b, &rect);
            if (!ok) return false;
            const QRectF ellipse = Rect(rect);
            if (ellipse.isEmpty()) return true;
            if (type == U_WMR_ARC) {
                UsePen();
            } else {
                UsePenAndBrush();
            }
            painter_.drawPath(ArcPath(type, ellipse, Point(a), Point(b)));
            return true;
        }
        case U_WMR_ROUNDRECT: {
            int16_t width = 0, height = 0;
            if (!U_WMRROUNDRECT_get(record, &width, &height, &rect)) return false;
            UsePenAndBrush();
            painter_.drawRoundedRect(Rect(rect), qAbs(width) / 2.0, qAbs(height) / 2.0);
            return true;
        }
        case U_WMR_PATBLT: {
            uint32_t rop = 0;
            if (!U_WMRPATBLT_get(record, &a, &b, &rop)) return false;
            const QRectF area = QRectF(Point(a), QSizeF(b.x, b.y)).normalized();
            if (rop == 0x00F00021) painter_.fillRect(area, dc_.Brush);  // pattern copy
            if (rop == 0x00FF0062) painter_.fillRect(area, Qt::white);  // whiteness
            if (rop == 0x00000042) painter_.fillRect(area, Qt::black);  // blackness
            return true;
        }
        case U_WMR_TEXTOUT: {
            int16_t length = 0;
            const char* text = nullptr;
            if (!U_WMRTEXTOUT_get(record, &a, &length, &text) || !text || length < 0 ||
                text + length > end)
                return false;
            Text(Point(a), QByteArray(text, length));
            return true;
        }
        case U_WMR_EXTTEXTOUT: {
            int16_t length = 0;
            uint16_t options = 0;
            const char* text = nullptr;
            const int16_t* dx = nullptr;
            if (!U_WMREXTTEXTOUT_get(record, &a, &length, &options, &text, &dx, &rect) || !text ||
                length < 0 || text + length > end)
                return false;
            if (options & 2) painter_.fillRect(Rect(rect), dc_.BackColor);  // opaque box
            Text(Point(a), QByteArray(text, length));
            return true;
        }
        case U_WMR_STRETCHDIB: {
            uint16_t usage = 0;
            uint32_t rop = 0;
            const char* dib = nullptr;
            if (!U_WMRSTRETCHDIB_get(record, &a, &b, &c, &d, &usage, &rop, &dib)) return false;
            Bitmap(dib, end, QRectF(Point(a), QSizeF(b.x, b.y)), Point(c), Point(d));
            return true;
        }
        case U_WMR_DIBSTRETCHBLT: {
            uint32_t rop = 0;
            const char* dib = nullptr;
            if (!U_WMRDIBSTRETCHBLT_get(record, &a, &b, &c, &d, &rop, &dib)) return false;
            Bitmap(dib, end, QRectF(Point(a), QSizeF(b.x, b.y)), Point(c), Point(d));
            return true;
        }
        case U_WMR_DIBBITBLT: {
            uint32_t rop = 0;
            const char* dib = nullptr;
            if (!U_WMRDIBBITBLT_get(record, &a, &b, &c, &rop, &dib)) return false;
            Bitmap(dib, end, QRectF(Point(a), QSizeF(b.x, b.y)), Point(c), Point(b));
            return true;
        }
        default:
            return true;  // records that change nothing a border picture shows
    }
}
}  // namespace

std::optional<MetafilePicture> MetafilePicture::FromData(const QByteArray& data) {
    const char* contents = data.constData();
    const char* limit = contents + data.size();
    if (data.size() < U_SIZE_WMRPLACEABLE + U_SIZE_WMRHEADER || Dword(contents) != kPlaceableKey)
        return std::nullopt;
    U_WMRPLACEABLE placeable{};
    U_WMRHEADER header{};
    const int headerBytes = wmfheader_get(contents, limit, &placeable, &header);
    if (headerBytes <= 0 || headerBytes > data.size() || placeable.Inch == 0) return std::nullopt;
    MetafilePicture result;
    result.box_ = QRectF(QPointF(placeable.Dst.left, placeable.Dst.top),
                         QPointF(placeable.Dst.right, placeable.Dst.bottom));
    if (result.box_.width() <= 0 || result.box_.height() <= 0) return std::nullopt;
    result.sizeTwips_ = QSizeF(result.box_.width() * 1440 / placeable.Inch,
                               result.box_.height() * 1440 / placeable.Inch);
    result.data_ = data;
    result.firstRecord_ = headerBytes;
    result.objects_ = header.nObjects;
    // A painter on a 1-pixel image is enough to run every record's checks.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    if (!result.Play(painter)) return std::nullopt;
    return result;
}

bool MetafilePicture::Play(QPainter& painter) const {
    const char* contents = data_.constData();
    const char* limit = contents + data_.size();
    Player player(painter, box_, sizeTwips_, objects_);
    size_t offset = size_t(firstRecord_);
    const size_t total = size_t(data_.size());
    // Every record up to the end-of-file record must lie whole inside the data.
    bool sound = false;
    while (total - offset >= kRecordHead) {
        const char* record = contents + offset;
        const size_t bytes = U_WMRRECSAFE_get(record, limit);
        if (bytes < kRecordHead || bytes > total - offset) break;
        const uint8_t type = static_cast<uint8_t>(record[4]);
        if (type == U_WMR_EOF) {
            sound = true;
            break;
        }
        if (!player.Play(type, record, bytes)) break;
        offset += bytes;
    }
    player.Finish();
    return sound;
}

std::optional<MetafilePicture> MetafilePicture::FromFile(const QString& path) {
    const FileBytes read = ReadWholeFile(path, kMostBorderPictureBytes);
    if (read.Missing || !read.Error.isEmpty()) return std::nullopt;
    return FromData(read.Bytes);
}

void MetafilePicture::Paint(QPainter& painter, const QRectF& target) const {
    if (sizeTwips_.isEmpty() || target.isEmpty()) return;
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / sizeTwips_.width(), target.height() / sizeTwips_.height());
    painter.setRenderHint(QPainter::Antialiasing);
    Play(painter);
    painter.restore();
}

QImage MetafilePicture::ToImage(const QSize& pixels) const {
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

}  // namespace ostrel
