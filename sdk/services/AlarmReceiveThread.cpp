#include "services/AlarmReceiveThread.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kReadable = 2;
constexpr int kClosed = 1;
constexpr int kStart = 1;
constexpr int kEnd = 2;

std::string keyOf(const AlarmInfo &alarm)
{
    char tail[32];
    std::snprintf(tail, sizeof tail, "_%d_%d", alarm.getMajorType(), alarm.getMinorType());
    return alarm.getDeviceId() + tail;
}

bool sameDevice(const AlarmSession &session, const InetAddr &address)
{
    return session.address().getIP() == address.getIP() && session.address().getPORT() == address.getPORT();
}
} // namespace

AlarmReceiveThread::AlarmReceiveThread(const AlarmCenterTimings &timings) : m_timings(timings) {}

AlarmReceiveThread::~AlarmReceiveThread()
{
    m_worker.stop();
}

bool AlarmReceiveThread::addSession(const SessionPtr &session)
{
    std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
    const int socket = session->getSocket();
    if (socket < 0 || m_sessions.size() >= size_t(kMaxSessions))
        return false;
    m_sessions[socket] = session;
    // The receive thread adds it to the set before its next wait: the set is locked while it
    // waits, and a connect must not wait for that.
    m_toAdd.push_back(socket);
    return true;
}

void AlarmReceiveThread::removeDevice(const InetAddr &address)
{
    std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
        if (sameDevice(*it->second, address)) {
            m_select.removeSocket(it->first);
            m_sessions.erase(it);
            break;
        }
    }
    for (auto it = m_failed.begin(); it != m_failed.end(); ++it) {
        if (sameDevice(**it, address)) {
            m_failed.erase(it);
            break;
        }
    }
}

void AlarmReceiveThread::removeAll()
{
    std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
    m_sessions.clear();
    m_failed.clear();
    m_toAdd.clear();
    m_select.clearSockets();
}

std::vector<AlarmReceiveThread::SessionPtr> AlarmReceiveThread::takeFailedSessions()
{
    std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
    std::vector<SessionPtr> out;
    out.swap(m_failed);
    return out;
}

void AlarmReceiveThread::setAlarmListener(std::shared_ptr<AlarmSourceListener> listener)
{
    std::lock_guard<std::mutex> guard(m_alarmLock);
    m_listener = std::move(listener);
}

int AlarmReceiveThread::start()
{
    if (m_worker.isRunning())
        return -11;
    std::shared_ptr<AlarmReceiveThread> self = shared_from_this();
    return m_worker.start([self] { return self->turn(); }) ? 0 : -12;
}

void AlarmReceiveThread::stop()
{
    m_worker.stop();
}

size_t AlarmReceiveThread::activeCount()
{
    std::lock_guard<std::mutex> guard(m_alarmLock);
    return m_active.size();
}

size_t AlarmReceiveThread::sessionCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
    return m_sessions.size();
}

bool AlarmReceiveThread::turn()
{
    bool empty;
    {
        std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
        empty = m_sessions.empty();
    }
    if (!empty) {
        ageActiveAlarms();
        receive();
    }
    m_worker.sleepMs(m_timings.turnSleepMs);
    return true;
}

void AlarmReceiveThread::failLocked(int socket)
{
    const auto it = m_sessions.find(socket);
    if (it == m_sessions.end())
        return;
    m_select.removeSocket(socket);
    m_failed.push_back(it->second);
    m_sessions.erase(it);
}

void AlarmReceiveThread::receive()
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
        for (const int socket : m_toAdd)
            if (m_sessions.count(socket))
                m_select.addSocket(socket);
        m_toAdd.clear();
    }
    // The wait runs outside the session lock, so adding and removing devices never waits for it.
    const int n = waitPushes(m_select, m_worker, m_timings.waitMs);
    // The sessions to read, and those with a message under way, taken under the session lock
    // and read outside it: a remove never waits for a device. Reads take only what has arrived.
    std::vector<std::pair<int, SessionPtr>> readable;
    std::vector<std::pair<int, SessionPtr>> quiet;
    {
        std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
        for (int k = 0; k < n; ++k) {
            int state = 0;
            const int socket = m_select.checkSocket(k, state);
            const auto found = m_sessions.find(socket);
            if (found == m_sessions.end())
                continue;
            if (state == kClosed)
                failLocked(socket);
            else if (state == kReadable)
                readable.emplace_back(socket, found->second);
        }
        for (const auto &entry : m_sessions)
            if (std::none_of(readable.begin(), readable.end(), [&](const auto &r) { return r.first == entry.first; }))
                quiet.push_back(entry);
    }
    RecordList<AlarmInfo> alarms;
    alarms.reserve(readable.size());
    std::vector<std::pair<int, SessionPtr>> failed;
    for (const auto &[socket, session] : readable) {
        // Read straight into the turn's list: the record reaches the listener without a copy.
        AlarmInfo &alarm = alarms.emplace_back();
        bool isAlarm = false;
        const int r = session->receiveAlarm(alarm, isAlarm);
        if (r != 0 || !isAlarm)
            alarms.pop_back();
        // A message still arriving keeps its session; one over its bounds, a broken head or a
        // closed connection fails it (the connect thread connects it again).
        if (r != 0 && r != PushReader::kIncomplete)
            failed.emplace_back(socket, session);
    }
    for (const auto &entry : quiet)
        if (entry.second->pushOverdue())
            failed.push_back(entry);
    if (!failed.empty()) {
        std::lock_guard<std::recursive_mutex> guard(m_sessionLock);
        for (const auto &[socket, session] : failed) {
            // Only the session still mapped there: a remove meanwhile took it out for good.
            const auto it = m_sessions.find(socket);
            if (it != m_sessions.end() && it->second == session)
                failLocked(socket);
        }
    }
    for (AlarmInfo &alarm : alarms)
        handleAlarm(alarm);
}

void AlarmReceiveThread::handleAlarm(AlarmInfo &alarm)
{
    std::shared_ptr<AlarmSourceListener> listener;
    {
        std::lock_guard<std::mutex> guard(m_alarmLock);
        listener = m_listener;
        if (alarm.getAlarmFlag() == kStart) {
            Active &entry = m_active[keyOf(alarm)];
            entry.counter = 0;
            entry.alarm = alarm;
        } else if (alarm.getAlarmFlag() == kEnd && !m_active.empty()) {
            m_active.erase(keyOf(alarm));
        }
    }
    // Called outside the lock: a listener may replace itself or end the center. The table holds
    // its own copy, so the listener may change the record it gets.
    if (listener)
        listener->onAlarm(&alarm);
}

void AlarmReceiveThread::ageActiveAlarms()
{
    RecordList<AlarmInfo> ended;
    std::shared_ptr<AlarmSourceListener> listener;
    {
        std::lock_guard<std::mutex> guard(m_alarmLock);
        ++m_agingTurns;
        listener = m_listener;
        for (auto it = m_active.begin(); it != m_active.end();) {
            if (it->second.counter <= m_timings.endCount) {
                ++it->second.counter;
                ++it;
            } else if (listener) {
                it->second.alarm.setAlarmFlag(kEnd);
                ended.push_back(it->second.alarm);
                it = m_active.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (AlarmInfo &alarm : ended)
        listener->onAlarm(&alarm);
}
