// The data layer's hooks in the start-up and shut-down steps.
#include "data/EventRoadSteps.h"

#include <QCoreApplication>

#include "data/IDevLookup.h"
#include "data/TAllAlarmEvent.h"
#include "data/TAllLog.h"
#include "data/TDataSystem.h"
#include "data/TDebug.h"
#include "data/TEventDsp.h"
#include "data/TEventLiveGet.h"
#include "data/TMDCard.h"
#include "data/TMDEvent.h"
#include "data/TMDHardware.h"
#include "data/TReadThread.h"
#include "data/TStartSteps.h"

void StartEventLiveGet()
{
    if (EventLiveGet)
        return;
    EventLiveGet = new TEventLiveGet(EventDsp ? EventDsp->LastEvent() : REventDsp());
}

void FreeEventLiveGet()
{
    delete std::exchange(EventLiveGet, nullptr);
}

void FreeEventDsp()
{
    delete std::exchange(EventDsp, nullptr);
}

void FreeAllAlarmEvent()
{
    delete std::exchange(AllAlarmEvent, nullptr);
}

void FreeDebug()
{
    delete std::exchange(Debug, nullptr);
}

void RegisterEventRoad(TStartSteps &Steps)
{
    if (Steps.Names(TStartStep::loadingDebug).contains(QStringLiteral("TDebug")))
        return;
    Steps.Register(
        QStringLiteral("TDebug"), TStartStep::loadingDebug, 0, [] { Debug = new TDebug(); },
        // Before the operation log: its last drain writes there.
        TShutStep::DesLog, 10, FreeDebug);
    Steps.OnShutDown(TShutStep::DesLog, 20, QStringLiteral("TAllLog"), [] { delete std::exchange(AllLog, nullptr); });
    Steps.OnStartUp(TStartStep::loadingDatabase, 0, QStringLiteral("data modules"), [] {
        GetMDHardware();
        GetMDCard();
    });
    Steps.OnStartUp(TStartStep::loadingDatabase, 20, QStringLiteral("TMDEvent"), [] {
        if (!MDEvent)
            MDEvent = new TMDEvent(QCoreApplication::instance());
    });
    // The query lists go after the controller status thread (order 50), with the messages
    // handled before and after them (the card event list, order 65, is the access layer's).
    Steps.Register(
        QStringLiteral("TAllAlarmEvent"), TStartStep::loadingEvent, 0, [] { AllAlarmEvent = new TAllAlarmEvent(); },
        TShutStep::StopEvent, 60, FreeAllAlarmEvent);
    Steps.OnShutDown(TShutStep::StopEvent, 55, QStringLiteral("messages"), [] { QCoreApplication::processEvents(); });
    Steps.OnShutDown(TShutStep::StopEvent, 70, QStringLiteral("messages"), [] { QCoreApplication::processEvents(); });
    Steps.Register(
        QStringLiteral("TEventDsp"), TStartStep::loadingData, 20, [] { EventDsp = new TEventDsp(); },
        TShutStep::StopEvent, 0, [] {
            FreeEventDsp();
            // Pending synchronised calls and drains run before the status thread goes.
            StepPause(100);
        });
    // The look-up answers from the rows once controllers can be asked for; the managers'
    // look-up, when registered, takes its place.
    Steps.Register(
        QStringLiteral("device look-up"), TStartStep::loadingController, 100, [] { GetDevLookup(); },
        TShutStep::DesUser, 100, FreeDevLookup);
    Steps.OnStartUp(TStartStep::loadingLastEvent, 0, QStringLiteral("last events"), [] {
        if (EventDsp)
            EventDsp->InitLastEventData();
    });
    // Before the main window shows (order 0 of the same step): what is written from then on
    // is shown once the poller runs, what was stored before is not.
    Steps.OnStartUp(TStartStep::loadingMainForm, -10, QStringLiteral("event starting point"),
                    [] { TEventLiveGet::TakeStartingPoint(); });
    // First: the timers' readers stop side by side while the steps free them one by one.
    Steps.OnShutDown(TShutStep::Stop485, -50, QStringLiteral("readers"), [] {
        TReadThread::StopAll();
        // The steps' own statements run on the window's thread: a server that does not answer
        // (asked off this thread, the window drawing) is taken as lost now, so that each of
        // them fails at once instead of holding the window until the shut-down's bound.
        TDataSystem *data = GetDataSystem();
        if (data && data->GetDBType() == 1 && data->Connected()) {
            QString why;
            if (!data->Answers(&why))
                data->RoadFailed(why);
        }
        QList<QObject *> others;
        if (EventLiveGet)
            others << EventLiveGet->StopReader();
        // Their last statements and connects end within the readers' own time-outs.
        TReadThread::WaitStopped(others, TDataSystem::RoadStatementMs + 1000);
    });
    Steps.OnShutDown(TShutStep::Stop485, 0, QStringLiteral("TEventLiveGet"), FreeEventLiveGet);
}
