// The alarm center against the device simulator, with shortened turns: connecting as the device
// logs it, alarms delivered, the made-up end counted in turns, unreachable and refusing devices,
// a lost data connection, messages that are no alarms, and the device list's rules.

#include "PushDevice.h"

#include "services/CMSAlarmCenter2.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

using namespace pushtest;

namespace {
AlarmCenterTimings fast(int endCount = 600)
{
    AlarmCenterTimings t;
    t.turnSleepMs = 5;
    t.connectTurnSleepMs = 5;
    t.waitMs = 5;
    t.receiveMs = 500;
    t.probeMs = 200;
    t.connectMs = 2000;
    t.afterConnectMs = 1;
    t.endCount = endCount;
    return t;
}

// One alarm as reported, with the receive thread's aging turn of the moment.
struct Reported
{
    AlarmInfo alarm;
    int turn;
};

struct Listener : AlarmSourceListener, IAlarmCenter2MessageListener
{
    CMSAlarmCenter2 *center = nullptr;
    std::mutex lock;
    std::vector<Reported> alarms;
    std::vector<std::tuple<std::string, std::string, int>> messages;
    std::function<void()> onEach;

    int onAlarm(AlarmInfo *alarm) override
    {
        {
            std::lock_guard<std::mutex> g(lock);
            alarms.push_back({*alarm, center ? center->receiveThread().agingTurns() : 0});
        }
        if (onEach)
            onEach();
        return 0;
    }
    int onAlarmCenterMessage(const char *address, const char *id, int code) override
    {
        std::lock_guard<std::mutex> g(lock);
        messages.emplace_back(address, id, code);
        return 0;
    }
    // A copy of the i-th reported alarm, read under the lock (the receive thread may append).
    Reported at(size_t i)
    {
        std::lock_guard<std::mutex> g(lock);
        return alarms.at(i);
    }
    size_t alarmCount()
    {
        std::lock_guard<std::mutex> g(lock);
        return alarms.size();
    }
    size_t messageCount(int code)
    {
        std::lock_guard<std::mutex> g(lock);
        size_t n = 0;
        for (const auto &m : messages)
            n += std::get<2>(m) == code;
        return n;
    }
};

struct Fixture
{
    explicit Fixture(int endCount = 600) : center(fast(endCount))
    {
        listener->center = &center;
        center.setAlarmListener(listener);
        center.setMessageListener(listener);
    }
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    CMSAlarmCenter2 center;

    bool connected(size_t sessions = 1)
    {
        return waitFor([&] { return center.receiveThread().sessionCount() == sessions; });
    }
};

std::string alarmLine(int flag, int major, int minor)
{
    return R"({"do": "alarm", "flag": )" + std::to_string(flag) + R"(, "major": )" + std::to_string(major) +
           R"(, "minor": )" + std::to_string(minor) + "}";
}
} // namespace

TEST(AlarmCenterTest, ConnectsAndReportsAlarms)
{
    auto sim = startDevice();
    Fixture f;
    f.center.addDeviceInfo(deviceOf(*sim));
    ASSERT_EQ(0, f.center.open());
    EXPECT_EQ(-11, f.center.open());
    ASSERT_TRUE(f.connected());
    EXPECT_EQ((std::vector<int>{11001, 12005, 17007, 11003}), commandIds(*sim));
    EXPECT_EQ(1u, f.listener->messageCount(0));
    ASSERT_TRUE(sim->control(alarmLine(1, 5, 6)));
    ASSERT_TRUE(waitFor([&] { return f.listener->alarmCount() == 1; }));
    EXPECT_EQ(5, f.listener->at(0).alarm.getMajorType());
    EXPECT_EQ(6, f.listener->at(0).alarm.getMinorType());
    EXPECT_EQ("DEVSIM-0001", f.listener->at(0).alarm.getDeviceId());
    f.center.close();
    EXPECT_EQ(1u, countOf(*sim, 17006)); // the consumer is released
    EXPECT_EQ(1u, f.center.deviceCount());
}

// A start without an end is reported ended in the (end count + 2)nd aging turn after it; a new
// start restarts the count; starts that differ only in MinorType age apart.
TEST(AlarmCenterTest, MadeUpEndsCountTurns)
{
    constexpr int kEndCount = 20;
    auto sim = startDevice();
    Fixture f(kEndCount);
    f.center.addDeviceInfo(deviceOf(*sim));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(f.connected());

    ASSERT_TRUE(sim->control(alarmLine(1, 1, 1)));
    ASSERT_TRUE(waitFor([&] { return f.listener->alarmCount() == 1; }));
    const int firstStart = f.listener->at(0).turn;
    ASSERT_TRUE(waitFor([&] { return f.center.receiveThread().agingTurns() >= firstStart + 5; }));
    ASSERT_TRUE(sim->control(alarmLine(1, 1, 1))); // starts again: counted anew
    ASSERT_TRUE(sim->control(alarmLine(1, 1, 2))); // another minor type
    ASSERT_TRUE(waitFor([&] { return f.listener->alarmCount() == 5; }, 10000));

    std::lock_guard<std::mutex> g(f.listener->lock);
    const auto &a = f.listener->alarms;
    std::map<int, int> startTurn, endTurn; // by minor type: the last start, the made-up end
    for (const Reported &r : a) {
        if (r.alarm.getAlarmFlag() == 1)
            startTurn[r.alarm.getMinorType()] = r.turn;
        else
            endTurn[r.alarm.getMinorType()] = r.turn;
    }
    ASSERT_EQ(2u, endTurn.size());
    EXPECT_EQ(kEndCount + 2, endTurn[1] - startTurn[1]);
    EXPECT_EQ(kEndCount + 2, endTurn[2] - startTurn[2]);
    EXPECT_GE(startTurn[1], firstStart + 5);
    EXPECT_EQ(0u, f.center.receiveThread().activeCount());
}

TEST(AlarmCenterTest, AnEndRemovesTheActiveAlarm)
{
    auto sim = startDevice();
    Fixture f(5);
    f.center.addDeviceInfo(deviceOf(*sim));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(f.connected());
    ASSERT_TRUE(sim->control(alarmLine(1, 2, 2)));
    ASSERT_TRUE(sim->control(alarmLine(2, 2, 2)));
    ASSERT_TRUE(waitFor([&] { return f.listener->alarmCount() == 2; }));
    const int after = f.center.receiveThread().agingTurns();
    ASSERT_TRUE(waitFor([&] { return f.center.receiveThread().agingTurns() > after + 10; }));
    EXPECT_EQ(2u, f.listener->alarmCount()); // no end made up
}

TEST(AlarmCenterTest, UnreachableDeviceIsReportedEveryTurn)
{
    auto sim = startDevice();
    const int port = sim->port();
    sim->stop(); // nothing listens there any more
    Fixture f;
    DeviceInfoEx device = deviceOf(*sim, "GONE-1");
    InetAddr address = device.getDeviceAddr();
    address.setPORT(uint16_t(port));
    device.setDeviceAddr(address);
    f.center.addDeviceInfo(device);
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(waitFor([&] { return f.listener->messageCount(-204) >= 3; }));
    std::lock_guard<std::mutex> g(f.listener->lock);
    EXPECT_EQ("127.0.0.1", std::get<0>(f.listener->messages[0]));
    EXPECT_EQ("GONE-1", std::get<1>(f.listener->messages[0]));
}

TEST(AlarmCenterTest, RefusedConsumerIsReportedAndLeavesNoConnection)
{
    auto sim = startDevice({"--fault", "refuse=-505:17007"});
    Fixture f;
    f.center.addDeviceInfo(deviceOf(*sim));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(waitFor([&] { return f.listener->messageCount(-505) >= 2; }));
    f.center.close();
    // Every data connection opened for a refused consumer was closed again.
    ASSERT_TRUE(waitFor([&] {
        size_t opened = 0, closed = 0;
        for (const auto &e : sim->requests()) {
            if (e.has("cmd") && e["cmd"].asInt() == 12005)
                ++opened;
            if (e.has("event") && e["event"].asText() == "closed" && e["role"].asText() == "data")
                ++closed;
        }
        return opened >= 2 && closed == opened;
    }));
}

TEST(AlarmCenterTest, LostDataConnectionIsReleasedAndConnectedAgain)
{
    auto sim = startDevice();
    Fixture f;
    f.center.addDeviceInfo(deviceOf(*sim));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(f.connected());
    ASSERT_TRUE(sim->control(R"({"do": "close-push", "to": "alarm"})"));
    ASSERT_TRUE(waitFor([&] { return countOf(*sim, 17007) == 2 && countOf(*sim, 17006) == 1; }));
    ASSERT_TRUE(f.connected());
    ASSERT_TRUE(sim->control(alarmLine(1, 3, 3)));
    EXPECT_TRUE(waitFor([&] { return f.listener->alarmCount() == 1; }));
}

TEST(AlarmCenterTest, MessagesThatAreNoAlarmsAreDroppedAndTheConnectionKept)
{
    auto sim = startDevice();
    Fixture f;
    f.center.addDeviceInfo(deviceOf(*sim));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(f.connected());
    ASSERT_TRUE(sim->control(R"({"do": "push", "to": "alarm", "cmd": 41005, "xml": "<ChannelInfo LocalChannelID=\"1\"/>"})"));
    ASSERT_TRUE(sim->control(R"({"do": "push", "to": "alarm", "cmd": 17009, "xml": "<DeviceId Id=\"x\"/>"})"));
    ASSERT_TRUE(sim->control(R"({"do": "push", "to": "alarm", "cmd": 17009, "xml": ""})"));
    ASSERT_TRUE(sim->control(alarmLine(1, 4, 4)));
    ASSERT_TRUE(waitFor([&] { return f.listener->alarmCount() == 1; }));
    EXPECT_EQ(4, f.listener->at(0).alarm.getMajorType());
    EXPECT_EQ(1u, countOf(*sim, 17007));
    EXPECT_EQ(1u, f.center.receiveThread().activeCount());
}

TEST(AlarmCenterTest, DeviceListRules)
{
    auto sim = startDevice();
    Fixture f;
    DeviceInfoEx device = deviceOf(*sim);
    f.center.addDeviceInfo(device);
    DeviceInfoEx otherPort = device;
    InetAddr address = device.getDeviceAddr();
    address.setPORT(uint16_t(address.getPORT() + 1));
    otherPort.setDeviceAddr(address);
    f.center.addDeviceInfo(otherPort); // same address text: nothing changes
    EXPECT_EQ(1u, f.center.deviceCount());
    f.center.removeDeviceInfo(address); // text and port must both match
    EXPECT_EQ(1u, f.center.deviceCount());
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(f.connected());
    // Added to an open center: connected at once.
    f.center.removeDeviceInfo(device.getDeviceAddr());
    EXPECT_EQ(0u, f.center.deviceCount());
    EXPECT_EQ(0u, f.center.receiveThread().sessionCount());
    EXPECT_EQ(1u, countOf(*sim, 17006));
    f.center.addDeviceInfo(device);
    ASSERT_TRUE(f.connected());
    EXPECT_EQ(2u, countOf(*sim, 17007));
}

// A listener that closes its own center from the receive thread returns; the center ends.
TEST(AlarmCenterTest, ListenerClosingItsCenterDoesNotHang)
{
    auto sim = startDevice();
    Fixture f;
    std::atomic<bool> done{false};
    f.listener->onEach = [&] {
        f.center.close();
        f.center.setAlarmListener(f.listener);
        f.center.removeDeviceInfo(deviceOf(*sim).getDeviceAddr());
        done = true;
    };
    f.center.addDeviceInfo(deviceOf(*sim));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(f.connected());
    ASSERT_TRUE(sim->control(alarmLine(1, 1, 1)));
    EXPECT_TRUE(waitFor([&] { return done.load(); }));
    EXPECT_EQ(0u, f.center.deviceCount());
}

// Devices added and removed and the listeners replaced from other threads while alarms flow:
// the center stays consistent (run under ThreadSanitizer in the tsan lane) and delivers afterwards.
TEST(AlarmCenterTest, DevicesAndListenersChangeWhileAlarmsFlow)
{
    auto sim = startDevice();
    Fixture f;
    ASSERT_EQ(0, f.center.open());
    std::atomic<bool> running{true};
    std::thread changer([&] {
        for (int k = 0; running; ++k) {
            f.center.addDeviceInfo(deviceOf(*sim));
            std::this_thread::sleep_for(std::chrono::milliseconds(k % 7 * 10));
            if (k % 3 != 2)
                f.center.removeDeviceInfo(deviceOf(*sim).getDeviceAddr());
        }
    });
    std::thread replacer([&] {
        while (running) {
            f.center.setAlarmListener(nullptr);
            f.center.setAlarmListener(f.listener);
            f.center.setMessageListener(f.listener);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
    for (int k = 0; k < 20; ++k) {
        sim->control(alarmLine(1, 1, k % 3));
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    running = false;
    changer.join();
    replacer.join();
    f.center.addDeviceInfo(deviceOf(*sim));
    ASSERT_TRUE(f.connected());
    const size_t before = f.listener->alarmCount();
    ASSERT_TRUE(sim->control(alarmLine(2, 1, 1)));
    EXPECT_TRUE(waitFor([&] { return f.listener->alarmCount() > before; }));
}
