// What one device's reply may take from the process: a reply of 20,100 small records, or of more
// tiny elements than a body may build, fails its own query with the payload error while logins,
// logouts and closes on other devices go on beside it (their release workers included), every
// one of them answered as usual.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {
using apitest::loginInfo;
using testsupport::DevSim;

QueryConditionInfo condition()
{
    QueryConditionInfo c;
    std::memset(&c, 0, sizeof c);
    c.ChannelId = 1;
    c.BeginTime.Year = 2026;
    return c;
}

// Logs in and out of one device again and again; the first failure's code is kept.
void loginLoop(int port, const std::atomic<bool> &stop, std::atomic<int> &rounds, std::atomic<int> &failure)
{
    while (!stop) {
        LoginInfo info = loginInfo(port);
        int login = 0;
        int r = SDK_Login(&login, &info, 3000);
        if (r == 0)
            r = SDK_Logout(login);
        if (r != 0 && failure == 0)
            failure = r;
        ++rounds;
    }
}

// On one login: record queries opened (their items fetched) and closed (the close ends on a
// release worker), and device controllers opened and closed.
void queryLoop(int login, const std::atomic<bool> &stop, std::atomic<int> &rounds, std::atomic<int> &failure)
{
    while (!stop) {
        int handle = 0, count = 0, device = 0;
        int r = SDK_RecordQuery_Open(login, condition(), &handle, &count);
        if (r == 0)
            r = SDK_RecordQuery_Close(handle);
        if (r == 0)
            r = SDK_DeviceController_Open(login, &device);
        if (r == 0)
            r = SDK_DeviceController_Close(device);
        if (r != 0 && failure == 0)
            failure = r;
        ++rounds;
    }
}

TEST(ReplyBoundsTest, AFloodedReplyFailsItsQueryAndNothingElse)
{
    ASSERT_EQ(0, SDK_Init());
    DevSim quiet;
    DevSim busy;
    ASSERT_TRUE(quiet.waitReady()) << quiet.error();
    ASSERT_TRUE(busy.waitReady()) << busy.error();
    LoginInfo busyInfo = loginInfo(busy.port());
    int busyLogin = 0;
    ASSERT_EQ(0, SDK_Login(&busyLogin, &busyInfo, 3000));

    const struct
    {
        const char *what;
        const char *fault;
    } cases[] = {
        // 382 KB: as many records as the whole pointer table holds, and more.
        {"20,100 small records", "flood-results:15008=20100"},
        // 4.2 MB of tiny elements the library does not know: past the node bound.
        {"600,000 tiny elements", "flood-elements:15008=600000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DevSim flooding("127.0.0.1", {"--fault", c.fault});
        ASSERT_TRUE(flooding.waitReady()) << flooding.error();
        LoginInfo info = loginInfo(flooding.port());
        int login = 0;
        ASSERT_EQ(0, SDK_Login(&login, &info, 3000));

        std::atomic<bool> stop{false};
        std::atomic<int> logins{0}, queries{0}, loginFailure{0}, queryFailure{0};
        std::vector<std::thread> beside;
        beside.emplace_back(loginLoop, quiet.port(), std::cref(stop), std::ref(logins),
                            std::ref(loginFailure));
        beside.emplace_back(queryLoop, busyLogin, std::cref(stop), std::ref(queries), std::ref(queryFailure));
        // The other devices' work is under way before the floods come, and goes on beside them.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while ((logins < 1 || queries < 1) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const int loginsBefore = logins, queriesBefore = queries;
        for (int i = 0; i < 10; ++i) {
            int handle = 0, count = -1;
            EXPECT_EQ(-233, SDK_RecordQuery_Open(login, condition(), &handle, &count)) << "round " << i;
            // A failed fetch leaves the handle to the caller's close, as any failed query open.
            if (handle != 0) {
                EXPECT_EQ(0, SDK_RecordQuery_Close(handle));
            }
        }
        stop = true;
        for (std::thread &t : beside)
            t.join();
        EXPECT_GT(logins.load(), loginsBefore) << "no login beside the floods";
        EXPECT_GT(queries.load(), queriesBefore) << "no query beside the floods";
        EXPECT_EQ(0, loginFailure.load());
        EXPECT_EQ(0, queryFailure.load());

        // The flooded login itself still answers what fits.
        int device = 0;
        EXPECT_EQ(0, SDK_DeviceController_Open(login, &device));
        EXPECT_EQ(0, SDK_DeviceController_Close(device));
        EXPECT_EQ(0, SDK_Logout(login));
    }
    EXPECT_EQ(0, SDK_Logout(busyLogin));
    SDK_UnInit();
}
} // namespace
