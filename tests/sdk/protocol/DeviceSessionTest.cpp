// Logged-in device sessions end to end against the device simulator on 127.0.0.1 and ::1:
// login and its refusals, keep-alive, logout, the heartbeat thread, data channels, and the
// simulator's fault switches, checked against the simulator's request log; and the record of
// which session a re-made login moved to.

#include "base/Socket.h"
#include "domain/records/ProtocolRecords.h"
#include "protocol/DataChannel.h"
#include "protocol/DeviceSessionManager.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDK_DeviceSessionCreator.h"
#include "protocol/TransferFactoryMap.h"
#include "protocol/UserParamCodec.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

using testsupport::DevSim;
using testsupport::Json;

namespace {
using Clock = std::chrono::steady_clock;

// Describes the simulator as a device to log in to. Tests that want a refused login pass other
// credentials than the default pair.
DeviceInfoEx deviceOf(const DevSim &sim, const std::string &user = "admin",
                      const std::string &password = "admin")
{
    DeviceInfoEx device;
    InetAddr address;
    address.setIP(sim.host());
    address.setPORT(static_cast<uint16_t>(sim.port()));
    address.setIPProtoVer(sim.ipVersion());
    device.setDeviceAddr(address);
    device.setUserID(user);
    device.setPassword(password);
    return device;
}

// Looks up a session by its library id. A missing one marks the test as failed but does not stop
// it, since a function that returns a value cannot use ASSERT.
SafePointer<SDKSession> sessionOf(int id)
{
    SafePointer<SDKSession> session;
    EXPECT_TRUE(DeviceSessionManager::getInstance()->getSession(id, session)) << id;
    return session;
}

// Picks the log entries of one command, in log order. Tests use it to count keep-alives without
// the login and logout around them.
std::vector<Json> commandsOf(const DevSim &sim, int commandId)
{
    std::vector<Json> out;
    for (Json &entry : sim.commands())
        if (entry["cmd"].asInt() == commandId)
            out.push_back(std::move(entry));
    return out;
}

// Polls every 10 ms until the condition holds or the time has run out. The condition is tested
// before the clock, so it is tried at least once, even with a time-out of 0.
template <class Condition> bool waitFor(Condition condition, int timeoutMs)
{
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The test parameter is the loopback address the simulator listens on, so each test runs once over
// IPv4 and once over IPv6.
class DeviceSession : public ::testing::TestWithParam<const char *>
{
protected:
    // The manager is one object for the whole process and keeps the timing of the test before, so
    // it is set anew ahead of each test.
    void SetUp() override
    {
        // No heartbeat ping unless a test asks for one: the request logs stay exact.
        DeviceSessionManager::getInstance()->setHeartBeatTiming({60000, 60000});
    }

    // Starts a simulator with the given switches; fails the test when it does not come up.
    std::unique_ptr<DevSim> simulator(const std::vector<std::string> &args = {})
    {
        auto sim = std::make_unique<DevSim>(GetParam(), args);
        EXPECT_TRUE(sim->waitReady()) << sim->error();
        return sim;
    }
};

TEST_P(DeviceSession, LoginKeepAliveLogoutAsTheDeviceSeesThem)
{
    auto sim = simulator();
    int id = 0;
    ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*sim), 3000, id));
    // Holding the session keeps the object alive after destroySession(), so its cleared id and
    // closed socket can still be looked at.
    const SafePointer<SDKSession> session = sessionOf(id);
    const int32_t sessionId = session->getSessionId();
    EXPECT_NE(0, sessionId);
    EXPECT_EQ(0, SDK_DeviceSessionCreator::keepAliveSession(id));
    DeviceInfoEx info;
    EXPECT_EQ(0, SDK_DeviceSessionCreator::getDeviceInfo(id, info));
    EXPECT_EQ("admin", info.getUserID());
    EXPECT_EQ(0, SDK_DeviceSessionCreator::destroySession(id));
    EXPECT_EQ(0, session->getSessionId()) << "logged out";
    EXPECT_EQ(nullptr, session->getTransfer()->getSocket()) << "closed";
    // Once the session is destroyed its id is unknown, and all three calls answer -3.
    EXPECT_EQ(-3, SDK_DeviceSessionCreator::destroySession(id));
    EXPECT_EQ(-3, SDK_DeviceSessionCreator::keepAliveSession(id));
    EXPECT_EQ(-3, SDK_DeviceSessionCreator::getDeviceInfo(id, info));

    // The simulator writes its log on its own time, so the test waits for the third command before
    // reading it.
    ASSERT_TRUE(sim->waitForCommands(3));
    const std::vector<Json> log = sim->commands();
    ASSERT_EQ(3u, log.size());
    // Command and session id as the device saw them: the login goes out with session 0 because the
    // id arrives only in its reply.
    const int expected[3][2] = {{11001, 0}, {11007, sessionId}, {11003, sessionId}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i][0], log[i]["cmd"].asInt());
        EXPECT_EQ(expected[i][1], log[i]["sid"].asInt());
        EXPECT_EQ(1, log[i]["proto"].asInt());
        EXPECT_FALSE(log[i].has("refused"));
        if (i > 0) {
            // The remainder covers the wrap of the 16-bit counter, where 65535 is followed by 0.
            EXPECT_EQ((log[i - 1]["seq"].asInt() + 1) % 65536, log[i]["seq"].asInt())
                << "one sequence per request";
        }
    }
    // The id the simulator says it gave out must be the one the library stored.
    EXPECT_EQ(sessionId, log[0]["session"].asInt());
    EXPECT_EQ("admin", log[0]["login"]["user"].asText());
    EXPECT_TRUE(log[0]["login"]["password_matches"].boolean);
    const Json &user = log[0]["records"].items.at(0);
    EXPECT_EQ("UserParam", user["name"].asText());
    EXPECT_NE("admin", user["attrs"]["UserName"].asText()) << "the user name travels encoded";
    const Json &keepAlive = log[1]["records"].items.at(0);
    EXPECT_EQ("SessionId", keepAlive["name"].asText());
    EXPECT_EQ(std::to_string(sessionId), keepAlive["attrs"]["SessionId"].asText());
}

TEST_P(DeviceSession, RefusedLoginsGiveTheDevicesCodeAndRegisterNothing)
{
    // The first two cases fail on credentials the simulator checks itself; the others make it
    // refuse a correct login with a chosen code.
    struct Case
    {
        const char *what;
        std::vector<std::string> args;
        const char *user;
        const char *password;
        int expected;
    };
    const Case cases[] = {
        {"wrong user", {}, "guest", "admin", -507},
        {"wrong password", {}, "admin", "nimda", -508},
        {"connections maxed", {"--fault", "refuse-login=-511"}, "admin", "admin", -511},
        {"no privilege", {"--fault", "refuse-login=-512"}, "admin", "admin", -512},
        {"user locked", {"--fault", "refuse-login=-515"}, "admin", "admin", -515},
        {"second login position", {"--fault", "refuse-login=-516"}, "admin", "admin", -516},
    };
    // This login only shows which id the library gives out at present. The last check expects
    // first + 1, so a refused login that took an id would show up there.
    int first = 0;
    {
        auto sim = simulator();
        ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*sim), 3000, first));
        EXPECT_EQ(0, SDK_DeviceSessionCreator::destroySession(first));
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = simulator(c.args);
        // A count taken beforehand rather than zero, since sessions of other tests may still be
        // registered.
        const size_t registered = DeviceSessionManager::getInstance()->sessionCount();
        // Starts at -1 so that a write to the output on a failed login would be noticed.
        int id = -1;
        EXPECT_EQ(c.expected,
                  SDK_DeviceSessionCreator::createSession(deviceOf(*sim, c.user, c.password), 3000, id));
        EXPECT_EQ(-1, id);
        EXPECT_EQ(registered, DeviceSessionManager::getInstance()->sessionCount());
        // The connection is closed by the library.
        EXPECT_TRUE(waitFor(
            [&] {
                for (const Json &e : sim->requests())
                    if (e["event"].asText() == "closed")
                        return true;
                return false;
            },
            3000));
        const std::vector<Json> log = sim->commands();
        // Exactly one command: the library neither repeats a refused login nor sends a logout
        // after it.
        ASSERT_EQ(1u, log.size());
        EXPECT_EQ(c.expected, log[0]["refused"]["code"].asInt());
    }
    auto sim = simulator();
    int next = 0;
    ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*sim), 3000, next));
    EXPECT_EQ(first + 1, next) << "failed logins use up no id";
    EXPECT_EQ(0, SDK_DeviceSessionCreator::destroySession(next));
}

TEST_P(DeviceSession, EmptyPasswordTravelsEmpty)
{
    auto sim = simulator({"--password", ""});
    int id = 0;
    ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*sim, "admin", ""), 3000, id));
    const std::vector<Json> log = sim->commands();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ("", log[0]["records"].items.at(0)["attrs"]["Password"].asText());
    // The attribute has to be present with an empty value; has() tells that apart from an
    // attribute left out.
    EXPECT_TRUE(log[0]["records"].items.at(0)["attrs"].has("Password"));
    EXPECT_EQ(0, SDK_DeviceSessionCreator::destroySession(id));
}

TEST_P(DeviceSession, NoDeviceListening)
{
    int port = 0;
    {
        // The simulator lives only to the end of this block. Its port is then one that was just in
        // use and has no listener any more.
        auto sim = simulator();
        port = sim->port();
    }
    DeviceInfoEx device;
    InetAddr address;
    address.setIP(GetParam());
    address.setPORT(static_cast<uint16_t>(port));
    // Built by hand because no simulator is left to ask: a colon in the address means IPv6, given
    // as 2, and otherwise 1 stands for IPv4.
    address.setIPProtoVer(std::string(GetParam()).find(':') != std::string::npos ? 2 : 1);
    device.setDeviceAddr(address);
    int id = -1;
    EXPECT_EQ(-204, SDK_DeviceSessionCreator::createSession(device, 1000, id));
    EXPECT_EQ(-1, id);
}

// Each fault switch of the simulator on the keep-alive of a logged-in session, and on the
// login itself: the code, within the receive time-out, and the connection's state afterwards.
TEST_P(DeviceSession, FaultSwitchesGiveTheirCodes)
{
    struct Case
    {
        const char *fault;
        int expected;
        bool closed; // the library closed the connection
    };
    // A reply that is late or does not fit leaves the connection open, while a broken-off payload
    // or a bad check byte closes it, as the position in the byte stream can no longer be relied
    // on. Three stray replies are read past and the exchange succeeds; with four it ends in -501.
    const Case keepAliveCases[] = {
        {"silence:11007", -213, false},        {"close-mid-payload:11007", -212, true},
        {"stray:11007=3", 0, false},           {"stray:11007=4", -501, false},
        {"wrong-reply-id:11007", -501, false}, {"missing-result:11007", -501, false},
        {"bad-check:11007", -402, true},
    };
    for (const Case &c : keepAliveCases) {
        SCOPED_TRACE(c.fault);
        auto sim = simulator({"--fault", c.fault});
        int id = 0;
        // The 500 ms given here is also the reply time-out of the keep-alive below, so even the
        // silent case ends well inside the 2000 ms bound.
        ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*sim), 500, id));
        const auto begin = Clock::now();
        EXPECT_EQ(c.expected, SDK_DeviceSessionCreator::keepAliveSession(id));
        EXPECT_LT(Clock::now() - begin, std::chrono::milliseconds(2000));
        const SafePointer<SDKSession> session = sessionOf(id);
        EXPECT_EQ(c.closed, session->getTransfer()->getSocket() == nullptr);
        if (c.closed) {
            // With the connection gone the call fails at once with -4 and sends nothing, so the
            // simulator still counts one keep-alive at the end of the pass.
            EXPECT_EQ(-4, SDK_DeviceSessionCreator::keepAliveSession(id))
                << "no read of the same bytes again";
        }
        // Destroying succeeds even when the connection is already closed or the last exchange
        // failed.
        EXPECT_EQ(0, SDK_DeviceSessionCreator::destroySession(id));
        EXPECT_EQ(1u, commandsOf(*sim, 11007).size());
    }

    const Case loginCases[] = {
        {"silence:11001", -213, true},        {"close-mid-payload:11001", -212, true},
        {"wrong-reply-id:11001", -501, true}, {"missing-result:11001", -501, true},
        {"bad-check:11001", -402, true},
    };
    for (const Case &c : loginCases) {
        SCOPED_TRACE(c.fault);
        auto sim = simulator({"--fault", c.fault});
        // A login that fails after the connection was made must leave the number of registered
        // sessions as it was.
        const size_t registered = DeviceSessionManager::getInstance()->sessionCount();
        int id = -1;
        EXPECT_EQ(c.expected, SDK_DeviceSessionCreator::createSession(deviceOf(*sim), 500, id));
        EXPECT_EQ(registered, DeviceSessionManager::getInstance()->sessionCount());
    }
}

TEST_P(DeviceSession, HeartBeatPingsIdleSessionsAndDropsOneAfterThreeFailures)
{
    auto sim = simulator();
    DeviceSessionManager *manager = DeviceSessionManager::getInstance();
    // The first number is how often the list of sessions to ping is refilled, the second how long
    // a session must have been idle, both in milliseconds. They are set before the login, so the
    // short timing applies from the start.
    manager->setHeartBeatTiming({50, 200});
    int id = 0;
    ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*sim), 1000, id));
    const SafePointer<SDKSession> session = sessionOf(id);
    const int32_t sessionId = session->getSessionId();
    // Waiting for two pings shows that they repeat, not merely that one is sent.
    ASSERT_TRUE(waitFor([&] { return commandsOf(*sim, 11007).size() >= 2; }, 5000));
    for (const Json &ping : commandsOf(*sim, 11007)) {
        EXPECT_EQ(sessionId, ping["sid"].asInt());
        EXPECT_FALSE(ping.has("refused"));
    }
    EXPECT_EQ(0, session->getKeepAliveFailures());

    // The switch is turned on while the session runs, so the pings before it succeeded and the
    // failure count starts from 0.
    ASSERT_TRUE(sim->control(R"({"do": "fault", "switch": "silence:11007"})"));
    const size_t before = commandsOf(*sim, 11007).size();
    // Waits for an empty manager, which needs every earlier test to have removed its sessions.
    // Each unanswered ping takes the 1000 ms time-out given at login, so three of them fit well
    // within 20 seconds.
    ASSERT_TRUE(waitFor([&] { return manager->sessionCount() == 0; }, 20000))
        << "dropped after three failures";
    EXPECT_EQ(nullptr, session->getTransfer()->getSocket()) << "and closed";
    const std::vector<Json> pings = commandsOf(*sim, 11007);
    // A ping may reach the log between the switch and the count in before. Three failures
    // therefore add three entries, or two when the first was already counted.
    EXPECT_GE(pings.size(), before + 2);
    EXPECT_LE(pings.size(), before + 3);
    EXPECT_EQ(-3, SDK_DeviceSessionCreator::keepAliveSession(id));
    // The heartbeat belongs to the shared manager and would run on into the next test with its 50
    // ms timing.
    manager->stopHeartBeat();
}

// Eight sessions whose device never answers a ping (each waits its 1000 ms reply time-out) beside
// one that answers: the answering one is still pinged at its own pace, and the silent ones are
// dropped after their three failures together (one after another took 8 s a round).
TEST_P(DeviceSession, SilentSessionsHoldUpNoOtherSessionsPing)
{
    // Two simulators, so that the silence of one device cannot slow the replies of the other.
    auto silent = simulator({"--fault", "silence:11007"});
    auto healthy = simulator();
    DeviceSessionManager *manager = DeviceSessionManager::getInstance();
    const size_t registered = manager->sessionCount();
    std::vector<int> ids(8);
    for (int &id : ids)
        ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*silent), 1000, id));
    int healthyId = 0;
    ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*healthy), 1000, healthyId));
    const auto start = Clock::now();
    // The short timing is set only after all nine logins; until then the 60-second timing from
    // SetUp keeps pings away. The test relies on the new values reaching a heartbeat that is
    // already running.
    manager->setHeartBeatTiming({50, 200});
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // A refill every 50 ms, a ping once 200 ms have passed: about one every 250 ms.
    EXPECT_GE(commandsOf(*healthy, 11007).size(), 5u) << "the answering session waited for the silent ones";
    // Only the answering session may remain on top of those registered before the test.
    EXPECT_TRUE(waitFor([&] { return manager->sessionCount() == registered + 1; }, 8000))
        << "the silent sessions were not dropped together";
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(8));
    EXPECT_EQ(0, SDK_DeviceSessionCreator::keepAliveSession(healthyId));
    manager->stopHeartBeat();
    EXPECT_EQ(0, SDK_DeviceSessionCreator::destroySession(healthyId));
}

TEST_P(DeviceSession, StoppingTheHeartBeatAndClosingASessionAreNotHeldUpByAPing)
{
    auto sim = simulator({"--fault", "silence:11007"});
    DeviceSessionManager *manager = DeviceSessionManager::getInstance();
    // With an idle time of 0 a session is due at the first refill, so a ping is under way almost
    // at once.
    manager->setHeartBeatTiming({20, 0});
    int id = 0;
    // The 20-second time-out is far longer than the one-second bound below, so a stop that waited
    // for the reply would be noticed.
    ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*sim), 20000, id));
    ASSERT_TRUE(manager->isHeartBeatRunning());
    ASSERT_TRUE(waitFor([&] { return !commandsOf(*sim, 11007).empty(); }, 5000)) << "a ping is waiting";
    auto begin = Clock::now();
    manager->stopHeartBeat();
    EXPECT_LT(Clock::now() - begin, std::chrono::seconds(1));
    EXPECT_FALSE(manager->isHeartBeatRunning());

    // An exchange blocked on a silent device ends when the session is closed. (The heartbeat,
    // started again by the next registration, stays asleep.)
    manager->setHeartBeatTiming({60000, 60000});
    auto sim2 = simulator({"--fault", "silence:11007"});
    int id2 = 0;
    ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*sim2), 20000, id2));
    const SafePointer<SDKSession> session = sessionOf(id2);
    auto pending =
        std::async(std::launch::async, [id2] { return SDK_DeviceSessionCreator::keepAliveSession(id2); });
    // The logged command shows that the request has left and the other thread is waiting for its
    // reply. Closing earlier would test a different case.
    ASSERT_TRUE(waitFor([&] { return !commandsOf(*sim2, 11007).empty(); }, 5000));
    begin = Clock::now();
    session->close();
    ASSERT_EQ(std::future_status::ready, pending.wait_for(std::chrono::seconds(2)));
    // The blocked call ends with -212, the same code as when the device breaks off in the middle
    // of a payload.
    EXPECT_EQ(-212, pending.get());
    EXPECT_LT(Clock::now() - begin, std::chrono::seconds(1));
    // Both sessions are taken out of the shared manager, since the heartbeat test above waits for
    // it to become empty.
    DeviceSessionManager::getInstance()->removeSession(id);
    DeviceSessionManager::getInstance()->removeSession(id2);
}

TEST_P(DeviceSession, ThreadsSharingASessionExchangeOneAtATime)
{
    auto sim = simulator();
    int id = 0;
    ASSERT_EQ(0, SDK_DeviceSessionCreator::createSession(deviceOf(*sim), 3000, id));
    constexpr int kThreads = 4;
    constexpr int kEach = 25;
    std::vector<std::future<int>> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.push_back(std::async(std::launch::async, [id] {
            int failures = 0;
            for (int i = 0; i < kEach; ++i)
                failures += SDK_DeviceSessionCreator::keepAliveSession(id) != 0;
            return failures;
        }));
    }
    for (auto &w : workers)
        EXPECT_EQ(0, w.get());
    EXPECT_EQ(0, SDK_DeviceSessionCreator::destroySession(id));
    const std::vector<Json> pings = commandsOf(*sim, 11007);
    // 4 threads with 25 calls each must give exactly 100 pings. Mixed-up requests or replies would
    // show as failures, refusals or a different count.
    ASSERT_EQ(static_cast<size_t>(kThreads * kEach), pings.size());
    std::set<int64_t> sequences;
    for (const Json &ping : pings) {
        EXPECT_FALSE(ping.has("refused"));
        sequences.insert(ping["seq"].asInt());
    }
    // 100 requests stay far below the 65536 values of the counter, so a repeated number would mean
    // two requests shared one.
    EXPECT_EQ(pings.size(), sequences.size()) << "every request has its own sequence";
}

TEST_P(DeviceSession, DataChannels)
{
    for (const char *framing : {"packet", "slice"}) {
        SCOPED_TRACE(framing);
        auto sim = simulator({"--framing", framing});
        InetAddr address = deviceOf(*sim).getDeviceAddr();
        SafePointer<ITransfer> transfer;
        int channel = 0;
        int packFormat = 0;
        ASSERT_EQ(0, openMediaDataChannel(kTCPTransferType,
                                          SafePointer<ICommandHeadParser>(new SDKCommandHeadParser), address,
                                          transfer, channel, packFormat));
        EXPECT_GT(channel, 0);
        // The pack format comes from the device's reply: 2 for slice framing and 1 for packet
        // framing, although the request asks for mode 2 both times.
        EXPECT_EQ(std::string(framing) == "slice" ? 2 : 1, packFormat);
        EXPECT_NE(nullptr, transfer->getSocket()) << "open for the caller";

        SafePointer<ITransfer> plain;
        int plainChannel = 0;
        ASSERT_EQ(0,
                  openDataChannel(kTCPTransferType, SafePointer<ICommandHeadParser>(new SDKCommandHeadParser),
                                  address, plain, plainChannel));
        // The simulator numbers its channels upwards, so a larger id proves that this is a new
        // channel and not the earlier one returned again.
        EXPECT_GT(plainChannel, channel);

        // A session made here without a login and without being registered is enough to open a
        // data channel on.
        const SafePointer<SDKSession> session(new SDKSession);
        int sessionChannel = 0;
        ASSERT_EQ(0, openDataChannelOnSession(kTCPTransferType,
                                              SafePointer<ICommandHeadParser>(new SDKCommandHeadParser),
                                              address, session, sessionChannel));
        EXPECT_GT(sessionChannel, plainChannel);
        InetAddr connect;
        EXPECT_EQ(0, getSessionConnectAddress(session, connect));
        EXPECT_EQ(sim->port(), connect.getPORT());
        // An empty session pointer is answered with -4, the code that a session with a closed
        // connection gives as well.
        EXPECT_EQ(-4, getSessionConnectAddress(SafePointer<SDKSession>(), connect));

        // One entry for each way of opening, in the order of the calls: media, plain, on a
        // session. All carry session 0, as a channel is opened outside any login.
        const std::vector<Json> log = commandsOf(*sim, 12005);
        ASSERT_EQ(3u, log.size());
        for (const Json &e : log)
            EXPECT_EQ(0, e["sid"].asInt());
        const std::vector<Json> &records = log[0]["records"].items;
        ASSERT_EQ(2u, records.size());
        EXPECT_EQ("Protocol", records[0]["name"].asText());
        EXPECT_EQ("PackFormat", records[1]["name"].asText());
        EXPECT_EQ("2", records[1]["attrs"]["Mode"].asText());
        // The plain opening sends the same command with an empty body; only the media opening
        // carries the Protocol and PackFormat records.
        EXPECT_TRUE(log[1]["records"].items.empty());
    }
}

// A media data channel: the device's own reply counts even without its result record; a reply
// with another command id or only stray replies is an error, never data channel id 0.
TEST_P(DeviceSession, MediaDataChannelOnlyFromTheDevicesOwnReply)
{
    // A missing result record is accepted here, whereas the keep-alive answers the same fault with
    // -501. The limit on stray replies is the same: three are read past, four are too many.
    const struct
    {
        const char *fault;
        int result;
    } cases[] = {
        {"missing-result:12005", 0},  {"stray:12005=3", 0},
        {"wrong-reply-id:12005", -501}, {"stray:12005=4", -501},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        auto sim = simulator({"--fault", c.fault});
        SafePointer<ITransfer> transfer;
        // Both outputs start at -1, so a value taken from a wrong reply would show in the failing
        // cases.
        int channel = -1;
        int packFormat = -1;
        EXPECT_EQ(c.result, openMediaDataChannel(kTCPTransferType,
                                                 SafePointer<ICommandHeadParser>(new SDKCommandHeadParser),
                                                 deviceOf(*sim).getDeviceAddr(), transfer, channel, packFormat));
        if (c.result == 0) {
            EXPECT_GT(channel, 0) << "the id the device gave";
            EXPECT_EQ(1, packFormat);
            EXPECT_NE(nullptr, transfer.get());
        } else {
            EXPECT_EQ(-1, channel) << "nothing taken from a reply that was not the device's";
            EXPECT_EQ(nullptr, transfer.get());
        }
    }
}

// The second argument names the variants, as the addresses themselves contain characters that are
// not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Loopback, DeviceSession, ::testing::Values("127.0.0.1", "::1"),
                         [](const auto &info) { return std::string(info.param) == "::1" ? "IPv6" : "IPv4"; });

// Which session a login moved to: re-login after re-login, every earlier session reaches the
// current one in one look-up; a login that ended is forgotten; other ids answer themselves.
TEST(SessionSuccession, EarlierSessionsReachTheLoginsCurrentOne)
{
    DeviceSessionManager &m = *DeviceSessionManager::getInstance();
    // Successors are stored only for watched ids, so the watches must come before the moves.
    for (const int watched : {9001, 9002, 9101, 9200})
        m.watchSession(watched);
    m.setSuccessor(9001, 9002);
    // This move also rewrites the entry of 9001, which pointed to 9002, so that it leads straight
    // to 9005 and no chain has to be followed.
    m.setSuccessor(9002, 9005);
    m.setSuccessor(9101, 9102); // another login
    m.setSuccessor(9200, 9200); // no move
    const int rows[][2] = {{9001, 9005}, {9002, 9005}, {9005, 9005},
                           {9101, 9102}, {9200, 9200}, {9999, 9999}};
    for (const auto &row : rows)
        EXPECT_EQ(row[1], m.currentSessionOf(row[0])) << row[0];
    // Forgetting takes the current session's id and drops every entry that leads to it; after that
    // 9001 and 9002 answer themselves again.
    m.forgetSuccession(9005);
    EXPECT_EQ(9001, m.currentSessionOf(9001));
    EXPECT_EQ(9002, m.currentSessionOf(9002));
    EXPECT_EQ(9102, m.currentSessionOf(9101)) << "the other login keeps its own";
    m.forgetSuccession(9102);
    // The watches live in the shared manager, and the next test compares its entry counts.
    for (const int watched : {9001, 9002, 9101, 9200})
        m.unwatchSession(watched);
}

// Entries are kept only for sessions an object still watches: a login that moves a hundred
// times with one player opened on its first session keeps one entry, rewritten in place; with
// no watcher none; the player's end drops its entry.
TEST(SessionSuccession, EntriesDoNotGrowWithReLogins)
{
    DeviceSessionManager &m = *DeviceSessionManager::getInstance();
    // The number of entries is measured against this value, not against zero, because the manager
    // is shared.
    const size_t before = m.successorCount();
    for (int id = 8000; id < 8100; ++id)
        m.setSuccessor(id, id + 1);
    EXPECT_EQ(before, m.successorCount()) << "nothing watches these sessions";
    EXPECT_EQ(8050, m.currentSessionOf(8050));

    // Watches are counted: the entry goes only when unwatchSession() has been called as often as
    // watchSession().
    m.watchSession(8200);
    m.watchSession(8200); // two players on the same session
    for (int id = 8200; id < 8300; ++id)
        m.setSuccessor(id, id + 1);
    // Only 8200 is watched. Its entry first leads to 8201 and is then rewritten by each of the
    // other 99 moves until it reaches 8300; the ids in between add nothing.
    EXPECT_EQ(before + 1, m.successorCount());
    EXPECT_EQ(8300, m.currentSessionOf(8200));
    m.unwatchSession(8200);
    EXPECT_EQ(8300, m.currentSessionOf(8200)) << "the other player still follows";
    m.unwatchSession(8200);
    EXPECT_EQ(before, m.successorCount());
    EXPECT_EQ(8200, m.currentSessionOf(8200));
}

TEST(UserParamCodec, EncodesBothTextsAndLeavesEmptyOnesEmpty)
{
    UserParam user;
    user.setUserName("admin");
    user.setPassword("");
    user.setDesc("kept");
    // Encoding changes the record in place and touches only the user name and the password. An
    // empty password stays empty, so the device can still recognise it as such.
    ASSERT_TRUE(encodeUserParam(user));
    EXPECT_NE("admin", user.getUserName());
    EXPECT_EQ("", user.getPassword());
    EXPECT_EQ("kept", user.getDesc());
    ASSERT_TRUE(decodeUserParam(user));
    EXPECT_EQ("admin", user.getUserName());

    UserParam bad;
    // The percent sign is not in the base64 alphabet, so decoding this name has to fail, and the
    // record must keep the text it came with.
    bad.setUserName("%%%not base64");
    bad.setPassword("x");
    EXPECT_FALSE(decodeUserParam(bad));
    EXPECT_EQ("%%%not base64", bad.getUserName()) << "unchanged on failure";
}
} // namespace
