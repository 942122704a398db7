#pragma once
// The PTZ channel of one controller: opens a data connection of its own to the device (12005),
// registers it as a PTZ consumer on the login session (14002, closed with 14001), and sends PTZ
// operations on it (14006, result only or with the device's reply operation).

#include "base/SafePointer.h"
#include "base/ZQMutex.h"
#include "domain/records/ProtocolRecords.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKSession.h"
#include "services/BaseController.h"

#include <atomic>

class SDK_PTZControllerImpl : public BaseController
{
public:
    static constexpr int kTimeoutMs = 3000;

    SDK_PTZControllerImpl();
    ~SDK_PTZControllerImpl() override;

    // -505 when open; else the media address, channel and consumer steps' errors, or 0.
    int openPTZ();
    // 0, or 14001's error (the channel counts as closed either way).
    int closePTZ();
    // -503 when not open.
    int sendOperation(const EtPTZOperation &op);
    // -503 when not open, -501 when the reply holds no operation.
    int sendOperationWithReply(const EtPTZOperation &op, EtPTZOperation &reply);

    // The PTZ channel's receive time-out (3000 ms), for the next open.
    void setTimeout(int ms) { m_timeoutMs = ms; }
    bool isOpen() const { return m_open; }
    int getConsumerId() const { return m_consumerId; }
    // The login session, for the 14004 lists.
    SafePointer<SDKSession> loginSession() const { return currentSession(); }

private:
    std::atomic<bool> m_open{false};
    SafePointer<SDKSession> m_ptzSession;
    ZQMutex m_lock;
    std::atomic<int> m_consumerId{0};
    std::atomic<int> m_timeoutMs{kTimeoutMs};
    SafePointer<ICommandHeadParser> m_headParser;
};
