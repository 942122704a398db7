// The start-up and shut-down sequences, and the shell's own hooks in the step tables.
#include "app/StartUp.h"

#include "app/TFrmConfig.h"
#include "app/TFrmLiveEventMain.h"
#include "foundation/TFrmEditStype.h"
#include "foundation/TFrmStypeConfig.h"
#include "access/AccessSteps.h"
#include "access/TAllCardEvent.h"
#include "access/TAllEmployee.h"
#include "controllers/ControllerSteps.h"
#include "controllers/THoliday.h"
#include "controllers/TControlStatus.h"
#include "controllers/TKVControl.h"
#include "data/ErrorBox.h"
#include "data/EventRoadSteps.h"
#include "data/ProgramFlags.h"
#include "data/TAllControlType.h"
#include "data/TAllLog.h"
#include "data/TAllUser.h"
#include "data/TDBLink.h"
#include "data/TDataSystem.h"
#include "data/TEventDsp.h"
#include "data/TEventLiveGet.h"
#include "data/TStatementWatch.h"
#include "data/TEventType.h"
#include "data/TFrmDataLink.h"
#include "data/TFrmLogin.h"
#include "data/TFrmStart.h"
#include "data/TPowerTree.h"
#include "data/TStartSteps.h"
#include "data/TUser.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "foundation/TMyImage.h"
#include "foundation/TPublicFun.h"
#include "foundation/TPublicObject.h"
#include "mapui/MapSteps.h"
#include "mapui/TBFrm.h"
#include "mapui/TFrmMap.h"
#include "mapui/TFrmMapMain.h"
#include "mapui/TFrmProcess.h"
#include "video/VideoSteps.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <unistd.h>

TAllControlType *AllControlType = nullptr;
TFrmLiveEventMain *FrmMain = nullptr;

namespace {

bool g_shutDownDone = false;

QString AppText(const QString &Key, const QString &Default)
{
    return GetAppLanguage()->GetLanguage(Key, Default);
}

} // namespace

void RegisterProgramSteps(TStartSteps &Steps)
{
    if (Steps.Names(TStartStep::loadingMainForm).contains(QStringLiteral("TFrmLiveEventMain")))
        return;
    RegisterEventRoad(Steps);
    RegisterMapSteps(Steps);
    RegisterControllerSteps(Steps);
    RegisterAccessSteps(Steps);
    RegisterVideoSteps(Steps);
    RegisterShellSteps(Steps);
}

void RegisterShellSteps(TStartSteps &Steps)
{
    Steps.Register(
        QStringLiteral("TAllControlType"), TStartStep::loadingData, 0, [] { AllControlType = new TAllControlType(); },
        TShutStep::DesUser, 0, [] { delete std::exchange(AllControlType, nullptr); });
    Steps.OnStartUp(TStartStep::loadingStyle, 0, QStringLiteral("TFrmStypeConfig"), [] { CreateFrmStypeConfig(); });
    // Later employee loads, the photo maintenance and long card event reads step the progress
    // window and close it at the end.
    Steps.OnStartUp(TStartStep::loadingData, 10, QStringLiteral("progress window"), [] {
        auto step = [](qint32 index, qint32 all) { GetFrmProcess()->OnLoadingEmp(index, all); };
        auto close = [] { GetFrmProcess()->close(); };
        TAllEmployee::OnProgress = step;
        TAllEmployee::OnProgressClose = close;
        TAllCardEvent::OnLoading = step;
        TAllCardEvent::OnLoadingClose = close;
        TAllEmployee::OnJobProgress = [](qint32 done, qint32 all) { GetFrmProcess()->ShowProgress(done, all); };
    });
    // A photo export still running is stopped and waited for before anything it was started
    // from goes (its thread reads only its own copy of the list).
    Steps.OnShutDown(TShutStep::Stop485, -100, QStringLiteral("photo export"), [] { TAllEmployee::StopPhotoJob(); });
    Steps.OnShutDown(TShutStep::DesDev, 0, QStringLiteral("progress window"), [] {
        TAllEmployee::OnProgress = nullptr;
        TAllEmployee::OnProgressClose = nullptr;
        TAllCardEvent::OnLoading = nullptr;
        TAllCardEvent::OnLoadingClose = nullptr;
        TAllEmployee::OnJobProgress = nullptr;
    });
    Steps.OnStartUp(TStartStep::loadingTimeZone, 100, QStringLiteral("employee bar"),
                    [] { GetFrmStart()->ProgressBarEmp->setVisible(true); });
    Steps.OnStartUp(TStartStep::loadingMainForm, 0, QStringLiteral("TFrmLiveEventMain"), [] {
        FrmMain = new TFrmLiveEventMain();
        FrmMain->setAttribute(Qt::WA_DeleteOnClose, false);
        FrmMain->OnFormConfig = [] {
            TFrmStypeConfig *editor = GetFrmStypeConfig();
            if (!editor)
                return;
            editor->show();
            editor->raise();
            editor->activateWindow();
        };
        // The start-up sequence replays the last events for this first show (after the steps).
        FrmMain->StartUpReplays = true;
        // The data layer's notices (the database lost, and back) go to the status bar.
        SetStatusNotice([main = QPointer<TFrmLiveEventMain>(FrmMain)](const QString &m) {
            if (main)
                main->ShowMessage(m);
        });
        FrmMain->show();
        if (FrmMapMain)
            FrmMapMain->MyFrmMain = FrmMain;
    });
    Steps.OnShutDown(TShutStep::DesUser, 10, QStringLiteral("TAllUser, CurUser"), [] {
        delete std::exchange(AllUser, nullptr);
        SetCurUser(nullptr);
    });
    Steps.OnShutDown(TShutStep::Desfinish, 0, QStringLiteral("dialogs and link settings"), [] {
        QCoreApplication::processEvents();
        FreeFrmDataLink();
        FreeFrmConfig();
        // The style editor and its name dialog before the style store they read.
        FreeFrmEditStype();
        FreeFrmStypeConfig();
        FreeDBLink();
    });
    Steps.OnShutDown(TShutStep::Desfinish, 100, QStringLiteral("foundation"), FreeFoundation);
}

void FreeFoundation()
{
    FreeDebug();
    delete std::exchange(AllLog, nullptr);
    FreeAllStype();
    FreeConfig();
    FreeEventType();
    delete std::exchange(PowerTree, nullptr);
    FreePublicFun();
    FreePublicObject();
    FreeAppLanguage();
    FreeLangType();
    FreeFormLanguage();
    FreeMyImage();
}

void CloseStartScreen()
{
    GetFrmStart()->close();
}

namespace {

// The program-wide objects made before the login, freed again when it fails.
void FreeAfterFailedLogin()
{
    FreeFrmDataLink();
    GetFrmStart()->close();
    FreeFrmStart();
    FreeDBLink();
    FreeFoundation();
    delete std::exchange(AllUser, nullptr);
    delete std::exchange(PowerTree, nullptr);
    delete std::exchange(AllLog, nullptr);
}

void WireEventRoad()
{
    QPointer<TFrmMap> map = FrmMap.data();
    if (EventDsp)
        EventDsp->OnEventMap = [map](const REventDsp &e) {
            if (map)
                map->EventDsp(e);
        };
    if (ControlStatusThread)
        ControlStatusThread->OnEventMap = [map](const RControlStatusDsp &s) {
            if (map)
                map->ControlStatusEvent(s);
        };
    // Events the controller objects make themselves go the same road.
    TKVControl::EventSink = [](const REventDsp &e) {
        if (EventDsp)
            EventDsp->Add(e);
    };
}

} // namespace

bool StartUp()
{
    g_shutDownDone = false;
    GetAppLanguage()->refresh();
    GetFormLanguage()->refreshX();
    QCoreApplication::processEvents();
    try {
        const QString icon = GetAllStype()->GetFileNames(QStringLiteral("Software"), QStringLiteral("ICO"));
        if (QFileInfo(icon).isFile())
            QApplication::setWindowIcon(QIcon(icon));
    } catch (...) {
        // A missing or unreadable icon leaves the default one.
    }
    TFrmStart *start = GetFrmStart();
    start->First = true;
    start->SetValue(true);
    QApplication::setApplicationDisplayName(GetConfig()->Software().SoftwareName);
    if (!AllLog)
        AllLog = new TAllLog();
    GetFrmDataLink();
    GetDataSystem();
    GetEventType()->EditEventLanguageS(GetLangType()->DefaultLang());
    if (!PowerTree)
        PowerTree = new TPowerTree();

    if (!DoLogin(true)) {
        FreeAfterFailedLogin();
        return false;
    }
    YwTablesPending = true;
    start->show();

    try {
        GetStartSteps().RunStartUp(ShowStartStep, AppText);
        // Still within the last step.
        GetHoliday();
    } catch (const std::exception &e) {
        // A manager that cannot load its rows (a missing column) ends the start: the operator
        // is told why, and what was made is freed in the shut-down order.
        qCritical("start-up stopped: %s", e.what());
        ShowErrorBox(QString::fromUtf8(e.what()));
        BeginShutDown();
        ShutDown();
        return false;
    }
    if (FrmMain)
        FrmMain->StartForm();
    WireEventRoad();
    if (EventDsp) {
        EventDsp->DspLastEvent();
        EventDsp->OnLoadingDspEvent = nullptr;
    }
    QCoreApplication::processEvents();
    if (FrmMain) {
        for (QWidget *w : QApplication::allWidgets()) {
            if (auto *f = qobject_cast<TBFrm *>(w)) {
                QPointer<TFrmLiveEventMain> main = FrmMain;
                f->OnShowMessage = [main](const QString &m) {
                    if (main)
                        main->ShowMessage(m);
                };
                f->OnShowMessage2 = [main](const QString &m) {
                    if (main)
                        main->ShowMessage2(m);
                };
            }
        }
    }
    StepPause(100);
    start->SetValue(false);
    start->First = false;
    start->close();
    if (FrmMain) {
        FrmMain->show();
        FrmMain->raise();
        FrmMain->activateWindow();
    }
    if (FrmMap)
        FrmMap->ShowMap();
    return true;
}

namespace {
std::atomic<bool> g_loopEnded{false};
} // namespace

void EndEventLoop()
{
    g_loopEnded = false;
    // exit(), not quit(): Qt's quit first asks every window to close and is given up while one
    // stays visible, so the loop would outlive the shut-down. exit() ends every loop.
    QCoreApplication::exit(0);
    QTimer::singleShot(ShutDownLoopGuardMs, QCoreApplication::instance(), [] {
        if (g_loopEnded)
            return;
        qWarning("the message loop still runs %d ms after the shut-down: the program ends here",
                 ShutDownLoopGuardMs);
        std::fflush(nullptr);
        ::_exit(0);
    });
}

void EventLoopEnded()
{
    g_loopEnded = true;
}

bool ShutDownDone()
{
    return g_shutDownDone;
}

void BeginShutDown()
{
    if (EventLiveGet)
        EventLiveGet->SetExiting(true);
    AppExiting = true;
    if (ControlStatusThread)
        ControlStatusThread->OnEvent = nullptr;
}

void ShutDownAfterLoop()
{
    if (g_shutDownDone)
        return;
    if (FrmMain)
        FrmMain->hide();
    BeginShutDown();
    ShutDown();
}

void ShutDown()
{
    if (g_shutDownDone)
        return;
    g_shutDownDone = true;
    // Nothing waits on a database that stopped answering while the program ends.
    TStatementWatch::SetGlobalDeadline(ShutDownStatementMs);
    SetStatusNotice({});
    TFrmStart *start = GetFrmStart();
    start->First = true;
    start->show();
    QCoreApplication::processEvents();
    start->SetValue(true);
    BreakFrmProcess();
    GetStartSteps().RunShutDown(ShowStartStep, AppText);
    TKVControl::EventSink = nullptr;
    TStatementWatch::SetGlobalDeadline(0);
}
