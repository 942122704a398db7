// A host that ends right after a burst of closes, one child process per row: 250 live players
// opened and closed against an answering simulator, then exit; 300 against a frozen one with
// SDK_UnInit before the exit; an exit while a second thread opens and closes in a loop, and one
// while it closes the players it held once the exit has begun; 100 PTZ controllers closed, then
// exit. No Close or Logout waits behind the queued ends, SDK_UnInit returns within its bound and
// the process ends by itself soon after its exit call. And for every export family, runs whose
// two host threads loop its open, use and close while the main thread exits at a moment drawn for
// each run: every one ends by itself with status 0.
#include "sdk/api/CloseBurstChild.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace {
using testsupport::DevSim;

struct Case
{
    const char *name;
    closeburst::Run run;
    bool withinTheEndsBound; // the library's end is checked against its own bound
};

// The calls promise 200 ms and SDK_UnInit 2 s, the process's end about 3.5 s after its exit
// call; the bounds leave room for a loaded 2-core machine.
constexpr long kCallBoundMs = 800;
constexpr long kUnInitBoundMs = 2500;
constexpr long kEndBoundMs = 8000;
// The end's own bound (1 s of farewells, 2.5 s of taking down): an end that ran it out left jobs
// running beside the exit's destruction. Taken on the library's end alone, not on the process's
// (whose own end follows: under the address sanitizer its leak check, up to a second on a loaded
// machine), so that it tells the same in every build.
constexpr long kWithinTheEndsBoundMs = 1000 + 2500;

class CloseBurst : public ::testing::TestWithParam<Case>
{
};

TEST_P(CloseBurst, NothingWaitsBehindTheQueueAndTheProcessEnds)
{
    const Case c = GetParam();
    apitest::Clip clip(25);
    ASSERT_TRUE(clip.made());
    DevSim sim("127.0.0.1", {"--media", clip.path(), "--fps", "25", "--size", "160x120"});
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    const closeburst::Timings t = closeburst::runParent(c.run, sim.port(), sim.pid(), 120000);
    sim.signal(SIGCONT);
    ASSERT_TRUE(t.ended) << "the child did not end within 120 s";
    ASSERT_NE(3, t.status) << "the child's set-up failed";
    EXPECT_EQ(0, t.status);
    if (!c.run.loop) {
        EXPECT_GE(t.slowestCloseMs, 0);
        EXPECT_LT(t.slowestCloseMs, kCallBoundMs) << "slowest Close";
        EXPECT_LT(t.logoutMs, kCallBoundMs) << "the Logout after the closes";
    }
    if (c.run.uninit) {
        EXPECT_LT(t.uninitMs, kUnInitBoundMs);
    }
    std::cout << "the library's end " << t.libraryEndMs << " ms, the process's " << t.endMs << " ms after the exit call\n";
    EXPECT_GE(t.endMs, 0);
    EXPECT_LT(t.endMs, kEndBoundMs) << "from the exit call to the process's end";
    if (c.withinTheEndsBound) {
        EXPECT_GE(t.libraryEndMs, 0) << "the child's last exit handler did not report";
        EXPECT_LT(t.libraryEndMs, kWithinTheEndsBoundMs) << "from the exit call to the end of the library's end";
    }
}

const Case kCases[] = {
    {"ExitRightAfter250Closes", {false, 250, false, false}, false},
    // More closes than the release queue holds: none may wait for room.
    {"UnInitAfter300ClosesFrozen", {false, 300, true, true}, false},
    {"ExitDuringOpenCloseLoop", {true, 0, false, false}, false},
    // Closes asked while the exit destroys the library's objects: they must not use them.
    {"ClosesWhileTheExitRuns", {true, 20, false, false}, false},
    // Each PTZ close lets the device settle for 200 ms: 100 of them outlast the end's bound
    // unless the end stops waiting for the device.
    {"ExitRightAfter100PTZCloses", {false, 100, false, false, true}, true},
};

INSTANTIATE_TEST_SUITE_P(Table, CloseBurst, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

struct FamilyCase
{
    const char *name;
    closeburst::Family family;
};

void PrintTo(const FamilyCase &c, std::ostream *out)
{
    *out << c.name;
}

class ExitDuringLoops : public ::testing::TestWithParam<FamilyCase>
{
};

// Each run's exit comes at a moment drawn between these (the calls under way then differ: an
// Open waiting for its device, a use, a close, the logins' and sessions' own work).
constexpr int kRuns = 10;
constexpr int kEarliestExitMs = 30, kLatestExitMs = 1200;

TEST_P(ExitDuringLoops, EveryRunEndsByItselfWithStatusZero)
{
    const FamilyCase c = GetParam();
    apitest::Clip clip(25);
    ASSERT_TRUE(clip.made());
    // Record-by-date playback serves a transport stream: the clip remuxed.
    const std::string recording = clip.path() + ".ts";
    ASSERT_EQ(0, std::system(("ffmpeg -loglevel error -y -f h264 -i '" + clip.path() + "' -c copy -f mpegts '" +
                              recording + "'")
                                 .c_str()));
    DevSim sim("127.0.0.1",
               {"--media", clip.path(), "--fps", "25", "--size", "160x120", "--recording", recording});
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    std::mt19937 draw(std::random_device{}());
    std::uniform_int_distribution<int> moment(kEarliestExitMs, kLatestExitMs);
    for (int n = 0; n < kRuns; ++n) {
        closeburst::Run run;
        run.players = 0;
        run.family = c.family;
        run.exitAfterMs = moment(draw);
        SCOPED_TRACE("run " + std::to_string(n) + ", exit after " + std::to_string(run.exitAfterMs) + " ms");
        const closeburst::Timings t = closeburst::runParent(run, sim.port(), sim.pid(), 60000);
        ASSERT_TRUE(t.ended) << "the child did not end within 60 s";
        ASSERT_NE(3, t.status) << "the child's set-up failed";
        EXPECT_EQ(0, t.status) << "ended by signal " << t.signal;
        EXPECT_GE(t.endMs, 0);
        EXPECT_LT(t.endMs, kEndBoundMs) << "from the exit call to the process's end";
    }
    std::remove(recording.c_str());
}

using closeburst::Family;
const FamilyCase kFamilies[] = {
    {"VideoController", Family::Video},   {"PTZ", Family::PTZ},
    {"Audio", Family::Audio},             {"Talk", Family::Talk},
    {"RecordAndLogQueries", Family::Queries}, {"Playback", Family::Playback},
    {"DeviceController", Family::Device}, {"RecorderChannels", Family::Recorder},
    {"Sensors", Family::Sensor},          {"Discovery", Family::Discovery},
    {"AlarmCenter", Family::AlarmCenter}, {"MessageCenter", Family::MessageCenter},
};

INSTANTIATE_TEST_SUITE_P(Families, ExitDuringLoops, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<FamilyCase> &info) { return std::string(info.param.name); });
} // namespace

int main(int argc, char **argv)
{
    closeburst::runChildIfAsked(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
