#include "services/CMSAlarmCenter2.h"

CMSAlarmCenter2::CMSAlarmCenter2(const AlarmCenterTimings &timings)
    : m_timings(timings), m_receive(std::make_shared<AlarmReceiveThread>(timings)),
      m_connect(std::make_shared<AlarmSessionConnectThread>(m_receive, timings))
{
}

CMSAlarmCenter2::~CMSAlarmCenter2()
{
    close();
    removeAll();
}

void CMSAlarmCenter2::setReleaseRunner(ReleaseRunner runner)
{
    m_releaseRunner = runner;
    m_connect->setReleaseRunner(std::move(runner));
}

size_t CMSAlarmCenter2::deviceCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_devices.size();
}

void CMSAlarmCenter2::addDeviceInfo(const DeviceInfoEx &device)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (const auto &s : m_devices)
        if (s->address().getIP() == device.getDeviceAddr().getIP())
            return;
    auto session = std::make_shared<AlarmSession>(device, m_timings.connectMs, m_timings.receiveMs);
    m_devices.push_back(session);
    if (m_open)
        m_connect->addSession(session);
}

void CMSAlarmCenter2::removeDeviceInfo(const InetAddr &address)
{
    std::shared_ptr<AlarmSession> removed;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_connect->removeDevice(address);
        m_receive->removeDevice(address);
        for (auto it = m_devices.begin(); it != m_devices.end(); ++it) {
            if ((*it)->address().getIP() == address.getIP() && (*it)->address().getPORT() == address.getPORT()) {
                removed = *it;
                m_devices.erase(it);
                break;
            }
        }
    }
    if (removed)
        release(*removed);
}

void CMSAlarmCenter2::release(AlarmSession &session)
{
    std::function<void()> job = session.takeDisconnect();
    if (!job)
        return;
    if (m_releaseRunner)
        m_releaseRunner(std::move(job));
    else
        job();
}

void CMSAlarmCenter2::removeAll()
{
    std::vector<std::shared_ptr<AlarmSession>> removed;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_receive->removeAll();
        m_connect->clearPending();
        removed.swap(m_devices);
    }
    for (const auto &s : removed)
        release(*s);
}

int CMSAlarmCenter2::open()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_connect->isRunning() || m_open)
        return -11;
    for (const auto &s : m_devices)
        m_connect->addSession(s);
    if (const int r = m_connect->start(); r != 0)
        return r == -11 ? -11 : -12;
    if (const int r = m_receive->start(); r != 0) {
        m_connect->stop();
        return r;
    }
    m_open = true;
    return 0;
}

void CMSAlarmCenter2::close()
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_open = false;
    }
    // Outside the lock: a thread being stopped may be inside a listener that takes it.
    m_receive->stop();
    m_connect->stop();
    std::vector<std::shared_ptr<AlarmSession>> devices;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_receive->removeAll();
        m_connect->clearPending();
        devices = m_devices;
    }
    for (const auto &s : devices)
        release(*s);
}

void CMSAlarmCenter2::setAlarmListener(std::shared_ptr<AlarmSourceListener> listener)
{
    m_receive->setAlarmListener(std::move(listener));
}

int CMSAlarmCenter2::setMessageListener(std::shared_ptr<IAlarmCenter2MessageListener> listener)
{
    if (!listener)
        return -4;
    m_connect->setMessageListener(std::move(listener));
    return 0;
}
