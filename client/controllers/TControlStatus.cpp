// The controller status thread: an ordered queue handed to the user-interface thread.
#include "controllers/TControlStatus.h"

#include <QCoreApplication>

#include <chrono>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

TControlStatus *ControlStatusThread = nullptr;

TControlStatus::TControlStatus(int Niceness) : FNiceness(Niceness)
{
    start();
}

TControlStatus::~TControlStatus()
{
    FExit = true;
    requestInterruption();
    FWake.notify_all();
    // The thread may wait for a hand-over to this thread: serve it until the thread ends.
    while (!wait(5))
        QCoreApplication::processEvents();
    OnEvent = nullptr;
    OnEventMap = nullptr;
    OnEventFamily = nullptr;
}

void TControlStatus::Add(const RControlStatusDsp &AData)
{
    {
        std::lock_guard lock(FCS);
        FQueue.push_back(AData);
    }
    FWake.notify_one();
}

int TControlStatus::Pending() const
{
    std::lock_guard lock(FCS);
    return int(FQueue.size());
}

void TControlStatus::deliver(const RControlStatusDsp &AData)
{
    if (FExit)
        return;
    if (OnEvent)
        OnEvent(AData);
    if (OnEventMap)
        OnEventMap(AData);
    if (OnEventFamily)
        OnEventFamily(AData);
}

void TControlStatus::run()
{
    // Idle priority as nice 19: the scheduler's idle class could starve the thread for good
    // on a busy machine.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), FNiceness);
    while (!isInterruptionRequested()) {
        RControlStatusDsp item;
        {
            std::unique_lock lock(FCS);
            FWake.wait_for(lock, std::chrono::milliseconds(50),
                           [this] { return !FQueue.empty() || isInterruptionRequested(); });
            if (FQueue.empty())
                continue;
            item = FQueue.front();
            FQueue.pop_front();
        }
        QMetaObject::invokeMethod(
            this, [this, item] { deliver(item); }, Qt::BlockingQueuedConnection);
        QThread::msleep(1);
    }
}
