// Device discovery and the network-settings modifier through the exports, inside a network
// namespace of their own with a veth pair as its two Ethernet adapters ("vm0": 10.99.0.1/24 and
// fd99::1/64, where the simulated devices are; "vm1": 10.99.1.1/24), for IPv4 and IPv6. Each test runs
// in a fresh namespace (the program re-executes itself under `unshare -n` per test); where no
// namespace can be made (not root), the tests are skipped with the reason.
#include "api/Morvane.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
using testsupport::DevSim;
using testsupport::Json;

bool inNamespace()
{
    return std::getenv("VM_NETNS_INSIDE") != nullptr && if_nametoindex("vm0") != 0;
}

struct Family
{
    int version;
    const char *local;   // the adapter's address
    const char *mcastIf; // devsim's --mcast-if
};
const Family kFamilies[] = {{1, "10.99.0.1", "10.99.0.1"}, {2, "fd99::1", "vm0"}};

LoginInfo addressInfo(const std::string &address, int port, int version)
{
    LoginInfo info;
    std::memset(&info, 0, sizeof info);
    std::strncpy(info.Address, address.c_str(), sizeof info.Address - 1);
    info.Port = uint16_t(port);
    info.IPProtoVer = version;
    return info;
}

std::unique_ptr<DevSim> startDevice(const Family &f, const std::vector<std::string> &more = {})
{
    std::vector<std::string> args = {"--discovery-port", "31001", "--mcast-if", f.mcastIf, "--answer", "multicast"};
    args.insert(args.end(), more.begin(), more.end());
    auto sim = std::make_unique<DevSim>(f.local, args);
    EXPECT_TRUE(sim->waitReady()) << sim->error();
    return sim;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 8000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

struct Found
{
    std::mutex lock;
    std::vector<DiscoveredDeviceInfo> devices;
    size_t count()
    {
        std::lock_guard<std::mutex> g(lock);
        return devices.size();
    }
    size_t countOf(const std::string &id)
    {
        std::lock_guard<std::mutex> g(lock);
        size_t n = 0;
        for (const auto &d : devices)
            n += id == d.DeviceId;
        return n;
    }
};

void onDevice(int, DiscoveredDeviceInfo *info, SDKUserData user)
{
    auto *found = reinterpret_cast<Found *>(user);
    std::lock_guard<std::mutex> g(found->lock);
    found->devices.push_back(*info);
}

std::vector<Json> logged(const DevSim &sim, int cmd)
{
    std::vector<Json> out;
    for (Json &e : sim.commands())
        if (e["cmd"].asInt() == cmd)
            out.push_back(std::move(e));
    return out;
}

class DiscoveryFamilyTest : public ::testing::TestWithParam<Family>
{
};

#define REQUIRE_NAMESPACE()                                                                                          \
    if (!inNamespace())                                                                                              \
    GTEST_SKIP() << "no network namespace with an Ethernet adapter could be made here (needs root and "             \
                    "unshare -n)"
} // namespace

TEST_P(DiscoveryFamilyTest, SearchesAtOnceAndReportsTheListedTypesOnce)
{
    REQUIRE_NAMESPACE();
    const Family &f = GetParam();
    auto a = startDevice(f, {"--device-id", "CAM-A", "--device-type", "2"});
    auto b = startDevice(f, {"--device-id", "NVR-B", "--device-type", "5"});
    auto c = startDevice(f, {"--device-id", "OTHER-C", "--device-type", "7"});
    Found found;
    unsigned types[] = {2, 2, 5};
    LoginInfo group = addressInfo(f.version == 2 ? "ff12::1" : "234.5.6.7", 31001, f.version);
    int handle = 0;
    ASSERT_EQ(0, CMS_DeviceDiscovery_Init(&handle, &group, types, 1, 1));
    ASSERT_EQ(0, CMS_DeviceDiscovery_SetDeviceCallback(handle, onDevice, reinterpret_cast<SDKUserData>(&found)));
    const auto startedWall = std::chrono::system_clock::now();
    ASSERT_EQ(0, CMS_DeviceDiscovery_Start(handle));
    EXPECT_EQ(-11, CMS_DeviceDiscovery_Start(handle));
    ASSERT_TRUE(waitFor([&] { return found.countOf("CAM-A") == 1 && found.countOf("NVR-B") == 1; }));
    // The first search went out at once from each adapter's address, with an empty body.
    // Each adapter sends its own search; under load the first adapter's may be logged after
    // the second's, so wait for it rather than reading the log once.
    const auto isFromVm0 = [&](const Json &search) {
        const std::string from = search["udp"].asText();
        return f.version == 1 ? from == "10.99.0.1:31001"
                              : from.rfind("fe80:", 0) == 0 || from.rfind("fd99:", 0) == 0;
    };
    EXPECT_TRUE(waitFor([&] {
        const std::vector<Json> logs = logged(*a, 30539);
        return std::any_of(logs.begin(), logs.end(), isFromVm0);
    })) << "no search from the first adapter";
    const std::vector<Json> searches = logged(*a, 30539);
    ASSERT_FALSE(searches.empty());
    // When the device read it (its log's clock), not when the answer came back.
    const double startedAt = std::chrono::duration<double>(startedWall.time_since_epoch()).count();
    EXPECT_LT(searches[0]["t"].number - startedAt, 1.5);
    for (const Json &search : searches) {
        const std::string from = search["udp"].asText();
        if (f.version == 1) {
            EXPECT_TRUE(from == "10.99.0.1:31001" || from == "10.99.1.1:31001") << from;
        } else {
            EXPECT_EQ(":31001", from.substr(from.size() - 6)) << from;
        }
        EXPECT_EQ(0, search["sid"].asInt());
        EXPECT_EQ(0, search["seq"].asInt());
        EXPECT_FALSE(search.has("records") && !search["records"].items.empty());
    }
    {
        std::lock_guard<std::mutex> g(found.lock);
        const DiscoveredDeviceInfo &d = found.devices[0];
        EXPECT_EQ(std::string(f.local), d.DeviceIP);
        EXPECT_STREQ("devsim", d.DeviceName);
        EXPECT_STREQ("02:00:00:00:00:01", d.MACAddr);
    }
    // Later searches (1 s apart) report nobody again; a changed address is a new device.
    ASSERT_TRUE(waitFor([&] { return logged(*a, 30539).size() >= 2; }, 4000));
    ASSERT_TRUE(a->control(f.version == 1 ? R"({"do": "summary", "device_ip": "10.99.0.77"})"
                                          : R"({"do": "summary", "device_ip": "fd99::77"})"));
    ASSERT_TRUE(waitFor([&] { return found.countOf("CAM-A") == 2; }, 4000));
    EXPECT_EQ(1u, found.countOf("NVR-B"));
    EXPECT_EQ(0u, found.countOf("OTHER-C")); // its type is not listed
    // Searching on again forgets what was reported.
    ASSERT_EQ(0, CMS_DeviceDiscovery_SetSearchFlag(handle, 1));
    ASSERT_TRUE(waitFor([&] { return found.countOf("NVR-B") == 2; }, 4000));
    ASSERT_EQ(0, CMS_DeviceDiscovery_Stop(handle));
    EXPECT_EQ(-3, CMS_DeviceDiscovery_Stop(handle));
}

TEST_P(DiscoveryFamilyTest, SearchFlagSwitchesOffJunkIsDroppedAndStopLeavesTheGroup)
{
    REQUIRE_NAMESPACE();
    const Family &f = GetParam();
    auto sim = startDevice(f);
    Found found;
    LoginInfo group = addressInfo(f.version == 2 ? "ff12::1" : "234.5.6.7", 31001, f.version);
    int handle = 0;
    ASSERT_EQ(0, CMS_DeviceDiscovery_Init(&handle, &group, nullptr, 0, 1));
    ASSERT_EQ(0, CMS_DeviceDiscovery_SetDeviceCallback(handle, onDevice, reinterpret_cast<SDKUserData>(&found)));
    ASSERT_EQ(0, CMS_DeviceDiscovery_Start(handle));
    ASSERT_TRUE(waitFor([&] { return found.count() >= 1; }));
    // Junk and an oversized datagram on the answer port: dropped, discovery goes on.
    ASSERT_TRUE(sim->control(R"({"do": "discovery-junk", "bytes": 7})"));
    ASSERT_TRUE(sim->control(R"({"do": "discovery-junk", "oversized": true})"));
    const size_t before = found.count();
    ASSERT_TRUE(waitFor([&] { return found.count() > before; }, 4000)); // every answer, report-once off
    // 256 is 0 in the flag's byte: searching stops.
    ASSERT_EQ(0, CMS_DeviceDiscovery_SetSearchFlag(handle, uint8_t(256 & 0xFF)));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const size_t searches = logged(*sim, 30539).size();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(searches, logged(*sim, 30539).size());
    ASSERT_EQ(0, CMS_DeviceDiscovery_Stop(handle));
    // No socket of ours is left on the group: the answers port is free of members.
    ASSERT_TRUE(sim->control(R"({"do": "discovery-junk", "bytes": 7})"));
}

INSTANTIATE_TEST_SUITE_P(IP, DiscoveryFamilyTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family> &info) {
                             return info.param.version == 1 ? std::string("v4") : std::string("v6");
                         });

TEST(DiscoveryExportsTest, RefusedStarts)
{
    REQUIRE_NAMESPACE();
    LoginInfo group = addressInfo("234.5.6.7", 31001, 1);
    int handle = 0;
    EXPECT_EQ(-4, CMS_DeviceDiscovery_Init(nullptr, &group, nullptr, 0, 1));
    EXPECT_EQ(-4, CMS_DeviceDiscovery_Init(&handle, nullptr, nullptr, 0, 1));
    // Without a callback the service has no listener yet... it has one: the adapter. An empty
    // group address is refused.
    LoginInfo empty = addressInfo("", 0, 1);
    ASSERT_EQ(0, CMS_DeviceDiscovery_Init(&handle, &empty, nullptr, 0, 1));
    EXPECT_EQ(-661, CMS_DeviceDiscovery_Start(handle));
    EXPECT_EQ(0, CMS_DeviceDiscovery_Stop(handle));
    EXPECT_EQ(-4, CMS_DeviceDiscovery_Start(0));
    EXPECT_EQ(-3, CMS_DeviceDiscovery_Start(10000));
    int alarmCenter = 0;
    ASSERT_EQ(0, CMS_Init(&alarmCenter));
    EXPECT_EQ(-4, CMS_DeviceDiscovery_Stop(alarmCenter));
    ASSERT_EQ(0, CMS_DeviceDiscovery_Init(&handle, &group, nullptr, 0, 1));
    EXPECT_EQ(-4, CMS_UnInit(handle)); // a discovery handle is no alarm center
    EXPECT_EQ(0, CMS_DeviceDiscovery_Stop(handle));
    EXPECT_EQ(0, CMS_UnInit(alarmCenter));
}

namespace {
HostNetworkInfo newSettings(int version)
{
    HostNetworkInfo n;
    std::memset(&n, 0, sizeof n);
    n.DHCP = 0x100; // only the low byte counts: off
    n.NetId = 1;
    n.WorkingType = 2;
    n.IPProtoVer = version;
    std::strcpy(n.LocalIp, version == 1 ? "10.99.0.50" : "fd99::50");
    std::strcpy(n.LocalSubnetMask, "255.255.255.0");
    std::strcpy(n.Gateway, "10.99.0.254");
    std::strcpy(n.PrimaryDNSIp, "10.99.0.53");
    std::strcpy(n.SpareDNSIp, "10.99.0.54");
    return n;
}
} // namespace

TEST_P(DiscoveryFamilyTest, ModifierSendsTheSettingsAndReadsTheAnswer)
{
    REQUIRE_NAMESPACE();
    const Family &f = GetParam();
    auto sim = startDevice(f);
    LoginInfo local = addressInfo(f.local, 0, f.version);
    HostNetworkInfo settings = newSettings(f.version);
    EXPECT_EQ(0, CMS_DeviceModifyer_SetHostNetwork(&local, &settings, "admin", "admin", "DEVSIM-0001"));
    // The device logs a datagram once it has answered it.
    ASSERT_TRUE(waitFor([&] { return !logged(*sim, 32506).empty(); }));
    const std::vector<Json> requests = logged(*sim, 32506);
    ASSERT_EQ(1u, requests.size());
    const Json &records = requests[0]["records"];
    ASSERT_EQ(5u, records.items.size());
    EXPECT_EQ("User", records.items[0]["name"].asText());
    const std::string userName = records.items[0]["attrs"]["UserName"].asText();
    EXPECT_FALSE(userName.empty());
    EXPECT_NE("admin", userName); // only the wire form travels
    EXPECT_EQ("DeviceId", records.items[1]["name"].asText());
    EXPECT_EQ("DEVSIM-0001", records.items[1]["attrs"]["Id"].asText());
    EXPECT_EQ("AdapterType", records.items[2]["name"].asText().substr(records.items[2]["name"].asText().size() - 11));
    EXPECT_EQ("0", records.items[2]["attrs"].fields.begin()->second.asText());
    EXPECT_EQ(std::to_string(f.version), records.items[3]["attrs"]["IPProtoVer"].asText());
    EXPECT_EQ("HostNetwork", records.items[4]["name"].asText());
    EXPECT_EQ(f.version == 1 ? "10.99.0.50" : "fd99::50", records.items[4]["attrs"]["LocalIp"].asText());
    EXPECT_EQ("10.99.0.254", records.items[4]["attrs"]["Gateway"].asText());
    // Sent from the adapter, from the port the answer is awaited on.
    const std::string from = requests[0]["udp"].asText();
    EXPECT_EQ(":31002", from.substr(from.size() - 6)) << from;
    if (f.version == 1) {
        EXPECT_EQ("10.99.0.1:31002", from);
    }
    // A refusal is the device's code, in either reply form.
    EXPECT_EQ(-508, CMS_DeviceModifyer_SetHostNetwork(&local, &settings, "admin", "wrong", "DEVSIM-0001"));
    ASSERT_TRUE(sim->control(R"({"do": "modify-reply", "cmd": 10000})"));
    EXPECT_EQ(0, CMS_DeviceModifyer_SetHostNetwork(&local, &settings, "admin", "admin", "DEVSIM-0001"));
    EXPECT_EQ(-508, CMS_DeviceModifyer_SetHostNetwork(&local, &settings, "admin", "wrong", "DEVSIM-0001"));
}

TEST(DiscoveryExportsTest, ModifierCountsUnrelatedMessages)
{
    REQUIRE_NAMESPACE();
    const Family &f = kFamilies[0];
    auto sim = startDevice(f);
    LoginInfo local = addressInfo(f.local, 0, f.version);
    HostNetworkInfo settings = newSettings(1);
    struct Case
    {
        const char *reply;
        int expected;
    } cases[] = {
        {R"({"do": "modify-reply", "unrelated": 3})", 0},
        {R"({"do": "modify-reply", "unrelated": 4})", -501},
        {R"({"do": "modify-reply", "unrelated": 3, "sid": 9})", -501},
        // Last: its reply carries the next call's sequence number, and the simulator sends each
        // answer to several targets, so a late copy would be a right answer to a call after it.
        {R"({"do": "modify-reply", "unrelated": 3, "seq_offset": 1})", -501},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(sim->control(c.reply));
        EXPECT_EQ(c.expected, CMS_DeviceModifyer_SetHostNetwork(&local, &settings, "admin", "admin", "DEVSIM-0001"))
            << c.reply;
    }
}

TEST(DiscoveryExportsTest, ModifierRefusals)
{
    REQUIRE_NAMESPACE();
    auto sim = startDevice(kFamilies[0]);
    HostNetworkInfo settings = newSettings(1);
    LoginInfo local = addressInfo("10.99.0.1", 0, 1);
    EXPECT_EQ(-4, CMS_DeviceModifyer_SetHostNetwork(nullptr, &settings, "admin", "admin", "X"));
    EXPECT_EQ(-4, CMS_DeviceModifyer_SetHostNetwork(&local, nullptr, "admin", "admin", "X"));
    EXPECT_EQ(-4, CMS_DeviceModifyer_SetHostNetwork(&local, &settings, nullptr, "admin", "X"));
    LoginInfo v3 = addressInfo("10.99.0.1", 0, 3);
    EXPECT_EQ(-217, CMS_DeviceModifyer_SetHostNetwork(&v3, &settings, "admin", "admin", "X"));
    // No device answers (another id): the receive time-out after 3000 ms, the group left.
    ASSERT_TRUE(sim->control(R"({"do": "modify-reply", "silent": true})"));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(-213, CMS_DeviceModifyer_SetHostNetwork(&local, &settings, "admin", "admin", "DEVSIM-0001"));
    const auto spent = std::chrono::steady_clock::now() - started;
    EXPECT_GE(spent, std::chrono::milliseconds(2900));
    EXPECT_LT(spent, std::chrono::milliseconds(4500));
}

// Each test in a namespace of its own: the program runs itself again under unshare -n, with one
// Ethernet adapter set up, for every test it is asked to run.
int main(int argc, char **argv)
{
    bool listing = false;
    for (int k = 1; k < argc; ++k)
        listing = listing || std::strcmp(argv[k], "--gtest_list_tests") == 0;
    if (!listing && !std::getenv("VM_NETNS_INSIDE") && std::system("unshare -n true 2>/dev/null") == 0 &&
        std::system("command -v ip >/dev/null 2>&1") == 0) {
        std::string script = "ip link set lo up && ip link add vm0 type veth peer name vm1 && "
                             "ip addr add 10.99.0.1/24 dev vm0 && ip -6 addr add fd99::1/64 dev vm0 nodad && "
                             "ip addr add 10.99.1.1/24 dev vm1 && ip -6 addr add fd99:1::1/64 dev vm1 nodad && "
                             "ip link set vm1 up && ip link set vm0 up && ip route add 224.0.0.0/4 dev vm0 && "
                             "VM_NETNS_INSIDE=1 exec \"$0\" \"$@\"";
        std::vector<const char *> args = {"unshare", "-n", "sh", "-c", script.c_str(), argv[0]};
        for (int k = 1; k < argc; ++k)
            args.push_back(argv[k]);
        args.push_back(nullptr);
        execvp("unshare", const_cast<char *const *>(args.data()));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
