#include "PrintPrimitives.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// A crowded text is not shrunk below this part of its font size.
constexpr double kSmallestFit = 0.7;

}  // namespace

void PrintAt(DrawingSurface& target, int32_t x, int32_t y, const QString& text) {
    target.SetCurrentX(x);
    target.SetCurrentY(y);
    target.Print(text);
}

void PrintPageTitle(const QString& title, DrawingSurface& target, int16_t& y,
                    const PageGeometry& geometry, const LanguageStyle& style) {
    target.SetCurrentY(y);
    target.SetFontSize(target.FontSize() + geometry.OutputScale);
    target.SetFontBold(true);
    target.SetFontUnderline(true);
    const double left = (geometry.PageWidth - target.TextWidth(title)) / 2;
    target.SetCurrentX(left);
    target.Print(title);
    target.SetCurrentX(left);
    target.SetFontUnderline(false);
    target.SetFontSize(target.FontSize() - geometry.OutputScale);
    target.SetFontBold(false);
    y = static_cast<int16_t>(std::floor(style.LineHeight * 1.25) + y);
    target.SetCurrentY(y);
}

double FittingFontSize(double size, double widest, double room) {
    if (widest <= room || widest <= 0) return size;
    return size * std::max(room / widest, kSmallestFit);
}

void PrintWithin(DrawingSurface& target, const QString& text, double room) {
    const double size = target.FontSize();
    const double fitted = FittingFontSize(size, target.TextWidth(text), room);
    if (fitted == size) {
        target.Print(text);
        return;
    }
    // The line ends as it would in the full size, so the text below does not move up.
    const double y = target.CurrentY();
    target.SetFontSize(fitted);
    target.Print(text);
    target.SetFontSize(size);
    target.SetCurrentY(y + target.TextHeight(text));
}

}  // namespace ostrel
