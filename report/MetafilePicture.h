// A Windows metafile (.wmf with the placeable header), kept as its records and played on the
// target's painter each time, so a printer or PDF receives vectors.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <optional>

class QPainter;

namespace ostrel {

// A picture file larger than this is not a border picture and is not read.
inline constexpr qint64 kMostBorderPictureBytes = 64 << 20;

class MetafilePicture {
  public:
    // Checks the data by playing its records once. Nothing for data that is not a placeable
    // metafile, or whose records run past their bounds or the end of the data.
    static std::optional<MetafilePicture> FromData(const QByteArray& data);
    // The same for a regular file of at most kMostBorderPictureBytes; nothing when it cannot be
    // read either.
    static std::optional<MetafilePicture> FromFile(const QString& path);

    // Natural size from the placeable header's box and units per inch.
    QSizeF SizeTwips() const { return sizeTwips_; }

    // The whole picture stretched into the rectangle (the painter's units), clipped to it.
    void Paint(QPainter& painter, const QRectF& target) const;
    // On white, the picture filling an image of that many pixels.
    QImage ToImage(const QSize& pixels) const;

  private:
    MetafilePicture() = default;
    // Plays the records on a painter whose unit is one twip over the natural size; false when
    // a record is malformed.
    bool Play(QPainter& painter) const;

    QByteArray data_;
    qsizetype firstRecord_ = 0;  // bytes from the start of the data
    QRectF box_;                 // the placeable header's box, logical units
    int objects_ = 0;            // the header's count of object slots
    QSizeF sizeTwips_;
};

}  // namespace ostrel
