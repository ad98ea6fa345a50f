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
    StatusText = new QPlainTextEdit(this);
    StatusText->setObjectName(QStringLiteral("StatusText"));
    StatusText->setReadOnly(true);
    StatusText->setFocusPolicy(Qt::NoFocus);
    StatusText->setGeometry(Twips(120, 3960, 5160, 735));

    Command1 = new QPushButton(QStringLiteral("&Continue"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Return to main window"));
    Command1->setGeometry(Twips(5400, 3960, 1935, 735));
    Command1->setDefault(true);
    Command1->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Finish();
    Form_Load();
}

void SplashScreen::Form_Load() {
    lblVersion->setText(VersionLine());
}

void SplashScreen::Command1_Click() {
    close();
}

}  // namespace ostrel
