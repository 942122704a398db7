// The live AV session against the device simulator, on a clock the test moves: the start and
// its states, the silence limit and the reconnect in the same login, a read error and the
// re-login (the session made at the previous re-login is logged out, the caller's never), the
// refusals that end the thread, the back-off steps and their cap, and the consumer table.
#include "LiveSupport.h"
#include "protocol/DeviceSessionManager.h"

#include <algorithm>

namespace {

using namespace livetest;
using servicetest::LiveDevice;

constexpr uint64_t kWindow = 0x2a00001;
constexpr uint32_t kMessage = 0x8123;
constexpr int64_t kWord = 77;

class LiveSession : public ::testing::Test
{
protected:
    // A simulator with an H.264 clip at 50 frames/s and the given switches, logged in.
    ::testing::AssertionResult startDevice(std::vector<std::string> args)
    {
        const std::string clip = makeClip("h264", "testsrc");
        args.insert(args.end(), {"--media", clip, "--fps", "50"});
        m_device = std::make_unique<LiveDevice>(args);
        return m_device->login();
    }

    std::unique_ptr<RemoteAVSession> makeSession()
    {
        auto session = std::make_unique<RemoteAVSession>(m_device->sessionId, 1, 1, 2);
        session->setNotifyTarget(kWindow, kMessage, kWord);
        session->setClock(&m_clock);
        return session;
    }

    size_t count(int cmd) const { return m_device->commands(cmd).size(); }

    std::unique_ptr<LiveDevice> m_device;
    TestClock m_clock;
    NotifyRecorder m_posted;
};

TEST_F(LiveSession, StartPostsOpenedThenFirstFrameAndRefusesASecondStart)
{
    ASSERT_TRUE(startDevice({}));
    auto session = makeSession();
    auto *consumer = new CountingConsumer(1);
    ASSERT_EQ(session->addConsumer(consumer), 0);
    ASSERT_EQ(session->start(), 0);
    ASSERT_TRUE(m_posted.waitFor({1, 18}));
    ASSERT_TRUE(consumer->waitFrames(5));
    EXPECT_EQ(session->start(), -11);
    EXPECT_EQ(session->lastControllerResult(), 0);
    // The stream status comes from the frames: the simulator's clip is 320x240 H.264 at 50/s.
    EXPECT_EQ(session->codec(), 1);
    EXPECT_EQ(session->width(), 320);
    EXPECT_EQ(session->height(), 240);
    EXPECT_EQ(session->frameRate(), 50);
    EXPECT_GT(session->bitRate(), 0);
    const Posted first = m_posted.all().front();
    EXPECT_EQ(first.window, kWindow);
    EXPECT_EQ(first.message, kMessage);
    EXPECT_EQ(first.lParam, kWord);
    // The analysis stream was asked for once the video ran.
    EXPECT_TRUE(eventually([&] { return count(35048) == 1; }));
    EXPECT_EQ(session->removeConsumer(1), consumer);
    session->stop();
    delete consumer;
    EXPECT_FALSE(session->isRunning());
    EXPECT_EQ(m_posted.states(), (std::vector<int64_t>{1, 18}));
    EXPECT_EQ(count(11001), 1u); // only the test's own login
}

TEST_F(LiveSession, SilenceUpToTheLimitIsKeptThenTheStreamIsReopenedInTheSameLogin)
{
    ASSERT_TRUE(startDevice({"--fault", "stream-stop=5"}));
    auto session = makeSession();
    CountingConsumer consumer(1);
    session->addConsumer(&consumer);
    ASSERT_EQ(session->start(), 0);
    ASSERT_TRUE(m_posted.waitFor({1, 18}));
    ASSERT_TRUE(consumer.waitFrames(5));
    const int64_t lastFrame = m_clock.now();
    // The stream stopped after 5 frames; 15 s without a frame change nothing.
    m_clock.set(lastFrame + 15);
    ASSERT_TRUE(m_clock.settle());
    EXPECT_EQ(m_posted.states(), (std::vector<int64_t>{1, 18}));
    EXPECT_EQ(count(13001), 1u);
    // At 16 s the stream counts as lost and is reopened at once, without a new login.
    m_clock.set(lastFrame + 16);
    ASSERT_TRUE(m_posted.waitFor({1, 18, 9, 1, 18}));
    EXPECT_EQ(count(13001), 2u);
    EXPECT_EQ(count(11001), 1u);
    EXPECT_EQ(session->sessionId(), m_device->sessionId);
    EXPECT_TRUE(consumer.waitFrames(10));
    session->stop();
    session->removeConsumer(1);
}

// A device that stalled drops the login while the stream is silent, and answers the reopen in
// that login "not logged in" (-512) before the keep-alive has logged in again: the session logs
// in anew and the stream comes back. Refused again over the new login, -512 is final.
TEST_F(LiveSession, NotLoggedInAfterASilenceLogsInAgainOnceBeforeItIsFinal)
{
    const struct {
        const char *name;
        bool refusedAgain;
        std::vector<int64_t> states;
    } cases[] = {
        {"the device takes the new login", false, {1, 18, 9, 3, 1, 18}},
        {"refused over the new login too", true, {1, 18, 9, 3, 13, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NotifyRecorder posted;
        ASSERT_TRUE(startDevice({"--fault", "stream-stop=5"}));
        auto session = makeSession();
        CountingConsumer consumer(1);
        session->addConsumer(&consumer);
        ASSERT_EQ(session->start(), 0);
        ASSERT_TRUE(posted.waitFor({1, 18}));
        ASSERT_TRUE(consumer.waitFrames(5));
        ASSERT_TRUE(m_device->sim.control(R"({"do": "fault", "switch": "refuse=-512:13001"})"));
        m_clock.advance(16);
        ASSERT_TRUE(posted.waitFor({1, 18, 9, 3})) << "the refused reopen ended the session";
        EXPECT_TRUE(session->isRunning());
        if (!c.refusedAgain) {
            ASSERT_TRUE(m_device->sim.control(R"({"do": "clear-faults"})"));
        }
        m_clock.advance(2); // the back-off after one failure
        ASSERT_TRUE(posted.waitFor(c.states));
        EXPECT_EQ(loggedSessions(*m_device, 11001).size(), 2u) << "no new login before the reopen";
        if (c.refusedAgain) {
            ASSERT_TRUE(eventually([&] { return !session->isRunning(); }));
            EXPECT_EQ(session->lastControllerResult(), -512);
        }
        session->stop();
        session->removeConsumer(1);
        EXPECT_EQ(posted.states(), c.states);
    }
}

TEST_F(LiveSession, ReadErrorLogsInAgainAndTheNextReloginLogsOutThePreviousOne)
{
    ASSERT_TRUE(startDevice({"--fault", "close-mid-frame=3"}));
    const int callerSession = m_device->sessionId;
    auto session = makeSession();
    ASSERT_EQ(session->start(), 0);
    // Every stream breaks in its fourth frame: read error, re-login, reconnect, twice.
    ASSERT_TRUE(m_posted.waitFor({1, 18, 9, 1, 18, 9, 1, 18}));
    ASSERT_TRUE(eventually([&] { return loggedSessions(*m_device, 11001).size() >= 3; }));
    session->stop();
    const std::vector<int64_t> logins = loggedSessions(*m_device, 11001);
    const std::vector<int64_t> logouts = loggedSessions(*m_device, 11003);
    ASSERT_GE(logins.size(), 3u);
    // The caller's login (the first) stays; every login the session made is logged out, the
    // older ones at the next re-login and the last one at stop.
    EXPECT_EQ(std::count(logouts.begin(), logouts.end(), logins[0]), 0);
    for (size_t i = 1; i < logins.size(); ++i)
        EXPECT_EQ(std::count(logouts.begin(), logouts.end(), logins[i]), 1) << "login " << i;
    EXPECT_EQ(session->sessionId(), callerSession);
    EXPECT_EQ(DeviceSessionManager::getInstance()->sessionCount(), 1u);
    SafePointer<SDKSession> caller;
    EXPECT_TRUE(DeviceSessionManager::getInstance()->getSession(callerSession, caller));
}

TEST_F(LiveSession, AFailedReloginCountsAsAFailureAndIsRetriedAfterTheBackOff)
{
    ASSERT_TRUE(startDevice({"--fault", "close-mid-frame=3"}));
    ASSERT_TRUE(m_device->sim.control(R"({"do": "fault", "switch": "refuse-login=-508"})"));
    auto session = makeSession();
    ASSERT_EQ(session->start(), 0);
    // The broken stream needs a login, which the device refuses: an ordinary failure.
    ASSERT_TRUE(m_posted.waitFor({1, 18, 9, 3}));
    ASSERT_TRUE(m_clock.settle());
    const size_t refused = count(11001);
    EXPECT_EQ(session->lastControllerResult(), 0); // the refusal came from the login
    ASSERT_TRUE(m_device->sim.control(R"({"do": "clear-faults"})"));
    m_clock.advance(1);
    ASSERT_TRUE(m_clock.settle());
    EXPECT_EQ(count(11001), refused); // 2 s back-off after one failure
    m_clock.advance(1);
    ASSERT_TRUE(m_posted.waitFor({1, 18, 9, 3, 1, 18}));
    EXPECT_EQ(count(11001), refused + 1);
    EXPECT_NE(session->sessionId(), m_device->sessionId);
    session->stop();
}

// Refused for the password again and again: after the login's limit the session asks no more,
// posts the refusal's state and 3, and its thread ends (no fourth login however long it waits).
TEST_F(LiveSession, RepeatedPasswordRefusalsStopTheSessionAtTheLimit)
{
    ASSERT_TRUE(startDevice({"--fault", "close-mid-frame=3"}));
    ASSERT_TRUE(m_device->sim.control(R"({"do": "fault", "switch": "refuse-login=-508"})"));
    const size_t before = count(11001);
    auto session = makeSession();
    ASSERT_EQ(session->start(), 0);
    ASSERT_TRUE(m_posted.waitFor({1, 18, 9, 3}));
    // The back-off after one and two failures: 2 s, then 4 s.
    for (int second = 0; second < 6; ++second) {
        ASSERT_TRUE(m_clock.settle());
        m_clock.advance(1);
    }
    ASSERT_TRUE(eventually([&] { return count(11001) - before == size_t(DeviceSessionManager::kLoginRefusalLimit); }));
    for (int second = 0; second < 40; ++second) {
        m_clock.settle(std::chrono::milliseconds(50)); // the loop may have ended already
        m_clock.advance(1);
    }
    ASSERT_TRUE(m_posted.waitFor({1, 18, 9, 3, 8, 3}));
    EXPECT_TRUE(eventually([&] { return !session->isRunning(); })) << "the thread goes on";
    EXPECT_EQ(count(11001) - before, size_t(DeviceSessionManager::kLoginRefusalLimit));
    session->stop();
}

TEST_F(LiveSession, RefusalsPostTheirStateThenThreeAndEndTheThread)
{
    ASSERT_TRUE(startDevice({}));
    const struct {
        int code;
        int64_t state;
        int command;
    } cases[] = {
        {-507, 7, 13001}, {-508, 8, 13003}, {-506, 11, 13001}, {-512, 13, 13003},
        {-511, 14, 13001}, {-516, 16, 13003}, {-515, 17, 13001},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        NotifyRecorder posted;
        const std::string fault = "refuse=" + std::to_string(c.code) + ":" + std::to_string(c.command);
        ASSERT_TRUE(m_device->sim.control(R"({"do": "clear-faults"})"));
        ASSERT_TRUE(m_device->sim.control(R"({"do": "fault", "switch": ")" + fault + "\"}"));
        auto session = makeSession();
        const size_t before = count(c.command);
        ASSERT_EQ(session->start(), 0);
        ASSERT_TRUE(posted.waitFor({c.state, 3}));
        ASSERT_TRUE(eventually([&] { return !session->isRunning(); }));
        EXPECT_EQ(session->lastControllerResult(), c.code);
        m_clock.advance(120); // nothing tries again
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(count(c.command), before + 1);
        EXPECT_EQ(posted.states(), (std::vector<int64_t>{c.state, 3}));
        session->stop();
    }
}

TEST_F(LiveSession, BackOffGrowsByTwoSecondsPerFailureUpToThirty)
{
    ASSERT_TRUE(startDevice({"--fault", "refuse=-502:13001"}));
    auto session = makeSession();
    ASSERT_EQ(session->start(), 0);
    ASSERT_TRUE(m_posted.waitFor({3}));
    // Every attempt opens a data channel first (12005), whatever the device then answers.
    ASSERT_TRUE(eventually([&] { return count(12005) == 1; }));
    ASSERT_TRUE(m_clock.settle()); // the attempt is over and its time taken
    for (int failures = 1; failures <= 17; ++failures) {
        SCOPED_TRACE(failures);
        const int wait = std::min(2 * failures, 30);
        m_clock.advance(wait - 1);
        ASSERT_TRUE(m_clock.settle());
        EXPECT_EQ(count(12005), size_t(failures));
        m_clock.advance(1);
        ASSERT_TRUE(eventually([&] { return count(12005) == size_t(failures + 1); }, 20000ms));
        ASSERT_TRUE(m_clock.settle());
    }
    // Seventeen failures in a row, one state 3.
    EXPECT_EQ(m_posted.states(), (std::vector<int64_t>{3}));
    EXPECT_TRUE(session->isRunning());
    EXPECT_EQ(session->lastControllerResult(), -502);
    session->stop();
}

// A producer whose delivery is the table walk, for the consumer rules alone.
class TableProducer : public IAVProducer
{
public:
    void deliver(AVData *data) override { deliverToConsumers(data); }
};

struct Tracked : CountingConsumer
{
    Tracked(int id, int answer, int *deaths) : CountingConsumer(id, answer), m_deaths(deaths) {}
    ~Tracked() override { ++*m_deaths; }
    int *m_deaths;
};

TEST(AVProducer, ConsumerTableRules)
{
    int deaths = 0;
    auto *producer = new TableProducer;
    auto *keeps = new Tracked(1, 0, &deaths);
    auto *fails = new Tracked(2, -1, &deaths);
    auto *sameId = new Tracked(1, 0, &deaths);
    EXPECT_EQ(producer->addConsumer(nullptr), -4);
    EXPECT_EQ(producer->addConsumer(fails), 0);
    EXPECT_EQ(producer->addConsumer(keeps), 0);
    EXPECT_EQ(producer->addConsumer(sameId), 0); // the registered one stays
    EXPECT_EQ(producer->findConsumer(1), keeps);
    AVData frame;
    frame.setMediaType(1);
    producer->deliver(&frame);
    producer->deliver(&frame);
    EXPECT_EQ(keeps->frames, 2);
    EXPECT_EQ(fails->frames, 1); // dropped after its failing frame, not deleted
    EXPECT_EQ(producer->findConsumer(2), nullptr);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(producer->removeConsumer(2), nullptr);
    delete producer; // deletes what is still registered
    EXPECT_EQ(deaths, 1);
    delete fails;
    delete sameId;
}

} // namespace
