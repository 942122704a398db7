#pragma once
// The alarm center's connect thread "AlarmSessionConnectThread": takes back the sessions whose
// data connection failed, probes the pending devices with one parallel connect probe and connects
// those that answer, handing each to the receive thread. Every connection result goes to the
// message listener, outside the thread's lock: -204 for every pending device when none answers.

#include "base/ListenerInterfaces.h"
#include "services/AlarmCenterTimings.h"
#include "services/AlarmReceiveThread.h"
#include "services/AlarmSession.h"
#include "services/ServiceWorker.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class AlarmSessionConnectThread : public std::enable_shared_from_this<AlarmSessionConnectThread>
{
public:
    using SessionPtr = std::shared_ptr<AlarmSession>;

    AlarmSessionConnectThread(std::shared_ptr<AlarmReceiveThread> receiver, const AlarmCenterTimings &timings);
    ~AlarmSessionConnectThread();

    void addSession(const SessionPtr &session);
    // Drops the pending sessions of that address text and port.
    void removeDevice(const InetAddr &address);
    void clearPending();
    size_t pendingCount();
    void setMessageListener(std::shared_ptr<IAlarmCenter2MessageListener> listener);

    // Where the release of a session whose data connection failed runs (17006 to the device,
    // then its connections close): on this thread unless set.
    void setReleaseRunner(std::function<void(std::function<void()>)> runner) { m_releaseRunner = std::move(runner); }

    int start();
    // Cuts a connect under way (its exchange fails at once) and waits for the thread.
    void stop();
    bool isRunning() const { return m_worker.isRunning(); }

    bool turn();

private:
    void report(const AlarmSession &session, int code);
    bool isPending(const SessionPtr &session);
    void release(AlarmSession &session);

    const std::shared_ptr<AlarmReceiveThread> m_receiver;
    const AlarmCenterTimings m_timings;
    std::recursive_mutex m_lock; // the pending list and the listener
    std::vector<SessionPtr> m_pending;
    std::shared_ptr<IAlarmCenter2MessageListener> m_listener;
    SessionPtr m_connecting; // under m_lock: the session whose connect runs
    std::atomic<bool> m_stopping{false};
    std::function<void(std::function<void()>)> m_releaseRunner;
    ServiceWorker m_worker{"AlarmSessionConnectThread"};
};
