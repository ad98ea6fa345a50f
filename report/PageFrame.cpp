#include "PageFrame.h"

#include "engine/TextHelpers.h"
#include "report/PrintPrimitives.h"

namespace ostrel {

namespace {
int32_t RoundTwips(double v) {
    return static_cast<int32_t>(RoundHalfEven(v));
}

void PrintBorder(DrawingSurface& target, ReportContext& context) {
    const double scale = context.Geometry.OutputScale;
    context.Border.Load(QString::fromStdString(context.Frame.BorderFile));
    if (!context.Border.HasPicture()) return;
    const QSizeF size = context.Border.SizeTwips();
    context.Border.Paint(target, 500 * scale, 500 * scale, size.width() * scale,
                         size.height() * scale);
}

void PrintCentred(DrawingSurface& target, int16_t pageWidth, const QString& text) {
    target.SetCurrentX((pageWidth - target.TextWidth(text)) / 2);
    target.Print(text);
}
}  // namespace

void PrintPageFrame(DrawingSurface& target, bool isPrinter, ReportContext& context) {
    const PageGeometry& geometry = context.Geometry;
    const double scale = geometry.OutputScale;
    const QString englishFont = QString::fromStdString(context.Style.EnglishFontName);

    if (isPrinter) {
        const int32_t corner = RoundTwips(1100 * scale);
        PrintAt(target, corner, corner, QString());
        target.SetFontTransparent(true);
    }

    // Pre-printed paper (type 0) carries its own border.
    if (context.Frame.PrintBorder && geometry.PaperTypeIndex > 0) PrintBorder(target, context);

    target.SetFontName(englishFont);
    target.SetFontSize(12 * scale);
    target.SetFontBold(true);
    QString header = context.NativeName;
    if (context.MatchMode) header += QStringLiteral(" / ") + context.SecondName;
    PrintAt(target, RoundTwips((geometry.PageWidth - target.TextWidth(header)) / 2),
            RoundTwips(144 * scale), header);
    target.SetFontBold(false);

    target.SetCurrentY(geometry.FooterTop * 1440 * scale);
    for (int i = 1; i <= 3; ++i) {
        target.SetFontSize((i == 1 ? 10 : 8) * scale);
        PrintCentred(target, geometry.PageWidth,
                     QString::fromStdString(context.Frame.FooterLines[i]));
    }

    if (context.Run.ToPrinter != 0) {
        context.Frame.FooterLines[0] = "(Page:" + std::to_string(target.PageNumber()) + ")";
        target.SetFontName(englishFont);
        target.SetFontSize(6 * scale);
        PrintCentred(target, geometry.PageWidth,
                     QString::fromStdString(context.Frame.FooterLines[0]));
        context.Run.PageStarted = true;
    }

    target.SetFontName(QString::fromStdString(context.Style.TextFontName));
    target.SetFontSize(context.Style.TextFontSize * scale);
    target.SetCurrentY(geometry.TopMarginTw * scale);
}

}  // namespace ostrel
