// The about box: the program's picture, its version line, what it is and whose data it uses.
#pragma once

#include "shell/BoxCommon.h"

class QPlainTextEdit;
class QPushButton;

namespace ostrel {

class AboutBox : public ProgramBox {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);

    QPlainTextEdit* creditsText = nullptr;  // the place-data attribution and the toolkit
    QPushButton* okButton = nullptr;
};

}  // namespace ostrel
