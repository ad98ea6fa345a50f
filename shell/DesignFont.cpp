/*
 * Switches a window to 8-point type and reports its vertical dots per inch.
 */
#include "DesignFont.h"

#include <QFont>
#include <QWidget>

namespace ostrel {

double UseDesignFont(QWidget& window) {
    QFont font = window.font();
    font.setPointSizeF(8);
    window.setFont(font);
    return window.logicalDpiY();
}

}  // namespace ostrel
