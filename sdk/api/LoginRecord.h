#pragma once
// The record behind one login handle (SDKController): the session it uses now, the device
// description kept for re-login, the keep-alive counters and the connection-state callback.
// The counters are atomics (the keep-alive thread writes them, exports read them); the session
// number and the logged-out mark change together under the record's lock, so a re-login that
// finishes after a logout gives its new session back instead of storing it.

#include "api/Morvane.h"
#include "domain/records/CoreDeviceRecords.h"
#include "protocol/DeviceSessionManager.h"

#include <atomic>
#include <mutex>

class SDKController
{
public:
    SDKController(int sessionId, const DeviceInfoEx &device) : m_device(device), m_sessionId(sessionId) {}

    const DeviceInfoEx &device() const { return m_device; }

    int sessionId() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_sessionId;
    }
    // Stores a new session unless the login was logged out; the session it replaces (or, after
    // a logout, the new one) goes to toClose for the caller to close outside every lock. The
    // session manager learns the move in the same step, so a logout racing it cannot leave the
    // successor entry behind.
    bool replaceSession(int newSession, int &toClose)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_loggedOut) {
            toClose = newSession;
            return false;
        }
        toClose = m_sessionId;
        m_sessionId = newSession;
        DeviceSessionManager::getInstance()->setSuccessor(toClose, newSession);
        return true;
    }
    // Marks the login as ended and forgets where its sessions led; the session to log out.
    int markLoggedOut()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_loggedOut = true;
        DeviceSessionManager::getInstance()->forgetSuccession(m_sessionId);
        return m_sessionId;
    }
    bool loggedOut() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_loggedOut;
    }

    // A null callback or a zero word keeps the stored one.
    void setCallback(DeviceConnectStateCallback callback, SDKUserData user)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (callback)
            m_callback = callback;
        if (user != 0)
            m_user = user;
    }
    void getCallback(DeviceConnectStateCallback &callback, SDKUserData &user) const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        callback = m_callback;
        user = m_user;
    }

    std::atomic<int> failureCount{0};
    std::atomic<uint32_t> lastKeepAliveSecond{0};
    std::atomic<bool> lostReported{false};
    // The keep-alive second before which no new login is tried again after a refusal (the
    // refusals themselves are counted with the session manager, keep-alive thread only).
    std::atomic<uint32_t> nextReloginSecond{0};
    // New logins in a row that waited for the device (it held the connection and did not
    // answer): each doubles the pause before the next try (see SessionHeartBeat.h).
    std::atomic<int> waitedRelogins{0};
    // A keep-alive job of this login is queued or under way: the sweeps pass it by.
    std::atomic<bool> visitBusy{false};

private:
    const DeviceInfoEx m_device;
    mutable std::mutex m_lock;
    int m_sessionId;
    bool m_loggedOut = false;
    DeviceConnectStateCallback m_callback = nullptr;
    SDKUserData m_user = 0;
};
