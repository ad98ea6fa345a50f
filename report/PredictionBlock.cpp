#include "PredictionBlock.h"

#include <QStringList>
#include <cstdint>

#include "engine/TextHelpers.h"
#include "report/JustifiedParagraph.h"

namespace ostrel {

namespace {
// Twips before scaling.
constexpr double kParagraphWidth = 7000;
constexpr double kCompactExtraWidth = 1000;
constexpr double kExtraWidth = 150;
constexpr double kCompactIndent = 50;
constexpr double kIndent = 350;
constexpr double kExtraLeading = 50;  // between the lines of a headed, not compact block
}  // namespace

void PrintPredictionBlock(DrawingSurface& target, const QString& text, const QString& heading,
                          bool compact, const PageGeometry& geometry, const LanguageStyle& style) {
    if (text.isEmpty()) return;
    const double scale = geometry.OutputScale;
    // The margin is not scaled here, unlike the widths and indents.
    const double left = geometry.LeftMarginTw;
    const bool headed = !heading.isEmpty();
    int16_t lineHeight = style.LineHeight;

    if (headed) {
        target.SetFontSize((style.TextFontSize + (compact ? 1 : 2)) * scale);
        target.SetFontBold(true);
        target.SetFontUnderline(true);
        target.SetCurrentX(left);
        target.Print(heading);
        target.SetFontSize((style.TextFontSize + (compact ? 0 : 1)) * scale);
        if (!compact) {
            lineHeight = static_cast<int16_t>(RoundHalfEven(lineHeight + kExtraLeading * scale));
        }
        target.SetFontBold(false);
        target.SetFontUnderline(false);
    }

    const auto width = static_cast<int16_t>(RoundHalfEven(
        kParagraphWidth * scale + (compact ? kCompactExtraWidth : kExtraWidth) * scale));
    const auto x =
        static_cast<int16_t>(RoundHalfEven(left + (compact ? kCompactIndent : kIndent) * scale));
    for (const QString& paragraph : text.split(QStringLiteral("\r\n"))) {
        const auto y = static_cast<int16_t>(RoundHalfEven(target.CurrentY()));
        PrintJustifiedParagraph(width, x, y, paragraph, target, lineHeight);
    }

    target.SetFontSize(style.TextFontSize * scale);
    if (headed) {
        target.SetCurrentY(target.CurrentY() + (compact ? 1 : 2) * style.LineHeight);
    }
}

}  // namespace ostrel
