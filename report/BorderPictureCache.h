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
    // that gave the picture, and the last one that could not be read, are not read again while
    // their size and modification time stay.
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
    // A file as it was when read.
    struct FileStamp {
        QString Path;
        qint64 Bytes = -1;
        QDateTime Modified;
        bool operator==(const FileStamp&) const = default;
    };
    FileStamp loaded_;  // the file the picture came from
    FileStamp failed_;  // the last file that gave no picture
};

}  // namespace ostrel
