// Helpers of the tests that draw pages on the preview picture to look at them.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace ostrel {

// $OSTREL_RENDER_DIR when it is set (made if missing), else the temporary folder.
inline QString RenderOutputFolder(QTemporaryDir& fallback) {
    const QString chosen = qEnvironmentVariable("OSTREL_RENDER_DIR");
    if (chosen.isEmpty()) return fallback.path();
    QDir().mkpath(chosen);
    return chosen;
}

// Dark pixels in a rectangle of the picture given in twips.
inline int InkIn(const QImage& image, double dpi, double x, double y, double width, double height) {
    const double k = dpi / 1440;
    int ink = 0;
    for (int py = int(y * k); py < int((y + height) * k) && py < image.height(); ++py) {
        for (int px = int(x * k); px < int((x + width) * k) && px < image.width(); ++px) {
            if (qGray(image.pixel(px, py)) < 128) ++ink;
        }
    }
    return ink;
}

}  // namespace ostrel
