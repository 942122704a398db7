#pragma once
// The logins' keep-alive thread "SessionHeartBeatThread": each turn sleeps, then sweeps the
// logins. A healthy login idle for 2 seconds or more gets a keep-alive (11007); a failing one is
// reported lost once (4098), logged in again on a new session until that works, then reported
// restored (4097) with its video controllers moved to the new session.
// The sweep only hands out the work: each login's visit is a job on KeepAliveWorkers (threads of
// the same name, one per job under way), and a login whose job still waits for its device is
// passed by, so a silent device delays neither another login's keep-alive nor its loss report.
// A new login that waited for its reply time-out (a device that holds the connection and answers
// nothing) is tried again only after 2, 4, 8, 16, then every 32 seconds; one refused at once
// (nothing listens) on every sweep.
// The periods are the defaults below; tests shorten them. The thread is stopped and joined
// before the library's process-wide objects go away (process exit or unload).

#include "base/GThread.h"
#include "base/SafePointer.h"
#include "protocol/KeepAliveWorkers.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class SDKController;

struct HeartBeatPeriods
{
    int bodySleepMs = 200;  // at the start of each turn
    int pauseMs = 1000;     // between two turns
    int secondMs = 1000;    // the length of one keep-alive "second"
    int reloginTimeoutMs = 1000;
};

class SessionHeartBeat
{
public:
    static SessionHeartBeat &getInstance();

    // Starts the thread when it is not running (never again once stopped for unload).
    void ensureRunning();
    // Wakes the thread, ends its loop and joins it; for the library's unload and the process's
    // end. Does nothing when no instance was made. Safe to call more than once.
    static void stopForUnload();
    void setPeriods(const HeartBeatPeriods &periods);
    HeartBeatPeriods periods();

    // One turn: the sleep, then the sweep. Always 0.
    int sessionHeartBeat();
    // The sweep at time now (in keep-alive seconds): queues a job for every login that needs one.
    void checkLoginControllers(uint32_t now);
    // The pause before the next new login after n in a row that waited: 2^n seconds, at most 8
    // (a device that stalled and came back is logged in again within about 10 s).
    static uint32_t reloginPauseSeconds(int waited);
    static constexpr int kReloginPauseSteps = 3;

private:
    SessionHeartBeat();
    uint32_t nowSeconds();
    // Waits up to ms, or until new periods are set or a stop; false when stopping.
    bool pause(int ms);
    bool stopping();
    // One login's keep-alive or new login, on a worker.
    void visitLogin(SDKController &login, uint32_t now, const std::vector<int> &untold);

    std::mutex m_lock;
    std::condition_variable m_wake;
    HeartBeatPeriods m_periods;
    KeepAliveWorkers m_workers;
    SafePointer<GThread> m_thread;
    bool m_started = false;
    bool m_stopping = false;
    unsigned m_wakeCount = 0; // counts setPeriods calls, which cut a pause short
    bool m_exitHookSet = false;
};
