// A Windows metafile (.wmf with the placeable header), kept as vectors.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <optional>

class QPainter;

namespace ostrel {

class MetafilePicture {
  public:
    // Plays the records once into a vector picture. Nothing for data that is not a placeable
    // metafile, or whose records run past their bounds or the end of the data.
    static std::optional<MetafilePicture> FromData(const QByteArray& data);
    // The same for a regular file of at most 64 MiB; nothing when it cannot be read either.
    static std::optional<MetafilePicture> FromFile(const QString& path);

    // Natural size from the placeable header's box and units per inch.
    QSizeF SizeTwips() const { return sizeTwips_; }

    // The whole picture stretched into the rectangle (the painter's units), clipped to it.
    void Paint(QPainter& painter, const QRectF& target) const;
    // On white, the picture filling an image of that many pixels.
    QImage ToImage(const QSize& pixels) const;

  private:
    MetafilePicture() = default;

    QPicture picture_;  // drawn in twips over (0, 0) to the natural size
    QSizeF sizeTwips_;
};

}  // namespace ostrel
