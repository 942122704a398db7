#include "services/AlarmSessionConnectThread.h"

#include "base/ConnectProbe.h"

#include <algorithm>

namespace {
constexpr int kUnreachable = -204;
constexpr int kSocketSetFull = -13;

bool sameDevice(const AlarmSession &session, const InetAddr &address)
{
    return session.address().getIP() == address.getIP() && session.address().getPORT() == address.getPORT();
}
} // namespace

AlarmSessionConnectThread::AlarmSessionConnectThread(std::shared_ptr<AlarmReceiveThread> receiver,
                                                     const AlarmCenterTimings &timings)
    : m_receiver(std::move(receiver)), m_timings(timings)
{
}

AlarmSessionConnectThread::~AlarmSessionConnectThread()
{
    m_worker.stop();
}

void AlarmSessionConnectThread::addSession(const SessionPtr &session)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!isPending(session))
        m_pending.push_back(session);
}

bool AlarmSessionConnectThread::isPending(const SessionPtr &session)
{
    return std::find(m_pending.begin(), m_pending.end(), session) != m_pending.end();
}

void AlarmSessionConnectThread::removeDevice(const InetAddr &address)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (sameDevice(**it, address)) {
            it = m_pending.erase(it);
            m_receiver->removeDevice(address);
        } else {
            ++it;
        }
    }
}

void AlarmSessionConnectThread::clearPending()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_pending.clear();
}

size_t AlarmSessionConnectThread::pendingCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_pending.size();
}

void AlarmSessionConnectThread::setMessageListener(std::shared_ptr<IAlarmCenter2MessageListener> listener)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_listener = std::move(listener);
}

int AlarmSessionConnectThread::start()
{
    if (m_worker.isRunning())
        return -11;
    m_stopping = false;
    std::shared_ptr<AlarmSessionConnectThread> self = shared_from_this();
    return m_worker.start([self] { return self->turn(); }) ? 0 : -12;
}

void AlarmSessionConnectThread::stop()
{
    m_stopping = true;
    SessionPtr connecting;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        connecting = m_connecting;
    }
    if (connecting)
        connecting->interrupt();
    m_worker.stop();
}

void AlarmSessionConnectThread::report(const AlarmSession &session, int code)
{
    std::shared_ptr<IAlarmCenter2MessageListener> listener;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        listener = m_listener;
    }
    // A connect cut by a stop is no result of the device's.
    if (m_stopping)
        return;
    if (listener)
        listener->onAlarmCenterMessage(session.address().getIP().c_str(), session.device().getDeviceID().c_str(),
                                       code);
}

void AlarmSessionConnectThread::release(AlarmSession &session)
{
    // It waits for the device: on the release runner, so that a stop does not.
    if (std::function<void()> job = session.takeDisconnect()) {
        if (m_releaseRunner)
            m_releaseRunner(std::move(job));
        else
            job();
    }
}

bool AlarmSessionConnectThread::turn()
{
    if (!m_worker.sleepMs(m_timings.connectTurnSleepMs))
        return false;
    std::vector<SessionPtr> pending;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        for (const SessionPtr &s : m_receiver->takeFailedSessions()) {
            release(*s);
            if (!isPending(s))
                m_pending.push_back(s);
        }
        pending = m_pending;
    }
    if (pending.empty()) {
        m_worker.sleepMs(m_timings.connectTurnSleepMs);
        return true;
    }
    // The probe runs outside the lock, so adding and removing devices never waits for it.
    ConnectProbe probe;
    for (const SessionPtr &s : pending)
        probe.add(s->address());
    probe.probe(m_timings.probeMs, [this] { return m_stopping.load(); });
    const std::vector<InetAddr> answered = probe.reachable;
    probe.closeAll();
    if (answered.empty()) {
        for (const SessionPtr &s : pending)
            report(*s, kUnreachable);
        return true;
    }
    for (const InetAddr &address : answered) {
        if (!m_worker.isRunning())
            return false;
        SessionPtr session;
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            for (const SessionPtr &s : m_pending)
                if (s->address() == address) {
                    session = s;
                    break;
                }
        }
        if (!session)
            continue;
        session->clearInterrupt();
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            if (m_stopping)
                return false;
            m_connecting = session;
        }
        const int r = session->connect();
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            m_connecting.reset();
        }
        if (r != 0) {
            report(*session, r);
            continue;
        }
        bool handed = false;
        bool stillPending = false;
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            stillPending = isPending(session);
            if (stillPending && m_receiver->addSession(session)) {
                std::erase(m_pending, session);
                handed = true;
            }
        }
        if (!handed) {
            // Removed meanwhile, or no room in the socket set: then the device stays pending.
            release(*session);
            if (stillPending)
                report(*session, kSocketSetFull);
            continue;
        }
        report(*session, 0);
        m_worker.sleepMs(m_timings.afterConnectMs);
    }
    return true;
}
