#pragma once
// The alarm center's receive thread "AlarmReceiveThread": one wait on the data connections of
// every connected device, each alarm reported to the alarm listener, and the table of active
// alarms (key "DeviceId_MajorType_MinorType") whose starts get a made-up end when none arrives
// within the end count of turns. Listeners are called outside the thread's locks.

#include "base/ListenerInterfaces.h"
#include "domain/records/QueryAlarmRecords.h"
#include "protocol/SocketReadSelect.h"
#include "services/AlarmCenterTimings.h"
#include "services/AlarmSession.h"
#include "services/ServiceWorker.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AlarmReceiveThread : public std::enable_shared_from_this<AlarmReceiveThread>
{
public:
    using SessionPtr = std::shared_ptr<AlarmSession>;
    // The socket set's size.
    static constexpr int kMaxSessions = 256;

    explicit AlarmReceiveThread(const AlarmCenterTimings &timings);
    ~AlarmReceiveThread();

    // False when the socket set is full (256 sockets; nothing added).
    bool addSession(const SessionPtr &session);
    // The first session of that address text and port leaves the map and the failed list.
    void removeDevice(const InetAddr &address);
    void removeAll();
    std::vector<SessionPtr> takeFailedSessions();
    void setAlarmListener(std::shared_ptr<AlarmSourceListener> listener);

    // 0, -11 running, -12 cannot start.
    int start();
    void stop();
    bool isRunning() const { return m_worker.isRunning(); }

    // One turn; public for the dispatch fuzz target and the tests.
    bool turn();
    // An alarm as received: the active-alarm table kept, and the record itself handed to the
    // listener.
    void handleAlarm(AlarmInfo &alarm);
    void ageActiveAlarms();
    // Turns that aged the table (turns with at least one connected device).
    int agingTurns() const { return m_agingTurns; }
    size_t activeCount();
    size_t sessionCount();

private:
    void receive();
    void failLocked(int socket);
    void report(const RecordList<AlarmInfo> &alarms);

    struct Active
    {
        int counter = 0;
        AlarmInfo alarm;
    };

    const AlarmCenterTimings m_timings;
    std::recursive_mutex m_sessionLock; // map, failed list, socket set
    std::map<int, SessionPtr> m_sessions;
    std::vector<SessionPtr> m_failed;
    std::vector<int> m_toAdd; // sockets the receive thread adds to the set before its next wait
    SocketReadSelect m_select;
    std::mutex m_alarmLock; // listener, table
    std::shared_ptr<AlarmSourceListener> m_listener;
    std::map<std::string, Active> m_active;
    std::atomic<int> m_agingTurns{0};
    ServiceWorker m_worker{"AlarmReceiveThread"};
};
