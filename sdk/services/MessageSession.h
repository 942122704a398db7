#pragma once
// One device of the message center: a short command login that binds a consumer (42523) to a
// long-lived data connection of its own (12005), on which the device then pushes its messages;
// subscribing (42527) logs in again only to name the message types. Pushed messages are read
// from the data connection and never answered.

#include "base/SafePointer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "protocol/CommandParam.h"
#include "protocol/ITransfer.h"
#include "protocol/SDKSession.h"
#include "services/PushReader.h"

#include <atomic>
#include <mutex>
#include <set>

class MessageSession
{
public:
    explicit MessageSession(const DeviceInfoEx &device);
    ~MessageSession();
    MessageSession(const MessageSession &) = delete;
    MessageSession &operator=(const MessageSession &) = delete;

    // Login, data channel, consumer, logout: 0 or the first failing step's code.
    int open(int timeoutMs);
    // Login, 42527 with the consumer and the types ascending, logout: 42527's result.
    int subscribe(const std::set<int> &types, int timeoutMs);
    // Cuts an open or subscribe under way on another thread: the exchange it waits for fails at
    // once and no further step is tried. Cleared by clearInterrupt before the next one.
    void interrupt();
    void clearInterrupt() { m_interrupted = false; }
    // Closes the data connection; the ids go back to -1.
    void close();
    // The data connection's socket handle, -1 without one.
    int getSocket();
    // What the data connection holds, taken without waiting (the receiver's one reader): 0 with
    // a whole message's command id and records; -238 while it is still arriving; -213 when it
    // is over its bounds for the receive time-out timeoutMs (PushReader.h); the transfer's code;
    // -233 when it cannot be parsed.
    int recvMessage(int &commandId, DomainList &records, int timeoutMs);
    // A message under way that is over its bounds while the connection stays quiet.
    bool pushOverdue();
    // One received message's command id and records: 0, or -233 when it cannot be parsed.
    static int parseMessage(ByteBuffer &message, int &commandId, DomainList &records);
    // True while the data connection is open (a receive failure may have closed it).
    bool isDataOpen();

    const DeviceInfoEx &device() const { return m_device; }
    const InetAddr &address() const { return m_address; }
    int consumerId() const { return m_consumerId; }

private:
    int login(int timeoutMs);
    void logout();

    const DeviceInfoEx m_device;
    const InetAddr m_address;
    std::mutex m_lock; // the data connection reference
    // Held while the receiver reads the data connection; close() closes it only under it.
    std::mutex m_readLock;
    PushReader m_reader; // the receiver's, under m_readLock
    SafePointer<ITransfer> m_data;
    SafePointer<SDKSession> m_command;
    SafePointer<SDKSession> m_opening; // under m_lock: the data channel's request while open asks for it
    std::atomic<bool> m_interrupted{false};
    int m_consumerId = -1;
    int m_dataChannelId = -1;
};
