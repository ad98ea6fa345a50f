// Current place, font and text measuring shared by all surfaces.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <map>

#include "report/DrawingSurface.h"

class QPaintDevice;

namespace ostrel {

// A font sized in twips: the surfaces' logical unit is one twip on every device, so a text
// measures the same in the preview, on paper, in a PDF and in tests.
QFont MakeReportFont(const QString& name, double points, bool bold, bool italic, bool underline);

class SurfaceBase : public DrawingSurface {
  public:
    double CurrentX() const override { return x_; }
    void SetCurrentX(double x) override { x_ = x; }
    double CurrentY() const override { return y_; }
    void SetCurrentY(double y) override { y_ = y; }

    QString FontName() const override { return fontName_; }
    void SetFontName(const QString& name) override;
    double FontSize() const override { return fontPoints_; }
    void SetFontSize(double points) override;
    bool FontBold() const override { return bold_; }
    void SetFontBold(bool on) override;
    bool FontItalic() const override { return italic_; }
    void SetFontItalic(bool on) override;
    bool FontUnderline() const override { return underline_; }
    void SetFontUnderline(bool on) override;
    void SetFontTransparent(bool on) override { transparent_ = on; }

    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    QRectF InkBounds(const QString& text) const override;

  protected:
    SurfaceBase();

    // Measures with the font metrics of the device the texts are drawn on (none: a recorder).
    void SetMeasuringDevice(QPaintDevice* device);

    const QFont& Font() const { return font_; }
    const QFontMetricsF& Metrics() const { return metrics_; }
    bool FontTransparent() const { return transparent_; }
    // Called after every font change, before the next text.
    virtual void FontChanged() {}
    // Current x back to 0 and y one text line down.
    void EndLine();

  private:
    void RebuildFont();
    QRectF WordInk(const QString& word) const;  // InkBounds of a text without blanks

    QPaintDevice* device_ = nullptr;
    double x_ = 0;  // twips
    double y_ = 0;  // twips
    QString fontName_ = QStringLiteral("Ostrel English");
    double fontPoints_ = 10;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool transparent_ = true;
    QFont font_;
    QFontMetricsF metrics_;
    // Widths measured so far, by font key and text: shaping a text costs far more than finding
    // it, and the pages measure the same words again and again. Measuring is deterministic for
    // a font on a device, so a width found equals the one measured.
    mutable std::map<QString, QHash<QString, double>> widthsByFont_;
    mutable QHash<QString, double>* widths_ = nullptr;  // of the current font
    mutable qsizetype widthsKept_ = 0;
    // The ink of each word per pixel of size, from its baseline, by face and word.
    mutable QHash<QString, QRectF> inkCache_;
};

}  // namespace ostrel
