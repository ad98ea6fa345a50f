// A text field of the birth-data form: optional whole-text selection whenever it gets the focus
// (also when its window comes back, from a message box or when first shown) and a signal when
// the user moves on to another control.
#pragma once

#include <QLineEdit>

namespace ostrel {

class EntryLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    EntryLineEdit(bool selectAllOnFocus, QWidget* parent);

  signals:
    // Focus went to another control of the program; not raised when another window or a menu
    // takes the focus for a while.
    void lostFocus();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool selectAllOnFocus_;
    // A click that gave the focus places the caret on press; the selection follows on release.
    bool selectOnRelease_ = false;
};

}  // namespace ostrel
