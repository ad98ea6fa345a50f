// What every page paints on: the preview picture, the printer or a test recorder.
#pragma once

#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QString>

namespace ostrel {

class MetafilePicture;

// Coordinates are twips (1440 per inch) from the top-left corner of the page, y downwards.
class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    // Top-left corner of the next text, twips.
    virtual double CurrentX() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentY(double y) = 0;

    // Font of the texts printed and measured afterwards.
    virtual QString FontName() const = 0;
    virtual void SetFontName(const QString& name) = 0;
    virtual double FontSize() const = 0;  // points, fractional
    virtual void SetFontSize(double points) = 0;
    virtual bool FontBold() const = 0;
    virtual void SetFontBold(bool on) = 0;
    virtual bool FontItalic() const = 0;
    virtual void SetFontItalic(bool on) = 0;
    virtual bool FontUnderline() const = 0;
    virtual void SetFontUnderline(bool on) = 0;
    // When on, printed text paints no background over what is already drawn.
    virtual void SetFontTransparent(bool on) = 0;

    // Draws the text at the current place, then current x = 0 and current y grows by the
    // text height; an empty text only moves down one line.
    virtual void Print(const QString& text) = 0;
    virtual double TextWidth(const QString& text) const = 0;   // twips, current font
    virtual double TextHeight(const QString& text) const = 0;  // twips, current font
    // The extent of the text's glyphs in the current font, twips from the place it would be
    // printed at (its top-left corner).
    virtual QRectF InkBounds(const QString& text) const = 0;

    // A line `width` twips wide (0: the thinnest the device shows, never thinner) in `color`,
    // with round ends so that joined segments meet cleanly; the current place moves to its end
    // point.
    virtual void DrawLine(double x1, double y1, double x2, double y2, double width = 0,
                          QRgb color = kBlack) = 0;

    static constexpr QRgb kBlack = 0xff000000;
    // The whole picture stretched into the rectangle (twips).
    virtual void PaintPicture(const QImage& picture, double x, double y, double width,
                              double height) = 0;
    // The same for a metafile, drawn as vectors where the device keeps them.
    virtual void PaintMetafile(const MetafilePicture& picture, double x, double y, double width,
                               double height) = 0;

    // Printer only; the preview picture ignores them.
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual int PageNumber() const = 0;  // from 1
    virtual double PageHeightTwips() const = 0;
    virtual void SelectA4() = 0;

    // Preview picture only: white page, current place at the corner.
    virtual void Clear() = 0;
};

}  // namespace ostrel
