// 64 logins, 16 of them on devices that keep the connection open and answer nothing: every
// healthy login still gets a keep-alive every 2 to 3 seconds (as the simulators saw them), a
// killed healthy device is reported lost once and within 10 s (and restored once it is started
// again), each silent login is reported
// lost, and the new logins to the silent devices back off instead of coming every sweep.
// At the library's own periods (a keep-alive "second" of 1000 ms).
#include "sdk/api/KeepAliveWall.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Due after 2 idle seconds on a sweep every 1.2 s: at most 3.6 s apart. The slack is for a loaded
// machine, stretched under a sanitizer (a silent device used to stretch it to 16 s and more).
constexpr double kIntervalBoundMs = 3600 + 1400.0 * vmtest::kSanitizerSlowdown;

TEST(SilentDevicesKeepAlive, HealthyLoginsKeepTheirPaceAndALossIsToldInTime)
{
    kawall::Setup setup;
    setup.logins = 64;
    setup.silent = 16;
    const kawall::Result r = kawall::run(setup, kIntervalBoundMs);
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(size_t(setup.logins - setup.silent - 1), r.healthy);

    EXPECT_EQ(0u, r.loginsOverMs) << "healthy logins went without a keep-alive for more than " << kIntervalBoundMs
                                  << " ms (longest " << r.maxIntervalMs << " ms, median " << r.medianIntervalMs
                                  << " ms)";
    EXPECT_GE(r.medianIntervalMs, 1500.0) << "keep-alives faster than every 2 s";
    ASSERT_GE(r.lossDelayMs, 0) << "the killed device was never reported lost";
    EXPECT_LE(r.lossDelayMs, 10000) << "the loss was told late";
    EXPECT_EQ(1, r.lossReports);
    // Refused at once while it was down, so tried on every sweep: back within a few seconds.
    EXPECT_GE(r.restoreDelayMs, 0) << "the device came back and was never reported restored";
    EXPECT_LE(r.restoreDelayMs, 10000);
    EXPECT_EQ(setup.silent, r.silentLost);
    // In the ~26 s after the silence: tries at about 2, 4, 8 and 16 s apart, so 5 at most; without
    // the back-off one on every sweep (10 and more).
    EXPECT_LE(r.reloginsPerSilent, 6.0) << "new logins to a silent device do not back off";
    EXPECT_GE(r.reloginsPerSilent, 1.0) << "no new login was tried";
    // At most a thread per device waited for in each of the two keep-alives (the logins' and the
    // session manager's), a few more for the rest and the library's other threads (5 seen at the
    // window's end, the silent devices' threads ended between their spaced tries); more room
    // under a sanitizer, where answered keep-alives are slow. A pool without a bound: a thousand.
    EXPECT_LE(r.addedThreads, 2 * setup.silent + 16 * vmtest::kSanitizerSlowdown);
}

} // namespace
