#include "QtUserDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace ostrel {

namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int TitleBarWidth(const QString& caption) {
    // Window managers draw the title in a bold face of about the program's font, beside the
    // window's icon and its buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.1);
    constexpr int kIconAndButtons = 120;  // pixels
    return QFontMetrics(titleFont).horizontalAdvance(caption) + kIconAndButtons;
}

MessageAnswer QtUserDialogs::Message(const QString& caption, const QString& text,
                                     MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::NoButton, parent_);
    QMessageBox::StandardButton first = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            escape = QMessageBox::Cancel;
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            first = QMessageBox::Yes;
            escape = QMessageBox::No;
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            first = QMessageBox::Yes;
            escape = QMessageBox::Cancel;
            break;
    }
    // A short message would make the box too narrow for its title: a strut keeps it wide.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(
            new QSpacerItem(TitleBarWidth(caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.setDefaultButton(first);
    box.setEscapeButton(escape);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    switch (clicked ? box.standardButton(clicked) : escape) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        default:
            return MessageAnswer::Ok;
    }
}

std::optional<QString> QtUserDialogs::InputBox(const QString& caption, const QString& prompt,
                                               const QString& initialText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent_, caption, prompt, QLineEdit::Normal, initialText, &ok);
    if (!ok) return std::nullopt;
    return text;
}

void SetUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
}

namespace {

// directory may end in a file name, which the dialog proposes.
QString ChosenFile(QWidget* parent, const QString& caption, const QString& directory,
                   const QString& filter, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, caption, directory, filter);
    SetUpFileDialog(dialog, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString QtUserDialogs::OpenFileName(const QString& caption, const QString& directory,
                                    const QString& filter) {
    return ChosenFile(parent_, caption, directory, filter, QFileDialog::AcceptOpen);
}

QString QtUserDialogs::SaveFileName(const QString& caption, const QString& directory,
                                    const QString& filter) {
    return ChosenFile(parent_, caption, directory, filter, QFileDialog::AcceptSave);
}

}  // namespace ostrel
