#pragma once
// The message center's subscriber, thread "MessageSubScriber": opens the sessions of the devices
// still to be opened (only those that accept a connection, found by one connect probe), subscribes
// them to the current message types and hands them to the receiver; subscribes the open sessions
// again when the types grow. Each step spends at most the time budget.

#include "domain/records/CoreDeviceRecords.h"
#include "services/MessageCenterTimings.h"
#include "services/MessageDataRecver.h"
#include "services/MessageSession.h"
#include "services/ServiceWorker.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class MessageSubScriber : public std::enable_shared_from_this<MessageSubScriber>
{
public:
    using SessionPtr = std::shared_ptr<MessageSession>;
    static constexpr int kDeviceLimit = 128;

    MessageSubScriber(std::shared_ptr<MessageDataRecver> receiver, const MessageCenterTimings &timings);
    ~MessageSubScriber();

    // 0, -505 the same id at the same address, -13 the list is full.
    int addDevice(const DeviceInfoEx &device);
    int removeDevice(const InetAddr &address);
    int removeAllDevice();
    int addMessageType(int type);
    int open();
    void close();

    void openPendingSessions();
    void resubscribeSessions();
    size_t deviceCount();
    size_t pendingCount();

private:
    bool listed(const SessionPtr &session);
    // The session's open or subscribe under way, so that close can cut it at once (its
    // exchange fails); false when the subscriber stops.
    bool beginWork(const SessionPtr &session);
    void endWork();

    const std::shared_ptr<MessageDataRecver> m_receiver;
    const MessageCenterTimings m_timings;
    std::recursive_mutex m_lock;
    std::vector<SessionPtr> m_devices;
    std::vector<SessionPtr> m_pending;
    std::set<int> m_types;
    bool m_typesChanged = false;
    SessionPtr m_busy; // under m_lock
    std::atomic<bool> m_stopping{false};
    ServiceWorker m_worker{"MessageSubScriber"};
};
