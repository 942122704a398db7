// PTZ control: the operation texts, reading reply texts, and the sender thread against the
// device simulator (repeats merged, the queue limit, a refused stop, the position poll on an
// injected clock, close draining the queue, unreadable replies).
#include "services/PTZOperationText.h"
#include "services/SDK_PTZController.h"
#include "support/DevSim.h"
#include "LiveDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <thread>
#include <vector>

namespace {
using servicetest::LiveDevice;
using testsupport::Json;

// The control line that makes the simulator answer position and infrared queries with a text.
std::string replyControl(const std::string &text)
{
    // The text is put into the JSON as it is, so it must not contain quotes or backslashes.
    return "{\"do\": \"ptz-reply\", \"text\": \"" + text + "\"}";
}

// An attribute may be logged as a string or as a number; turning both into text lets one
// comparison serve for either.
std::string text(const Json &value)
{
    return value.kind == Json::String ? value.asText() : std::to_string(value.asInt());
}

TEST(PTZOperationTextTest, BuildsTheTextsOfTheControlTable)
{
    // An empty text means that the number has no operation text. For operation 2 the sign picks 9
    // or 10 and the size ends at 7: -16 gives 2, while 62, 63 and 100 all give 7. INT_MIN is in
    // the table because it has no positive counterpart in an int.
    struct Case
    {
        int number;
        std::vector<int> values;
        std::string text;
    } cases[] = {
        {2, {100}, "(9,7,1)"},       {2, {-16}, "(10,2,1)"},     {2, {62}, "(9,7,1)"},
        {2, {63}, "(9,7,1)"},        {2, {INT_MIN}, "(10,0,1)"}, {3, {}, "(13)"},
        {9, {}, "(50)"},             {10, {2, 4, 6}, "(37,2,5,6)"}, {10, {1, 4, 6}, "(37,1,4,6)"},
        {12, {5}, "(38,5)"},         {15, {1, 2, 3}, "(30,1,2,3)"}, {18, {3}, "(15,3,1)"},
        {21, {3}, "(17,3,1)"},       {23, {2}, "(27,2)"},        {34, {2}, "(33,2)"},
        {40, {}, "(63)"},            {42, {}, "(41)"},           {1, {}, ""},
        {13, {}, ""},                {38, {}, ""},               {43, {}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text, SDK_PTZController::textOf(c.number, c.values, 1)) << c.number;
    // Positions travel as whole hundredths: 1.5 becomes 150, 2.25 becomes 225 and 0.5 becomes 50.
    EXPECT_EQ("(49,1,150,225,50)", SDK_PTZController::positionText(1, 1.5f, 2.25f, 0.5f));

    // Each row holds the two inputs and the expected direction. Only the signs count, as (-5, 3)
    // shows by giving 5, and (0, 0) gives 0.
    const int directions[][3] = {{0, 1, 1}, {0, -1, 2}, {-1, 0, 3}, {1, 0, 4}, {-5, 3, 5},
                                 {-1, -1, 6}, {1, 1, 7}, {1, -1, 8}, {0, 0, 0}};
    for (const auto &d : directions)
        EXPECT_EQ(d[2], SDK_PTZController::directionOf(d[0], d[1])) << d[0] << "," << d[1];
}

TEST(PTZOperationTextTest, ReadsRepliesAndRefusesWhatItCannotRead)
{
    PTZOperationText text;
    ASSERT_TRUE(text.parse("(47,150,-20,3,1)"));
    // The leading code counts as item 0, so the last valid index here is 4 and item(5) answers -1.
    EXPECT_EQ(5, text.itemCount());
    EXPECT_EQ(47, text.item(0));
    EXPECT_EQ(-20, text.item(2));
    EXPECT_EQ(-1, text.item(5));
    ASSERT_TRUE(text.parse("junk(62,1,2)tail"));
    EXPECT_EQ(2, text.item(2));
    // Builds the largest readable reply, 21 items from 0 to 20. Adding ",21)" further down makes
    // 22 items, which is refused.
    std::string longest = "(0";
    for (int i = 1; i < 21; ++i)
        longest += "," + std::to_string(i);
    EXPECT_TRUE(text.parse(longest + ")"));
    EXPECT_EQ(20, text.item(20));
    // The same object has just read a reply whose item 0 is 0, so getting -1 after each failure
    // also proves that the earlier result was cleared.
    for (const std::string &bad : std::vector<std::string>{"", "47,1", "(", "(47,1", "abc(", longest + ",21)"}) {
        EXPECT_FALSE(text.parse(bad)) << bad;
        EXPECT_EQ(-1, text.item(0)) << bad;
    }
}

// A controller on channel 1 of a logged-in simulator, with a fast sender and a clock the test
// moves.
class PTZSenderTest : public ::testing::Test
{
protected:
    void start(const std::vector<std::string> &args = {})
    {
        device = std::make_unique<LiveDevice>(args);
        ASSERT_TRUE(device->login());
        ptz = std::make_unique<SDK_PTZController>();
        ASSERT_TRUE(ptz->attachSession(device->sessionId));
        ptz->setCameraId(1);
        // The 20000 is the normal poll period and the 5000 the one after a failed poll, both
        // measured on the clock set below. All settings are made before open() starts the sender.
        ptz->setTiming({10, 20000, 5000, 20});
        // The clock stands still until advance() moves it, so no poll falls due merely because a
        // test runs slowly.
        ptz->setClock([this] { return now.load(); });
        // Keeps short the time that a request silenced by the simulator holds up the sender.
        ptz->impl().setTimeout(400);
    }
    // Members are destroyed in reverse order, so the clock value would go before the controller
    // whose sender reads it. Closing here ends the sender while everything it uses still exists.
    // The pointer is null when the login failed.
    void TearDown() override
    {
        if (ptz)
            ptz->close();
    }
    // The operation texts of the logged 14006 requests, in order.
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const Json &e : device->commands(14006))
            out.push_back(e["binary"]["PTZOperation"].asText());
        return out;
    }
    size_t count(const std::string &text)
    {
        size_t n = 0;
        for (const std::string &s : sent())
            n += s == text;
        return n;
    }
    // Succeeds at n or more, so tests that need an exact number check count() afterwards. Each
    // turn reads the simulator's log anew.
    bool waitCount(const std::string &text, size_t n, int ms = 5000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (count(text) < n) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    void advance(int ms) { now = now.load() + std::chrono::milliseconds(ms); }

    std::unique_ptr<LiveDevice> device;
    std::unique_ptr<SDK_PTZController> ptz;
    // Atomic because the sender reads it while the test moves it. Only the test thread writes, so
    // advance() may load and store in two steps.
    std::atomic<std::chrono::steady_clock::time_point> now{std::chrono::steady_clock::time_point{}};
};

TEST_F(PTZSenderTest, PollsAtOpenThenEachPeriodAndSoonerAfterAFailure)
{
    start();
    ASSERT_EQ(0, ptz->open());
    ASSERT_TRUE(waitCount("(47)", 1));
    // Real time passes here while the controller's clock stands still, so a second poll could only
    // come from a wrong period.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(1u, count("(47)")) << "no poll before the period";
    advance(20001);
    ASSERT_TRUE(waitCount("(47)", 2));
    // A refused poll shortens the period to 5 s.
    ASSERT_TRUE(device->sim.control(R"({"do": "fault", "switch": "refuse=-505:14006"})"));
    // The last poll succeeded, so the long period still applies. The refused poll is logged all
    // the same, which is why the count can be used to wait for it.
    advance(20001);
    ASSERT_TRUE(waitCount("(47)", 3));
    advance(5001);
    ASSERT_TRUE(waitCount("(47)", 4));
    ASSERT_TRUE(device->sim.control(R"({"do": "clear-faults"})"));
    // The fourth poll was refused too, so the fifth comes after the short period; it is the first
    // good one and restores the long period.
    advance(5001);
    ASSERT_TRUE(waitCount("(47)", 5));
    advance(5001);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(5u, count("(47)")) << "back to the long period after a good poll";
}

TEST_F(PTZSenderTest, RepeatsAreSentOnceAndASixthMovementPushesTheOldestOut)
{
    start();
    // The device holds back the open's poll, so the sender is busy while the queue fills.
    ASSERT_TRUE(device->sim.control(R"({"do": "fault", "switch": "silence:14006"})"));
    ASSERT_EQ(0, ptz->open());
    // The fault may be lifted only once the poll is in the log: that request stays unanswered,
    // while the movements sent after it get their answers.
    ASSERT_TRUE(waitCount("(47)", 1));
    ASSERT_TRUE(device->sim.control(R"({"do": "clear-faults"})"));
    // Twelve calls make six different movements. The repeats take no place, and the sixth movement
    // exceeds the limit of five and pushes out the one with i = 1.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(0, ptz->rotate(i, 0, 1));
        EXPECT_EQ(0, ptz->rotate(i, 0, 1)) << "a repeat answers 0";
    }
    EXPECT_EQ(5u, ptz->queued());
    // Closing drains the queue, so the log is complete when it is counted. In "(4,2,0,1,1)" the 4
    // is the direction of (2, 0), followed by the three arguments of rotate and the camera.
    ptz->close();
    EXPECT_EQ(0u, count("(4,1,0,1,1)")) << "the oldest was pushed out";
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(1u, count("(4," + std::to_string(i) + ",0,1,1)")) << i;
}

TEST_F(PTZSenderTest, CloseSendsEveryQueuedMovementFirst)
{
    start();
    ASSERT_TRUE(device->sim.control(R"({"do": "fault", "switch": "silence:14006"})"));
    ASSERT_EQ(0, ptz->open());
    ASSERT_TRUE(waitCount("(47)", 1));
    ASSERT_TRUE(device->sim.control(R"({"do": "clear-faults"})"));
    // Three movements stay below the queue limit, so none is pushed out and a missing one could
    // only have been lost in close().
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(0, ptz->rotate(0, i, 2));
    EXPECT_EQ(0, ptz->close());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(1u, count("(1,0," + std::to_string(i) + ",2,1)")) << i;
    EXPECT_EQ(1u, device->commands(14001).size());
    EXPECT_EQ(-12, ptz->stopPTZ()) << "no sender after close";
}

TEST_F(PTZSenderTest, ARefusedStopIsTriedTenTimesAndMovementsAreRefusedFromTheEighthFailure)
{
    start();
    ASSERT_EQ(0, ptz->open());
    ASSERT_TRUE(waitCount("(47)", 1));
    // Set after the opening poll has been logged, so that the movement and the stops are what gets
    // refused.
    ASSERT_TRUE(device->sim.control(R"({"do": "fault", "switch": "refuse=-505:14006"})"));
    ASSERT_EQ(0, ptz->rotate(1, 1, 1));
    ASSERT_TRUE(waitCount("(7,1,1,1,1)", 1));
    ASSERT_EQ(0, ptz->stopPTZ());
    ASSERT_TRUE(waitCount("(0)", 10));
    // Reaching ten doesn't show that the tries have ended; the pause gives an eleventh time to
    // appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(10u, count("(0)")) << "given up after 10 tries";
    // The -6 comes from the controller and not from the device, whose refusal would be -505 as on
    // the next call.
    EXPECT_EQ(-6, ptz->rotate(0, -1, 1));
    EXPECT_EQ(-505, ptz->operation(3, {})) << "other operations still go out, with the device's answer";

    // A stop that gets through lets movements go again.
    ASSERT_TRUE(device->sim.control(R"({"do": "clear-faults"})"));
    // A stop is accepted even while movements are refused; otherwise the controller could never
    // leave that state.
    EXPECT_EQ(0, ptz->rotate(0, 0, 9)) << "rotate(0,0,x) is a stop";
    ASSERT_TRUE(waitCount("(0)", 11));
    // The device logs the stop before the sender has dealt with its answer, so the test waits for
    // the failure count to drop to 0 before it tries a movement.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ptz->stopFailureCount() != 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(0, ptz->rotate(0, -1, 1));
}

TEST_F(PTZSenderTest, UnreadableRepliesGiveMinusEight)
{
    start();
    ASSERT_EQ(0, ptz->open());
    float pan = 0, tilt = 0, zoom = 0;
    int direction = 0;
    EtInfraredParam infrared;
    // The three replies fail in different ways: no brackets, no closing bracket, and 22 items
    // where 21 is the limit.
    for (const std::string &reply :
         std::vector<std::string>{"47,1,2", "(", "(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22)"}) {
        ASSERT_TRUE(device->sim.control(replyControl(reply)));
        EXPECT_EQ(-8, ptz->getPosition(pan, tilt, zoom, direction)) << reply;
        EXPECT_EQ(-8, ptz->getInfrared(infrared)) << reply;
    }
    ASSERT_TRUE(device->sim.control(replyControl("(47,150,-20,3,1)")));
    ASSERT_EQ(0, ptz->getPosition(pan, tilt, zoom, direction));
    // The reply's hundredths are turned back: 150 gives 1.5, -20 gives -0.2 and 3 gives 0.03. The
    // last item is the direction and is taken unscaled.
    EXPECT_FLOAT_EQ(1.5f, pan);
    EXPECT_FLOAT_EQ(-0.2f, tilt);
    EXPECT_FLOAT_EQ(0.03f, zoom);
    EXPECT_EQ(1, direction);
    ASSERT_TRUE(device->sim.control(replyControl("(62,1,2,3,4,5)")));
    ASSERT_EQ(0, ptz->getInfrared(infrared));
    EXPECT_EQ(1, infrared.getMode());
    EXPECT_EQ(2, infrared.getBrightnessMode());
    EXPECT_EQ(3, infrared.getNear());
    EXPECT_EQ(4, infrared.getMiddle());
    EXPECT_EQ(5, infrared.getFar());
}

TEST_F(PTZSenderTest, ListsAndTheKeeperComeFromTheLoginSession)
{
    start();
    ASSERT_EQ(0, ptz->open());
    RecordList<PTZPreset> presets;
    ASSERT_EQ(0, ptz->getPresetList(presets));
    ASSERT_EQ(2u, presets.size());
    EXPECT_EQ("Yard", presets[1].getPresetName());
    RecordList<PTZTour> tours;
    ASSERT_EQ(0, ptz->getTourList(tours));
    ASSERT_EQ(1u, tours.size());
    EXPECT_EQ(2u, tours[0].getPTZTourPointV2List().size());
    PTZKeeper keeper;
    ASSERT_EQ(0, ptz->getKeeper(keeper));
    EXPECT_EQ(30, keeper.getWaitTime());
    // The preset list, the tour list and the keeper each send one 14004 and differ only in
    // OperatorType: 0, 3 and 4 in the order of the calls above.
    const auto requests = device->commands(14004);
    ASSERT_EQ(3u, requests.size());
    const int types[] = {0, 3, 4};
    for (size_t i = 0; i < 3; ++i) {
        const Json &records = requests[i]["records"];
        ASSERT_EQ(2u, records.items.size());
        EXPECT_EQ("ChannelId", records.items[0]["name"].asText());
        EXPECT_EQ("OperatorType", records.items[1]["name"].asText());
        EXPECT_EQ(std::to_string(types[i]), text(records.items[1]["attrs"]["OperatorType"]));
        // The camera is the 1 given to setCameraId in start().
        EXPECT_EQ("1", text(records.items[1]["attrs"]["CameraID"]));
        EXPECT_EQ("1", text(records.items[1]["attrs"]["PTZID"]));
    }
}
} // namespace
