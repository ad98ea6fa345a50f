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

    creditsText = new QPlainTextEdit(this);
    creditsText->setObjectName(QStringLiteral("txtCredits"));
    creditsText->setReadOnly(true);
    creditsText->setPlainText(QString::fromUtf8(kPlaceDataAttribution) +
                              QStringLiteral("\nBuilt with Qt %1.").arg(QLatin1String(qVersion())));
    creditsText->setGeometry(Twips(TextLeft(), 2295, TextWidth(), 1320));

    okButton = new QPushButton(QStringLiteral("&Ok"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setToolTip(QStringLiteral("Return to main window"));
    okButton->setGeometry(Twips(6000, 3960, 1335, 375));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    versionLabel->setText(VersionLine());
    setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kProgramTitle));
    Finish();
}

}  // namespace ostrel
