// The controller manager's reactions to what its controllers report: fire linkage and in/out
// status sharing, handled on the manager's report thread.
#include "controllers/TAllKVControl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>

#include "controllers/TMyAcsList.h"
#include "data/ErrorBox.h"
#include "data/ProgramFlags.h"
#include "data/TAllLog.h"
#include "data/TMDHardware.h"
#include "data/TReadThread.h"
#include "data/TEventType.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"

// Turns a controller's live event into commands for other controllers and tells the operator about
// them. ControllerReport filters and classifies the event on the caller's thread, copies what it
// needs, and hands the slow part over as a job. Fire linkage and direct status sharing go through
// postReport to one report thread, which runs them in arrival order; pull commands go to FWriter
// instead. FReportLock guards the queue and its busy and stop flags. Both threads report back
// through tell, and stopReports ends the report thread for good.
Q_DECLARE_LOGGING_CATEGORY(lcKV)

bool TAllKVControl::IsFireAlarm(const REventDsp &AData)
{
    return AData.IsAlarm && TEventType::IsFireType(AData.EventType);
}

int TAllKVControl::InOutStatus(const REventDsp &AData)
{
    // Alarms leave first, so an alarm's event type is never looked up among the entry and exit
    // types.
    if (AData.IsAlarm)
        return -1;
    if (TEventType::CheckEventIn(AData.Event.EventType))
        return 1;
    if (TEventType::CheckEventOut(AData.Event.EventType))
        return 0;
    return -1;
}

void TAllKVControl::StatusBuffers(const REventDsp &AData, TChar10 &buf, TChar10 &buf2)
{
    buf.fill(0);
    buf2.fill(0);
    const QDateTime t = DateTimeValue::ToQt(AData.Event.EventTime);
    // The year must fit one byte as an offset from 2000: 2024-03-05 14:07:09 gives 24, 3, 5, 14,
    // 7, 9. An invalid or out-of-range time leaves these six bytes 0.
    if (t.isValid() && t.date().year() >= 2000 && t.date().year() <= 2255)
        buf = {quint8(t.date().year() - 2000), quint8(t.date().month()), quint8(t.date().day()),
               quint8(t.time().hour()), quint8(t.time().minute()), quint8(t.time().second()),
               0, 0, 0, 0};
    // Filled after the time because the assignment above overwrites all ten bytes; door, reader,
    // type and direction are therefore set even without a usable time.
    buf[6] = AData.Event.Door;
    buf[7] = AData.Event.Reader;
    buf[8] = AData.Event.EventType;
    buf[9] = AData.Event.Dir;
}

void TAllKVControl::ControllerReport(const REventDsp &AData)
{
    const qint32 id = AData.Control.ControlID;
    if (AppExiting || !AData.isLive || id <= 0 || !isExist(id))
        return;
    if (IsFireAlarm(AData)) {
        const QString name = AData.Control.ControlName;
        // The job captures the ID and name by value, since AData is only a reference and the job
        // may run after the caller has returned.
        postReport([this, id, name] {
            RFireLinkage done;
            const bool all = TCPOpenFire(id, &done);
            // No door commanded (no controller connected, "Connect" off) is no success either.
            const bool any = !done.HeldOpen.isEmpty() || !done.NotOpened.isEmpty();
            tell(QStringLiteral("火警联动"), FireLinkageText(name, done), all && any);
        });
        return;
    }
    const int status = InOutStatus(AData);
    const qint32 emp = AData.Emp.EmployeeID;
    if (status < 0 || emp <= 0 || AData.Control.Group == 0)
        return;
    TChar10 buf, buf2;
    StatusBuffers(AData, buf, buf2);
    const QString name = AData.Control.ControlName;
    // Pull commands are rows of the database: the writer queues them over a connection of its
    // own, so that a server that stops answering never holds this thread; server messages wait
    // for answers and go from the report thread.
    if (GetConfig()->RunConfig().PullCmd) {
        TKVControl *from = GetControlByID(id);
        if (!from)
            return;
        const RControl k = from->Data();
        // IDs and names are copied here rather than controller pointers, so the writer's job does
        // not touch controller objects that may have changed or gone by then.
        QList<QPair<qint32, QString>> to;
        for (TKVControl *c : Snapshot())
            if (sharesStatusOf(k, c))
                to.append({c->Data().ControlID, c->Data().ControlName});
        if (to.isEmpty())
            return;
        if (!FWriter)
            FWriter = std::make_unique<TReadThread>(QStringLiteral("in/out status"),
                                                    FHardware ? FHardware->DataSystem() : nullptr);
        FWriter->Read(
            [to, emp, status, group = k.Group, buf, buf2, name](TReadThread::RModules &m) {
                TMyAcsList list(&m.Hardware);
                QStringList refused;
                for (const auto &[c, cname] : to)
                    if (!list.SendEmpStatus(c, emp, status, group, buf, buf2)) {
                        qCWarning(lcKV) << "in/out status not queued for controller" << c;
                        refused << cname;
                    }
                if (!refused.isEmpty())
                    tell(QStringLiteral("进出状态共享"), EmpStatusRefusedText(name, refused), false);
                return refused.isEmpty();
            },
            {});
        return;
    }
    postReport([this, id, emp, status, buf, buf2, name] {
        QStringList refused;
        // The controller is looked up again because it may have been removed while the job was
        // queued. A failure that names no controller shows no notice.
        if (TKVControl *c = GetControlByID(id); c && !UpdateEmpStatus(c, false, emp, status, buf, buf2, &refused) &&
                                                !refused.isEmpty())
            tell(QStringLiteral("进出状态共享"), EmpStatusRefusedText(name, refused), false);
    });
}

void TAllKVControl::tell(const QString &ATitle, const QString &AText, bool AResult)
{
    // On the window's thread: the status bar, and one line of the text log.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [ATitle, AText, AResult] {
            ShowStatusNotice(AText);
            if (AllLog && AllLog->TXTLog()) {
                RLog e = TAllLog::MakeEntry(QString(), ATitle, AText);
                e.Return = AResult;
                AllLog->TXTLog()->SaveToLog(e);
            }
        },
        Qt::QueuedConnection);
}

// Jobs handed in after stopReports are dropped. The thread is started under the lock, so two first
// reports arriving together cannot start two threads.
void TAllKVControl::postReport(std::function<void()> Job)
{
    std::lock_guard lock(FReportLock);
    if (FReportStop)
        return;
    FReports.push_back(std::move(Job));
    if (!FReportThread.joinable())
        FReportThread = std::thread([this] { runReports(); });
    // The worker and the callers of WaitReports share this condition variable, so waking just one
    // could wake the wrong one.
    FReportWake.notify_all();
}

void TAllKVControl::runReports()
{
    std::unique_lock lock(FReportLock);
    for (;;) {
        FReportWake.wait(lock, [this] { return FReportStop || !FReports.empty(); });
        // Stop is tested before the queue is read, because the wait also ends on a stop with an
        // empty queue.
        if (FReportStop)
            break;
        std::function<void()> job = std::move(FReports.front());
        FReports.pop_front();
        // Set before the lock is released; otherwise WaitReports could see an empty queue and
        // return while this job is still running.
        FReportBusy = true;
        // Jobs wait for controllers, so they run unlocked and new reports can still be queued
        // meanwhile.
        lock.unlock();
        // An exception leaving the thread function would terminate the program; caught here, it
        // costs only this job.
        try {
            job();
        } catch (const std::exception &e) {
            qCWarning(lcKV) << "controller report:" << e.what();
        }
        lock.lock();
        FReportBusy = false;
        FReportWake.notify_all();
    }
}

// Returns true at once when the queue is idle, and also after a stop. Jobs queued during the wait
// extend it, and the writer's pull commands are not counted.
bool TAllKVControl::WaitReports(int ms)
{
    std::unique_lock lock(FReportLock);
    return FReportWake.wait_for(lock, std::chrono::milliseconds(ms),
                                [this] { return FReportStop || (FReports.empty() && !FReportBusy); });
}

// Waiting jobs are discarded, but one already running is finished first, so this can block as long
// as its commands take.
void TAllKVControl::stopReports()
{
    {
        std::lock_guard lock(FReportLock);
        FReportStop = true;
        FReports.clear();
    }
    FReportWake.notify_all();
    // Joined after the lock is released: the worker must take it again to leave its loop, so
    // holding it here would deadlock.
    if (FReportThread.joinable())
        FReportThread.join();
}
