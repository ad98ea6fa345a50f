// The "&Help" command: the program's help file, an HTML page beside the program, in a window
// of its own.
#pragma once

#include <QDialog>

class QTextBrowser;
class QPushButton;

namespace ostrel {

class UserDialogs;

class HelpViewer : public QDialog {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the file's contents; false when it cannot be read, with the reason in error.
    bool Load(const QString& helpFile, QString& error);

    QTextBrowser* browser = nullptr;
    QPushButton* closeButton = nullptr;
};

inline constexpr char kNoHelpMessage[] =
    "Unable to display Help Contents. There is no Help associated with this project.";

// No help file set: says there is none, in a box titled windowCaption. Otherwise loads it into
// the viewer; when it cannot be read, says why (in a box titled with the program title). True
// when the viewer holds the help and is to be shown.
bool OpenHelpContents(const QString& helpFile, const QString& windowCaption, HelpViewer& viewer,
                      UserDialogs& dialogs);

}  // namespace ostrel
