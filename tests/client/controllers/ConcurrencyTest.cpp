// Worker threads look controllers, doors and areas up while the user-interface thread adds
// controllers and doors, refills the displayed lists and logs another operator in (the area
// flags are recomputed); the worker thread runs, suspends and resumes its job. Run under the
// thread sanitizer to see the locks hold.
#include <QAtomicInt>

#include <atomic>
#include <thread>

#include "ControllersTestEnv.h"
#include "controllers/TBBTCPControl.h"
#include "controllers/TTcpThread.h"

using namespace vmtest;

class ConcurrencyTest : public ControllersTest
{
};

TEST_P(ConcurrencyTest, LookupsWhileTheUserInterfaceChangesTheLists)
{
    QStringList rows;
    for (int a = 1; a <= 20; ++a)
        rows << QStringLiteral("insert into TArea (AreaID, UpAreaID, AreaName) values (%1, %2, 'A%1')")
                    .arg(a)
                    .arg(a <= 4 ? 0 : a / 4);
    Exec(rows);
    Login({1});
    LoadAll();
    AllKVControl->ClearAllData();
    std::atomic<bool> stop{false};
    std::atomic<long> found{0};
    std::atomic<long> loops{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t)
        readers.emplace_back([&, t] {
            unsigned k = unsigned(t);
            while (!stop) {
                k = k * 1103515245u + 12345u;
                const int id = int(k % 200) + 1;
                if (TKVControl *c = AllKVControl->GetControlByID(id)) {
                    found += c->Data().ControlID == id;
                    (void)c->GetActive();
                }
                (void)AllDoor->GetDoorByID(id, 0);
                (void)AllDoor->GetDoorByID(id * 2);
                (void)AllArea->AreaInUser(int(k % 22));
                (void)AllArea->AreaPath(int(k % 22));
                (void)AllKVControl->TCPControlNum(true);
                ++loops;
            }
        });
    for (int i = 1; i <= 200; ++i) {
        RControl r;
        r.ControlID = i;
        r.ByIP = true;
        r.Enabled = true;
        r.AreaID = i % 20 + 1;
        AllKVControl->Append(TAllKVControl::CreateControl(r));
        RDoor d;
        d.DoorID = i * 2;
        d.ControlID = i;
        AllDoor->Append(new TDoor(d));
        if (i % 50 == 0) {
            Login({i % 4 + 1});
            AllKVControl->AddShowControl(0, QString());
            AllDoor->AddShowDoor(0, QString());
        }
    }
    // Every controller is in now: let the readers run a while longer before they stop.
    const long base = loops;
    for (int i = 0; i < 10000 && loops < base + 300; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stop = true;
    for (auto &r : readers)
        r.join();
    EXPECT_GT(found.load(), 0);
    EXPECT_EQ(AllShowDoor->Count(), AllShowKVControl->Count());
}

TEST(WorkerThread, RunsSuspendsAndResumesItsJob)
{
    TTcpThread worker;
    std::atomic<int> runs{0};
    worker.SetJob([&] {
        ++runs;
        worker.Suspend();
    });
    worker.Resume();
    for (int i = 0; i < 2000 && runs < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(runs.load(), 1) << "the job suspended its thread";
    worker.Resume();
    for (int i = 0; i < 2000 && runs < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(runs.load(), 2);
    worker.ClearJob();
    worker.Resume();
    EXPECT_FALSE(worker.beTerminated());
}

INSTANTIATE_TEST_SUITE_P(Engines, ConcurrencyTest, ::testing::Values(0),
                         [](const auto &info) { return std::string(EngineName(info.param)); });
