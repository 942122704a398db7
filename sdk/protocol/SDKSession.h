#pragma once
// One command connection to a device: its transfer, the device's description and the session
// id the device handed out at login. Every device command is one exchange on a session: the
// request goes out with a new sequence number, and replies are read until one carries this
// session id, the request's sequence and the reply command id the request-to-reply table names.
// The session's mutex is held for a whole exchange, so a session carries one request at a time.

#include "base/SafePointer.h"
#include "base/ZQMutex.h"
#include "domain/BaseDomain.h"
#include "domain/records/CoreDeviceRecords.h"
#include "protocol/CommandParam.h"
#include "protocol/ITransfer.h"

#include <atomic>
#include <cstdint>
#include <mutex>

class SDKSession
{
public:
    static constexpr int kDefaultReceiveTimeoutMs = 5000;
    static constexpr int kDefaultStrayLimit = 3;
    static constexpr int kSendTimeoutMs = 3000;

    SDKSession();
    ~SDKSession();
    SDKSession(const SDKSession &) = delete;
    SDKSession &operator=(const SDKSession &) = delete;

    // One record exchange: 0, the device's result code, or a negative error code. The reply
    // records (all of them, the EtResult included) are appended to replies. The whole reply
    // (every stray before it included) must come within the receive time-out counted from the
    // request, however the device paces its bytes; else -213.
    int sendCommand(int commandId, const DomainList &requests, DomainList &replies);
    // The same exchange, but only when no other exchange holds the session: false (nothing sent,
    // result untouched) otherwise. A keep-alive never waits behind an exchange, which is proof
    // of life or fails by its own deadline.
    bool trySendCommand(int commandId, const DomainList &requests, DomainList &replies, int &result);
    // The same, waiting at most waitMs for an exchange under way to end; false after that (a
    // farewell that gives up, so that the close after it cuts the exchange).
    bool sendCommandWithin(int commandId, const DomainList &requests, DomainList &replies, int waitMs, int &result);
    // Sends a request without waiting for a reply.
    int sendOneWay(int commandId, const DomainList &requests);
    // One binary exchange: the reply's value, or a negative error code. Reply bytes are copied
    // into replyBuffer when one is given (-10 when they do not fit); replyLength tells how many.
    int sendBinaryCommand(int commandId, int value, const uint8_t *requestBytes, int requestLength,
                          uint8_t *replyBuffer, int replyCapacity, int &replyLength);

    // The steps of an exchange; they take no lock and run inside one.
    int sendRequest(ITransfer &transfer, int commandId, uint16_t sequence, const DomainList &requests);
    int receiveResponse(ITransfer &transfer, int commandId, uint16_t sequence, DomainList &replies);
    int receiveResponseUntil(ITransfer &transfer, int commandId, uint16_t sequence, DomainList &replies,
                             SteadyDeadline deadline);
    int sendBinaryRequest(ITransfer &transfer, int commandId, uint16_t sequence, int value,
                          const uint8_t *bytes, int length);
    int receiveBinaryResponse(ITransfer &transfer, int commandId, uint16_t sequence, uint8_t *replyBuffer,
                              int replyCapacity, int &replyLength);
    int receiveBinaryResponseUntil(ITransfer &transfer, int commandId, uint16_t sequence, uint8_t *replyBuffer,
                                   int replyCapacity, int &replyLength, SteadyDeadline deadline);

    // An empty transfer is refused with ZQRuntimeError.
    void setTransfer(const SafePointer<ITransfer> &transfer);
    SafePointer<ITransfer> getTransfer();
    // Closes the transfer; an exchange blocked on it from another thread is woken first. The
    // session id and the (closed) transfer stay.
    void close();

    void setDeviceInfo(const DeviceInfoEx &device);
    const DeviceInfoEx &getDeviceInfo() const { return m_device; }

    void setReceiveTimeout(int ms) { m_receiveTimeoutMs = ms; }
    int getReceiveTimeout() const { return m_receiveTimeoutMs; }
    void setStrayLimit(int limit) { m_strayLimit = limit; }
    void setSessionId(int32_t id) { m_sessionId = id; }
    int32_t getSessionId() const { return m_sessionId; }
    uint16_t getProtocolType() const { return m_protocolType; }
    void setKeepAliveFailures(int32_t count) { m_keepAliveFailures = count; }
    int32_t getKeepAliveFailures() const { return m_keepAliveFailures; }
    void setLastKeepAlive(int32_t ticks) { m_lastKeepAlive = ticks; }
    int32_t getLastKeepAlive() const { return m_lastKeepAlive; }

private:
    bool lockWithin(int waitMs);
    int exchangeLocked(int commandId, const DomainList &requests, DomainList &replies);
    SDKCommandHeadInfo makeHead(int commandId, uint16_t sequence, uint16_t protocolType) const;

    SafePointer<ITransfer> m_transfer;
    DeviceInfoEx m_device;
    InetAddr m_connectAddress;
    std::atomic<int> m_receiveTimeoutMs{kDefaultReceiveTimeoutMs};
    std::atomic<int> m_strayLimit{kDefaultStrayLimit};
    std::atomic<int32_t> m_sessionId{0};
    ZQMutex m_lock;
    std::atomic<int32_t> m_keepAliveFailures{0};
    std::atomic<int32_t> m_lastKeepAlive{0};
    std::atomic<uint16_t> m_protocolType{1};
    // Guards the transfer reference for close(), which wakes a running exchange without the
    // session's mutex; every change of the reference holds both.
    std::mutex m_transferRefLock;
};
