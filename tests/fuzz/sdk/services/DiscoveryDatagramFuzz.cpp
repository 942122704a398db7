// A datagram on discovery's answer port, from anyone on the network: parsed and handled with a
// listener set and report-once on. Nothing crashes, and a device is reported at most once while
// it is among the newest the service remembers.
#include "base/ByteBuffer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "services/DeviceDiscoveryServiceImpl.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
struct Listener : IDeviceDiscoveryListener
{
    RecordList<DeviceSummaryInfo> seen;
    unsigned char onDeviceDiscovered(DeviceSummaryInfo *device) override
    {
        for (const DeviceSummaryInfo &d : seen)
            if (d == *device)
                std::abort(); // reported twice while report-once is set
        if (seen.size() >= DeviceDiscoveryServiceImpl::kMaxReportedDevices)
            seen.erase(seen.begin());
        seen.push_back(*device);
        return 1;
    }
};

std::shared_ptr<Listener> listener = std::make_shared<Listener>();

DeviceDiscoveryServiceImpl &service()
{
    static auto impl = std::make_shared<DeviceDiscoveryServiceImpl>();
    static bool ready = (impl->setReportOnce(1), impl->setListener(listener), true);
    (void)ready;
    return *impl;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteBuffer datagram;
    if (!datagram.alloc(int(size) + 1) || !datagram.append(data, unsigned(size)))
        return 0;
    service().handleDatagram(datagram);
    return 0;
}
