// The main window's decorative pictures and the program icon, drawn in code.
#pragma once

#include <QFrame>
#include <QIcon>
#include <QRectF>
#include <functional>

class QPainter;

namespace ostrel {

// A North-Indian chart: a square, its diagonals and the diamond joining its side midpoints.
void PaintChartMotif(QPainter& painter, const QRectF& square);

// The tall picture beside the form: sun, chart and crescent moon.
void PaintSidePicture(QPainter& painter, const QRectF& area);

// The small picture under the buttons: a sun-and-moon glyph with the program's name.
void PaintBannerPicture(QPainter& painter, const QRectF& area);

// The program's picture in the about and splash boxes: sun and moon over a chart, the name
// beneath.
void PaintBoxPicture(QPainter& painter, const QRectF& area);

QIcon ProgramIcon();

// A bordered picture control that paints itself at the screen's resolution.
class PictureBox : public QFrame {
  public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    PictureBox(Painter painter, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Painter painter_;
};

}  // namespace ostrel
