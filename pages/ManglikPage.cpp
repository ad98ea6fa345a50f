#include "ManglikPage.h"

#include <QString>
#include <cstdint>
#include <stdexcept>

#include "engine/TextHelpers.h"
#include "pages/ManglikHouses.h"
#include "report/JustifiedParagraph.h"
#include "report/PredictionBlock.h"
#include "report/PrintPrimitives.h"

namespace ostrel {

namespace {

constexpr int kD1 = 1;
constexpr double kParagraphWidth = 7000;  // twips, before scaling
constexpr double kVerseFontSize = 12;     // points, before scaling
const QString kVerseFont = QStringLiteral("Ostrel");
const QString kPlaceholder = QString::fromUtf8("¼½");

QString Numbered(const char* stem, int n) {
    return QLatin1String(stem) + QString::number(n);
}

// Replaces the first placeholder, if any is left.
void FillPlaceholder(QString& text, const QString& value) {
    const qsizetype at = text.indexOf(kPlaceholder);
    if (at >= 0) text.replace(at, kPlaceholder.size(), value);
}

}  // namespace

MarsHouses FindMarsHouses(const ChartState& chart) {
    const auto& signs = chart.SaptavargaSigns;
    return {MarsHouseFrom(signs[kMars][kD1], signs[kLagna][kD1]),
            MarsHouseFrom(signs[kMars][kD1], signs[kMoon][kD1])};
}

QString ManglikVerdictSentence(const MarsHouses& houses, TextLookup& lookup) {
    QString sentence = lookup.LookupText(QStringLiteral("mangplace"));
    FillPlaceholder(sentence, lookup.LookupText(Numbered("house", houses.FromLagna)));
    FillPlaceholder(sentence, lookup.LookupText(Numbered("house", houses.FromMoon)));
    const bool lagna = IsManglikHouse(houses.FromLagna);
    const bool moon = IsManglikHouse(houses.FromMoon);
    const char* verdict = lagna ? (moon ? "mang11" : "mang10") : (moon ? "mang01" : "mang0");
    return sentence + QLatin1Char(' ') + lookup.LookupText(QLatin1String(verdict));
}

void PrintManglikPage(DrawingSurface& target, ReportContext& context) {
    if (!context.Lookup || !context.Chart) {
        throw std::logic_error("manglik page without a chart or a text lookup");
    }
    TextLookup& lookup = *context.Lookup;
    const PageGeometry& geometry = context.Geometry;
    const LanguageStyle& style = context.Style;
    const double scale = geometry.OutputScale;
    const QString bodyFont = QString::fromStdString(style.TextFontName);
    const auto width = static_cast<int16_t>(RoundHalfEven(kParagraphWidth * scale));
    const auto left = static_cast<int16_t>(RoundHalfEven(geometry.LeftMarginTw * scale));

    const auto currentY = [&target] {
        return static_cast<int16_t>(RoundHalfEven(target.CurrentY()));
    };
    const auto bodyText = [&] {
        target.SetFontName(bodyFont);
        target.SetFontSize(style.TextFontSize * scale);
    };
    const auto verseText = [&] {
        target.SetFontName(kVerseFont);
        target.SetFontSize(kVerseFontSize * scale);
    };
    const auto paragraph = [&](const QString& text) {
        PrintJustifiedParagraph(width, left, currentY(), text, target, style.LineHeight);
    };
    const auto explanation = [&](int n) { paragraph(lookup.LookupText(Numbered("MANG", n))); };
    const auto verse = [&](int n) {
        verseText();
        PrintPredictionBlock(target, lookup.LookupText(Numbered("MANGSH", n), false, true),
                             QString(), false, geometry, style);
    };

    const QString manglik = lookup.LookupText(QStringLiteral("MANGLIK"));
    const QString title =
        manglik + QLatin1Char(' ') + lookup.LookupText(QStringLiteral("CONSIDERATION"));
    int16_t y = currentY();
    PrintPageTitle(title, target, y, geometry, style);
    verseText();
    target.Print(QString());

    for (int i = 1; i <= 5; ++i) {
        bodyText();
        explanation(i);
        verse(i);
    }
    target.Print(QString());
    bodyText();
    explanation(6);
    explanation(7);
    verse(6);

    bodyText();
    target.SetCurrentX(left);
    explanation(8);

    const QString verdict = ManglikVerdictSentence(FindMarsHouses(*context.Chart), lookup);
    target.Print(QString());
    target.SetFontBold(true);
    target.SetCurrentX(left);
    paragraph(verdict);
    target.SetFontBold(false);

    target.Print(QString());
    paragraph(lookup.LookupText(QStringLiteral("manginstr1")));
    paragraph(lookup.LookupText(QStringLiteral("manginstr2")));
}

}  // namespace ostrel
