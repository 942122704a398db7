#include "api/SessionHeartBeat.h"

#include "api/CallbackScope.h"
#include "api/LoginRecord.h"
#include "api/MediaControllerEntry.h"
#include "api/SDKHandleManager.h"
#include "base/TimeValue.h"
#include "protocol/DeviceSessionManager.h"
#include "protocol/SDK_DeviceSessionCreator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
std::atomic<SessionHeartBeat *> g_made{nullptr};

int noOperation()
{
    return 0;
}

template <size_t N> void copyCut(char (&field)[N], const std::string &text)
{
    // The whole field may be filled: such a text has no terminating zero.
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

static_assert(DeviceSessionManager::kLoginRefusalLimit == SDK_LOGIN_REFUSAL_LIMIT);

void report(SDKController &login, int state, int reason = 0)
{
    DeviceConnectStateCallback callback = nullptr;
    SDKUserData user = 0;
    login.getCallback(callback, user);
    DeviceConnectStateInfo info;
    std::memset(&info, 0, sizeof info);
    info.Reserved = reason;
    info.State = state;
    info.DeviceType = login.device().getDeviceType();
    copyCut(info.DeviceName, login.device().getDeviceName());
    copyCut(info.DeviceId, login.device().getDeviceID());
    if (callback) {
        CallbackScope scope;
        callback(login.sessionId(), &info, user);
    }
}

// Stop then (when that worked) close the controller; set the new session; open and start it,
// up to 3 tries. The control thread is stopped without the entry's lock held: its turn may be
// inside a callback that calls an export on the same handle, which takes that lock.
void moveVideoControllers(int oldSession, int newSession)
{
    for (auto &[handle, any] : SDKHandleManager::getInstance().snapshot(HandleKind::VideoController)) {
        auto entry = std::static_pointer_cast<MediaControllerEntry>(any);
        int stopped = -1;
        {
            std::lock_guard<std::mutex> guard(entry->operationLock);
            int session = -1;
            if (entry->closed || !entry->controller.getSessionId(session) || session != oldSession)
                continue;
            // The old session is gone: the stop's commands fail there, and the stream is ended
            // on our side all the same, so the close follows in every case.
            entry->controller.stopVideo();
            stopped = 0;
        }
        if (stopped == 0)
            entry->controller.thread().stop();
        std::lock_guard<std::mutex> guard(entry->operationLock);
        if (entry->closed)
            continue; // closed meanwhile: its Close ends it
        if (stopped == 0)
            entry->controller.close();
        entry->controller.attachSession(newSession);
        for (int attempt = 0; attempt < 3; ++attempt) {
            int r = entry->controller.open();
            if (r == 0)
                r = entry->controller.startVideo();
            if (r == 0)
                break;
        }
    }
}
} // namespace

SessionHeartBeat &SessionHeartBeat::getInstance()
{
    // Never destroyed: stopForUnload ends the thread, the object stays for late callers.
    static SessionHeartBeat *instance = [] {
        auto *made = new SessionHeartBeat();
        g_made.store(made);
        return made;
    }();
    return *instance;
}

void SessionHeartBeat::stopForUnload()
{
    SessionHeartBeat *self = g_made.load();
    if (!self)
        return;
    {
        std::lock_guard<std::mutex> guard(self->m_lock);
        self->m_stopping = true;
        self->m_wake.notify_all();
    }
    self->m_thread->stop();
    // The jobs under way end with their exchanges (each within its reply time-out).
    self->m_workers.stop();
}

SessionHeartBeat::SessionHeartBeat()
    : m_workers("SessionHeartBeatThread"),
      m_thread(new GThread(function<int>(bind_funcobj(&SessionHeartBeat::sessionHeartBeat, this)),
                           "SessionHeartBeatThread", function<int>(noOperation), function<int>(noOperation)))
{
    // The pause between two turns is waited inside the body, where a stop can cut it short.
    m_thread->setSleepPasses(0);
    // Test runs shorten the periods: VM_MORVANE_HEARTBEAT="bodySleepMs,pauseMs,secondMs".
    if (const char *text = std::getenv("VM_MORVANE_HEARTBEAT")) {
        HeartBeatPeriods p;
        if (std::sscanf(text, "%d,%d,%d", &p.bodySleepMs, &p.pauseMs, &p.secondMs) == 3 && p.bodySleepMs >= 0 &&
            p.pauseMs > 0 && p.secondMs > 0)
            m_periods = p;
    }
}

void SessionHeartBeat::ensureRunning()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_stopping || (m_started && m_thread->isRunning()))
        return;
    if (!m_exitHookSet) {
        // At the process's end this runs before the static objects made earlier (the session
        // manager among them) are destroyed, so no sweep reaches a destroyed object; the
        // library's unload hook calls the same stop.
        std::atexit(&SessionHeartBeat::stopForUnload);
        m_exitHookSet = true;
    }
    m_started = m_thread->start();
}

void SessionHeartBeat::setPeriods(const HeartBeatPeriods &periods)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_periods = periods;
    ++m_wakeCount;
    m_wake.notify_all();
}

HeartBeatPeriods SessionHeartBeat::periods()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_periods;
}

uint32_t SessionHeartBeat::nowSeconds()
{
    return tickCount() / uint32_t(std::max(1, periods().secondMs));
}

bool SessionHeartBeat::pause(int ms)
{
    std::unique_lock<std::mutex> guard(m_lock);
    const unsigned wakeCount = m_wakeCount;
    m_wake.wait_for(guard, std::chrono::milliseconds(ms),
                    [this, wakeCount] { return m_stopping || m_wakeCount != wakeCount; });
    return !m_stopping;
}

bool SessionHeartBeat::stopping()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_stopping;
}

int SessionHeartBeat::sessionHeartBeat()
{
    if (pause(periods().bodySleepMs))
        checkLoginControllers(nowSeconds());
    pause(periods().pauseMs);
    return 0;
}

void SessionHeartBeat::checkLoginControllers(uint32_t now)
{
    // Every login with something to do gets a job of its own on the workers; a login whose job
    // is still under way (its device has not answered yet) is passed by, so no device's wait
    // holds up another's keep-alive or its loss report.
    for (auto &[handle, any] : SDKHandleManager::getInstance().snapshot(HandleKind::Login)) {
        if (stopping())
            return;
        auto login = std::static_pointer_cast<SDKController>(any);
        if (login->visitBusy.load(std::memory_order_acquire))
            continue;
        // Refusals met by the live streams opened on this login, told by its job.
        std::vector<int> untold = DeviceSessionManager::getInstance()->takeUntoldRefusals(login->sessionId());
        const bool due = login->failureCount != 0 || uint32_t(now - login->lastKeepAliveSecond) > 1;
        if (!due && untold.empty())
            continue;
        login->visitBusy.store(true, std::memory_order_relaxed);
        const bool posted = m_workers.post([this, login, now, untold = std::move(untold)] {
            // Free again for the sweeps however the visit ends (an exception included).
            struct Done
            {
                SDKController &login;
                ~Done() { login.visitBusy.store(false, std::memory_order_release); }
            } done{*login};
            visitLogin(*login, now, untold);
        });
        if (!posted) {
            login->visitBusy.store(false, std::memory_order_relaxed);
            return;
        }
    }
}

uint32_t SessionHeartBeat::reloginPauseSeconds(int waited)
{
    return waited <= 0 ? 0u : 1u << std::min(waited, kReloginPauseSteps);
}

void SessionHeartBeat::visitLogin(SDKController &login, uint32_t now, const std::vector<int> &untold)
{
    if (stopping())
        return;
    for (const int code : untold)
        report(login, SDK_CONNECTION_REFUSED, code);
    if (login.failureCount == 0) {
        if (uint32_t(now - login.lastKeepAliveSecond) <= 1 || login.loggedOut())
            return;
        // Never behind an exchange on the session: one under way is proof of life, or fails by
        // its own deadline and the next keep-alive tells.
        bool skipped = false;
        const int r = SDK_DeviceSessionCreator::tryKeepAliveSession(login.sessionId(), skipped);
        if (!skipped)
            login.failureCount = r == 0 ? 0 : login.failureCount + 1;
        login.lastKeepAliveSecond = now;
        return;
    }
    if (!login.lostReported) {
        report(login, SDK_CONNECTION_LOST);
        login.lostReported = true;
    }
    // Refused for the user or password (here or by a live stream of this login, one count
    // for both): tried again after 2, then 4 seconds, and no more after the limit (the
    // caller logs in again). A device that held the connection without answering: tried again
    // after 2, 4, then every 8 seconds. Other failures retry on every sweep.
    DeviceSessionManager *sessions = DeviceSessionManager::getInstance();
    const int oldSession = login.sessionId();
    const int refusals = sessions->reloginRefusals(oldSession);
    const int waited = login.waitedRelogins.load();
    if ((refusals > 0 || waited > 0) && int32_t(now - login.nextReloginSecond.load()) < 0)
        return;
    if (sessions->beginRelogin(oldSession) != DeviceSessionManager::ReloginGate::Go)
        return;
    const int reloginTimeout = periods().reloginTimeoutMs;
    const auto started = std::chrono::steady_clock::now();
    int newSession = 0;
    const int r = SDK_DeviceSessionCreator::createSession(login.device(), reloginTimeout, newSession);
    sessions->endRelogin(oldSession, r, true);
    if (r != 0) {
        const auto spent = std::chrono::steady_clock::now() - started;
        // Seconds counted from the end of this try: the wait itself is no pause.
        const uint32_t end = nowSeconds();
        if (DeviceSessionManager::isLoginRefusal(r)) {
            login.nextReloginSecond = now + (2u << refusals);
            report(login, SDK_CONNECTION_REFUSED, r);
        } else if (spent >= std::chrono::milliseconds(reloginTimeout)) {
            const int n = login.waitedRelogins.load() + 1;
            login.waitedRelogins = n;
            login.nextReloginSecond = end + reloginPauseSeconds(n);
        } else {
            login.waitedRelogins = 0; // refused at once: the device is back at the door
        }
        return;
    }
    login.waitedRelogins = 0;
    int toClose = 0;
    // Before the old session goes: the live stream sessions opened on it follow the login
    // to the new one at their next connect.
    const bool stored = login.replaceSession(newSession, toClose);
    SDK_DeviceSessionCreator::destroySession(toClose);
    if (!stored)
        return;
    login.failureCount = 0;
    report(login, SDK_CONNECTION_RESTORED);
    login.lostReported = false;
    if (!login.loggedOut()) // the callback may have logged it out
        moveVideoControllers(oldSession, newSession);
}
