#include "services/MessageDataRecver.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
constexpr int kReadable = 2;
constexpr int kClosed = 1;
} // namespace

MessageDataRecver::MessageDataRecver(std::shared_ptr<MessageHandler> handler, const MessageCenterTimings &timings)
    : m_handler(std::move(handler)), m_timings(timings)
{
}

MessageDataRecver::~MessageDataRecver()
{
    m_worker.stop();
}

void MessageDataRecver::addSession(const SessionPtr &session)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const int socket = session->getSocket();
    if (m_live.emplace(socket, session).second)
        m_mapChanged = true;
}

void MessageDataRecver::removeDevice(const InetAddr &address)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    std::erase_if(m_returned, [&](const SessionPtr &s) { return s->address() == address; });
    for (auto it = m_live.begin(); it != m_live.end();) {
        if (it->second->address() == address) {
            m_toReturn.push_back(it->second);
            it = m_live.erase(it);
            m_mapChanged = true;
        } else {
            ++it;
        }
    }
}

void MessageDataRecver::removeSession(const SessionPtr &session)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    std::erase(m_returned, session);
    for (auto it = m_live.begin(); it != m_live.end();) {
        if (it->second == session) {
            m_toReturn.push_back(it->second);
            it = m_live.erase(it);
            m_mapChanged = true;
        } else {
            ++it;
        }
    }
}

std::vector<MessageDataRecver::SessionPtr> MessageDataRecver::takeReturnedSessions()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    std::vector<SessionPtr> out;
    out.swap(m_returned);
    return out;
}

size_t MessageDataRecver::liveCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_live.size();
}

int MessageDataRecver::open()
{
    // The thread keeps its receiver alive, so a callback that ends the center finishes safely.
    std::shared_ptr<MessageDataRecver> self = shared_from_this();
    if (m_worker.isRunning())
        return 0;
    return m_worker.start([self] { return self->turn(); }) ? 0 : -12;
}

void MessageDataRecver::close()
{
    m_worker.stop();
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_returned.clear();
    m_toReturn.clear();
    m_live.clear();
    m_mapChanged = true;
    if (!m_worker.onWorkerThread()) {
        // Otherwise the turn in progress still uses them; it ends without another wait.
        m_wait.clear();
        m_select.clearSockets();
    }
}

bool MessageDataRecver::turn()
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_returned.insert(m_returned.end(), m_toReturn.begin(), m_toReturn.end());
        m_toReturn.clear();
        if (m_mapChanged) {
            m_mapChanged = false;
            m_wait = m_live;
            m_select.clearSockets();
            for (const auto &entry : m_wait)
                m_select.addSocket(entry.first);
        }
    }
    if (m_wait.empty()) {
        m_worker.sleepMs(m_timings.waitMs);
        return true;
    }
    const auto started = std::chrono::steady_clock::now();
    const int n = waitPushes(m_select, m_worker, m_timings.waitMs);
    if (n < 0) {
        failOverdue({});
        const auto spent = std::chrono::steady_clock::now() - started;
        // A wait that failed at once (every socket gone) must not spin.
        if (spent < std::chrono::milliseconds(100))
            m_worker.sleepMs(200 * m_timings.waitMs / 300);
        return true;
    }
    std::vector<int> seen;
    for (int k = 0; k < n; ++k) {
        if (!m_worker.isRunning())
            return false;
        int state = 0;
        const int socket = m_select.checkSocket(k, state);
        const auto found = m_wait.find(socket);
        if (found == m_wait.end())
            continue;
        const SessionPtr session = found->second;
        seen.push_back(socket);
        if (state == kReadable)
            receiveFrom(socket, session);
        else if (state == kClosed)
            failSession(socket, session);
    }
    // A listener that closed the center has let this thread go: its maps are no longer its own.
    if (!m_worker.isRunning())
        return false;
    failOverdue(seen);
    return true;
}

void MessageDataRecver::failOverdue(const std::vector<int> &seen)
{
    // A message that stopped half-way on a connection that stays quiet is bounded all the same.
    std::vector<std::pair<int, SessionPtr>> overdue;
    for (const auto &entry : m_wait)
        if (std::find(seen.begin(), seen.end(), entry.first) == seen.end() && entry.second->pushOverdue())
            overdue.push_back(entry);
    for (const auto &[socket, session] : overdue)
        failSession(socket, session);
}

void MessageDataRecver::receiveFrom(int socket, const SessionPtr &session)
{
    int commandId = 0;
    DomainList records;
    const int r = session->recvMessage(commandId, records, m_timings.receiveMs);
    if (r == 0) {
        bool live = false;
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            const auto it = m_live.find(socket);
            live = it != m_live.end() && it->second == session;
        }
        // Dispatched outside the receiver's lock, so a listener may remove devices or close the
        // center without waiting on this thread.
        if (live && m_handler)
            m_handler->handleMessage(commandId, records);
        return;
    }
    // A message still arriving keeps its session (the read took what had come and waited for
    // nothing); one over its bounds, a broken head or a closed connection fails it, and the
    // subscriber opens it again.
    if (r == PushReader::kIncomplete)
        return;
    failSession(socket, session);
}

void MessageDataRecver::failSession(int socket, const SessionPtr &session)
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        const auto it = m_live.find(socket);
        if (it != m_live.end() && it->second == session) {
            m_returned.push_back(session);
            m_live.erase(it);
        }
    }
    m_wait.erase(socket);
    m_select.removeSocket(socket);
}
