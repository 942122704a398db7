// The controller layer's hooks in the start-up and shut-down sequences.
#include "controllers/ControllerSteps.h"

#include "controllers/TAllArea.h"
#include "controllers/TAllCOM.h"
#include "controllers/TAllDept.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllDoorTimer.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TAllPullCmd.h"
#include "controllers/TAllYWTables.h"
#include "controllers/TB485Control.h"
#include "controllers/TControlStatus.h"
#include "controllers/TDevLookupManagers.h"
#include "controllers/THoliday.h"
#include "controllers/TJobManage.h"
#include "controllers/TMyAcsList.h"
#include "data/IDevLookup.h"
#include "data/TStartSteps.h"

namespace {
TDevLookupManagers *lookup = nullptr;
}

void RegisterControllerSteps(TStartSteps &Steps)
{
    Steps.Register(
        QStringLiteral("TAllCOM"), TStartStep::loadingData, 50,
        [] { AllCOM = TBListClass<TCOM *>::Create<TAllCOM>(); }, TShutStep::Stop485, 50,
        [] {
            // Serial controllers forget their nets before the nets go.
            if (AllKVControl)
                for (TKVControl *c : AllKVControl->Snapshot())
                    if (auto *s = dynamic_cast<TB485Control *>(c))
                        s->FCOM485 = nullptr;
            delete std::exchange(AllCOM, nullptr);
        });
    Steps.Register(
        QStringLiteral("TAllArea"), TStartStep::loadingArea, 50, [] { AllArea = new TAllArea(); },
        TShutStep::DesUser, 50, [] { delete std::exchange(AllArea, nullptr); });
    Steps.Register(
        QStringLiteral("TAllKVControl"), TStartStep::loadingController, 50,
        [] {
            AllKVControl = TBListClass<TKVControl *>::Create<TAllKVControl>();
            AllShowKVControl = new TAllShowKVControl();
            AllKVControl->Start();
            // Network controllers get their command channels (when "Connect" is on).
            AllKVControl->StartTCP(true);
        },
        TShutStep::DesControllers, 50,
        [] {
            SetDevLookup(nullptr);
            delete std::exchange(lookup, nullptr);
            if (AllKVControl)
                AllKVControl->StartTCP(false);
            delete std::exchange(AllKVControl, nullptr);
            FreeYWTables();
        });
    Steps.Register(
        QStringLiteral("TAllDoor"), TStartStep::loadingDoor, 50,
        [] {
            AllDoor = TBListClass<TDoor *>::Create<TAllDoor>();
            AllShowDoor = new TAllShowDoor();
        },
        TShutStep::DesDoor, 50,
        [] {
            delete std::exchange(AllShowKVControl, nullptr);
            delete std::exchange(AllShowDoor, nullptr);
            delete std::exchange(AllDoor, nullptr);
        });
    Steps.Register(
        QStringLiteral("TAllDoorTimer"), TStartStep::loadingTimeZone, 50,
        [] {
            AllDoorTimer = TBListClass<TDoorTimer *>::Create<TAllDoorTimer>();
            // From here on the managers answer the device look-up (employees: the stand-in).
            lookup = new TDevLookupManagers(GetDevLookup());
            SetDevLookup(lookup);
        },
        TShutStep::DesTimeZone, 50, [] { delete std::exchange(AllDoorTimer, nullptr); });
    // The holiday step makes nothing: the list is made on first use (StartUp asks for it after
    // the steps). Only its release, with the organisation lists, is registered.
    Steps.OnShutDown(TShutStep::Desfinish, 50, QStringLiteral("THoliday"), [] {
        FreeHoliday();
        FreeAllDept();
        FreeJobManage();
        FreeMyAcsList();
    });
    Steps.Register(
        QStringLiteral("TControlStatus"), TStartStep::loadingQurey, 50,
        [] {
            ControlStatusThread = new TControlStatus();
            AllPullCmd = new TAllPullCmd();
        },
        TShutStep::StopEvent, 50,
        [] {
            delete std::exchange(AllPullCmd, nullptr);
            delete std::exchange(ControlStatusThread, nullptr);
        });
}
