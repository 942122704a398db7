#pragma once

// The controller status thread: controller objects append statuses from any thread; the
// thread hands them one by one, in order, to the user-interface thread, which calls OnEvent,
// OnEventMap and the controller family's slot. Runs at idle priority.

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "foundation/UDataType.h"

class TControlStatus : public QThread
{
    Q_OBJECT
public:
    using THandler = std::function<void(const RControlStatusDsp &)>;

    // Create on the user-interface thread: the hand-over runs there. The thread runs at the
    // given nice value (19: idle priority; tests that count on timely hand-overs pass 0).
    explicit TControlStatus(int Niceness = 19);
    // Sets the exit flag, lets a waiting hand-over finish, stops the thread and waits for it;
    // never blocks on a hand-over in progress.
    ~TControlStatus() override;

    // Appends a copy; any thread.
    void Add(const RControlStatusDsp &AData);
    int Pending() const;

    // Set and cleared on the user-interface thread.
    THandler OnEvent;
    THandler OnEventMap;
    THandler OnEventFamily;

protected:
    void run() override;

private:
    void deliver(const RControlStatusDsp &AData);

    mutable std::mutex FCS;
    std::condition_variable FWake;
    std::deque<RControlStatusDsp> FQueue;
    std::atomic<bool> FExit{false};
    int FNiceness = 19;
};

// The program-wide status thread, made by the start-up step "loadingQurey"; none before.
extern TControlStatus *ControlStatusThread;
