#pragma once
// The facade of device discovery: the operations the exported interface uses, forwarded to the
// service it owns.

#include "services/DeviceDiscoveryServiceImpl.h"

#include <memory>

class DeviceDiscoveryService
{
public:
    explicit DeviceDiscoveryService(const DiscoveryTimings &timings = DiscoveryTimings());
    ~DeviceDiscoveryService();
    DeviceDiscoveryService(const DeviceDiscoveryService &) = delete;
    DeviceDiscoveryService &operator=(const DeviceDiscoveryService &) = delete;

    void setAdapterNames(const std::vector<std::string> &names) { m_impl->setAdapterNames(names); }
    void setGroupAddress(const InetAddr &group) { m_impl->setGroupAddress(group); }
    void setReportOnce(int flag) { m_impl->setReportOnce(flag); }
    void setSearchInterval(int seconds) { m_impl->setSearchInterval(seconds); }
    void setListener(std::shared_ptr<IDeviceDiscoveryListener> listener) { m_impl->setListener(std::move(listener)); }
    void setSearchFlag(uint8_t flag) { m_impl->setSearchFlag(flag); }
    int start() { return m_impl->start(); }
    void stop() { m_impl->stop(); }
    DeviceDiscoveryServiceImpl &impl() { return *m_impl; }

private:
    std::shared_ptr<DeviceDiscoveryServiceImpl> m_impl;
};
