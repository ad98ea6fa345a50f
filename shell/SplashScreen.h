// The splash box shown while the program starts: its picture, version line and a status text
// that start-up writes to.
#pragma once

#include "shell/BoxCommon.h"

class QPlainTextEdit;
class QPushButton;

namespace ostrel {

class SplashScreen : public ProgramBox {
    Q_OBJECT
  public:
    explicit SplashScreen(QWidget* parent = nullptr);

    QPlainTextEdit* statusText = nullptr;
    QPushButton* continueButton = nullptr;
};

}  // namespace ostrel
