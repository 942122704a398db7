// The program's main block: announce to a running instance, start up, run, end.
#include "app/Program.h"

#include "app/QtTranslations.h"
#include "app/StartUp.h"
#include "app/TFrmConfig.h"
#include "app/TFrmLiveEventMain.h"
#include "app/TSingleInstance.h"
#include "data/TFrmDataLink.h"
#include "data/TFrmLogin.h"
#include "data/TFrmStart.h"
#include "data/TStartSteps.h"
#include "mapui/TFrmMap.h"
#include "mapui/TFrmMapMain.h"

#include <QApplication>

void SetProgramVersion()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(VM_PROGRAM_VERSION));
}

int RunProgram()
{
    TSingleInstance instance;
    // A running instance brings its window to the front; this one still starts.
    instance.Announce();
    instance.Listen();
    // The tray keeps a hidden main window; the program ends through the close query.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts (message box buttons, edit menus, standard dialogs) in the active language.
    LoadQtTranslations();
    RegisterProgramSteps(GetStartSteps());
    int code = 0;
    if (StartUp()) {
        code = QApplication::exec();
        // Ended from inside (a login asked to end): the managers still go in order.
        ShutDownAfterLoop();
    }
    // Windows the application owns go before it.
    delete FrmMain;
    delete FrmMapMain.data();
    delete FrmMap.data();
    FreeFrmStart();
    FreeFrmDataLink();
    FreeFrmConfig();
    return TerminateRequested() ? 0 : code;
}
