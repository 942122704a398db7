/*
 * Drives two thread classes: ZQThread through a subclass whose run() blocks on a gate, and GThread
 * through scripted setup, run and teardown callbacks. The GThread tests share process-wide state,
 * the log paths and the running flag, which their fixture redirects and puts back. Most tests
 * start a thread, poll with a deadline until a counter or state shows progress, then check return
 * codes, callback counts and log lines. The last two work as a pair: one runs this program again
 * to see where the log lands by default.
 */
#include "base/GThread.h"
#include "TempFolder.h"
#include "base/SystemRunningFlag.h"
#include "base/ZQRuntimeError.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Waits until the condition holds or five seconds passed.
template <class Condition> bool eventually(Condition condition)
{
    // The steady clock keeps a change of the system time from stretching or cutting the wait.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A ZQThread whose run() waits for a release.
class GatedThread : public ZQThread
{
public:
    GatedThread() : ZQThread("Gated") {}
    // The gate must open before the join, or the join would never end. The join belongs here and
    // not in a base class, because run() uses `release` and `runs`, which are gone once this
    // destructor has finished.
    ~GatedThread() override
    {
        release = true;
        join();
    }
    int run() override
    {
        notifyStarted();
        ++runs;
        while (!release)
            std::this_thread::sleep_for(1ms);
        return 17;
    }
    std::atomic<bool> release{false};
    std::atomic<int> runs{0};
};

TEST(ZQThreadTest, StartStopAndRestart)
{
    GatedThread thread;
    // stop answers -4 when there is no running thread to stop, and a start on a running thread
    // answers -5.
    EXPECT_EQ(-4, thread.stop()) << "never started";
    ASSERT_EQ(0, thread.start());
    EXPECT_TRUE(thread.isRunning());
    EXPECT_EQ(-5, thread.start());
    EXPECT_EQ("Gated", thread.name());
    ASSERT_TRUE(eventually([&] { return thread.runs == 1; }));
    EXPECT_NE(0u, thread.threadId());

    thread.release = true;
    // The result 17 is there only once run() has returned, so the end is awaited before it is
    // read.
    ASSERT_TRUE(eventually([&] { return !thread.isRunning(); }));
    EXPECT_EQ(17, thread.runResult());
    EXPECT_EQ(-4, thread.stop()) << "the thread had already ended";

    // A thread that ended can be started again.
    thread.release = false;
    // The gate was closed again just before, so this run stays blocked until the releaser opens it
    // and stop has something to wait for.
    ASSERT_EQ(0, thread.start());
    ASSERT_TRUE(eventually([&] { return thread.runs == 2; }));
    // The 30 ms delay lets stop begin while run() is still blocked.
    std::thread releaser([&] {
        std::this_thread::sleep_for(30ms);
        thread.release = true;
    });
    // The usual outcome: the thread ended while stop polled, so stop says -4.
    EXPECT_EQ(-4, thread.stop());
    // If stop had not waited, it would have come back within the 30 ms, with the gate still
    // closed.
    EXPECT_TRUE(thread.release) << "stop returned before the thread ended";
    EXPECT_FALSE(thread.isRunning());
    // The releaser refers to locals of this test, and destroying a std::thread that was not joined
    // ends the program.
    releaser.join();
}

// Thread-exception and reboot logs in a temporary folder for one test.
class GThreadTest : public ::testing::Test
{
protected:
    // The paths are global to the process, so they must be set before a test starts any thread.
    void SetUp() override
    {
        threadLogPaths().threadException = folder.path("ThreadException.log");
        threadLogPaths().reboot = folder.path("Reboot.log");
    }
    void TearDown() override
    {
        // A test's local threads are destroyed before TearDown runs, so even the lines written by
        // their destructors still go to the temporary folder.
        threadLogPaths() = ThreadLogPaths();
        // A flag left cleared would end the loops of every later test. Setting it prints a banner,
        // which is captured to keep it out of the test output.
        if (!getSystemRunningFlag()) {
            testing::internal::CaptureStdout();
            setSystemRunningFlag(true, "test over");
            testing::internal::GetCapturedStdout();
        }
    }
    std::string exceptionLog() const { return TempFolder::read(folder.path("ThreadException.log")); }

    TempFolder folder;
};

// Callbacks with counters and scripted results.
struct Script
{
    // The fields are atomic because the test sets and reads them while the thread is calling back.
    std::atomic<int> setups{0};
    std::atomic<int> teardowns{0};
    std::atomic<int> runs{0};
    std::atomic<int> setupResult{0};
    std::atomic<int> teardownResult{0};
    // Run calls are numbered from 0, so a value of 2 means the third call. The default -1 matches
    // no call.
    std::atomic<int> stopAfter{-1}; // the run call that returns 1
    std::atomic<int> throwAt{-1};   // the run call that throws
    std::atomic<int> fullFrom{-1};  // from this run call on, the pointer table is full
    std::atomic<int> fullUntil{-1}; // and up to this one
    std::atomic<bool> throwInSetup{false};
    std::atomic<bool> throwInTeardown{false};
    std::mutex timesLock;
    std::vector<std::chrono::steady_clock::time_point> times;

    int setup()
    {
        ++setups;
        if (throwInSetup)
            throw ZQRuntimeError(std::string("no device"));
        return setupResult;
    }
    int teardown()
    {
        ++teardowns;
        if (throwInTeardown)
            throw std::runtime_error("socket gone");
        return teardownResult;
    }
    int step()
    {
        // The call is counted before anything can throw, so `runs` includes the calls that fail.
        const int call = runs++;
        {
            std::lock_guard<std::mutex> lock(timesLock);
            times.push_back(std::chrono::steady_clock::now());
        }
        if (call == throwAt)
            throw ZQRuntimeError(std::string("Use NULL pointer ->"));
        if (call >= fullFrom && call <= fullUntil)
            throw SafePointerTableFull(std::string("too much safe poniter"));
        if (call == stopAfter)
            return 1;
        // The pause keeps the loop from spinning at full speed while a test watches it.
        std::this_thread::sleep_for(1ms);
        return 0;
    }

    // The three callbacks hold a pointer to this script, so it must outlive the thread. The tests
    // declare the script first, which makes it the last to be destroyed. The caller owns the
    // returned thread and hands it to a SafePointer.
    GThread *make(const std::string &name)
    {
        return new GThread(bind_funcobj(&Script::step, this), name, bind_funcobj(&Script::setup, this),
                           bind_funcobj(&Script::teardown, this));
    }
};

TEST_F(GThreadTest, StartRunsSetupOnceAndStopRunsTeardown)
{
    Script script;
    SafePointer<GThread> thread(script.make("Worker"));
    // Stopping a thread that was never started counts as success and runs no teardown.
    EXPECT_TRUE(thread->stop()) << "stop before any start";
    EXPECT_EQ(0, script.teardowns.load());

    ASSERT_TRUE(thread->start());
    // A start on a running thread also returns true, but the setup count stays at 1.
    EXPECT_TRUE(thread->start());
    EXPECT_EQ(1, script.setups.load());
    EXPECT_EQ(GThreadInfo::Started, thread->info()->state.load());
    // Waiting for several calls shows that the loop repeats, and that the thread is up before its
    // id is compared.
    ASSERT_TRUE(eventually([&] { return script.runs > 3; }));
    EXPECT_EQ(thread->threadId(), static_cast<unsigned>(thread->info()->threadId.load()));

    EXPECT_TRUE(thread->stop());
    EXPECT_FALSE(thread->isRunning());
    EXPECT_EQ(1, script.teardowns.load());
    EXPECT_EQ(GThreadInfo::Stopped, thread->info()->state.load());
    EXPECT_TRUE(thread->stop());
    EXPECT_EQ(1, script.teardowns.load()) << "a second stop ran the teardown again";

    // Started again: setup runs again.
    ASSERT_TRUE(thread->start());
    EXPECT_EQ(2, script.setups.load());
    EXPECT_TRUE(thread->stop());
    EXPECT_EQ("", exceptionLog());
}

TEST_F(GThreadTest, NonZeroRunResultEndsTheLoop)
{
    Script script;
    script.stopAfter = 2;
    SafePointer<GThread> thread(script.make("Ends"));
    ASSERT_TRUE(thread->start());
    ASSERT_TRUE(eventually([&] { return !thread->isRunning(); }));
    // Calls 0 and 1 return 0 and call 2 returns 1, which makes three calls in all.
    EXPECT_EQ(3, script.runs.load());
    EXPECT_EQ(1, thread->lastRunResult());
    EXPECT_EQ(GThreadInfo::Stopped, thread->info()->state.load());
    EXPECT_TRUE(thread->stop());
}

TEST_F(GThreadTest, SleepPassesBetweenRunCalls)
{
    Script script;
    script.stopAfter = 2;
    SafePointer<GThread> thread(script.make("Sleeper"));
    thread->setSleepPasses(1);
    // The second argument is in microseconds, so one sleep pass takes 150 ms.
    thread->setSleepPassLength(TimeValue(0, 150000));
    ASSERT_TRUE(thread->start());
    ASSERT_TRUE(eventually([&] { return !thread->isRunning(); }));
    // The loop has ended, so the times can be read without their lock.
    ASSERT_EQ(3u, script.times.size());
    // Passes 0, 2 and 4 call; passes 1 and 3 sleep one pass each.
    for (int i = 1; i < 3; ++i) {
        const auto gap = script.times[i] - script.times[i - 1];
        EXPECT_GE(gap, 150ms) << i;
        // Two sleep passes would take at least 300 ms, so a gap below 299 ms means there was just
        // one.
        EXPECT_LT(gap, 299ms) << "more than one sleep pass between calls " << i;
    }
    thread->stop();
}

TEST_F(GThreadTest, RunExceptionEndsOnlyThatThread)
{
    Script failing;
    // Call 0 succeeds and call 1 throws, so the failure comes from a loop already under way.
    failing.throwAt = 1;
    Script other;
    SafePointer<GThread> bad(failing.make("Bad"));
    SafePointer<GThread> good(other.make("Good"));
    ASSERT_TRUE(good->start());
    // The capture covers the whole failure. Clearing the running flag would print its banner, so
    // empty output shows that one failed loop did not touch the flag.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(bad->start());
    ASSERT_TRUE(eventually([&] { return !bad->isRunning(); }));
    EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "no running-flag banner";
    EXPECT_TRUE(getSystemRunningFlag());

    // The count is taken after the failure, so further calls prove that the other loop is still
    // turning and not just that it once ran.
    const int before = other.runs;
    ASSERT_TRUE(eventually([&] { return other.runs > before + 3; })) << "the other thread stopped too";
    EXPECT_TRUE(good->isRunning());

    const std::string log = exceptionLog();
    // The line carries the thread's name and id; the id is still available from info() after the
    // thread has ended.
    const std::string expected = ",[ThreadException] thread(Bad," +
                                 std::to_string(bad->info()->threadId.load()) +
                                 ") running exception,message[Use NULL pointer ->]\n";
    EXPECT_NE(std::string::npos, log.find(expected)) << log;
    EXPECT_EQ(1, std::count(log.begin(), log.end(), '\n'));
    EXPECT_FALSE(std::filesystem::exists(folder.path("Reboot.log")));

    // The failed thread can be started again.
    failing.throwAt = -1;
    EXPECT_TRUE(bad->stop());
    ASSERT_TRUE(bad->start());
    EXPECT_TRUE(bad->isRunning());
}

// A full pointer table fails the passes that meet it, not the thread: the loop goes on and runs
// its callback again once the table has room, and no running-exception line is written.
TEST_F(GThreadTest, AFullPointerTableFailsOnlyThePassesThatMeetIt)
{
    Script script;
    // Calls 2 to 6 throw, five in a row. The count can pass 10 only if the loop survives all of
    // them and calls again afterwards.
    script.fullFrom = 2;
    script.fullUntil = 6;
    SafePointer<GThread> thread(script.make("Full"));
    ASSERT_TRUE(thread->start());
    ASSERT_TRUE(eventually([&] { return script.runs > 10; })) << "the loop ended at the full table";
    EXPECT_TRUE(thread->isRunning());
    EXPECT_TRUE(getSystemRunningFlag());
    EXPECT_EQ(std::string::npos, exceptionLog().find("running exception")) << exceptionLog();
    EXPECT_TRUE(thread->stop());
}

TEST_F(GThreadTest, SetupAndTeardownFailuresAreLogged)
{
    struct Case
    {
        bool throwInSetup;
        int setupResult;
        bool throwInTeardown;
        int teardownResult;
        std::string setupLine;
        std::string teardownLine;
    };
    // Each row makes one step fail in one way, by an exception or by a non-zero result. The
    // expected lines repeat the log's exact wording, spelling included.
    const Case cases[] = {
        {true, 0, false, 0, ") setup exception,massage[no device]", ""},
        {false, 3, false, 0, ") setup failed. result= 3", ""},
        {false, 0, true, 0, "", ") teardown exception,massage[socket gone]"},
        {false, 0, false, -8, "", ") teardown failed,result=-8"},
    };
    for (const Case &c : cases) {
        // The log is removed for each row, so that a line from an earlier row cannot satisfy this
        // one.
        std::filesystem::remove(folder.path("ThreadException.log"));
        Script script;
        script.throwInSetup = c.throwInSetup;
        script.setupResult = c.setupResult;
        script.throwInTeardown = c.throwInTeardown;
        script.teardownResult = c.teardownResult;
        SafePointer<GThread> thread(script.make("Failing"));
        const bool setupFails = !c.setupLine.empty();
        // start reports a failed setup itself, by returning false, so nothing has to be awaited
        // here.
        EXPECT_EQ(!setupFails, thread->start());
        EXPECT_EQ(!setupFails, thread->isRunning());
        if (setupFails) {
            EXPECT_EQ(GThreadInfo::Stopped, thread->info()->state.load());
            // The id expected in the line is that of the test's own thread, because setup runs in
            // the thread that calls start.
            EXPECT_NE(std::string::npos, exceptionLog().find("thread(Failing," +
                                                             std::to_string(currentThreadId()) + c.setupLine))
                << exceptionLog();
        }
        // stop returns false when the teardown throws or gives a non-zero result. After a failed
        // setup it returns true, since the teardown went well.
        EXPECT_EQ(c.teardownLine.empty(), thread->stop());
        EXPECT_EQ(1, script.teardowns.load()) << "teardown runs after a failed setup too";
        if (!c.teardownLine.empty()) {
            EXPECT_NE(std::string::npos, exceptionLog().find(c.teardownLine)) << exceptionLog();
        }
        EXPECT_TRUE(getSystemRunningFlag());
    }
}

TEST_F(GThreadTest, DestroyingARunningThreadForceStopsIt)
{
    Script script;
    {
        SafePointer<GThread> thread(script.make("Forced"));
        ASSERT_TRUE(thread->start());
        // At least one call must have run, so that the scope ends with the loop really active.
        ASSERT_TRUE(eventually([&] { return script.runs > 0; }));
    }
    // No stop was called: the teardown came from destroying the thread, and the log line marks the
    // stop as forced.
    EXPECT_EQ(1, script.teardowns.load());
    const std::string log = exceptionLog();
    EXPECT_NE(std::string::npos, log.find(",[ThreadException] force stop thread(Forced,")) << log;
}

TEST_F(GThreadTest, ClearedRunningFlagEndsEveryLoop)
{
    Script first;
    Script second;
    SafePointer<GThread> a(first.make("A"));
    SafePointer<GThread> b(second.make("B"));
    ASSERT_TRUE(a->start());
    ASSERT_TRUE(b->start());
    // The capture is opened around the flag change alone, after both threads have started, so it
    // holds just the banner.
    testing::internal::CaptureStdout();
    setSystemRunningFlag(false, "library unload");
    const std::string banner = testing::internal::GetCapturedStdout();
    EXPECT_EQ(
        "\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~setSystemRunningFlag~~~~~~~~~~~~~~~~~~~~~~~~~~~ Flag=0 "
        "Reason=library unload\n",
        banner);
    EXPECT_FALSE(getSystemRunningFlag());
    // Neither thread was told to stop; both loops end because they see the cleared flag.
    EXPECT_TRUE(eventually([&] { return !a->isRunning() && !b->isRunning(); }));
    const std::string reboot = TempFolder::read(folder.path("Reboot.log"));
    EXPECT_NE(std::string::npos, reboot.find(",[SystemStop] library unload\n")) << reboot;

    // A thread started now runs its setup but never its run callback.
    Script late;
    SafePointer<GThread> c(late.make("Late"));
    // start still returns true with the flag cleared. The loop ends before its first call, so a
    // true result does not promise that the run callback will be called.
    EXPECT_TRUE(c->start());
    EXPECT_TRUE(eventually([&] { return !c->isRunning(); }));
    EXPECT_EQ(1, late.setups.load());
    EXPECT_EQ(0, late.runs.load());
}

// Run only by the test below, in a copy of this program in a folder without "log/": a loop that
// throws, with the thread logs at their default place beside the program.
TEST(GThreadLogFolder, DISABLED_ThrowingLoopBesideTheProgram)
{
    // This test uses no fixture, so the log paths keep their defaults, which is the point of
    // running it. The DISABLED_ prefix keeps it out of normal runs, where it would write beside
    // the real program.
    Script failing;
    failing.throwAt = 0;
    SafePointer<GThread> bad(failing.make("SessionHeartBeatThread"));
    ASSERT_TRUE(bad->start());
    ASSERT_TRUE(eventually([&] { return !bad->isRunning(); }));
}

// The thread-exception log lies in the "log" folder beside the program, which nothing else
// makes: the library makes it before its first thread starts, so a failed loop leaves its line.
TEST(GThreadLogFolder, AFailedLoopLeavesItsLineWhereNoLogFolderWas)
{
    TempFolder folder;
    const std::string program = folder.path("program");
    // On Linux /proc/self/exe leads to the running program. The copy sees the temporary folder as
    // its own, so its default log folder would be made there.
    std::filesystem::copy_file("/proc/self/exe", program);
    // The copy needs the execute permission to be started by the command below.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // The folder must be missing at the start, or the test could not show that the library makes
    // it.
    ASSERT_FALSE(std::filesystem::exists(folder.path("log")));
    // The filter repeats the full name of the test above, so the two must be renamed together.
    // Disabled tests run only with the first option, and the single quotes protect a path that
    // contains blanks.
    const std::string command = "'" + program +
                                "' --gtest_also_run_disabled_tests"
                                " --gtest_filter=GThreadLogFolder.DISABLED_ThrowingLoopBesideTheProgram"
                                " >/dev/null 2>&1";
    // Zero means that the copy's own checks passed; the log is read only after it has exited.
    ASSERT_EQ(0, std::system(command.c_str()));
    const std::string log = TempFolder::read(folder.path("log/ThreadException.log"));
    // The file can be read here only if the folder was made, and the thread name ties the line to
    // the loop that threw.
    EXPECT_NE(std::string::npos, log.find(",[ThreadException] thread(SessionHeartBeatThread,")) << log;
    EXPECT_NE(std::string::npos, log.find(") running exception,message[")) << log;
}

} // namespace
