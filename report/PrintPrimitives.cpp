#include "PrintPrimitives.h"

#include <cmath>

namespace ostrel {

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

}  // namespace ostrel
