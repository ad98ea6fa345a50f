#include "BorderPictureCache.h"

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
        return;
    }
    QImage loaded;
    if (!loaded.load(path)) return;
    picture_ = loaded;
    sizeTwips_ = QSizeF(loaded.width() * 1440 / DotsPerInch(loaded.dotsPerMeterX()),
                        loaded.height() * 1440 / DotsPerInch(loaded.dotsPerMeterY()));
}

}  // namespace ostrel
