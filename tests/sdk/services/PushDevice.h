#pragma once
// Helpers of the login-free service tests: simulated devices with their descriptions, waiting
// for a condition with a deadline, and the commands of a simulator's log.

#include "domain/records/CoreDeviceRecords.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace pushtest {
inline DeviceInfoEx deviceOf(const testsupport::DevSim &sim, const std::string &id = "DEVSIM-0001")
{
    DeviceInfoEx device;
    InetAddr address;
    address.setIP(sim.host());
    address.setPORT(uint16_t(sim.port()));
    address.setIPProtoVer(sim.ipVersion());
    device.setDeviceAddr(address);
    device.setUserID("admin");
    device.setPassword("admin");
    device.setDeviceID(id);
    return device;
}

// A started simulator; the test fails when it does not come up.
inline std::unique_ptr<testsupport::DevSim> startDevice(const std::vector<std::string> &args = {})
{
    auto sim = std::make_unique<testsupport::DevSim>("127.0.0.1", args);
    EXPECT_TRUE(sim->waitReady()) << sim->error();
    return sim;
}

// Polls until the condition holds; false after the deadline.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The command ids of the log, in order.
inline std::vector<int> commandIds(const testsupport::DevSim &sim)
{
    std::vector<int> out;
    for (const testsupport::Json &entry : sim.commands())
        out.push_back(int(entry["cmd"].asInt()));
    return out;
}

inline size_t countOf(const testsupport::DevSim &sim, int cmd)
{
    size_t n = 0;
    for (const int id : commandIds(sim))
        n += id == cmd;
    return n;
}

// The types the device logged for the last subscription (42527).
inline std::vector<int> lastSubscribedTypes(const testsupport::DevSim &sim)
{
    std::vector<int> types;
    for (const testsupport::Json &entry : sim.commands()) {
        if (entry["cmd"].asInt() != 42527 || !entry.has("subscribed"))
            continue;
        types.clear();
        for (const testsupport::Json &item : entry["subscribed"].items)
            types.push_back(int(item.asInt()));
    }
    return types;
}
} // namespace pushtest
