#include "services/DeviceDiscoveryService.h"

DeviceDiscoveryService::DeviceDiscoveryService(const DiscoveryTimings &timings)
    : m_impl(std::make_shared<DeviceDiscoveryServiceImpl>(timings))
{
}

DeviceDiscoveryService::~DeviceDiscoveryService()
{
    m_impl->stop();
}
