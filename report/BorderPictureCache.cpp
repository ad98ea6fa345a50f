#include "BorderPictureCache.h"

#include <QFileInfo>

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
        sizeTwips_ = QSizeF();
        loadedPath_.clear();
        return;
    }
    // Every page frame asks for the picture; only a changed file is decoded again.
    const QFileInfo file(path);
    const qint64 bytes = file.size();
    const QDateTime modified = file.lastModified();
    if (HasPicture() && path == loadedPath_ && bytes == loadedBytes_ &&
        modified == loadedModified_) {
        return;
    }
    QImage loaded;
    if (!loaded.load(path)) return;
    picture_ = loaded;
    sizeTwips_ = QSizeF(loaded.width() * 1440 / DotsPerInch(loaded.dotsPerMeterX()),
                        loaded.height() * 1440 / DotsPerInch(loaded.dotsPerMeterY()));
    loadedPath_ = path;
    loadedBytes_ = bytes;
    loadedModified_ = modified;
}

}  // namespace ostrel
