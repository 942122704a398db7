// The login record and the session manager's successor entries: a logout racing the keep-alive's
// re-login never leaves an entry behind, whichever comes first, and a re-login after the logout is
// refused (its new session is handed back to be closed).
#include "api/LoginRecord.h"
#include "protocol/DeviceSessionManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {
TEST(LoginRecord, ALogoutRacingAReLoginLeavesNoSuccessorBehind)
{
    DeviceSessionManager &m = *DeviceSessionManager::getInstance();
    const size_t before = m.successorCount();
    int stored = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        const int first = 20000 + 10 * round;
        m.watchSession(first); // a player opened on the login
        SDKController login(first, DeviceInfoEx());
        std::atomic<int> ready{0};
        int toClose = 0, loggedOutSession = 0;
        bool replaced = false;
        std::thread relogin([&] {
            ++ready;
            while (ready < 2) {
            }
            replaced = login.replaceSession(first + 1, toClose);
        });
        std::thread logout([&] {
            ++ready;
            while (ready < 2) {
            }
            loggedOutSession = login.markLoggedOut();
        });
        relogin.join();
        logout.join();
        EXPECT_EQ(first, m.currentSessionOf(first)) << "round " << round << ": the ended login still leads on";
        if (replaced) {
            ++stored;
            EXPECT_EQ(first, toClose);
            EXPECT_EQ(first + 1, loggedOutSession) << "the logout ends the session the login moved to";
        } else {
            ++refused;
            EXPECT_EQ(first + 1, toClose) << "the re-login after the logout gives its session back";
            EXPECT_EQ(first, loggedOutSession);
        }
        m.unwatchSession(first);
    }
    EXPECT_EQ(before, m.successorCount());
    EXPECT_EQ(300, stored + refused);
}
} // namespace
