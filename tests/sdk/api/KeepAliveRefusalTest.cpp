// The keep-alive's new login after a lost connection, refused by the device: a refusal for the
// user or password reaches the connection callback with its code (4099) and is tried again a
// few times, less and less often, then no more; any other refusal is retried on every sweep as
// before. The caller's own new login then works. The keep-alive "second" is 100 ms here.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
using apitest::loginInfo;
using apitest::waitFor;
using testsupport::DevSim;
using Clock = std::chrono::steady_clock;

struct Report
{
    int state;
    int reason;
};
std::mutex gLock;
std::vector<Report> gReports;

int onState(int, DeviceConnectStateInfo *info, SDKUserData)
{
    std::lock_guard<std::mutex> guard(gLock);
    gReports.push_back({info->State, info->Reserved});
    return 0;
}

std::vector<Report> reports()
{
    std::lock_guard<std::mutex> guard(gLock);
    return gReports;
}

size_t logins(const DevSim &sim)
{
    size_t n = 0;
    for (const auto &e : sim.commands())
        n += e["cmd"].asInt() == 11001;
    return n;
}

struct Case
{
    const char *name;
    const char *control; // what the device does once the login is in
    const char *password; // the caller's next own login
    int reason;           // the device's refusal
    bool backsOff;
};

class KeepAliveRefusal : public ::testing::TestWithParam<Case>
{
};

TEST_P(KeepAliveRefusal, IsToldAndBacksOffOnlyForTheUserOrPassword)
{
    const Case c = GetParam();
    {
        std::lock_guard<std::mutex> guard(gLock);
        gReports.clear();
    }
    ASSERT_EQ(0, SDK_Init());
    DevSim sim;
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info = loginInfo(sim.port(), "admin");
    int login = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    ASSERT_EQ(0, SDK_SetDeviceConnectStateClk(login, onState, 1));
    ASSERT_TRUE(sim.control(c.control));
    // The connection is lost: keep-alives are refused from now on.
    ASSERT_TRUE(sim.control(R"({"do": "fault", "switch": "refuse=-512:11007"})"));
    const size_t loginsBefore = logins(sim);

    ASSERT_TRUE(waitFor([] { return !reports().empty(); }, 15000)) << "no report";
    std::this_thread::sleep_for(std::chrono::seconds(4)); // 40 keep-alive seconds
    const size_t attempts = logins(sim) - loginsBefore;
    const std::vector<Report> seen = reports();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(SDK_CONNECTION_LOST, seen.front().state);
    size_t refused = 0;
    for (const Report &r : seen) {
        if (r.state != SDK_CONNECTION_REFUSED)
            continue;
        ++refused;
        EXPECT_EQ(c.reason, r.reason);
    }
    if (c.backsOff) {
        EXPECT_EQ(size_t(SDK_LOGIN_REFUSAL_LIMIT), attempts) << "the old password was tried again and again";
        EXPECT_EQ(size_t(SDK_LOGIN_REFUSAL_LIMIT), refused);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_EQ(attempts, logins(sim) - loginsBefore) << "tried again after the last refusal";
    } else {
        EXPECT_GT(attempts, size_t(SDK_LOGIN_REFUSAL_LIMIT) * 3) << "a refusal for another reason is retried";
        EXPECT_EQ(0u, refused);
    }
    EXPECT_EQ(1u, size_t(std::count_if(seen.begin(), seen.end(),
                                       [](const Report &r) { return r.state == SDK_CONNECTION_LOST; })));

    // The caller logs in again with what the device wants now.
    ASSERT_TRUE(sim.control(R"({"do": "clear-faults"})"));
    LoginInfo fresh = loginInfo(sim.port(), c.password);
    int again = 0;
    EXPECT_EQ(0, SDK_Login(&again, &fresh, 1000));
    SDK_Logout(again);
    SDK_Logout(login);
}

const Case kCases[] = {
    {"PasswordChanged", R"({"do": "set-password", "password": "changed"})", "changed", -508, true},
    {"UserLocked", R"({"do": "fault", "switch": "refuse-login=-515"})", "admin", -515, true},
    {"ConnectionsMaxed", R"({"do": "fault", "switch": "refuse-login=-511"})", "admin", -511, false},
};

INSTANTIATE_TEST_SUITE_P(Table, KeepAliveRefusal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
} // namespace
