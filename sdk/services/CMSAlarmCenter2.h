#pragma once
// The alarm center: keeps an alarm connection to every listed device and reports each alarm
// they push, with no login handle of the caller's. Two threads do the work: the connect thread
// and the receive thread. The center's lock is never held while a thread is stopped, so a
// listener may close the center, remove devices or replace listeners from inside its call.

#include "services/AlarmCenterTimings.h"
#include "services/AlarmReceiveThread.h"
#include "services/AlarmSessionConnectThread.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CMSAlarmCenter2
{
public:
    explicit CMSAlarmCenter2(const AlarmCenterTimings &timings = AlarmCenterTimings());
    virtual ~CMSAlarmCenter2();
    CMSAlarmCenter2(const CMSAlarmCenter2 &) = delete;
    CMSAlarmCenter2 &operator=(const CMSAlarmCenter2 &) = delete;

    // A device whose address text is listed already changes nothing.
    void addDeviceInfo(const DeviceInfoEx &device);
    // The device of that address text and port.
    void removeDeviceInfo(const InetAddr &address);
    void removeAll();
    // 0, -11 open already, -12 a thread cannot start.
    int open();
    void close();
    void setAlarmListener(std::shared_ptr<AlarmSourceListener> listener);
    int setMessageListener(std::shared_ptr<IAlarmCenter2MessageListener> listener);

    // Where a device's release (17006 and the closing of its connections) runs: at once on the
    // calling thread unless set (the library's exports give it to its release workers, so that
    // a device that does not answer holds no caller).
    using ReleaseRunner = std::function<void(std::function<void()>)>;
    void setReleaseRunner(ReleaseRunner runner);

    AlarmReceiveThread &receiveThread() { return *m_receive; }
    AlarmSessionConnectThread &connectThread() { return *m_connect; }
    size_t deviceCount();

private:
    void release(AlarmSession &session);

    const AlarmCenterTimings m_timings;
    ReleaseRunner m_releaseRunner;
    std::recursive_mutex m_lock; // the device list and the open flag
    std::vector<std::shared_ptr<AlarmSession>> m_devices;
    std::shared_ptr<AlarmReceiveThread> m_receive;
    std::shared_ptr<AlarmSessionConnectThread> m_connect;
    bool m_open = false;
};
