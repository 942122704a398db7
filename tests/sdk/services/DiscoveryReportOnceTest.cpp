// Discovery's report-once list is bounded: answers from anyone on the network cannot grow it
// without end; above the bound the oldest device is forgotten (one line says so, once) and is
// reported again when it answers again, while a remembered one still is not.
#include "domain/records/CoreDeviceRecords.h"
#include "protocol/CommandParam.h"
#include "services/DeviceDiscoveryServiceImpl.h"

#include <gtest/gtest.h>

#include "support/DebugLines.h"

#include <memory>

namespace {
struct Counting : IDeviceDiscoveryListener
{
    int reports = 0;
    unsigned char onDeviceDiscovered(DeviceSummaryInfo *) override
    {
        ++reports;
        return 1;
    }
};

SafePointer<CommandParam> answerOf(int device)
{
    DeviceSummaryInfo info;
    info.setDeviceType(device);
    auto *param = new SDKCommandParam();
    param->setDomains({SafePointer<BaseDomain>(new DeviceSummaryInfo(info))});
    return SafePointer<CommandParam>(param);
}

TEST(DiscoveryReportOnceTest, TheReportedListKeepsTheNewestDevicesUpToItsBound)
{
    constexpr int kBound = int(DeviceDiscoveryServiceImpl::kMaxReportedDevices);
    auto listener = std::make_shared<Counting>();
    DeviceDiscoveryServiceImpl service;
    service.setReportOnce(1);
    service.setListener(listener);
    vmtest::DebugLines debug;
    for (int device = 0; device <= kBound; ++device)
        ASSERT_EQ(0, service.handleCommand(answerOf(device)));
    EXPECT_EQ(kBound + 1, listener->reports);
    EXPECT_EQ(size_t(kBound), service.reportedCount());

    const struct
    {
        const char *what;
        int device;
        bool reported;
    } cases[] = {{"the newest, remembered", kBound, false},
                 {"the second, remembered", 1, false},
                 {"the first, forgotten", 0, true},
                 {"the first again, remembered now", 0, false},
                 {"the second, forgotten for the first", 1, true}};
    for (const auto &c : cases) {
        const int before = listener->reports;
        service.handleCommand(answerOf(c.device));
        EXPECT_EQ(c.reported ? before + 1 : before, listener->reports) << c.what;
        EXPECT_EQ(size_t(kBound), service.reportedCount()) << c.what;
    }
    const std::string lines = debug.take();
    size_t count = 0;
    for (size_t at = lines.find("the oldest are forgotten"); at != std::string::npos;
         at = lines.find("the oldest are forgotten", at + 1))
        ++count;
    EXPECT_EQ(1u, count) << lines;
}
} // namespace
