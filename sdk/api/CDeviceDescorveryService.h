#pragma once
// The discovery object behind a CMS_DeviceDiscovery_Init handle: the discovery service and the
// adapter that filters found devices by type and calls the caller's callback.

#include "api/CallbackAdapters.h"
#include "services/DeviceDiscoveryService.h"

#include <memory>

class CDeviceDescorveryService
{
public:
    explicit CDeviceDescorveryService(const DiscoveryTimings &timings = DiscoveryTimings()) : m_service(timings) {}

    void setAdapters(const std::vector<std::string> &adapters) { m_service.setAdapterNames(adapters); }
    void setLocalAddress(const InetAddr &address) { m_service.setGroupAddress(address); }
    void setReportOnce(int flag) { m_service.setReportOnce(flag); }
    void setSearchInterval(int seconds) { m_service.setSearchInterval(seconds); }
    void setTypeFilter(const std::vector<int> &types) { m_listener->setTypeFilter(types); }
    void setSearchFlag(uint8_t flag) { m_service.setSearchFlag(flag); }
    void setDeviceCallback(int handle, DeviceDiscoveryCallback callback, SDKUserData user)
    {
        m_listener->set(handle, callback, user);
    }
    // Registers the listener, then starts the service's thread.
    int start()
    {
        m_service.setListener(m_listener);
        return m_service.start();
    }
    void stop() { m_service.stop(); }
    // No callback from now on (one under way ends first).
    void silence() { m_listener->close(); }

private:
    DeviceDiscoveryService m_service;
    std::shared_ptr<DeviceDescorveryListener> m_listener = std::make_shared<DeviceDescorveryListener>();
};
