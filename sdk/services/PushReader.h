#pragma once
// Reading pushes (alarms, device messages) off the data connections of many devices on one
// thread, without ever waiting on one of them: each turn takes what a readable connection holds
// and assembles a message across turns. A message under way is bounded twice: no new bytes for
// the receive time-out, or not whole within kWholeMessageFactor times it from its first byte,
// and it is overdue (the caller fails that device's session; its connection is made again).

#include "base/ByteBuffer.h"
#include "base/SafePointer.h"
#include "protocol/ITransfer.h"

#include <chrono>
#include <mutex>

class InetAddr;
class SDKSession;
class ServiceWorker;
class SocketReadSelect;

class PushReader
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kWholeMessageFactor = 10;
    // The transfer's answer while the message is not whole yet.
    static constexpr int kIncomplete = -238;
    static constexpr int kOverdue = -213;

    // receiveMs: the receive time-out; 0 or less counts as 1 ms.
    explicit PushReader(int receiveMs = 2000) { setReceiveTimeout(receiveMs); }
    void setReceiveTimeout(int receiveMs);

    // One look at a readable connection: 0 with a whole message in out, kIncomplete while it is
    // still arriving (what came is kept), kOverdue when it is over its bounds, or the
    // transfer's code (a bad head or a closed connection).
    int read(ITransfer &transfer, ByteBuffer &out, Clock::time_point now = Clock::now());
    // True when a message under way is over its bounds at now (for connections that stay quiet).
    bool overdue(Clock::time_point now = Clock::now()) const;
    bool underWay() const { return m_underWay; }
    // A new connection: nothing under way.
    void reset() { m_underWay = false; }

private:
    std::chrono::milliseconds m_stall{2000};
    std::chrono::milliseconds m_whole{20000};
    bool m_underWay = false;
    Clock::time_point m_first;
    Clock::time_point m_last;
};

// Waits up to ms for a readable socket of the set, in slices, so that a stop of the worker is
// seen within one slice (kSliceMs). The set's answer: the number of candidates, or -1.
int waitPushes(SocketReadSelect &select, ServiceWorker &worker, int ms);
constexpr int kPushWaitSliceMs = 50;

// Wakes an exchange under way on the session's connection (a close cuts a setup request).
void interruptSession(const SafePointer<SDKSession> &session);

// Opens a TCP data channel to address on a session of its own (receive time-out receiveMs); while
// its request runs the session stands in opening, under lock, where interruptSession reaches it.
// The channel request's answer; its connection in data (closed by the caller on a failure), the
// channel's id in channelId.
int openPushChannel(const InetAddr &address, int receiveMs, std::mutex &lock, SafePointer<SDKSession> &opening,
                    SafePointer<ITransfer> &data, int &channelId);
