// The release thread of the closes asked from inside callbacks.
#include "api/DeferredRelease.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {
struct ReleaseQueue
{
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    std::thread thread;
    bool running = false;
    bool finished = false;
    bool busy = false;

    void loop()
    {
        pthread_setname_np(pthread_self(), "DeferredRelease");
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            wake.wait(guard, [this] { return !jobs.empty() || finished; });
            if (jobs.empty())
                break;
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            guard.unlock();
            job();
            job = nullptr; // the object goes here, outside the lock
            guard.lock();
            busy = false;
            if (jobs.empty())
                idle.notify_all();
        }
        idle.notify_all();
    }
};

ReleaseQueue &queue()
{
    // Never destroyed: a release may be asked while static objects go away.
    static ReleaseQueue *made = new ReleaseQueue;
    return *made;
}
} // namespace

void deferRelease(std::function<void()> job)
{
    ReleaseQueue &q = queue();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        if (!q.finished) {
            if (!q.running) {
                try {
                    q.thread = std::thread([&q] { q.loop(); });
                    q.running = true;
                    std::atexit(&finishDeferredReleases);
                } catch (const std::system_error &) {
                }
            }
            if (q.running) {
                q.jobs.push_back(std::move(job));
                q.wake.notify_all();
                return;
            }
        }
    }
    // No release thread (finished, or it could not start): the job runs here.
    job();
}

void finishDeferredReleases()
{
    ReleaseQueue &q = queue();
    std::thread thread;
    {
        std::lock_guard<std::mutex> guard(q.lock);
        q.finished = true;
        q.wake.notify_all();
        thread = std::move(q.thread);
    }
    if (!thread.joinable())
        return;
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

void waitForDeferredReleases()
{
    ReleaseQueue &q = queue();
    std::unique_lock<std::mutex> guard(q.lock);
    q.idle.wait(guard, [&q] { return (q.jobs.empty() && !q.busy) || !q.running; });
}
