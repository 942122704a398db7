// A device that answers slowly, or never finishes an answer, reaches only its own exchanges.
// For each exchange of a login (the login itself, a command, the keep-alive, a query) and each
// way of stalling its reply (a body trickled a byte every 0.8 s, a body that stops half-way, a
// connection that answers nothing more), against two simulated devices:
//   - the exchange on login A1 fails within its reply time-out, whatever pace the reply has;
//   - a Logout of login A2, whose own exchange stalls the same way, returns within 200 ms, and the
//     device sees the farewell or the connection close soon after;
//   - a Logout of a login on the healthy device B meanwhile reaches B at once (its end never
//     queues behind A's, nor behind the ends of B's other login);
//   - 300 PTZ Open/Close pairs on B's other login all return meanwhile.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {
using apitest::loginInfo;
using apitest::waitFor;
using testsupport::DevSim;
using testsupport::Json;
using Clock = std::chrono::steady_clock;

constexpr int kLogin = 11001;
constexpr int kLogout = 11003;
constexpr int kKeepAlive = 11007;
constexpr int kCommand = 33004;    // a binary configuration read
constexpr int kQuery = 15008;      // record query open
constexpr int kReplyTimeoutMs = 1500;
constexpr int kSlow = vmtest::kSanitizerSlowdown;
// What an exchange may take past its reply time-out: the connect, the request, the thread's
// start and the test's polling.
const int kCallBoundMs = kReplyTimeoutMs + 700 * kSlow;
// The farewell or the close reaches the device this soon after the Logout (the farewell waits
// 100 ms for the stalled exchange, then the close cuts it). Well below the reply time-out, so an
// end that waited for the exchange to time out is caught.
const int kFarewellSeenMs = 300 + 300 * kSlow;
const long kLogoutBoundMs = 200 * kSlow;
constexpr int kPairs = 300;

enum class Exchange { Login, Command, KeepAlive, Query };

struct Row
{
    const char *name;
    Exchange exchange;
    int command;
    const char *fault;
};

const Row kRows[] = {
    {"LoginTrickled", Exchange::Login, kLogin, "trickle"},
    {"LoginEndless", Exchange::Login, kLogin, "endless"},
    {"LoginSilent", Exchange::Login, kLogin, "mute"},
    {"CommandTrickled", Exchange::Command, kCommand, "trickle"},
    {"CommandEndless", Exchange::Command, kCommand, "endless"},
    {"CommandSilent", Exchange::Command, kCommand, "mute"},
    {"KeepAliveTrickled", Exchange::KeepAlive, kKeepAlive, "trickle"},
    {"KeepAliveEndless", Exchange::KeepAlive, kKeepAlive, "endless"},
    {"KeepAliveSilent", Exchange::KeepAlive, kKeepAlive, "mute"},
    {"QueryTrickled", Exchange::Query, kQuery, "trickle"},
    {"QueryEndless", Exchange::Query, kQuery, "endless"},
    {"QuerySilent", Exchange::Query, kQuery, "mute"},
};

long msSince(Clock::time_point start)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The connection id of each login's command connection, in the order of their 11001 requests.
std::vector<int64_t> loginConnections(const DevSim &sim)
{
    std::vector<int64_t> out;
    for (const Json &e : sim.commands())
        if (e["cmd"].asInt() == kLogin)
            out.push_back(e["conn"].asInt());
    return out;
}

// The device got the farewell of that connection's login, or saw the connection close.
bool farewellOrClose(const DevSim &sim, int64_t conn)
{
    for (const Json &e : sim.requests()) {
        if (e["conn"].asInt() != conn)
            continue;
        if (e["cmd"].asInt() == kLogout || (e.has("event") && e["event"].asText() == "closed"))
            return true;
    }
    return false;
}

// Requests of that command the device stalled with the fault (on one connection, or any: -1).
size_t faulted(const DevSim &sim, int command, const std::string &fault, int64_t conn = -1)
{
    size_t n = 0;
    for (const Json &e : sim.commands())
        n += e["cmd"].asInt() == command && e.has("fault") && e["fault"].asText() == fault &&
             (conn < 0 || e["conn"].asInt() == conn);
    return n;
}

std::atomic<int> gLostReports{0};

int onState(int, DeviceConnectStateInfo *info, SDKUserData)
{
    if (info->State == SDK_CONNECTION_LOST)
        ++gLostReports;
    return 0;
}

class SlowReplyTest : public ::testing::TestWithParam<Row>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, SDK_Init());
        ASSERT_TRUE(a.waitReady()) << a.error();
        ASSERT_TRUE(b.waitReady()) << b.error();
    }

    int login(DevSim &sim)
    {
        LoginInfo info = loginInfo(sim.port());
        int handle = 0;
        EXPECT_EQ(0, SDK_Login(&handle, &info, kReplyTimeoutMs));
        return handle;
    }

    // The row's exchange on a login of device A; its result (non-zero: its error).
    int runExchange(const Row &row, int handle)
    {
        switch (row.exchange) {
        case Exchange::Login: {
            LoginInfo info = loginInfo(a.port());
            int h = 0;
            const int r = SDK_Login(&h, &info, kReplyTimeoutMs);
            if (r == 0)
                SDK_Logout(h);
            return r;
        }
        case Exchange::Command: {
            int controller = 0;
            if (const int r = SDK_DeviceController_Open(handle, &controller); r != 0)
                return r;
            unsigned char reply[64];
            int length = 0;
            const int r = SDK_DeviceController_GetConfig(controller, 1, kCommand, reply, sizeof reply, &length);
            SDK_DeviceController_Close(controller);
            return r;
        }
        case Exchange::Query: {
            QueryConditionInfo condition;
            std::memset(&condition, 0, sizeof condition);
            condition.ChannelId = 1;
            condition.BeginTime.Year = 2026;
            int query = 0, count = 0;
            const int r = SDK_RecordQuery_Open(handle, condition, &query, &count);
            if (query != 0)
                SDK_RecordQuery_Close(query);
            return r;
        }
        case Exchange::KeepAlive:
            break;
        }
        return 0;
    }

    DevSim a;
    DevSim b;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

TEST_P(SlowReplyTest, StallsOnlyItsOwnExchange)
{
    const Row row = GetParam();
    const int a1 = login(a);
    const int a2 = login(a);
    const int onB = login(b);
    const int onB2 = login(b);
    ASSERT_NE(0, a1);
    ASSERT_NE(0, a2);
    ASSERT_NE(0, onB);
    ASSERT_NE(0, onB2);
    const std::vector<int64_t> connsA = loginConnections(a);
    const std::vector<int64_t> connsB = loginConnections(b);
    ASSERT_EQ(2u, connsA.size());
    ASSERT_EQ(2u, connsB.size());
    gLostReports = 0;
    ASSERT_EQ(0, SDK_SetDeviceConnectStateClk(a1, onState, 1));

    const std::string sw = std::string(row.fault) + ":" + std::to_string(row.command);
    ASSERT_TRUE(a.control(R"({"do": "fault", "switch": ")" + sw + R"("})"));
    const auto faultOn = Clock::now();

    // The exchange on A1, undisturbed: it must end by its deadline.
    std::future<int> first;
    if (row.exchange != Exchange::KeepAlive)
        first = std::async(std::launch::async, [&] { return runExchange(row, a1); });
    // The same exchange on A2 (for the login row: A2 stays healthy, and the stalled login is
    // A1's new one), logged out while it stalls.
    std::future<int> second;
    if (row.exchange == Exchange::Command || row.exchange == Exchange::Query)
        second = std::async(std::launch::async, [&] { return runExchange(row, a2); });

    // The healthy device's Opens and Closes go on meanwhile.
    std::atomic<int> pairsDone{0}, opensFailed{0};
    std::future<void> pairs = std::async(std::launch::async, [&] {
        for (int i = 0; i < kPairs; ++i) {
            int ptz = 0;
            if (SDK_PTZController_OpenPTZ(onB, 1, &ptz) != 0)
                ++opensFailed;
            if (ptz != 0)
                SDK_PTZController_ClosePTZ(ptz);
            ++pairsDone;
        }
    });

    // The stalled exchanges are under way at the device: the new login, or A1's and A2's.
    const bool stalling = waitFor(
        [&] {
            if (row.exchange == Exchange::Login)
                return faulted(a, row.command, row.fault) >= 1;
            return faulted(a, row.command, row.fault, connsA[0]) >= 1 &&
                   faulted(a, row.command, row.fault, connsA[1]) >= 1;
        },
        5000 * kSlow);
    if (!stalling) {
        ADD_FAILURE() << faulted(a, row.command, row.fault) << " stalled exchanges seen";
        a.stop(); // the calls under way end with the connections
        b.stop();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const auto logoutAt = Clock::now();
    EXPECT_EQ(0, SDK_Logout(a2));
    EXPECT_LE(msSince(logoutAt), kLogoutBoundMs) << "Logout during a stalled exchange";
    EXPECT_TRUE(waitFor([&] { return farewellOrClose(a, connsA[1]); }, kFarewellSeenMs))
        << "neither the farewell nor the close reached the device " << kFarewellSeenMs << " ms after the Logout";
    // Another device's logout meanwhile waits neither for A's stalled session nor for the ends of
    // B's other login: its farewell is there at once.
    const auto logoutB2 = Clock::now();
    EXPECT_EQ(0, SDK_Logout(onB2));
    EXPECT_LE(msSince(logoutB2), kLogoutBoundMs);
    EXPECT_TRUE(waitFor([&] { return farewellOrClose(b, connsB[1]); }, kFarewellSeenMs))
        << "the farewell of B's second login did not reach B " << kFarewellSeenMs << " ms after its Logout";

    if (first.valid()) {
        const bool ended = first.wait_until(faultOn + std::chrono::milliseconds(kCallBoundMs)) ==
                           std::future_status::ready;
        EXPECT_TRUE(ended) << "the exchange did not end within " << kCallBoundMs << " ms";
        if (!ended)
            a.stop(); // the connection goes, so the call ends and the test can too
        const int r = first.get();
        EXPECT_NE(0, r);
        if (ended) {
            EXPECT_EQ(-213, r) << "a reply not whole by the deadline is a time-out";
        }
    } else {
        // The keep-alive's failure is told as the lost connection, a sweep after it failed. The
        // handle manager's keep-alive may find the session busy with the session manager's own
        // stalled ping and skip its turn, and its sweep sends A1's and A2's keep-alives one after
        // the other: up to three stalled exchanges before the report.
        const int boundMs = kCallBoundMs + 2 * kReplyTimeoutMs + 1000 * kSlow;
        EXPECT_TRUE(waitFor([&] { return gLostReports > 0; }, boundMs - int(msSince(faultOn))))
            << "no lost report " << msSince(faultOn) << " ms after the keep-alive stalled";
    }
    if (second.valid()) {
        EXPECT_NE(0, second.get());
    }

    const bool pairsEnded = pairs.wait_for(std::chrono::seconds(60 * kSlow)) == std::future_status::ready;
    EXPECT_TRUE(pairsEnded) << pairsDone << " of " << kPairs << " Open/Close pairs returned";
    if (!pairsEnded) {
        a.stop();
        b.stop();
    }
    pairs.get();
    EXPECT_EQ(0, opensFailed.load());

    // B's login with the Open/Close pairs ends at once too; its farewell follows its own closes.
    const auto logoutB = Clock::now();
    EXPECT_EQ(0, SDK_Logout(onB));
    EXPECT_LE(msSince(logoutB), kLogoutBoundMs);
    SDK_Logout(a1);
}

// The other side of the order: a logout still waits for the ends of its own session, whose
// close commands use it (20 PTZ closes, each told to the device before the farewell).
TEST(SlowReplyOrder, LogoutFollowsTheClosesOfItsOwnSession)
{
    ASSERT_EQ(0, SDK_Init());
    DevSim sim;
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info = loginInfo(sim.port());
    int handle = 0;
    ASSERT_EQ(0, SDK_Login(&handle, &info, kReplyTimeoutMs));
    const int64_t conn = loginConnections(sim).at(0);
    constexpr int kClosed = 20;
    std::vector<int> ptz(kClosed, 0);
    for (int &p : ptz)
        ASSERT_EQ(0, SDK_PTZController_OpenPTZ(handle, 1, &p));
    for (int p : ptz)
        EXPECT_EQ(0, SDK_PTZController_ClosePTZ(p));
    EXPECT_EQ(0, SDK_Logout(handle));
    ASSERT_TRUE(waitFor(
        [&] {
            for (const Json &e : sim.commands())
                if (e["conn"].asInt() == conn && e["cmd"].asInt() == kLogout)
                    return true;
            return false;
        },
        15000 * kSlow))
        << "the farewell never came";
    int closesBefore = 0;
    for (const Json &e : sim.commands()) {
        if (e["conn"].asInt() != conn)
            continue;
        if (e["cmd"].asInt() == kLogout)
            break;
        closesBefore += e["cmd"].asInt() == 14001;
    }
    EXPECT_EQ(kClosed, closesBefore) << "PTZ closes told before the farewell";
}

INSTANTIATE_TEST_SUITE_P(Rows, SlowReplyTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

} // namespace
