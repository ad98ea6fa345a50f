#include "shell/SplashScreen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "report/UserDialogs.h"
#include "shell/ProgramVersion.h"

namespace ostrel {

SplashScreen::SplashScreen(QWidget* parent) : ProgramBox(7575, 4800, 2880, parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    // No control box: the box cannot be closed from its title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Under the rule, beside the button: start-up reports its progress here.
    statusText = new QPlainTextEdit(this);
    statusText->setObjectName(QStringLiteral("StatusText"));
    statusText->setReadOnly(true);
    statusText->setFocusPolicy(Qt::NoFocus);
    statusText->setGeometry(Twips(120, 3960, 5160, 735));

    continueButton = new QPushButton(QStringLiteral("&Continue"), this);
    continueButton->setObjectName(QStringLiteral("Command1"));
    continueButton->setToolTip(QStringLiteral("Return to main window"));
    continueButton->setGeometry(Twips(5400, 3960, 1935, 735));
    continueButton->setDefault(true);
    continueButton->setEnabled(false);
    connect(continueButton, &QPushButton::clicked, this, &QWidget::close);

    versionLabel->setText(VersionLine());
    Finish();
}

}  // namespace ostrel
