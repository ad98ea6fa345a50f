// The dialog font of the twip layouts.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "shell/DesignFont.h"

namespace ostrel {
namespace {

TEST(DesignFont, TheWindowAndItsControlsTakeEightPointsAtTheWindowsDpi) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Name"), &window);
    EXPECT_EQ(UseDesignFont(window), window.logicalDpiY());
    EXPECT_EQ(window.font().pointSizeF(), 8);
    EXPECT_EQ(label->font().pointSizeF(), 8);
    // The family stays the system's.
    EXPECT_EQ(window.font().family(), QWidget().font().family());
}

}  // namespace
}  // namespace ostrel
