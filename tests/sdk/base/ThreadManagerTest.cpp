/*
 * Runs batches of jobs on a pool of worker threads and checks the result code, the number of calls
 * and the state of the workers afterwards. Jobs are bound calls on a shared Counter, whose atomic
 * fields several workers may change at once. The fixture sends the exception log into a temporary
 * folder and restores the default paths after each test. Workers end in two ways here: by a stop
 * call, or by the system running flag going false; a batch given to ended workers has to fail
 * instead of waiting for them.
 */
#include "base/ThreadManager.h"
#include "TempFolder.h"
#include "base/SystemRunningFlag.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {

struct Counter
{
    std::atomic<int> calls{0};
    int job(int index)
    {
        ++calls;
        // The index has to stay below 16, the size of hits; the tests use 0 to 9.
        hits[index]++;
        return 0;
    }
    int fail(int) { throw std::runtime_error("dewarp step failed"); }
    std::atomic<int> hits[16] = {};
};

class ThreadManagerTest : public ::testing::Test
{
protected:
    // The paths are shared by the whole program, so TearDown has to put them back before the
    // folder they point into is removed.
    void SetUp() override { threadLogPaths().threadException = folder.path("ThreadException.log"); }
    void TearDown() override { threadLogPaths() = ThreadLogPaths(); }
    TempFolder folder;
};

TEST_F(ThreadManagerTest, InitMakesNamedIdleWorkers)
{
    ThreadManager pool;
    // -1 marks a pool that was not initialised.
    EXPECT_EQ(-1, pool.threadCount());
    ASSERT_EQ(0, pool.init(4));
    EXPECT_EQ(4, pool.threadCount());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), pool.idleList());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), pool.workerNumbers());

    ThreadManager perProcessor;
    ASSERT_EQ(0, perProcessor.init());
    // Without an argument init makes one worker for each processor that is online.
    EXPECT_EQ(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)), perProcessor.threadCount());
}

TEST_F(ThreadManagerTest, BatchRunsEveryJobOnce)
{
    ThreadManager pool;
    ASSERT_EQ(0, pool.init(4));
    Counter counter;
    std::vector<function<int>> jobs;
    for (int i = 0; i < 10; ++i)
        jobs.push_back(function<int>(bind_funcobj(&Counter::job, &counter, i)));
    // The same vector is passed three times, so execute must leave the jobs callable. After round
    // 2, for example, calls is 20 and every hit count is 2.
    for (int round = 1; round <= 3; ++round) {
        EXPECT_EQ(0, pool.execute(jobs));
        EXPECT_EQ(10 * round, counter.calls.load());
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(round, counter.hits[i].load()) << "job " << i;
    }
    EXPECT_EQ(4u, pool.idleList().size());

    std::vector<function<int>> none;
    EXPECT_EQ(0, pool.execute(none));
}

TEST_F(ThreadManagerTest, ThrowingJobFailsTheBatchWithoutHanging)
{
    ThreadManager pool;
    ASSERT_EQ(0, pool.init(2));
    Counter counter;
    std::vector<function<int>> jobs;
    for (int i = 0; i < 5; ++i)
        jobs.push_back(function<int>(bind_funcobj(&Counter::job, &counter, i)));
    // The throwing job sits in the middle, with jobs before and after it. Of the six, five count a
    // call, and the batch still returns as failed.
    jobs.insert(jobs.begin() + 2, function<int>(bind_funcobj(&Counter::fail, &counter, 0)));
    EXPECT_EQ(ThreadManager::JobFailed, pool.execute(jobs));
    EXPECT_EQ(5, counter.calls.load()) << "the other jobs still ran";
    const std::string log = TempFolder::read(folder.path("ThreadException.log"));
    EXPECT_NE(std::string::npos, log.find("running exception,message[dewarp step failed]")) << log;

    // The pool goes on working.
    jobs.erase(jobs.begin() + 2);
    EXPECT_EQ(0, pool.execute(jobs));
    EXPECT_EQ(10, counter.calls.load());
}

TEST_F(ThreadManagerTest, StopAllEndsEveryWorker)
{
    Counter counter;
    std::vector<function<int>> jobs{function<int>(bind_funcobj(&Counter::job, &counter, 0))};
    ThreadManager notStarted;
    // An empty batch succeeds, but a job that no worker can take is a failure.
    EXPECT_EQ(ThreadManager::JobFailed, notStarted.execute(jobs)) << "jobs but no workers";

    ThreadManager pool;
    ASSERT_EQ(0, pool.init(3));
    EXPECT_EQ(0, pool.execute(jobs));
    {
        // A Thread that is never started already has its name, built from the number and ending in
        // a newline.
        Thread probe(9, &pool);
        EXPECT_EQ("MulThread[9]\n", probe.thread()->name());
    }
    pool.stopAll();
    EXPECT_TRUE(pool.idleList().empty());
    EXPECT_TRUE(pool.workerNumbers().empty());
    EXPECT_EQ(ThreadManager::JobFailed, pool.execute(jobs));
}

TEST_F(ThreadManagerTest, BatchFailsWhenTheWorkersHaveEnded)
{
    threadLogPaths().reboot = folder.path("Reboot.log");
    ThreadManager pool;
    ASSERT_EQ(0, pool.init(2));
    testing::internal::CaptureStdout();
    // The flag outlives this test, so it is set back to true before the results are checked.
    setSystemRunningFlag(false, "library unload");
    // Each idle worker sees the flag within one wait of its event.
    for (int number : pool.workerNumbers()) {
        SafePointer<GThread> thread = pool.worker(number)->thread();
        // Polls at most 500 times for 10 ms, about 5 seconds per worker, so a stuck worker fails
        // the test rather than hanging it.
        for (int i = 0; i < 500 && thread->isRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(thread->isRunning());
    }
    Counter counter;
    std::vector<function<int>> jobs{function<int>(bind_funcobj(&Counter::job, &counter, 0))};
    const int result = pool.execute(jobs);
    setSystemRunningFlag(true, "test over");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(ThreadManager::JobFailed, result);
    EXPECT_EQ(0, counter.calls.load());
}

TEST_F(ThreadManagerTest, WorkerThreadsEndWithStop)
{
    ThreadManager pool;
    Thread worker(0, &pool);
    EXPECT_EQ(1, worker.start());
    EXPECT_EQ(0, worker.start()) << "already running";
    // Taken before stop, so the thread object can still be asked for its state afterwards.
    SafePointer<GThread> thread = worker.thread();
    EXPECT_TRUE(thread->isRunning());
    worker.stop();
    EXPECT_FALSE(thread->isRunning());
}

} // namespace
