#include "services/MessageSubScriber.h"

#include "base/ConnectProbe.h"

#include <algorithm>
#include <chrono>

namespace {
constexpr int kAlreadyAdded = -505;
constexpr int kListFull = -13;

// Whole milliseconds spent since a start, on the monotonic clock.
class Budget
{
public:
    explicit Budget(int limitMs) : m_limitMs(limitMs), m_start(std::chrono::steady_clock::now()) {}
    bool left() const
    {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                 m_start);
        return spent.count() <= m_limitMs;
    }

private:
    int m_limitMs;
    std::chrono::steady_clock::time_point m_start;
};

bool sameDevice(const MessageSession &session, const DeviceInfoEx &device)
{
    return session.device().getDeviceID() == device.getDeviceID() && session.address() == device.getDeviceAddr();
}
} // namespace

MessageSubScriber::MessageSubScriber(std::shared_ptr<MessageDataRecver> receiver, const MessageCenterTimings &timings)
    : m_receiver(std::move(receiver)), m_timings(timings)
{
}

MessageSubScriber::~MessageSubScriber()
{
    m_worker.stop();
}

int MessageSubScriber::addDevice(const DeviceInfoEx &device)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (const SessionPtr &s : m_devices)
        if (sameDevice(*s, device))
            return kAlreadyAdded;
    if (m_devices.size() >= size_t(kDeviceLimit))
        return kListFull;
    auto session = std::make_shared<MessageSession>(device);
    m_devices.push_back(session);
    m_pending.push_back(session);
    return 0;
}

int MessageSubScriber::removeDevice(const InetAddr &address)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const auto matches = [&](const SessionPtr &s) { return s->address() == address; };
    std::erase_if(m_devices, matches);
    std::erase_if(m_pending, matches);
    m_receiver->removeDevice(address);
    return 0;
}

int MessageSubScriber::removeAllDevice()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (const SessionPtr &s : m_devices)
        m_receiver->removeSession(s);
    m_devices.clear();
    m_pending.clear();
    return 0;
}

int MessageSubScriber::addMessageType(int type)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_types.insert(type).second)
        m_typesChanged = true;
    return 0;
}

size_t MessageSubScriber::deviceCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_devices.size();
}

size_t MessageSubScriber::pendingCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_pending.size();
}

int MessageSubScriber::open()
{
    std::shared_ptr<MessageSubScriber> self = shared_from_this();
    if (m_worker.isRunning())
        return 0;
    m_stopping = false;
    const bool started = m_worker.start([self] {
        self->openPendingSessions();
        self->resubscribeSessions();
        return true;
    });
    return started ? 0 : -12;
}

bool MessageSubScriber::beginWork(const SessionPtr &session)
{
    session->clearInterrupt();
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_stopping)
        return false;
    m_busy = session;
    return true;
}

void MessageSubScriber::endWork()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_busy.reset();
}

void MessageSubScriber::close()
{
    m_stopping = true;
    SessionPtr busy;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        busy = m_busy;
    }
    if (busy)
        busy->interrupt();
    m_worker.stop();
    std::vector<SessionPtr> sessions;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        sessions.swap(m_devices);
        m_pending.clear();
        m_types.clear();
        m_typesChanged = false;
    }
    for (const SessionPtr &s : sessions)
        s->close();
}

bool MessageSubScriber::listed(const SessionPtr &session)
{
    return std::find(m_devices.begin(), m_devices.end(), session) != m_devices.end();
}

void MessageSubScriber::openPendingSessions()
{
    std::vector<SessionPtr> work = m_receiver->takeReturnedSessions();
    std::set<int> types;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        // A returned session whose device is still listed goes back on the pending list, so that
        // a device missing one probe is tried again in a later turn.
        for (const SessionPtr &s : work)
            if (listed(s) && std::find(m_pending.begin(), m_pending.end(), s) == m_pending.end())
                m_pending.push_back(s);
        for (const SessionPtr &s : m_pending)
            if (std::find(work.begin(), work.end(), s) == work.end())
                work.push_back(s);
        types = m_types;
    }
    if (work.empty()) {
        m_worker.sleepMs(m_timings.pauseMs);
        return;
    }
    ConnectProbe probe;
    for (const SessionPtr &s : work) {
        s->close();
        probe.add(s->address());
    }
    probe.probe(m_timings.probeMs, [this] { return m_stopping.load(); });
    std::vector<InetAddr> answered = probe.reachable;
    probe.closeAll();
    const Budget budget(m_timings.budgetMs);
    for (const InetAddr &address : answered) {
        if (!m_worker.isRunning() || !budget.left())
            return;
        SessionPtr session;
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            for (const SessionPtr &s : m_devices)
                if (s->address() == address && std::find(m_pending.begin(), m_pending.end(), s) != m_pending.end()) {
                    session = s;
                    break;
                }
        }
        if (!session)
            continue;
        if (!beginWork(session))
            return;
        const int opened = session->open(m_timings.openMs);
        endWork();
        if (opened != 0) {
            m_worker.sleepMs(m_timings.pauseMs);
            continue;
        }
        if (!m_worker.isRunning() || !beginWork(session)) {
            session->close();
            return;
        }
        const int subscribed = session->subscribe(types, m_timings.subscribeMs);
        endWork();
        if (subscribed != 0) {
            session->close();
            m_worker.sleepMs(m_timings.pauseMs);
            continue;
        }
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        std::erase(m_pending, session);
        if (listed(session))
            m_receiver->addSession(session);
        else
            session->close();
    }
}

void MessageSubScriber::resubscribeSessions()
{
    std::vector<SessionPtr> open;
    std::set<int> types;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_typesChanged) {
            m_typesChanged = false;
            types = m_types;
            for (const SessionPtr &s : m_devices)
                if (std::find(m_pending.begin(), m_pending.end(), s) == m_pending.end())
                    open.push_back(s);
        }
    }
    if (open.empty()) {
        m_worker.sleepMs(m_timings.pauseMs);
        return;
    }
    const Budget budget(m_timings.budgetMs);
    for (const SessionPtr &s : open) {
        if (!m_worker.isRunning())
            return;
        if (!budget.left()) {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            m_typesChanged = true;
            return;
        }
        if (!beginWork(s))
            return;
        const int subscribed = s->subscribe(types, m_timings.subscribeMs);
        endWork();
        if (subscribed != 0)
            m_worker.sleepMs(m_timings.pauseMs);
    }
}
