// The program's main block: announce to a running instance, start up, run, end.
#include "app/ModalDialogGuard.h"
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
#include "video/TDeviceWorker.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {
// How long the end of the process may take after the shut-down sequence (the address
// sanitizer's leak check at the end takes longer; the thread sanitizer has none).
#if defined(__SANITIZE_ADDRESS__)
constexpr int ExitGraceMs = 20000;
#else
constexpr int ExitGraceMs = 1500;
#endif
} // namespace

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
    ModalDialogGuard::Install();
    RegisterProgramSteps(GetStartSteps());
    int code = 0;
    if (StartUp()) {
        // A close handled before the loop ran (its exit() found no loop to end) ends here.
        if (!ShutDownDone())
            code = QApplication::exec();
        EventLoopEnded();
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
    if (TerminateRequested())
        code = 0;
    if (TDeviceWorker::Busy() > 0) {
        // A device that never answered still holds a camera's worker inside the video library:
        // everything is saved and closed by now, so the program ends here rather than wait for
        // it, or run the libraries' static destructors under that thread.
        std::fflush(nullptr);
        ::_exit(code);
    }
    // The video library's exit hook ends what its closes still tell the devices; one that does not
    // answer would hold the end of the program for its time-outs. Everything is saved by now.
    std::thread([code] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ExitGraceMs));
        ::_exit(code);
    }).detach();
    return code;
}
