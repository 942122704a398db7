// The message center against the device simulator, with shortened waits: opening and
// subscribing as the device logs them, delivery of the three kinds with a listener, the kinds
// without one, the device list's rules, and reopening after each kind of data-connection loss.

#include "PushDevice.h"

#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "services/SDKMessageCenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

using namespace pushtest;

namespace {
// The longest wait here, 2000 ms, is less than half of waitFor's default deadline of 5000 ms, so a
// step that runs into its time-out once still leaves room for another try.
MessageCenterTimings fast()
{
    MessageCenterTimings t;
    t.probeMs = 300;
    t.openMs = 2000;
    t.subscribeMs = 2000;
    t.pauseMs = 20;
    t.waitMs = 50;
    t.receiveMs = 300;
    return t;
}

// Records what each listener got.
struct Recorder : AlarmSourceListener, IChannelInfoListener, IUserParamListener
{
    // Guards the three lists, because the callbacks run on a center's thread while the test reads
    // them on its own.
    std::mutex lock;
    RecordList<AlarmInfo> alarms;
    RecordList<ChannelInfo> channels;
    RecordList<UserParamEvent> users;
    // Only onAlarm calls it, and no lock guards it, so it has to be set before the center is
    // opened. Empty means no extra step.
    std::function<void()> onEach;

    int onAlarm(AlarmInfo *a) override
    {
        {
            std::lock_guard<std::mutex> g(lock);
            alarms.push_back(*a);
        }
        // Runs after the lock is released, so the callback may itself call total(); std::mutex is
        // not recursive and would deadlock there.
        if (onEach)
            onEach();
        return 0;
    }
    int onChannelInfo(ChannelInfo *c) override
    {
        std::lock_guard<std::mutex> g(lock);
        channels.push_back(*c);
        return 0;
    }
    int onUserParamEvent(UserParamEvent *u) override
    {
        std::lock_guard<std::mutex> g(lock);
        users.push_back(*u);
        return 0;
    }
    // Sums under one lock, so the result is the count of a single moment. It doesn't tell the
    // kinds apart; tests that care look into the lists.
    size_t total()
    {
        std::lock_guard<std::mutex> g(lock);
        return alarms.size() + channels.size() + users.size();
    }
};

// A center with the three listeners of one recorder.
struct Fixture
{
    // Declared before the center, so that it is destroyed after it and outlives the last callback.
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    SDKMessageCenter center{fast()};

    // Called before open(), this makes the first subscription carry all three types at once.
    void listenAll()
    {
        center.setChannelInfoListener(recorder, true);
        center.setAlarmSourceListener(recorder, true);
        center.setUserParamListener(recorder, true);
    }
};

// One complete opening logs 11003 twice, once after the consumer (42523) and once after the
// subscription (42527), hence 2 * times. Waiting for the second 11003 means that the whole opening
// is in the log.
bool subscribed(const testsupport::DevSim &sim, size_t times = 1)
{
    return waitFor([&] { return countOf(sim, 42527) >= times && countOf(sim, 11003) >= 2 * times; });
}
} // namespace

TEST(MessageCenterTest, OpensSubscribesAndDeliversTheThreeKinds)
{
    auto sim = startDevice();
    Fixture f;
    f.listenAll();
    ASSERT_EQ(0, f.center.addDevice(deviceOf(*sim)));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(subscribed(*sim));

    // The opening uses two logins: the first asks for the data channel (12005) and binds the
    // consumer (42523), the second only subscribes (42527). Each ends with its own 11003.
    const std::vector<int> expected = {11001, 12005, 42523, 11003, 11001, 42527, 11003};
    const std::vector<int> ids = commandIds(*sim);
    // Taking seven ids stays within the vector because subscribed() has already seen the second
    // 11003, the seventh command. Later commands don't matter here.
    EXPECT_EQ(expected, std::vector<int>(ids.begin(), ids.begin() + 7));
    const auto consumer = sim->commands()[2];
    EXPECT_EQ("DataChannelId", consumer["records"].items[0]["name"].asText());
    EXPECT_EQ((std::vector<int>{2, 4, 6}), lastSubscribedTypes(*sim));

    ASSERT_TRUE(sim->control(R"({"do": "message", "kind": "channel", "channel": 3, "name": "Gate"})"));
    ASSERT_TRUE(sim->control(R"({"do": "message", "kind": "alarm", "major": 7, "minor": 9})"));
    ASSERT_TRUE(sim->control(R"({"do": "message", "kind": "user", "user": "operator", "event": 4})"));
    ASSERT_TRUE(waitFor([&] { return f.recorder->total() == 3; }));
    // Held to the end of the test for direct access to the lists; calling total() below this line
    // would deadlock.
    std::lock_guard<std::mutex> g(f.recorder->lock);
    EXPECT_EQ(3, f.recorder->channels[0].getLocalChannelID());
    EXPECT_EQ("Gate", f.recorder->channels[0].getChannelName());
    EXPECT_EQ(7, f.recorder->alarms[0].getMajorType());
    EXPECT_EQ(9, f.recorder->alarms[0].getMinorType());
    EXPECT_EQ("operator", f.recorder->users[0].getUserName()); // decoded from its wire form
    EXPECT_EQ(4, f.recorder->users[0].getEventId());
}

TEST(MessageCenterTest, KindsWithoutListenerReachNobodyAndKeepTheSession)
{
    auto sim = startDevice();
    Fixture f;
    f.listenAll();
    ASSERT_EQ(0, f.center.addDevice(deviceOf(*sim)));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(subscribed(*sim));
    // The first four are kinds without a listener. 49999 carries a readable ChannelInfo record
    // under an unknown command, so it shows that the command decides and not the record.
    const char *pushes[] = {
        R"({"do": "push", "cmd": 41003, "xml": "<RecordState DeviceId=\"a\" ChannelId=\"1\" State=\"1\"/>"})",
        R"({"do": "push", "cmd": 41015, "xml": "<DiskReport DiskId=\"2\"/>"})",
        R"({"do": "push", "cmd": 41025, "xml": "<SystemRebootType MessageType=\"1\" RebootType=\"2\"/>"})",
        R"({"do": "push", "cmd": 41026, "xml": "<DiskReport DiskId=\"1\"/>"})",
        R"({"do": "push", "cmd": 49999, "xml": "<ChannelInfo LocalChannelID=\"1\"/>"})",
        // A known kind without its record.
        R"({"do": "push", "cmd": 41005, "xml": "<DeviceId Id=\"x\"/>"})",
    };
    for (const char *push : pushes)
        ASSERT_TRUE(sim->control(push)) << push;
    // A deliverable message goes last as a marker: when it has arrived and the total is 1, none of
    // the pushes before it reached the recorder.
    ASSERT_TRUE(sim->control(R"({"do": "message", "kind": "channel"})"));
    ASSERT_TRUE(waitFor([&] { return f.recorder->total() == 1; }));
    EXPECT_EQ(1u, f.recorder->channels.size());
    EXPECT_EQ(1u, countOf(*sim, 42523)); // never reopened
}

TEST(MessageCenterTest, DeviceListRules)
{
    auto sim = startDevice();
    // This center is never opened, so adding and removing only changes its list, which is why the
    // simulator's log must stay empty at the end.
    SDKMessageCenter center(fast());
    EXPECT_EQ(0, center.addDevice(deviceOf(*sim, "A")));
    EXPECT_EQ(-505, center.addDevice(deviceOf(*sim, "A")));
    EXPECT_EQ(0, center.addDevice(deviceOf(*sim, "B"))); // same address, another id
    // A and B already hold two places, so counting from 2 fills the list exactly to the limit and
    // the next device is refused with -13.
    for (int k = 2; k < MessageSubScriber::kDeviceLimit; ++k)
        ASSERT_EQ(0, center.addDevice(deviceOf(*sim, "D" + std::to_string(k))));
    EXPECT_EQ(-13, center.addDevice(deviceOf(*sim, "one too many")));
    // Removing by address takes every device there; nothing was ever sent.
    EXPECT_EQ(0, center.removeDevice(deviceOf(*sim).getDeviceAddr()));
    EXPECT_EQ(0u, center.subscriber().deviceCount());
    EXPECT_EQ(0u, sim->commands().size());
}

// Each way of losing the data connection makes the session reopen and resubscribe with the
// types of that moment.
TEST(MessageCenterTest, ReopensAfterTheDataConnectionIsLost)
{
    // In the first case the device closes the connection; in the second it stays up but delivers a
    // push with a bad check, and the center has to give it up itself.
    const char *losses[] = {
        R"({"do": "close-push", "to": "message"})",
        R"({"do": "push", "cmd": 41005, "bad_check": true, "xml": "<ChannelInfo LocalChannelID=\"1\"/>"})",
    };
    for (const char *loss : losses) {
        SCOPED_TRACE(loss);
        // A new simulator for each loss gives each round a log that starts empty.
        auto sim = startDevice();
        Fixture f;
        // Only the channel listener is set at first, so the opening subscribes to type 2 alone.
        // Type 4 joins later, which lets the test tell the types at the reopening from those at
        // the first opening.
        f.center.setChannelInfoListener(f.recorder, true);
        ASSERT_EQ(0, f.center.addDevice(deviceOf(*sim)));
        ASSERT_EQ(0, f.center.open());
        ASSERT_TRUE(subscribed(*sim));
        f.center.setAlarmSourceListener(f.recorder, true);
        // The open session learns type 4.
        ASSERT_TRUE(waitFor([&] { return lastSubscribedTypes(*sim) == std::vector<int>{2, 4}; }));
        // The loss must hit a connection the receiver already reads, so the test waits for it
        // before taking the counts below.
        ASSERT_TRUE(waitFor([&] { return f.center.receiver().liveCount() == 1; }));
        // These are baselines, not fixed numbers: setting the alarm listener has already added a
        // subscription to the one from the opening.
        const size_t consumers = countOf(*sim, 42523);
        const size_t subscriptions = countOf(*sim, 42527);

        ASSERT_TRUE(sim->control(loss));
        ASSERT_TRUE(waitFor([&] {
            return countOf(*sim, 42523) == consumers + 1 && countOf(*sim, 42527) > subscriptions;
        }));
        EXPECT_EQ((std::vector<int>{2, 4}), lastSubscribedTypes(*sim));
        // The subscription can be in the log before the receiver holds the new connection; a
        // message sent in that gap could miss it.
        ASSERT_TRUE(waitFor([&] { return f.center.receiver().liveCount() == 1; }));
        ASSERT_TRUE(sim->control(R"({"do": "message", "kind": "alarm"})"));
        EXPECT_TRUE(waitFor([&] { return f.recorder->total() == 1; }));
    }
}

// A device that is down when its session comes back is tried again until it answers.
TEST(MessageCenterTest, ADeviceDownAtReopenIsTriedAgain)
{
    auto sim = startDevice();
    Fixture f;
    f.listenAll();
    ASSERT_EQ(0, f.center.addDevice(deviceOf(*sim)));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(subscribed(*sim));
    ASSERT_TRUE(sim->restart(800)); // several probe turns find nobody
    // The deadline is raised to 8000 ms because the down time and the failed probe turns come on
    // top of a complete opening.
    ASSERT_TRUE(waitFor([&] { return countOf(*sim, 42527) >= 1 && f.center.receiver().liveCount() == 1; }, 8000));
    ASSERT_TRUE(sim->control(R"({"do": "message", "kind": "channel"})"));
    EXPECT_TRUE(waitFor([&] { return f.recorder->total() == 1; }));
}

TEST(MessageCenterTest, RefusedConsumerIsRetriedAndNothingFlows)
{
    auto sim = startDevice({"--fault", "refuse=-505:42523"});
    Fixture f;
    f.listenAll();
    ASSERT_EQ(0, f.center.addDevice(deviceOf(*sim)));
    ASSERT_EQ(0, f.center.open());
    // A second 42523 proves the retry, since one opening sends it once.
    ASSERT_TRUE(waitFor([&] { return countOf(*sim, 42523) >= 2; }));
    EXPECT_EQ(0u, countOf(*sim, 42527));
    // Retries go on while the counts are read, so the logout check below allows for one opening
    // still under way: with three 42523 logged, two 11003 are enough.
    EXPECT_EQ(0u, f.center.receiver().liveCount());
    // Every refused open logged out again.
    EXPECT_TRUE(waitFor([&] { return countOf(*sim, 11003) >= countOf(*sim, 42523) - 1; }));
}

TEST(MessageCenterTest, RemovedDeviceIsClosedAndDeliversNothing)
{
    auto sim = startDevice();
    Fixture f;
    f.listenAll();
    ASSERT_EQ(0, f.center.addDevice(deviceOf(*sim)));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(subscribed(*sim));
    ASSERT_TRUE(waitFor([&] { return f.center.receiver().liveCount() == 1; }));
    EXPECT_EQ(0, f.center.removeDevice(deviceOf(*sim).getDeviceAddr()));
    // The device sees its data connection close.
    ASSERT_TRUE(waitFor([&] {
        // Looks through requests() because the closing of a connection is logged as an event with
        // a role, not as a command.
        for (const auto &entry : sim->requests())
            if (entry.has("event") && entry["event"].asText() == "closed" && entry["role"].asText() == "data")
                return true;
        return false;
    }));
    ASSERT_TRUE(sim->control(R"({"do": "message", "kind": "channel"})"));
    // A delivery that must not happen can't be waited for, so a fixed pause gives a stray one time
    // to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(0u, f.recorder->total());
}

// A listener that closes its own center returns, and the center ends without waiting on
// the thread the listener runs on.
TEST(MessageCenterTest, ListenerClosingItsCenterDoesNotHang)
{
    auto sim = startDevice();
    Fixture f;
    f.listenAll();
    std::atomic<bool> closed{false};
    // Runs inside onAlarm on the thread that delivers, so close() is called from a thread it would
    // otherwise have to wait for. Set before open(), when no callback can be running.
    f.recorder->onEach = [&] {
        f.center.close();
        // Replaces the listener whose callback is still on the stack, so this call must not wait
        // for that callback to finish either.
        f.center.setAlarmSourceListener(f.recorder, true); // its own slot, again
        // Set last, so that the wait below succeeds only when both calls have returned.
        closed = true;
    };
    ASSERT_EQ(0, f.center.addDevice(deviceOf(*sim)));
    ASSERT_EQ(0, f.center.open());
    ASSERT_TRUE(subscribed(*sim));
    ASSERT_TRUE(waitFor([&] { return f.center.receiver().liveCount() == 1; }));
    ASSERT_TRUE(sim->control(R"({"do": "message", "kind": "alarm"})"));
    EXPECT_TRUE(waitFor([&] { return closed.load(); }));
    EXPECT_EQ(0u, f.center.subscriber().deviceCount());
}

// Devices added and removed and listeners replaced from other threads while messages flow: the
// center stays consistent (run under ThreadSanitizer in the tsan lane) and delivers afterwards.
TEST(MessageCenterTest, DevicesAndListenersChangeWhileMessagesFlow)
{
    auto sim = startDevice();
    Fixture f;
    f.listenAll();
    // Opened with an empty list; the changer thread adds the device while the center is already
    // running.
    ASSERT_EQ(0, f.center.open());
    std::atomic<bool> running{true};
    std::thread changer([&] {
        for (int k = 0; running; ++k) {
            // The result is ignored because the device may still be listed: the turn with k = 2
            // skips the removal, so the add with k = 3 is a repeat and gets refused.
            f.center.addDevice(deviceOf(*sim));
            // The pause runs from 0 to 60 ms over seven turns, so removals fall at different
            // stages of an opening.
            std::this_thread::sleep_for(std::chrono::milliseconds(k % 7 * 10));
            if (k % 3 != 2)
                f.center.removeDevice(deviceOf(*sim).getDeviceAddr());
        }
    });
    std::thread replacer([&] {
        while (running) {
            // Lives for one turn only, and alarms it receives are lost with it. The test therefore
            // makes no claim about how many of the alarms below arrive.
            auto other = std::make_shared<Recorder>();
            f.center.setAlarmSourceListener(other, true);
            f.center.setAlarmSourceListener(f.recorder, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
    for (int k = 0; k < 20; ++k) {
        // The result is ignored, as the device may be removed or halfway through an opening at
        // this moment.
        sim->control(R"({"do": "message", "kind": "alarm"})");
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    // Both threads are joined before the final check. Each turn of the replacer ends by putting
    // the fixture's recorder back, so that one is in place afterwards.
    running = false;
    changer.join();
    replacer.join();
    f.center.addDevice(deviceOf(*sim));
    ASSERT_TRUE(waitFor([&] { return f.center.receiver().liveCount() == 1; }, 8000));
    // The recorder may already hold alarms from the loop, so the check compares with this count
    // instead of expecting an exact total.
    const size_t before = f.recorder->total();
    ASSERT_TRUE(sim->control(R"({"do": "message", "kind": "channel"})"));
    EXPECT_TRUE(waitFor([&] { return f.recorder->total() > before; }));
}
