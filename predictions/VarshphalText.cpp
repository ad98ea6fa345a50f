#include "VarshphalText.h"

#include "engine/TextHelpers.h"
#include "predictions/PredictionText.h"
#include "report/JustifiedParagraph.h"

namespace ostrel {

namespace {

constexpr double kHeadingWidth = 7500;  // twips before scaling
constexpr double kTextWidth = 8500;
constexpr double kTextIndent = 500;

int16_t Twips(double v) {
    return static_cast<int16_t>(RoundHalfEven(v));
}

}  // namespace

QString VarshphalTexts::LookupVarshphalText(const QString& key, bool silent) {
    return LookupCodedText(table_, QStringLiteral("PrimaryKey"), key, style_.HindiText, silent,
                           dialogs_);
}

void PrintVarshphalBlock(DrawingSurface& target, const QString& text, const QString& heading,
                         bool compact, const ReportContext& context) {
    const double scale = context.Geometry.OutputScale;
    const double left = context.Geometry.LeftMarginTw * scale;
    const LanguageStyle& style = context.Style;
    const double fontSize = style.TextFontSize * scale;

    target.SetFontSize(fontSize);
    target.SetFontBold(true);
    target.SetCurrentX(left);
    PrintJustifiedParagraph(Twips(kHeadingWidth * scale), Twips(target.CurrentX()),
                            Twips(target.CurrentY()), heading, target, style.LineHeight);

    target.SetFontSize(fontSize);
    target.SetFontBold(false);
    const int16_t x = Twips(left + (compact ? 0 : kTextIndent * scale));
    // An empty text is one empty paragraph.
    for (const QString& paragraph : text.split(QStringLiteral("\r\n"))) {
        PrintJustifiedParagraph(Twips(kTextWidth * scale), x, Twips(target.CurrentY()), paragraph,
                                target, style.LineHeight);
    }

    target.SetFontSize(fontSize);
    target.SetCurrentY(target.CurrentY() + (compact ? 1 : 2) * style.LineHeight);
}

}  // namespace ostrel
