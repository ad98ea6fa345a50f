// The user dialogs as Qt's modal message box, input dialog and file dialogs.
#pragma once

#include <QFileDialog>

#include "report/UserDialogs.h"

namespace ostrel {

// Sets up the dialog of OpenFileName and SaveFileName before it is shown: Qt's own dialog, the
// same on every desktop, whose filter matches names in any letter case ("*.ORV" lists x.orv).
void SetUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode);

// The width in pixels a window needs to show the whole caption in its title bar.
int TitleBarWidth(const QString& caption);

class QtUserDialogs : public UserDialogs {
  public:
    explicit QtUserDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    // The window the dialogs are modal to (none: the application).
    void SetParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer Message(const QString& caption, const QString& text, MessageButtons buttons,
                          MessageIcon icon) override;
    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString& initialText) override;
    QString OpenFileName(const QString& caption, const QString& directory,
                         const QString& filter) override;
    QString SaveFileName(const QString& caption, const QString& directory,
                         const QString& filter) override;

  private:
    QWidget* parent_;
};

}  // namespace ostrel
