#pragma once
// Many logins kept alive at once, some of them on devices that hold the connection and answer
// nothing: the wall's logins go to simulators of their own (16 logins each; the silent ones on
// simulators switched to "silence" after the logins, one healthy login alone on a simulator that
// is killed at the end, then started again). What the simulators logged gives each healthy
// login's keep-alive intervals; the connection callback gives the killed device's loss and
// restore reports. Shared by the
// keep-alive test and its benchmark. Runs at the library's own keep-alive periods.

#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kawall {

struct Setup
{
    int logins = 64;
    int silent = 16;
    int settleMs = 4000;  // from the silence on to the start of the measured window
    int windowMs = 12000; // keep-alive intervals are taken over this window
    int lossLimitMs = 30000;
    int perSim = 16;
};

struct Result
{
    std::string error; // empty when the wall ran
    size_t healthy = 0;            // healthy logins measured (the killed one not among them)
    double medianIntervalMs = -1;  // over every healthy login's keep-alive intervals in the window
                                   // (-1: no login had two keep-alives in it)
    double maxIntervalMs = 0;      // the longest, the window's edges counted as intervals
    size_t loginsOverMs = 0;       // healthy logins whose longest interval is over the bound asked
    long lossDelayMs = -1;         // kill to its 4098 report; -1: none within the limit
    int lossReports = 0;           // 4098 reports of the killed login by the end
    long restoreDelayMs = -1;      // the killed device started again to its 4097 report; -1: none
    int silentLost = 0;            // silent logins reported lost (4098) by the end
    double reloginsPerSilent = 0;  // new logins the silent simulators saw, per silent login
    int addedThreads = 0;          // threads of the process at the window's end less before the logins
};

struct Reports
{
    std::mutex lock;
    std::map<SDKUserData, std::vector<std::pair<int, std::chrono::steady_clock::time_point>>> byUser;
};

inline Reports &reports()
{
    static Reports r;
    return r;
}

inline int onState(int, DeviceConnectStateInfo *info, SDKUserData user)
{
    Reports &r = reports();
    std::lock_guard<std::mutex> guard(r.lock);
    r.byUser[user].emplace_back(info->State, std::chrono::steady_clock::now());
    return 0;
}

inline int countState(SDKUserData user, int state, std::chrono::steady_clock::time_point *first = nullptr)
{
    Reports &r = reports();
    std::lock_guard<std::mutex> guard(r.lock);
    int n = 0;
    for (const auto &[s, at] : r.byUser[user]) {
        if (s != state)
            continue;
        if (n++ == 0 && first)
            *first = at;
    }
    return n;
}

inline double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The keep-alive times of each logged-in connection of a simulator, by connection.
inline std::map<int64_t, std::vector<double>> keepAlives(const testsupport::DevSim &sim)
{
    std::map<int64_t, std::vector<double>> out;
    for (const auto &e : sim.commands()) {
        const int64_t cmd = e["cmd"].asInt();
        if (cmd == 11001 && e.has("session"))
            out[e["conn"].asInt()];
        else if (cmd == 11007)
            out[e["conn"].asInt()].push_back(e["t"].number);
    }
    return out;
}

// boundMs: what counts a login in loginsOverMs.
inline Result run(const Setup &s, double boundMs)
{
    using Clock = std::chrono::steady_clock;
    Result res;
    // The library's own periods, whatever the test folder's environment asks.
    setenv("VM_MORVANE_HEARTBEAT", "200,1000,1000", 1);
    const int healthyCount = s.logins - s.silent - 1;
    const int healthySims = (healthyCount + s.perSim - 1) / s.perSim;
    const int silentSims = (s.silent + s.perSim - 1) / s.perSim;
    std::vector<std::unique_ptr<testsupport::DevSim>> healthy, silent;
    for (int i = 0; i < healthySims; ++i)
        healthy.push_back(std::make_unique<testsupport::DevSim>());
    for (int i = 0; i < silentSims; ++i)
        silent.push_back(std::make_unique<testsupport::DevSim>());
    testsupport::DevSim victim;
    for (auto *group : {&healthy, &silent})
        for (auto &sim : *group)
            if (!sim->waitReady()) {
                res.error = "simulator: " + sim->error();
                return res;
            }
    if (!victim.waitReady()) {
        res.error = "simulator: " + victim.error();
        return res;
    }
    if (SDK_Init() != 0) {
        res.error = "SDK_Init";
        return res;
    }
    const int threadsBefore = apitest::threads();
    std::vector<int> handles;
    auto login = [&](const testsupport::DevSim &sim, SDKUserData user) {
        LoginInfo info = apitest::loginInfo(sim.port());
        int handle = 0;
        if (SDK_Login(&handle, &info, 1000) != 0)
            return false;
        handles.push_back(handle);
        return SDK_SetDeviceConnectStateClk(handle, onState, user) == 0;
    };
    const SDKUserData victimUser = 1;
    const SDKUserData silentBase = 1000;
    bool in = login(victim, victimUser);
    for (int i = 0; in && i < healthyCount; ++i)
        in = login(*healthy[size_t(i / s.perSim)], 100 + i);
    for (int i = 0; in && i < s.silent; ++i)
        in = login(*silent[size_t(i / s.perSim)], silentBase + i);
    if (!in) {
        res.error = "a login failed";
        for (int h : handles)
            SDK_Logout(h);
        return res;
    }

    std::vector<size_t> loginsBefore;
    for (auto &sim : silent) {
        size_t n = 0;
        for (const auto &e : sim->commands())
            n += e["cmd"].asInt() == 11001;
        loginsBefore.push_back(n);
        sim->control(R"({"do": "fault", "switch": "silence"})");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(s.settleMs));
    const double from = wallSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(s.windowMs));
    const double to = wallSeconds();
    res.addedThreads = apitest::threads() - threadsBefore;
    const Clock::time_point killed = Clock::now();
    victim.signal(SIGKILL);
    Clock::time_point lost;
    if (apitest::waitFor([&] { return countState(victimUser, SDK_CONNECTION_LOST, &lost) > 0; }, s.lossLimitMs))
        res.lossDelayMs = long(std::chrono::duration_cast<std::chrono::milliseconds>(lost - killed).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // a second report would come now
    res.lossReports = countState(victimUser, SDK_CONNECTION_LOST);
    // The device comes back on its address: the login is restored beside the silent ones.
    if (res.lossDelayMs >= 0 && victim.restart()) {
        const Clock::time_point back = Clock::now();
        Clock::time_point restored;
        if (apitest::waitFor([&] { return countState(victimUser, SDK_CONNECTION_RESTORED, &restored) > 0; },
                             s.lossLimitMs))
            res.restoreDelayMs = long(std::chrono::duration_cast<std::chrono::milliseconds>(restored - back).count());
    }
    for (int i = 0; i < s.silent; ++i)
        res.silentLost += countState(silentBase + i, SDK_CONNECTION_LOST) > 0;

    std::vector<double> intervals;
    for (auto &sim : healthy) {
        for (auto &[conn, times] : keepAlives(*sim)) {
            ++res.healthy;
            double last = from, worst = 0;
            for (const double t : times) {
                if (t < from || t > to)
                    continue;
                if (last != from)
                    intervals.push_back((t - last) * 1000);
                worst = std::max(worst, (t - last) * 1000);
                last = t;
            }
            worst = std::max(worst, (to - last) * 1000);
            res.maxIntervalMs = std::max(res.maxIntervalMs, worst);
            res.loginsOverMs += worst > boundMs;
        }
    }
    if (!intervals.empty()) {
        std::sort(intervals.begin(), intervals.end());
        res.medianIntervalMs = intervals[intervals.size() / 2];
    }
    size_t relogins = 0;
    for (size_t i = 0; i < silent.size(); ++i) {
        size_t n = 0;
        for (const auto &e : silent[i]->commands())
            n += e["cmd"].asInt() == 11001;
        relogins += n - loginsBefore[i];
    }
    res.reloginsPerSilent = s.silent > 0 ? double(relogins) / s.silent : 0;
    for (int h : handles)
        SDK_Logout(h);
    return res;
}

} // namespace kawall
