#pragma once
// The sender thread "PTZControllerThread" of one PTZ controller. Movements (op codes 1 to 8) are
// queued (at most 5; a sixth pushes the oldest out) and sent one per turn; a stop (op code 0) is
// kept pending and tried up to 10 times, about one tick apart, and from the 8th failure on
// movements are refused with -6 until a stop succeeds or the controller is opened again. A
// movement or stop equal to the last operation sends nothing. With the queue idle the thread
// polls the PTZ channel with a position query at open, then every poll period (5 s after a
// failed poll). Every other operation goes out at once on the caller's thread.

#include "base/GThread.h"
#include "base/SafePointer.h"
#include "domain/records/ProtocolRecords.h"
#include "services/SDK_PTZControllerImpl.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

struct PTZSenderTiming
{
    int tickMs = 100;
    int pollMs = 20000;
    int pollAfterFailureMs = 5000;
    int closeSettleMs = 200;
};

class SDK_PTZControllerThread
{
public:
    static constexpr size_t kQueueLimit = 5;
    static constexpr int kStopRefuseMovementsAt = 8;
    static constexpr int kStopGiveUpAbove = 8;

    SDK_PTZControllerThread();
    virtual ~SDK_PTZControllerThread();
    SDK_PTZControllerThread(const SDK_PTZControllerThread &) = delete;
    SDK_PTZControllerThread &operator=(const SDK_PTZControllerThread &) = delete;

    int open();
    int close();
    int sendPTZOperation(const EtPTZOperation &op);

    // One run of the thread body (see the header comment).
    int run();
    bool keepAliveDue();
    bool popOperation(EtPTZOperation &out);
    EtPTZOperation makeStopOperation() const;
    EtPTZOperation makePositionQuery() const;

    SDK_PTZControllerImpl &impl() { return *m_impl; }
    void setTiming(const PTZSenderTiming &timing);
    // The clock of the poll schedule (default: the steady clock).
    void setClock(const std::function<std::chrono::steady_clock::time_point()> &clock);
    bool isRunning();
    int stopFailureCount() const { return m_failCount; }
    size_t queued();

protected:
    void setLastOperation(const EtPTZOperation &op);
    EtPTZOperation lastOperation();

    std::atomic<int> m_threadCameraId{1};
    std::atomic<int> m_threadPTZId{1};

private:
    void tickSleep();
    void clearQueue();

    SafePointer<GThread> m_thread;
    std::mutex m_queueLock;
    std::unique_ptr<SDK_PTZControllerImpl> m_impl;
    std::deque<EtPTZOperation> m_queue;
    std::mutex m_lastLock;
    EtPTZOperation m_last;
    std::atomic<bool> m_pendingStop{false};
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_keepAliveOn{true};
    std::mutex m_pollLock;
    bool m_polledOnce = false;
    std::chrono::steady_clock::time_point m_lastPoll;
    int m_pollPeriodMs = 20000;
    std::function<std::chrono::steady_clock::time_point()> m_clock;
    std::atomic<int> m_failCount{0};
    std::mutex m_timingLock;
    PTZSenderTiming m_timing;
    std::mutex m_sleepLock;
    std::condition_variable m_sleepWake;
};
