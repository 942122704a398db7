// Threads standing in for vendor libraries call ResetVideoTimer and post message 1124 while the
// UI thread creates devices, gives them new handles (a reconnect), frees them, and finally frees
// the map object list itself. Run under ThreadSanitizer (./test.sh --tsan -L client/video) this
// shows the handle table and the posting free of data races and of use after free.
#include "VideoTestEnv.h"

#include "foundation/RzControls.h"
#include "maps/TAllMapObject.h"
#include "video/TVideoBase.h"
#include "video/TVideoHandleTable.h"
#include "video/VideoSteps.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> Resets{0};

class ThreadDevice : public TVideoBase
{
public:
    using TVideoBase::TVideoBase;
    ~ThreadDevice() override { LeaveHandleTable(); }
    void ResetVideoTimer() override
    {
        TVideoBase::ResetVideoTimer();
        Resets.fetch_add(1, std::memory_order_relaxed);
    }
    void UseHandle(qint32 h) { SetRealHandle(h); }
};

TEST(VideoThreadsTest, LibraryThreadsMeetDevicesComingAndGoing)
{
    RegisterVideoKinds();
    vmtest::VideoFolder folder;
    AllMapObject = new TAllMapObject(QList<RMapItemData>{});
    std::atomic<bool> running{true};
    std::atomic<int> posted{0};
    std::vector<std::thread> libraries;
    for (int t = 0; t < 4; ++t)
        libraries.emplace_back([&, t] {
            unsigned n = unsigned(t) * 7919u;
            while (running.load(std::memory_order_relaxed)) {
                n = n * 1103515245u + 12345u;
                TAllMapObject::ResetVideoTimer(qint32((n >> 8) % 12));
                if ((n >> 4) % 64 == 0 && TAllMapObject::PostDisConnect(qint32((n >> 8) % 12), Oskel))
                    posted.fetch_add(1, std::memory_order_relaxed);
            }
        });

    TRzPanel panel;
    std::vector<ThreadDevice *> devices;
    QElapsedTimer clock;
    clock.start();
    int round = 0;
    // A number of rounds, not only a time: a loaded machine must still run them all.
    while (round < 40 || clock.elapsed() < 400) {
        ++round;
        auto *d = TVideoBase::Make<ThreadDevice>(&panel, RCameraInfo{});
        d->UseHandle(round % 12);
        devices.push_back(d);
        if (round % 3 == 0)
            devices[size_t(round) % devices.size()]->UseHandle((round * 5) % 12); // reconnected
        if (devices.size() > 8) {
            delete devices.front();
            devices.erase(devices.begin());
        }
        QCoreApplication::sendPostedEvents(AllMapObject.load());
    }
    // The list goes while the threads still post: later posts find none.
    delete AllMapObject.exchange(nullptr);
    const int postedBefore = posted.load();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    running = false;
    for (std::thread &t : libraries)
        t.join();
    for (ThreadDevice *d : devices)
        delete d;

    EXPECT_EQ(TVideoHandleTable::Instance().Count(), 0);
    EXPECT_GT(Resets.load(), 0);
    EXPECT_GT(postedBefore, 0);
}

} // namespace
