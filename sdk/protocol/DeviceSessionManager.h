#pragma once
// The registry of logged-in sessions by internal session id, with its keep-alive thread
// "SessionHeartBeatThread": every refill (after each sleep) it takes the sessions whose last ping
// is older than the idle period, pings each with 11007 as a job of its own (KeepAliveWorkers, so
// a session that does not answer holds up no other's ping; a session whose ping is still under
// way is passed by), and closes and drops a session whose pings failed three times in a row.
//
// Lock order: the manager's lock before a session's lock. The manager's lock is never held
// during a ping.
//
// It also keeps which session a login moved to when its keep-alive logged in again, so that an
// object opened on the login's earlier session (a live stream session) can follow it.

#include "base/GThread.h"
#include "base/SafePointer.h"
#include "base/Singlton.h"
#include "base/ZQMutex.h"
#include "protocol/KeepAliveWorkers.h"
#include "protocol/SDKSession.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

struct HeartBeatTiming
{
    // Sleep while no session waits for a ping.
    int sleepMs = 3000;
    // A session is pinged when its last ping is older than this.
    uint32_t idleMs = 60000;
};

class DeviceSessionManager : public Singlton<DeviceSessionManager>
{
public:
    static constexpr int kFailureLimit = 3;

    static DeviceSessionManager *getInstance();

    DeviceSessionManager();
    ~DeviceSessionManager() override;

    // Starts the heartbeat thread when it is not running, then registers the session; an id
    // already present keeps its old session.
    void addSession(int id, const SafePointer<SDKSession> &session);
    bool getSession(int id, SafePointer<SDKSession> &out);
    void removeSession(int id);
    size_t sessionCount();

    // An object that follows its login from session id on (a live stream session) watches id for
    // its lifetime; only watched sessions keep a successor entry, so the entries never outnumber
    // the open objects, however often a login moves.
    void watchSession(int id);
    void unwatchSession(int id);
    // The login that used session oldId now uses newId (a re-login). Earlier watched sessions of
    // the same login are moved on to newId as well, so one look-up always reaches the current one.
    void setSuccessor(int oldId, int newId);
    // Entries kept (tests).
    size_t successorCount();
    // The session the login that used id uses now: id itself when it never moved.
    int currentSessionOf(int id);
    // The login whose current session is lastId ended: its succession is forgotten.
    void forgetSuccession(int lastId);

    // New logins of one login (its keep-alive's, and those of the live streams opened on it)
    // that the device refused for the user or password: counted per login, named by any of its
    // sessions. After kLoginRefusalLimit refusals no more is tried until one succeeds or the
    // login ends (its caller logs in again with what the device wants).
    static constexpr int kLoginRefusalLimit = 3;
    static bool isLoginRefusal(int code) { return code == -507 || code == -508 || code == -515; }
    enum class ReloginGate { Go, Wait, Stop };
    // Go: try now (counted as under way until endRelogin). Wait: the tries under way may use up
    // the limit. Stop: the limit is reached; refusal is the last refusal's code.
    ReloginGate beginRelogin(int sessionId, int *refusal = nullptr);
    // The try's result: a refusal is counted (told: the one that tried has told the login's
    // caller; else it waits in takeUntoldRefusals), a success clears the count.
    void endRelogin(int sessionId, int result, bool told);
    int reloginRefusals(int sessionId);
    // Refusals not told yet, oldest first; the keep-alive tells them to the login's caller.
    std::vector<int> takeUntoldRefusals(int sessionId);

    // The heartbeat's periods (tests shorten them).
    void setHeartBeatTiming(const HeartBeatTiming &timing);
    // Stops the heartbeat promptly: its sleep is cut short and a ping in progress is woken.
    void stopHeartBeat();
    bool isHeartBeatRunning();

    // One pass of the heartbeat thread; always 0.
    int sessionHeartBeat();

private:
    // Closes the sessions with too many failures; the ones due for a ping go to due.
    void refill(std::vector<std::pair<int, SafePointer<SDKSession>>> &due);

    ZQMutex m_lock;
    std::map<int, SafePointer<SDKSession>> m_registry;
    SafePointer<GThread> m_heartBeat;
    uint32_t m_now;
    // Superseded session id -> the login's current session id (under m_lock).
    std::map<int, int> m_successors;
    // Watched session id -> how many objects watch it (under m_lock).
    std::map<int, int> m_watchers;
    struct LoginRefusals
    {
        int count = 0;
        int underWay = 0;
        int last = 0;
        std::vector<int> untold;
    };
    // The login's current session id -> its refused new logins (under m_lock).
    std::map<int, LoginRefusals> m_refusals;
    int currentLocked(int id) const;

    // The heartbeat's sleep and stop signal, its periods, and the sessions being pinged.
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
    bool m_stopping = false;
    unsigned m_timingGeneration = 0;
    HeartBeatTiming m_timing;
    std::set<SDKSession *> m_pinging;
    // Last: its threads end before the members their jobs use go.
    KeepAliveWorkers m_pings{"SessionHeartBeatThread"};
};
