#pragma once
// One device of the alarm center: a command login that binds an alarm consumer (17007) to a data
// connection of its own (12005) and logs out again, keeping the command connection for the
// release (17006); alarms (17009) then arrive on the data connection and are never answered.

#include "base/SafePointer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "protocol/ITransfer.h"
#include "protocol/SDKSession.h"
#include "services/PushReader.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class AlarmSession
{
public:
    // timeoutMs: connecting and each command; receiveMs: the receive time-out of an alarm push.
    AlarmSession(const DeviceInfoEx &device, int timeoutMs, int receiveMs = 2000);
    ~AlarmSession();
    AlarmSession(const AlarmSession &) = delete;
    AlarmSession &operator=(const AlarmSession &) = delete;

    // 0, -505 when connected, -663 credentials that do not encode, or a step's code. A failed
    // step leaves no connection open.
    int connect();
    // Cuts a connect under way on another thread: the exchange it waits for fails at once and
    // no further step is tried (a stopping center never waits for a silent device). Cleared
    // by clearInterrupt before the next connect.
    void interrupt();
    void clearInterrupt() { m_interrupted = false; }
    // 17006 for the consumer, then both connections close.
    void disconnect();
    // The same, in two steps: the session lets go of its connections at once (it can connect
    // again) and the job returned says 17006 on them and closes them; none when not connected.
    std::function<void()> takeDisconnect();
    // What the data connection holds, taken without waiting (the receive thread's one reader):
    // 0 with isAlarm set for a whole 17009 carrying an AlarmInfo (copied into alarm); -238
    // while a message is still arriving; -213 when it is over its bounds (PushReader.h); the
    // transfer's code; -233 when it cannot be parsed.
    int receiveAlarm(AlarmInfo &alarm, bool &isAlarm);
    // A message under way that is over its bounds while the connection stays quiet.
    bool pushOverdue();

    // One received message: 0 with isAlarm as above, or -233 when it cannot be parsed.
    static int parseAlarm(ByteBuffer &message, AlarmInfo &alarm, bool &isAlarm);

    bool isConnected() const { return m_connected; }
    bool isDataOpen();
    int getSocket();
    const DeviceInfoEx &device() const { return m_device; }
    const InetAddr &address() const { return m_address; }

private:
    void logout();
    void closeCommand();
    void closeData();

    const DeviceInfoEx m_device;
    const InetAddr m_address;
    const int m_timeoutMs;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_interrupted{false};
    std::mutex m_lock; // the connection references
    // Held while the receive thread reads the data connection; a release closes that connection
    // only under it, so a read never meets a closed socket.
    const std::shared_ptr<std::mutex> m_readLock = std::make_shared<std::mutex>();
    PushReader m_reader; // the receive thread's, under m_readLock
    SafePointer<ITransfer> m_data;
    SafePointer<SDKSession> m_command;
    SafePointer<SDKSession> m_opening; // the data channel's request while connect asks for it
    int m_consumerId = 0;
};
