/*
 * Shows the program's HTML help in a window of its own. OpenHelpContents picks between the two
 * message boxes and Load, which fills the browser the constructor built. Neither of them shows the
 * viewer, so the caller does that when it gets true.
 */
#include "shell/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "report/UserDialogs.h"
#include "shell/Artwork.h"

namespace ostrel {

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QString::fromLatin1(kProgramTitle) + QStringLiteral(" Help"));
    setWindowIcon(ProgramIcon());
    // A window beside the main window, not a modal box: the help stays open while the user works.
    setWindowFlags(Qt::Window);
    setModal(false);

    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("Browser"));
    // Web links go to the system's browser; without this they would be followed inside this
    // window.
    browser->setOpenExternalLinks(true);
    closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
    resize(640, 560);
}

bool HelpViewer::Load(const QString& helpFile, QString& error) {
    QFile file(helpFile);
    // A failed open returns before the browser is touched, so a page loaded earlier stays.
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The help file %1 cannot be opened: %2.")
                    .arg(QDir::toNativeSeparators(helpFile), file.errorString());
        return false;
    }
    // Relative links and pictures are looked for beside the file.
    browser->setSearchPaths({QFileInfo(helpFile).absolutePath()});
    // The search path has to be set by now, because the page's relative pictures are resolved as
    // it is laid out. The bytes are read as UTF-8 whatever the page itself declares.
    browser->setHtml(QString::fromUtf8(file.readAll()));
    return true;
}

bool OpenHelpContents(const QString& helpFile, const QString& windowCaption, HelpViewer& viewer,
                      UserDialogs& dialogs) {
    if (helpFile.isEmpty()) {
        dialogs.Message(windowCaption, QString::fromLatin1(kNoHelpMessage), MessageButtons::Ok,
                        MessageIcon::Information);
        return false;
    }
    QString error;
    if (!viewer.Load(helpFile, error)) {
        dialogs.Message(QString::fromLatin1(kProgramTitle), error, MessageButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace ostrel
