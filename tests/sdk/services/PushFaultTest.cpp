// One device whose push arrives badly (trickled under or over the receive time-out, announced
// longer than it ever becomes, cut off with the connection left open) against the alarm center
// and the message center, each with a second, healthy device: the healthy device's alarms keep
// arriving at their pace while the fault lasts, a Close and a remove during the fault return at
// once, and a push trickled under the time-out still arrives whole. Also a Close while a device
// leaves one of the setup's requests unanswered.

#include "PushDevice.h"

#include "services/CMSAlarmCenter2.h"
#include "services/SDKMessageCenter.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace pushtest;
using Clock = std::chrono::steady_clock;

namespace {
// The receive time-out of both centers in these runs; the faults' pace is chosen around it.
constexpr int kReceiveMs = 800;
// What the healthy device's alarm may take from its push to the listener while the other device
// misbehaves: the centers' turns here are a few ms; before the mend it was the whole fault
// (800 ms and more). Stretched under a sanitizer.
constexpr int kLatencyBoundMs = 400 * vmtest::kSanitizerSlowdown;
// What a Close or a remove may take: the library's promise (stretched under a sanitizer).
constexpr int kReturnBoundMs = 200 * vmtest::kSanitizerSlowdown;

enum class Center { Alarm, Message };

struct Case
{
    const char *name;
    Center center;
    const char *fault; // the push-fault control line's mode and pace
    bool ownArrives;   // the faulty device's own push still arrives whole
    // Within how long of the fault the faulty device's session is dropped and connected again
    // (0: it is kept): a stall over the receive time-out, or a message not whole within ten
    // times it.
    int reconnectMs;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

std::string faultLine(const Case &c)
{
    return std::string(R"({"do": "push-fault", "to": ")") + (c.center == Center::Alarm ? "alarm" : "message") +
           R"(", "major": 9, )" + c.fault + "}";
}

const Case kCases[] = {
    {"AlarmTrickledUnder", Center::Alarm, R"("mode": "trickle", "pieces": 8, "interval_ms": 300)", true, 0},
    {"AlarmTrickledOver", Center::Alarm, R"("mode": "trickle", "pieces": 3, "interval_ms": 1300)", false, kReceiveMs},
    {"AlarmEndless", Center::Alarm, R"("mode": "endless", "interval_ms": 300)", false, 10 * kReceiveMs},
    {"AlarmSilent", Center::Alarm, R"("mode": "silent")", false, kReceiveMs},
    {"MessageTrickledUnder", Center::Message, R"("mode": "trickle", "pieces": 8, "interval_ms": 300)", true, 0},
    {"MessageTrickledOver", Center::Message, R"("mode": "trickle", "pieces": 3, "interval_ms": 1300)", false,
     kReceiveMs},
    {"MessageEndless", Center::Message, R"("mode": "endless", "interval_ms": 300)", false, 10 * kReceiveMs},
    {"MessageSilent", Center::Message, R"("mode": "silent")", false, kReceiveMs},
};

// The command that binds a consumer to a new data connection, as the device logs it.
int bindCommand(Center center)
{
    return center == Center::Alarm ? 17007 : 42523;
}

// Alarms as they reach the listener, with their arrival time, by device id.
struct Arrivals : AlarmSourceListener
{
    std::mutex lock;
    std::map<std::string, std::vector<std::pair<int, Clock::time_point>>> byDevice; // major type, when

    int onAlarm(AlarmInfo *alarm) override
    {
        std::lock_guard<std::mutex> g(lock);
        byDevice[alarm->getDeviceId()].emplace_back(alarm->getMajorType(), Clock::now());
        return 0;
    }
    size_t count(const std::string &device, int major)
    {
        std::lock_guard<std::mutex> g(lock);
        size_t n = 0;
        for (const auto &a : byDevice[device])
            n += a.first == major;
        return n;
    }
    // When the alarm of that major type first arrived; false when it has not.
    bool arrival(const std::string &device, int major, Clock::time_point &at)
    {
        std::lock_guard<std::mutex> g(lock);
        for (const auto &a : byDevice[device])
            if (a.first == major) {
                at = a.second;
                return true;
            }
        return false;
    }
};

// The release jobs of removed alarm sessions run on threads of their own, as on the library's
// release workers; joined at the end.
struct ReleaseThreads
{
    std::mutex lock;
    std::vector<std::thread> threads;
    void run(std::function<void()> job)
    {
        std::lock_guard<std::mutex> g(lock);
        threads.emplace_back(std::move(job));
    }
    ~ReleaseThreads()
    {
        for (std::thread &t : threads)
            t.join();
    }
};

// Either center behind one face.
class Centers
{
public:
    Centers(Center kind, const std::shared_ptr<Arrivals> &arrivals, int probeMs = 300)
    {
        if (kind == Center::Alarm) {
            AlarmCenterTimings t;
            t.turnSleepMs = 5;
            t.connectTurnSleepMs = 5;
            t.waitMs = 5;
            t.receiveMs = kReceiveMs;
            t.probeMs = probeMs;
            t.connectMs = 2000;
            t.afterConnectMs = 1;
            m_alarm = std::make_unique<CMSAlarmCenter2>(t);
            m_alarm->setReleaseRunner([this](std::function<void()> job) { m_releases.run(std::move(job)); });
            m_alarm->setAlarmListener(arrivals);
        } else {
            MessageCenterTimings t;
            t.probeMs = probeMs;
            t.pauseMs = 20;
            t.waitMs = 50;
            t.receiveMs = kReceiveMs;
            m_message = std::make_unique<SDKMessageCenter>(t);
            m_message->setAlarmSourceListener(arrivals, true);
        }
    }
    ~Centers()
    {
        m_alarm.reset();
        m_message.reset();
    }
    void add(const DeviceInfoEx &device)
    {
        if (m_alarm)
            m_alarm->addDeviceInfo(device);
        else
            EXPECT_EQ(0, m_message->addDevice(device));
    }
    int open() { return m_alarm ? m_alarm->open() : m_message->open(); }
    // After a Close: the alarm center keeps its devices; the message center's Close empties its
    // device list and message types, so they are given again.
    int reopen(const std::vector<DeviceInfoEx> &devices, const std::shared_ptr<Arrivals> &arrivals)
    {
        if (m_message) {
            m_message->setAlarmSourceListener(arrivals, true);
            for (const DeviceInfoEx &d : devices)
                add(d);
        }
        return open();
    }
    void close()
    {
        if (m_alarm)
            m_alarm->close();
        else
            m_message->close();
    }
    void remove(const InetAddr &address)
    {
        if (m_alarm)
            m_alarm->removeDeviceInfo(address);
        else
            m_message->removeDevice(address);
    }
    size_t receiving()
    {
        return m_alarm ? m_alarm->receiveThread().sessionCount() : m_message->receiver().liveCount();
    }

private:
    ReleaseThreads m_releases; // outlives the alarm center, whose releases it runs
    std::unique_ptr<CMSAlarmCenter2> m_alarm;
    std::unique_ptr<SDKMessageCenter> m_message;
};

long msSince(Clock::time_point start)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

class PushFaultTest : public ::testing::TestWithParam<Case>
{
protected:
    // The healthy device's alarms, one every 100 ms for spanMs, each timed from its push to its
    // arrival; the largest delay, or -1 when one did not arrive within the bound.
    long healthyDelay(testsupport::DevSim &healthy, int firstMajor, int spanMs)
    {
        const Case &c = GetParam();
        long worst = 0;
        const auto end = Clock::now() + std::chrono::milliseconds(spanMs);
        for (int major = firstMajor; Clock::now() < end; ++major) {
            const std::string line = c.center == Center::Alarm
                                         ? R"({"do": "alarm", "major": )" + std::to_string(major) + "}"
                                         : R"({"do": "message", "kind": "alarm", "major": )" + std::to_string(major) + "}";
            EXPECT_TRUE(healthy.control(line));
            const auto pushed = Clock::now();
            Clock::time_point at;
            if (!waitFor([&] { return arrivals->arrival("HEALTHY", major, at); }, kLatencyBoundMs))
                return -1;
            worst = std::max(worst, long(std::chrono::duration_cast<std::chrono::milliseconds>(at - pushed).count()));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return worst;
    }

    std::shared_ptr<Arrivals> arrivals = std::make_shared<Arrivals>();
};

TEST_P(PushFaultTest, OnlyTheFaultyDeviceIsHeldUpAndCloseAndRemoveReturnAtOnce)
{
    const Case &c = GetParam();
    // The alarm center tells devices apart by address text alone: the healthy one listens on
    // another loopback address.
    auto faulty = startDevice({"--device-id", "FAULTY"});
    auto healthy = std::make_unique<testsupport::DevSim>("127.0.0.2", std::vector<std::string>{"--device-id", "HEALTHY"});
    ASSERT_TRUE(healthy->waitReady()) << healthy->error();
    Centers centers(c.center, arrivals);
    centers.add(deviceOf(*faulty, "FAULTY"));
    centers.add(deviceOf(*healthy, "HEALTHY"));
    ASSERT_EQ(0, centers.open());
    ASSERT_TRUE(waitFor([&] { return centers.receiving() == 2; }, 10000));

    const auto bothReceiving = [&] { return waitFor([&] { return centers.receiving() == 2; }, 10000); };
    ASSERT_TRUE(bothReceiving());

    // While the fault lasts the healthy device's alarms come at their pace; a push trickled
    // under the time-out arrives whole all the same, and the faulty device's session is dropped
    // (and made again) only past a bound.
    const size_t binds = countOf(*faulty, bindCommand(c.center));
    const auto faultStart = Clock::now();
    ASSERT_TRUE(faulty->control(faultLine(c)));
    const long delay = healthyDelay(*healthy, 100, 1200);
    EXPECT_GE(delay, 0) << "an alarm of the healthy device took over " << kLatencyBoundMs << " ms";
    EXPECT_LT(delay, kLatencyBoundMs);
    if (c.ownArrives) {
        EXPECT_TRUE(waitFor([&] { return arrivals->count("FAULTY", 9) == 1; }, 5000))
            << "the trickled push never arrived whole";
    }
    if (c.reconnectMs > 0) {
        // The bound, then a connect turn (the probe is 300 ms here) and the connect itself.
        const int bound = (c.reconnectMs + 1500) * vmtest::kSanitizerSlowdown;
        EXPECT_TRUE(waitFor([&] { return countOf(*faulty, bindCommand(c.center)) > binds; },
                            std::max(0, bound - int(msSince(faultStart)))))
            << "the faulty push held its session past its bound";
    } else {
        EXPECT_EQ(binds, countOf(*faulty, bindCommand(c.center))) << "a push under its bounds cost its session";
    }

    // A Close during the fault returns at once.
    ASSERT_TRUE(bothReceiving());
    ASSERT_TRUE(faulty->control(faultLine(c)));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto start = Clock::now();
    centers.close();
    EXPECT_LT(msSince(start), kReturnBoundMs) << "Close during the fault";

    // Open again, the fault again, and the faulty device removed during it: the healthy one goes
    // on.
    ASSERT_EQ(0, centers.reopen({deviceOf(*faulty, "FAULTY"), deviceOf(*healthy, "HEALTHY")}, arrivals));
    ASSERT_TRUE(bothReceiving());
    ASSERT_TRUE(faulty->control(faultLine(c)));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    start = Clock::now();
    centers.remove(deviceOf(*faulty).getDeviceAddr());
    EXPECT_LT(msSince(start), kReturnBoundMs) << "remove during the fault";
    EXPECT_GE(healthyDelay(*healthy, 200, 500), 0) << "the healthy device's alarms stopped after the remove";
    start = Clock::now();
    centers.close();
    EXPECT_LT(msSince(start), kReturnBoundMs);
}

INSTANTIATE_TEST_SUITE_P(Table, PushFaultTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// A device that never answers one request of the setup (login, data channel, consumer,
// subscription), or whose address never answers the connect probe: a Close while the center
// waits for that answer cuts the wait.
struct SetupCase
{
    const char *name;
    Center center;
    int silentCommand; // 0: the probe's connect is never answered
};

// An address whose connects are never answered: a listening socket whose one-place queue is
// taken, so the kernel drops further connection requests.
struct Unanswering
{
    Unanswering()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        if (::bind(listener, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0 || ::listen(listener, 0) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr *>(&at), &length) != 0)
            return;
        port = ntohs(at.sin_port);
        queued = ::socket(AF_INET, SOCK_STREAM, 0);
        ok = ::connect(queued, reinterpret_cast<sockaddr *>(&at), sizeof at) == 0;
    }
    ~Unanswering()
    {
        ::close(queued);
        ::close(listener);
    }
    DeviceInfoEx device() const
    {
        DeviceInfoEx d;
        InetAddr address;
        address.setIP("127.0.0.1");
        address.setPORT(uint16_t(port));
        address.setIPProtoVer(1);
        d.setDeviceAddr(address);
        d.setUserID("admin");
        d.setPassword("admin");
        d.setDeviceID("UNANSWERING");
        return d;
    }
    int listener = -1, queued = -1, port = 0;
    bool ok = false;
};

void PrintTo(const SetupCase &c, std::ostream *out)
{
    *out << c.name;
}

const SetupCase kSetupCases[] = {
    {"AlarmLogin", Center::Alarm, 11001},        {"AlarmDataChannel", Center::Alarm, 12005},
    {"AlarmConsumer", Center::Alarm, 17007},     {"MessageLogin", Center::Message, 11001},
    {"MessageDataChannel", Center::Message, 12005}, {"MessageConsumer", Center::Message, 42523},
    {"MessageSubscription", Center::Message, 42527},
    {"AlarmProbe", Center::Alarm, 0},               {"MessageProbe", Center::Message, 0},
};

class SilentSetupTest : public ::testing::TestWithParam<SetupCase>
{
};

TEST_P(SilentSetupTest, CloseDuringTheWaitReturnsAtOnce)
{
    const SetupCase &c = GetParam();
    if (c.silentCommand == 0) {
        // The probe's own time-outs (3000 ms for alarms, 1500 ms for messages).
        Unanswering unanswering;
        ASSERT_TRUE(unanswering.ok);
        Centers centers(c.center, std::make_shared<Arrivals>(), c.center == Center::Alarm ? 3000 : 1500);
        centers.add(unanswering.device());
        ASSERT_EQ(0, centers.open());
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the first probe waits
        const auto start = Clock::now();
        centers.close();
        EXPECT_LT(msSince(start), kReturnBoundMs) << "Close waited for the connect probe";
        return;
    }
    auto device = startDevice({"--fault", "silence:" + std::to_string(c.silentCommand)});
    Centers centers(c.center, std::make_shared<Arrivals>());
    centers.add(deviceOf(*device));
    ASSERT_EQ(0, centers.open());
    ASSERT_TRUE(waitFor([&] { return countOf(*device, c.silentCommand) >= 1; }, 10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = Clock::now();
    centers.close();
    EXPECT_LT(msSince(start), kReturnBoundMs) << "Close waited for the unanswered request";
}

INSTANTIATE_TEST_SUITE_P(Table, SilentSetupTest, ::testing::ValuesIn(kSetupCases),
                         [](const ::testing::TestParamInfo<SetupCase> &info) { return std::string(info.param.name); });
} // namespace
