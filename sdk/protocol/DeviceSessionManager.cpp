#include "protocol/DeviceSessionManager.h"

#include "base/TimeValue.h"
#include "protocol/SDK_DeviceSessionCreator.h"
#include "protocol/TransferFactoryMap.h"

#include <algorithm>
#include <chrono>
#include <iterator>

DeviceSessionManager *DeviceSessionManager::getInstance()
{
    return instance();
}

DeviceSessionManager::DeviceSessionManager()
    : m_heartBeat(new GThread(function<int>(bind_funcobj(&DeviceSessionManager::sessionHeartBeat, this)),
                              "SessionHeartBeatThread", function<int>(noOpCallback),
                              function<int>(noOpCallback))),
      m_now(tickCount())
{
    // The transfer factories must outlive the sessions this manager closes at unload.
    TransferFactoryMap::getInstance();
}

DeviceSessionManager::~DeviceSessionManager()
{
    stopHeartBeat();
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    m_registry.clear();
}

void DeviceSessionManager::addSession(int id, const SafePointer<SDKSession> &session)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_heartBeat->isRunning()) {
        {
            std::lock_guard<std::mutex> guard(m_wakeLock);
            m_stopping = false;
        }
        m_pings.restart();
        m_heartBeat->start();
    }
    m_registry.emplace(id, session);
}

bool DeviceSessionManager::getSession(int id, SafePointer<SDKSession> &out)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    const auto it = m_registry.find(id);
    if (it == m_registry.end())
        return false;
    out = it->second;
    return true;
}

void DeviceSessionManager::removeSession(int id)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    m_registry.erase(id);
}

void DeviceSessionManager::watchSession(int id)
{
    if (id <= 0)
        return;
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    ++m_watchers[id];
}

void DeviceSessionManager::unwatchSession(int id)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    const auto it = m_watchers.find(id);
    if (it == m_watchers.end())
        return;
    if (--it->second > 0)
        return;
    m_watchers.erase(it);
    m_successors.erase(id);
}

void DeviceSessionManager::setSuccessor(int oldId, int newId)
{
    if (oldId == newId || oldId <= 0 || newId <= 0)
        return;
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    // Only this login's entries point at oldId; they are the ones rewritten.
    for (auto &[from, to] : m_successors)
        if (to == oldId)
            to = newId;
    if (m_watchers.count(oldId))
        m_successors[oldId] = newId;
    // The login is in again: its refusals are over (what was not told yet no longer matters).
    m_refusals.erase(oldId);
    // A login that comes back to a session it used before cannot happen (ids only grow); the
    // entry would point at itself.
    m_successors.erase(newId);
}

size_t DeviceSessionManager::successorCount()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    return m_successors.size();
}

int DeviceSessionManager::currentLocked(int id) const
{
    const auto it = m_successors.find(id);
    return it == m_successors.end() ? id : it->second;
}

int DeviceSessionManager::currentSessionOf(int id)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    return currentLocked(id);
}

void DeviceSessionManager::forgetSuccession(int lastId)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    for (auto it = m_successors.begin(); it != m_successors.end();)
        it = it->second == lastId ? m_successors.erase(it) : std::next(it);
    m_refusals.erase(lastId);
}

DeviceSessionManager::ReloginGate DeviceSessionManager::beginRelogin(int sessionId, int *refusal)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    LoginRefusals &r = m_refusals[currentLocked(sessionId)];
    if (refusal)
        *refusal = r.last;
    if (r.count >= kLoginRefusalLimit)
        return ReloginGate::Stop;
    if (r.count + r.underWay >= kLoginRefusalLimit)
        return ReloginGate::Wait;
    ++r.underWay;
    return ReloginGate::Go;
}

void DeviceSessionManager::endRelogin(int sessionId, int result, bool told)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    const int login = currentLocked(sessionId);
    const auto it = m_refusals.find(login);
    if (it == m_refusals.end())
        return; // the login moved on or ended meanwhile
    LoginRefusals &r = it->second;
    r.underWay = std::max(0, r.underWay - 1);
    if (isLoginRefusal(result)) {
        ++r.count;
        r.last = result;
        if (!told && r.untold.size() < size_t(kLoginRefusalLimit))
            r.untold.push_back(result);
    } else if (result == 0) {
        r.count = 0;
        r.untold.clear();
    }
    if (r.count == 0 && r.underWay == 0 && r.untold.empty())
        m_refusals.erase(it);
}

int DeviceSessionManager::reloginRefusals(int sessionId)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    const auto it = m_refusals.find(currentLocked(sessionId));
    return it == m_refusals.end() ? 0 : it->second.count;
}

std::vector<int> DeviceSessionManager::takeUntoldRefusals(int sessionId)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    const auto it = m_refusals.find(currentLocked(sessionId));
    if (it == m_refusals.end())
        return {};
    std::vector<int> out;
    out.swap(it->second.untold);
    return out;
}

size_t DeviceSessionManager::sessionCount()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    return m_registry.size();
}

void DeviceSessionManager::setHeartBeatTiming(const HeartBeatTiming &timing)
{
    std::lock_guard<std::mutex> guard(m_wakeLock);
    m_timing = timing;
    ++m_timingGeneration;
    m_wake.notify_all();
}

void DeviceSessionManager::stopHeartBeat()
{
    {
        std::lock_guard<std::mutex> guard(m_wakeLock);
        m_stopping = true;
        // A ping waits on its connection for up to the receive time-out: wake them.
        for (SDKSession *pinging : m_pinging) {
            const SafePointer<ITransfer> transfer = pinging->getTransfer();
            if (transfer.get())
                transfer->interrupt();
        }
        m_wake.notify_all();
    }
    m_heartBeat->stop();
    m_pings.stop();
}

bool DeviceSessionManager::isHeartBeatRunning()
{
    return m_heartBeat->isRunning();
}

int DeviceSessionManager::sessionHeartBeat()
{
    {
        std::unique_lock<std::mutex> guard(m_wakeLock);
        const auto sleep = std::chrono::milliseconds(m_timing.sleepMs);
        const unsigned generation = m_timingGeneration;
        // New periods start a new sleep.
        if (m_wake.wait_for(guard, sleep, [&] { return m_stopping || m_timingGeneration != generation; }))
            return 0;
    }
    m_now = tickCount();
    std::vector<std::pair<int, SafePointer<SDKSession>>> due;
    refill(due);
    // Each ping is a job of its own, so a session that does not answer holds up only its own.
    for (auto &[id, session] : due) {
        {
            std::lock_guard<std::mutex> guard(m_wakeLock);
            if (m_stopping)
                return 0;
            m_pinging.insert(session.get());
        }
        const uint32_t now = m_now;
        const bool posted = m_pings.post([this, session, now] {
            // Never behind an exchange: one under way is proof of life, or fails by its own deadline.
            bool skipped = false;
            const int result = SDK_DeviceSessionCreator::tryKeepAlive(session, skipped);
            if (!skipped)
                session->setKeepAliveFailures(result == 0 ? 0 : session->getKeepAliveFailures() + 1);
            session->setLastKeepAlive(static_cast<int32_t>(now));
            std::lock_guard<std::mutex> guard(m_wakeLock);
            m_pinging.erase(session.get());
        });
        if (!posted) {
            std::lock_guard<std::mutex> guard(m_wakeLock);
            m_pinging.erase(session.get());
            return 0;
        }
    }
    return 0;
}

void DeviceSessionManager::refill(std::vector<std::pair<int, SafePointer<SDKSession>>> &due)
{
    uint32_t idleMs;
    std::set<SDKSession *> pinging;
    {
        std::lock_guard<std::mutex> guard(m_wakeLock);
        idleMs = m_timing.idleMs;
        pinging = m_pinging;
    }
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    for (auto it = m_registry.begin(); it != m_registry.end();) {
        SDKSession &session = *it->second;
        if (pinging.count(&session)) {
            ++it; // its ping is still under way
        } else if (session.getKeepAliveFailures() < kFailureLimit) {
            if (m_now - static_cast<uint32_t>(session.getLastKeepAlive()) > idleMs)
                due.emplace_back(it->first, it->second);
            ++it;
        } else {
            session.close();
            it = m_registry.erase(it);
        }
    }
}
