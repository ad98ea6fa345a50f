#include "BorderPictureCache.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include "report/DrawingSurface.h"
#include "report/WholeFile.h"

namespace ostrel {

namespace {
// A file without a resolution gets QImage's default, the screen's; treat that as absent.
double DotsPerInch(int dotsPerMeter) {
    static const int defaultDotsPerMeter = QImage(1, 1, QImage::Format_Mono).dotsPerMeterX();
    if (dotsPerMeter <= 0 || dotsPerMeter == defaultDotsPerMeter) return 96;
    return dotsPerMeter * 0.0254;
}
}  // namespace

void BorderPictureCache::Load(const QString& path) {
    if (path.isEmpty()) {
        picture_ = QImage();
        metafile_.reset();
        sizeTwips_ = QSizeF();
        loaded_ = FileStamp();
        return;
    }
    // Every page frame asks for the picture; only a changed file is read again.
    const QFileInfo file(path);
    const FileStamp stamp{path, file.size(), file.lastModified()};
    if ((HasPicture() && stamp == loaded_) || stamp == failed_) return;
    failed_ = stamp;
    // Read here rather than by QImage, which would wait for ever on a pipe or a device.
    FileBytes read = ReadWholeFile(path, kMostBorderPictureBytes);
    if (!read.Error.isEmpty() || read.Missing) return;
    QBuffer buffer(&read.Bytes);
    QImage loaded = QImageReader(&buffer).read();
    // A few formats cannot be told from their bytes, only from the file's suffix.
    if (loaded.isNull() && buffer.seek(0))
        loaded = QImageReader(&buffer, file.suffix().toLatin1()).read();
    if (!loaded.isNull()) {
        picture_ = loaded;
        metafile_.reset();
        sizeTwips_ = QSizeF(loaded.width() * 1440 / DotsPerInch(loaded.dotsPerMeterX()),
                            loaded.height() * 1440 / DotsPerInch(loaded.dotsPerMeterY()));
    } else if (std::optional<MetafilePicture> metafile = MetafilePicture::FromData(read.Bytes)) {
        picture_ = QImage();
        sizeTwips_ = metafile->SizeTwips();
        metafile_ = std::move(metafile);
    } else {
        return;
    }
    loaded_ = stamp;
    failed_ = FileStamp();
}

void BorderPictureCache::Paint(DrawingSurface& target, double x, double y, double width,
                               double height) const {
    if (metafile_) {
        target.PaintMetafile(*metafile_, x, y, width, height);
    } else if (!picture_.isNull()) {
        target.PaintPicture(picture_, x, y, width, height);
    }
}

QImage BorderPictureCache::ToImage(const QSize& pixels) const {
    if (metafile_) return metafile_->ToImage(pixels);
    return picture_.scaled(pixels.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
}

}  // namespace ostrel
