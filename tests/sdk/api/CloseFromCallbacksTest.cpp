// The plain C program CloseFromCallbacks.c against the simulator on an Xvfb of its own: it closes
// video controllers, live players and a login from inside their own callbacks and lives, and the
// library writes nothing on its standard output or standard error meanwhile.
#include "support/DevSim.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include "sdk/media/XDisplays.h"

namespace {
TEST(CloseFromCallbacks, ACProgramClosesEachObjectFromItsCallbacksAndPrintsNothing)
{
    xtest::PrivateXvfb xvfb;
    char folder[] = "/tmp/closecb-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string dir = folder;
    const std::string clip = dir + "/clip.h264";
    const std::string make = "python3 '" + ::vmtest::sourcePath("tools/devsim/makemedia.py") +
                             "' --codec h264 --seconds 2 --fps 25 --size 160x120 '" + clip + "' >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(make.c_str()));
    // The data connection of every stream breaks in the middle of frame 40: the message callback
    // of one controller hears of it.
    testsupport::DevSim sim("127.0.0.1",
                            {"--media", clip, "--size", "160x120", "--fps", "25", "--fault", "close-mid-frame=40"});
    ASSERT_TRUE(sim.waitReady()) << sim.error();

    // When the program's second login waits for its report, the device stops answering
    // keep-alives.
    std::atomic<bool> finished{false}, refused{false};
    std::thread device([&] {
        struct stat st;
        while (!finished && ::stat((dir + "/ready").c_str(), &st) != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!finished)
            refused = sim.control(R"({"do": "fault", "switch": "refuse=-512:11007"})");
    });
    const std::string command = std::string(VM_CLOSE_FROM_CALLBACKS) + " " + VM_MORVANE_PATH + " " +
                                std::to_string(sim.port()) + " " + dir + " 2>&1";
    FILE *p = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, p);
    std::string output;
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, p)) > 0;)
        output.append(chunk, n);
    const int status = pclose(p);
    finished = true;
    device.join();

    EXPECT_TRUE(WIFEXITED(status)) << "the program died: " << status << "\n" << output;
    EXPECT_EQ(0, WEXITSTATUS(status)) << output;
    EXPECT_TRUE(refused);
    EXPECT_EQ("", output) << "written on standard output or standard error";
    std::remove((dir + "/ready").c_str());
    std::remove(clip.c_str());
    ::rmdir(folder);
}
} // namespace
