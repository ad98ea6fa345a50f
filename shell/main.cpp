#include <QApplication>

#include "shell/QtUserDialogs.h"
#include "report/ReportFonts.h"
#include "shell/OstrelApp.h"
#include "shell/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ostrel::kProgramTitle));
    ostrel::RegisterReportFonts();

    ostrel::QtUserDialogs dialogs;
    ostrel::AppEnvironment environment;
    environment.ProgramDir = QCoreApplication::applicationDirPath();
    environment.Today = ostrel::SystemClock();
    ostrel::OstrelApp program(std::move(environment), dialogs);
    dialogs.SetParent(&program.Window());
    if (!program.Start()) return 1;
    program.Window().show();
    return app.exec();
}
