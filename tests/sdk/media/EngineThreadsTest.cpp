// Players pushed, paused, played, stopped and closed from several threads while
// the pool decodes (the thread sanitizer run's main case).
#include "EngineSupport.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

void countPicture(uintptr_t user, const uint8_t *, int32_t length, const DecodeFrameInfo *, uintptr_t)
{
    if (length > 0)
        reinterpret_cast<std::atomic<int> *>(user)->fetch_add(1);
}

TEST(EngineThreads, PlayersDriveThePoolFromSeveralThreads)
{
    const auto aus = clips::cut(clips::make(clips::byName("h264-baseline"), 160, 120, 20));
    std::atomic<int> pictures{0};
    std::atomic<bool> done{false};
    constexpr int kPlayers = 3;
    std::vector<std::unique_ptr<H264VideoPlayer>> players;
    for (int i = 0; i < kPlayers; ++i)
        players.push_back(std::make_unique<H264VideoPlayer>());

    std::vector<std::thread> threads;
    for (int i = 0; i < kPlayers; ++i) {
        threads.emplace_back([&, i] {
            H264VideoPlayer &p = *players[size_t(i)];
            for (int round = 0; round < 2; ++round) {
                p.open();
                p.setLivePlayFlag(true);
                p.setMaxDelayTime(0);
                p.setDecodeCallBack(reinterpret_cast<uintptr_t>(&pictures), countPicture, 0);
                p.play();
                int64_t ts = 0;
                for (size_t k = 0; k < aus.size(); ++k) {
                    ts += 40000;
                    AVData f = makeFrame(1, aus[k].key ? 1 : 2, ts, int(k) + 1, 160, 120, &aus[k].bytes);
                    p.pushVideoFrame(&f);
                    if (k == 10)
                        p.pause();
                    if (k == 14)
                        p.play();
                    if (k % 8 == 0)
                        std::this_thread::yield();
                }
                if (round == 0) {
                    p.stop(); // while the pool may still decode
                } else {
                    // The pool takes every frame before this close (a busy machine may be slow to
                    // run the pass: the first round's immediate stop may come before any picture).
                    for (int wait = 0; wait < 2000 && p.queueCount() > 0; ++wait)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    p.close();
                }
            }
            p.close();
        });
    }
    // Settings changed from another thread meanwhile.
    threads.emplace_back([&] {
        for (int k = 0; !done && k < 2000; ++k) {
            H264VideoPlayer &p = *players[size_t(k % kPlayers)];
            p.setVideoHue(k % 100);
            p.setRate(k % 2 ? 1.0f : 2.0f);
            p.setStretch(k % 2);
            p.isQueueFull();
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < kPlayers; ++i)
        threads[size_t(i)].join();
    done = true;
    threads.back().join();
    EXPECT_GT(pictures.load(), 0);
    for (auto &p : players)
        EXPECT_EQ(p->queueCount(), 0);
}

} // namespace
