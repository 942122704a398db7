#pragma once
// The message center's receiver, thread "MessageDataRecver": one wait on the data connections of
// every open message session, each readable one read and its message dispatched to the
// handler. A session whose connection fails, or which a caller removed, is handed back to the
// subscriber (the returned list), which closes it and opens it again while its device is listed.

#include "base/ZQMutex.h"
#include "protocol/SocketReadSelect.h"
#include "services/MessageCenterTimings.h"
#include "services/MessageHandler.h"
#include "services/MessageSession.h"
#include "services/PushReader.h"
#include "services/ServiceWorker.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

class MessageDataRecver : public std::enable_shared_from_this<MessageDataRecver>
{
public:
    using SessionPtr = std::shared_ptr<MessageSession>;

    MessageDataRecver(std::shared_ptr<MessageHandler> handler, const MessageCenterTimings &timings);
    ~MessageDataRecver();

    void addSession(const SessionPtr &session);
    // Every session of the address leaves the live map for the subscriber to close.
    void removeDevice(const InetAddr &address);
    void removeSession(const SessionPtr &session);
    std::vector<SessionPtr> takeReturnedSessions();

    int open();
    void close();

    // One receiver turn; false ends the thread. Public for the dispatch fuzz target.
    bool turn();
    // Reads and dispatches one message of a readable session (the body of a readable entry).
    void receiveFrom(int socket, const SessionPtr &session);
    size_t liveCount();

private:
    void failSession(int socket, const SessionPtr &session);
    // Fails the sessions of the wait map not in seen whose message under way is over its bounds.
    void failOverdue(const std::vector<int> &seen);

    const std::shared_ptr<MessageHandler> m_handler;
    const MessageCenterTimings m_timings;
    std::recursive_mutex m_lock;
    std::vector<SessionPtr> m_returned;
    std::vector<SessionPtr> m_toReturn;
    std::map<int, SessionPtr> m_live;
    bool m_mapChanged = true;
    // The receiver thread's own copy of the live map, and the set it waits on.
    std::map<int, SessionPtr> m_wait;
    SocketReadSelect m_select;
    ServiceWorker m_worker{"MessageDataRecver"};
};
