#include "shell/AboutBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtGlobal>

#include "report/UserDialogs.h"
#include "shell/ProgramVersion.h"

namespace ostrel {

AboutBox::AboutBox(QWidget* parent) : ProgramBox(7395, 4710, 2760, parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    txtCredits = new QPlainTextEdit(this);
    txtCredits->setObjectName(QStringLiteral("txtCredits"));
    txtCredits->setReadOnly(true);
    txtCredits->setPlainText(QString::fromUtf8(kPlaceDataAttribution) +
                             QStringLiteral("\nBuilt with Qt %1.").arg(QLatin1String(qVersion())));
    txtCredits->setGeometry(Twips(TextLeft(), 2295, TextWidth(), 1320));

    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Return to main window"));
    Command1->setGeometry(Twips(6000, 3960, 1335, 375));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Finish();
    Form_Load();
}

void AboutBox::Form_Load() {
    lblVersion->setText(VersionLine());
    setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kProgramTitle));
}

void AboutBox::Command1_Click() {
    accept();
}

}  // namespace ostrel
