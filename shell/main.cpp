#include <QApplication>

#include "report/QtUserDialogs.h"
#include "shell/Clock.h"
#include "shell/frmMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ostrel for Windows");

    ostrel::QtUserDialogs dialogs;
    const ostrel::Clock clock = ostrel::SystemClock();
    bool matchMode = false;
    ostrel::frmMain window(dialogs, clock, matchMode);
    dialogs.SetParent(&window);
    window.show();
    return app.exec();
}
