// Threads racing on one login: eight threads open and close PTZ and video controllers while the
// device restarts and the login is logged out. Nothing may crash or leak (the sanitizer lanes
// run it), and every handle that was opened is gone afterwards.
#include "api/Morvane.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {
TEST(RaceTest, OpensAndClosesRaceALogoutAndADeviceRestart)
{
    ASSERT_EQ(0, SDK_Init());
    testsupport::DevSim sim;
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.Address, "127.0.0.1");
    info.Port = uint16_t(sim.port());
    info.IPProtoVer = 1;
    std::strcpy(info.UserName, "admin");
    std::strcpy(info.Password, "admin");
    int login = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));

    std::atomic<bool> stop{false};
    std::atomic<int> opened{0};
    std::mutex lock;
    std::vector<int> handles;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; !stop; ++round) {
                int handle = 0;
                const bool video = (t + round) % 2 == 0;
                const int r = video ? SDK_VideoController_Open(login, 1, 1, 1, &handle)
                                    : SDK_PTZController_OpenPTZ(login, 1, &handle);
                (void)r;
                if (handle > 0) {
                    // Registered (the open may still have failed at the device).
                    ++opened;
                    if (video)
                        SDK_VideoController_Ctrl(handle, 6);
                    else
                        SDK_PTZController_Ctrl(handle, 3, 0, nullptr);
                    if (video)
                        SDK_VideoController_Close(handle);
                    else
                        SDK_PTZController_ClosePTZ(handle);
                    std::lock_guard<std::mutex> guard(lock);
                    handles.push_back(handle);
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(sim.restart());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDK_Logout(login);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    stop = true;
    for (auto &t : threads)
        t.join();

    EXPECT_GT(opened.load(), 8);
    for (const int handle : handles) {
        EXPECT_EQ(-3, SDK_VideoController_Close(handle)) << handle;
        EXPECT_EQ(-3, SDK_PTZController_ClosePTZ(handle)) << handle;
    }
    EXPECT_EQ(-3, SDK_Logout(login));
}
} // namespace
