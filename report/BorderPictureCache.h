// The border picture of the page frame, kept between pages.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <optional>

#include "report/MetafilePicture.h"

namespace ostrel {

class DrawingSurface;

class BorderPictureCache {
  public:
    // Loads the file (any format Qt reads, or a placeable Windows metafile) when it is a regular
    // file of at most kMostBorderPictureBytes. When it cannot be read, the picture loaded before
    // (if any) stays. An empty path means no border is chosen and drops the picture. The file
    // that gave the picture is not decoded again while its size and modification time stay.
    void Load(const QString& path);

    bool HasPicture() const { return !picture_.isNull() || metafile_; }
    // Natural size from the file's resolution, 96 dots per inch when it records none; for a
    // metafile from its header.
    QSizeF SizeTwips() const { return sizeTwips_; }
    // The whole picture stretched into the rectangle (twips).
    void Paint(DrawingSurface& target, double x, double y, double width, double height) const;
    // The picture scaled to that many pixels.
    QImage ToImage(const QSize& pixels) const;

  private:
    QImage picture_;
    std::optional<MetafilePicture> metafile_;
    QSizeF sizeTwips_;
    // The file the picture came from, as it was when read.
    QString loadedPath_;
    qint64 loadedBytes_ = -1;
    QDateTime loadedModified_;
};

}  // namespace ostrel
