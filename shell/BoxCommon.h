// What the program's small boxes share: centring, the etched rule, and the frame of the
// about and splash boxes.
#pragma once

#include <QDialog>
#include <QPalette>

class QLabel;

namespace ostrel {

class PictureBox;

// Moves a box (not yet shown) to the middle of its screen's free area.
void CentreOnScreen(QWidget& box);

// One pixel-high rule from left to right at y (twips), in the palette colour role.
QWidget* RuleLine(QWidget* parent, const char* name, int left, int right, int y,
                  QPalette::ColorRole role, double logicalDpi);

// The about and splash boxes: the program's picture at the left; beside it the version line
// and the maker's texts (the product name, what the program does, who made it); an etched rule
// across the box above the buttons. Subclasses add their own controls, then call Finish().
class ProgramBox : public QDialog {
    Q_OBJECT
  public:
    PictureBox* picture = nullptr;
    QLabel* versionLabel = nullptr;  // the subclass writes the version line
    QLabel* productNameLabel = nullptr;
    QLabel* descriptionLabel = nullptr;
    QLabel* makerLabel = nullptr;
    QWidget* darkRule = nullptr;   // the etched rule: dark
    QWidget* lightRule = nullptr;  // and light

  protected:
    // Sizes and the left edge of the text column, twips.
    ProgramBox(int clientWidth, int clientHeight, int textLeft, QWidget* parent);

    // Fixes the box at its design size and centres it on the screen.
    void Finish();

    QRect Twips(int left, int top, int width, int height) const;
    int TextLeft() const { return textLeft_; }
    int TextWidth() const { return clientWidth_ - 120 - textLeft_; }

  private:
    int clientWidth_;
    int clientHeight_;
    int textLeft_;
    double dpi_ = 96;
};

}  // namespace ostrel
