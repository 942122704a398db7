// The diagnostics queue: adding from any thread, the queue thread's drain requests, the drain.
#include "data/TDebug.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>

#include "data/TAllLog.h"
#include "data/TUser.h"
#include "foundation/DateTimeValue.h"
#include "platform/IdlePriority.h"

TDebug *Debug = nullptr;

void AddDebugMsg(const QString &msg)
{
    if (TDebug *d = Debug)
        d->AddDebug(msg);
}

namespace {

bool onUiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString operatorCode()
{
    return CurUser ? CurUser->Data().UserCode : QString();
}

} // namespace

TDebug::TDebug(QObject *AOwner) : QObject(AOwner)
{
    OnSaveLog = [](const RLog &e) { return AllLog && AllLog->DoAddLog(e); };
    FThread = std::thread([this] { run(); });
}

TDebug::~TDebug()
{
    isExit = true;
    // Drain requests already posted run now.
    QCoreApplication::sendPostedEvents(this, WM_DEBUGDRAIN);
    endThread();
    // Entries added while stopping are not lost.
    Drain();
    OnDebugEvent = nullptr;
    OnDebugEventMain = nullptr;
}

void TDebug::append(RLog entry, bool operatorCode)
{
    entry.LogTime = DateTimeValue::Now();
    entry.hasdata = true;
    if (operatorCode && onUiThread()) {
        entry.UserCode = ::operatorCode();
        operatorCode = false;
    }
    std::lock_guard<std::mutex> lock(CS);
    DebugList.append(RQueued{std::move(entry), operatorCode});
}

void TDebug::AddDebug(const QString &msg)
{
    AddDebug(false, msg, QString(), false, false);
}

void TDebug::AddDebug(bool hand, const QString &msg, const QString &Title, bool Return)
{
    AddDebug(hand, msg, Title, Return, true);
}

void TDebug::AddDebug(bool hand, const QString &msg, const QString &Title, bool Return, bool SaveAsLog)
{
    RLog e;
    e.Hand = hand;
    e.Msg = msg;
    e.Title = Title;
    e.Return = Return;
    e.save = SaveAsLog;
    append(std::move(e), true);
}

void TDebug::AddDebug(const QString &UserCode, const QString &Title, const QString &msg, bool Return,
                      bool SaveAsLog)
{
    RLog e;
    e.UserCode = UserCode;
    e.Hand = true;
    e.Msg = msg;
    e.Title = Title;
    e.Return = Return;
    e.save = SaveAsLog;
    append(std::move(e), false);
}

int TDebug::Count() const
{
    std::lock_guard<std::mutex> lock(CS);
    return int(DebugList.size());
}

void TDebug::run()
{
    SetCurrentThreadIdle();
    while (!FTerminated) {
        if (!isExit) {
            bool waiting;
            {
                std::lock_guard<std::mutex> lock(CS);
                waiting = !DebugList.isEmpty();
            }
            // One request at a time: while one waits for the user-interface thread, more would
            // only fill its event queue.
            if (waiting && !FPosted.exchange(true))
                QCoreApplication::postEvent(this, new QEvent(WM_DEBUGDRAIN));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool TDebug::event(QEvent *e)
{
    if (e->type() == WM_DEBUGDRAIN) {
        FPosted = false;
        Drain();
        return true;
    }
    return QObject::event(e);
}

void TDebug::Drain()
{
    // The entries leave the queue first: adders never wait for the database, and an entry
    // that a handler adds goes to the next drain.
    QList<RQueued> entries;
    {
        std::lock_guard<std::mutex> lock(CS);
        entries.swap(DebugList);
    }
    for (RQueued &q : entries) {
        if (q.OperatorCode)
            q.Log.UserCode = operatorCode();
        if (q.Log.save && OnSaveLog)
            OnSaveLog(q.Log);
        if (OnDebugEvent)
            OnDebugEvent(q.Log);
        if (OnDebugEventMain)
            OnDebugEventMain(q.Log);
    }
}

void TDebug::Stop()
{
    isExit = true;
    OnDebugEvent = nullptr;
    OnDebugEventMain = nullptr;
    endThread();
}

void TDebug::endThread()
{
    FTerminated = true;
    if (FThread.joinable())
        FThread.join();
}
