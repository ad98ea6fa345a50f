#include "shell/EntryLineEdit.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace ostrel {

EntryLineEdit::EntryLineEdit(bool selectAllOnFocus, QWidget* parent)
    : QLineEdit(parent), selectAllOnFocus_(selectAllOnFocus) {}

void EntryLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Returning from a menu or a context menu keeps the selection the field had.
    if (reason == Qt::PopupFocusReason) return;
    if (!selectAllOnFocus_) {
        // The toolkit itself selects all on Tab; a field that does not select keeps what it had
        // when its window comes back.
        if (reason != Qt::ActiveWindowFocusReason) deselect();
    } else if (reason == Qt::MouseFocusReason) {
        selectOnRelease_ = true;
    } else {
        selectAll();
    }
}

void EntryLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    selectOnRelease_ = false;
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    emit lostFocus();
}

void EntryLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // A drag that selected part of the text keeps that selection.
    if (selectOnRelease_ && !hasSelectedText()) selectAll();
    selectOnRelease_ = false;
}

}  // namespace ostrel
