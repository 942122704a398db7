// The login-free export families end to end against the device simulator: the message center
// and its listeners' structs, the alarm center behind CMS_Init, and the common opening of every
// export of these families (handle 0, unknown handles, handles of another family, null pointers).
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
using apitest::waitFor;
using testsupport::DevSim;
using testsupport::Json;

// The defaults match what the simulator tests expect back: a device added without an explicit id
// is reported to the callbacks as DEVSIM-0001.
LoginInfo loginInfo(int port, const std::string &deviceId = "DEVSIM-0001")
{
    LoginInfo info;
    // Zeroing comes first because each strncpy below stops one byte short of its field: the last
    // byte stays 0, so a deviceId too long for the field is cut but still terminated.
    std::memset(&info, 0, sizeof info);
    std::strncpy(info.Address, "127.0.0.1", sizeof info.Address - 1);
    info.Port = uint16_t(port);
    info.IPProtoVer = 1;
    std::strncpy(info.UserName, "admin", sizeof info.UserName - 1);
    std::strncpy(info.Password, "admin", sizeof info.Password - 1);
    std::strncpy(info.DeviceId, deviceId.c_str(), sizeof info.DeviceId - 1);
    return info;
}

// Reads the simulator's log afresh on each call and keeps its order. The log can grow between two
// calls, so a result fetched after a wait may be longer than the one that ended it.
std::vector<int> commandIds(const DevSim &sim)
{
    std::vector<int> out;
    for (const Json &e : sim.commands())
        out.push_back(int(e["cmd"].asInt()));
    return out;
}

// What the callbacks received, with the handle each came with.
struct Received
{
    // Taken by each callback before it appends, and by the tests before they look at elements, as
    // an append may move a vector's storage. It is not recursive: calling total() while holding it
    // would deadlock.
    std::mutex lock;
    std::vector<std::pair<int, ChannelInfoData>> channels;
    std::vector<std::pair<int, AlarmSourceInfo>> alarms;
    // Stored without a handle, as the user callback is not given one.
    std::vector<UserParamEventInfo> users;
    std::vector<std::pair<std::string, int>> messages;
    // Leaves messages out of the sum, so a connection message that has already come in does not
    // disturb a wait for one alarm.
    size_t total()
    {
        std::lock_guard<std::mutex> g(lock);
        return channels.size() + alarms.size() + users.size();
    }
};

// The user value is the address of a Received, cast to an integer at registration. The struct is
// copied, so the test does not depend on the callback's pointer once this returns.
void onChannel(int handle, ChannelInfoData *info, SDKUserData user)
{
    auto *r = reinterpret_cast<Received *>(user);
    std::lock_guard<std::mutex> g(r->lock);
    r->channels.emplace_back(handle, *info);
}

void onAlarm(int handle, AlarmSourceInfo *info, SDKUserData user)
{
    auto *r = reinterpret_cast<Received *>(user);
    std::lock_guard<std::mutex> g(r->lock);
    r->alarms.emplace_back(handle, *info);
}

void onUser(UserParamEventInfo *info, SDKUserData user)
{
    auto *r = reinterpret_cast<Received *>(user);
    std::lock_guard<std::mutex> g(r->lock);
    r->users.push_back(*info);
}
} // namespace

TEST(PushExportsTest, MessageCenterSubscribesAndFillsTheCallbackStructs)
{
    DevSim sim;
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    Received got;
    int center = 0;
    ASSERT_EQ(0, SDK_MessageCenter_Init(&center));
    LoginInfo device = loginInfo(sim.port());
    ASSERT_EQ(0, SDK_MessageCenter_AddDevice(center, &device));
    // The same struct a second time is answered with -505, the code for a device the center
    // already holds.
    EXPECT_EQ(-505, SDK_MessageCenter_AddDevice(center, &device));
    // The callbacks write through this address, so got has to outlive the center's use of it.
    const auto user = reinterpret_cast<SDKUserData>(&got);
    ASSERT_EQ(0, SDK_MessageCenter_SetUserParamListener(center, onUser, user));
    ASSERT_EQ(0, SDK_MessageCenter_SetChannelInfoListener(center, onChannel, user));
    ASSERT_EQ(0, SDK_MessageCenter_SetAlarmSourceListener(center, onAlarm, user));
    ASSERT_EQ(0, SDK_MessageCenter_Open(center));
    // At least seven, not exactly seven: more commands may follow, which is why only the first
    // seven are compared.
    ASSERT_TRUE(waitFor([&] { return commandIds(sim).size() >= 7; }));
    // The first turn subscribes a session it opened; a later one may subscribe it again, as the
    // types grew before the thread ran.
    const std::vector<int> ids = commandIds(sim);
    EXPECT_EQ((std::vector<int>{11001, 12005, 42523, 11003, 11001, 42527, 11003}),
              std::vector<int>(ids.begin(), ids.begin() + 7));
    // Index 5 is the sixth command of the list above, 42527, whose log entry carries the
    // subscribed types.
    const Json subscribe = sim.commands()[5];
    std::vector<int> types;
    for (const Json &t : subscribe["subscribed"].items)
        types.push_back(int(t.asInt()));
    EXPECT_EQ((std::vector<int>{2, 4, 6}), types); // ascending, whatever the order of setting

    ASSERT_TRUE(sim.control(R"({"do": "message", "kind": "channel", "channel": 5, "name": "Yard"})"));
    ASSERT_TRUE(sim.control(R"({"do": "message", "kind": "alarm", "major": 3, "minor": 8, "description": "door"})"));
    ASSERT_TRUE(sim.control(R"({"do": "message", "kind": "user", "user": "guard", "event": 2})"));
    // The total is a sum over three vectors; reading element 0 of each below relies on one message
    // of each kind having been asked for.
    ASSERT_TRUE(waitFor([&] { return got.total() == 3; }));
    {
        std::lock_guard<std::mutex> g(got.lock);
        EXPECT_EQ(center, got.channels[0].first);
        EXPECT_EQ(5, got.channels[0].second.LocalChannelID);
        EXPECT_STREQ("Yard", got.channels[0].second.ChannelName);
        // The control request named no device, so the id expected here is the one from loginInfo's
        // default.
        EXPECT_STREQ("DEVSIM-0001", got.channels[0].second.DeviceID);
        EXPECT_EQ(center, got.alarms[0].first);
        EXPECT_EQ(3, got.alarms[0].second.MajorType);
        EXPECT_EQ(8, got.alarms[0].second.MinorType);
        EXPECT_STREQ("door", got.alarms[0].second.Description);
        EXPECT_STREQ("guard", got.users[0].UserName);
        EXPECT_EQ(2, got.users[0].EventId);
    }
    // The block above has released the lock by now. Held across this call, it would block any
    // callback still running, and a close that waited for that callback would never return.
    SDK_MessageCenter_Close(center);
    SDK_MessageCenter_Uninit(center);
    EXPECT_EQ(-3, SDK_MessageCenter_Open(center));
    SDK_MessageCenter_Uninit(0); // nothing, no crash
}

TEST(PushExportsTest, MessageCenterHoldsAtMost128Devices)
{
    int center = 0;
    ASSERT_EQ(0, SDK_MessageCenter_Init(&center));
    for (int k = 0; k < 128; ++k) {
        // Only the port differs, from 20000 to 20127. That is enough to make 128 separate devices,
        // although address and device id are the same; a repeated port would end in -505 instead.
        LoginInfo device = loginInfo(20000 + k);
        ASSERT_EQ(0, SDK_MessageCenter_AddDevice(center, &device));
    }
    LoginInfo extra = loginInfo(30000);
    // Port 30000 lies outside the range used above, so the refusal comes from the limit and not
    // from a duplicate.
    EXPECT_EQ(-13, SDK_MessageCenter_AddDevice(center, &extra));
    EXPECT_EQ(0, SDK_MessageCenter_RemoveAllDevice(center));
    // The struct just refused is now accepted: the limit counts the devices held at the moment,
    // not the adds made so far.
    EXPECT_EQ(0, SDK_MessageCenter_AddDevice(center, &extra));
    SDK_MessageCenter_Uninit(center);
}

namespace {
void onCenterMessage(int handle, const char *address, const char *id, int code, SDKUserData user)
{
    auto *r = reinterpret_cast<Received *>(user);
    std::lock_guard<std::mutex> g(r->lock);
    r->messages.emplace_back(std::to_string(handle) + "|" + address + "|" + id, code);
}
} // namespace

TEST(PushExportsTest, AlarmCenterConnectsAndReportsThroughItsHandle)
{
    DevSim sim;
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    int first = 0, second = 0;
    ASSERT_EQ(0, CMS_Init(&first));
    ASSERT_EQ(0, CMS_Init(&second));
    EXPECT_NE(first, second);
    // One record per center, so an alarm delivered to the wrong center shows up in other.
    Received got, other;
    ASSERT_EQ(0, CMS_AlarmCenter_SetAlarmCallback(first, onAlarm, reinterpret_cast<SDKUserData>(&got)));
    ASSERT_EQ(0, CMS_AlarmCenter_SetMessageCallback(first, onCenterMessage, reinterpret_cast<SDKUserData>(&got)));
    ASSERT_EQ(0, CMS_AlarmCenter_SetAlarmCallback(second, onAlarm, reinterpret_cast<SDKUserData>(&other)));
    LoginInfo device = loginInfo(sim.port());
    ASSERT_EQ(0, CMS_AlarmCenter_AddDeviceInfo(first, &device));
    ASSERT_EQ(0, CMS_AlarmCenter_Open(first));
    EXPECT_EQ(-11, CMS_AlarmCenter_Open(first));
    ASSERT_TRUE(waitFor([&] { return commandIds(sim).size() >= 4; }));
    // Unlike the message center's test, this compares the whole log: a fifth command at this point
    // would fail it.
    EXPECT_EQ((std::vector<int>{11001, 12005, 17007, 11003}), commandIds(sim));
    // Waited for separately, as the device having logged the commands does not mean the callback
    // has already run.
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> g(got.lock);
        return !got.messages.empty();
    }));
    {
        std::lock_guard<std::mutex> g(got.lock);
        EXPECT_EQ(std::to_string(first) + "|127.0.0.1|DEVSIM-0001", got.messages[0].first);
        EXPECT_EQ(0, got.messages[0].second);
    }
    ASSERT_TRUE(sim.control(R"({"do": "alarm", "flag": 1, "major": 2, "minor": 3, "source_name": "Door 1"})"));
    ASSERT_TRUE(waitFor([&] { return got.total() == 1; }));
    {
        std::lock_guard<std::mutex> g(got.lock);
        // A reference into the vector, valid only while the lock keeps further alarms from being
        // appended.
        const AlarmSourceInfo &a = got.alarms[0].second;
        EXPECT_EQ(first, got.alarms[0].first);
        EXPECT_STREQ("DEVSIM-0001", a.DeviceId);
        EXPECT_EQ(2, a.MajorType);
        EXPECT_EQ(3, a.MinorType);
        EXPECT_STREQ("Door 1", a.SourceName);
        EXPECT_EQ(1, a.AlarmFlag);
        // The request set no time, so only a lower bound can be checked.
        EXPECT_GE(a.Year, 2024);
    }
    EXPECT_EQ(0u, other.total()); // the second center has no device
    EXPECT_EQ(0, CMS_AlarmCenter_Close(first));
    EXPECT_EQ(0, CMS_UnInit(first));
    // The first call took the handle out, so it now answers like one never issued.
    EXPECT_EQ(-3, CMS_UnInit(first));
    EXPECT_EQ(0, CMS_UnInit(second));
}

// Every export of these families: handle 0, a handle never issued, a handle of another family
// (nothing is deleted: the object still answers afterwards), null pointers.
TEST(PushExportsTest, CommonOpeningOfTheLoginFreeFamilies)
{
    int messageCenter = 0, alarmCenter = 0;
    ASSERT_EQ(0, SDK_MessageCenter_Init(&messageCenter));
    ASSERT_EQ(0, CMS_Init(&alarmCenter));
    EXPECT_EQ(-4, SDK_MessageCenter_Init(nullptr));
    EXPECT_EQ(-4, CMS_Init(nullptr));
    // Must stay a number that no handle in this process has reached, or the -3 checks below would
    // hit a live object.
    const int neverIssued = 10000;
    LoginInfo info = loginInfo(1);

    struct Export
    {
        const char *name;
        int own; // a live handle of the export's own family
        // Run with 0, neverIssued and the other family's handle, but never with own; the null
        // listeners and the device on port 1 therefore never reach a matching center.
        std::function<int(int)> call;
    } exports[] = {
        {"SDK_MessageCenter_AddDevice", messageCenter, [&](int h) { return SDK_MessageCenter_AddDevice(h, &info); }},
        {"SDK_MessageCenter_RemoveDevice", messageCenter, [&](int h) { return SDK_MessageCenter_RemoveDevice(h, &info); }},
        {"SDK_MessageCenter_RemoveAllDevice", messageCenter, [](int h) { return SDK_MessageCenter_RemoveAllDevice(h); }},
        {"SDK_MessageCenter_SetChannelInfoListener", messageCenter,
         [](int h) { return SDK_MessageCenter_SetChannelInfoListener(h, nullptr, 0); }},
        {"SDK_MessageCenter_SetUserParamListener", messageCenter,
         [](int h) { return SDK_MessageCenter_SetUserParamListener(h, nullptr, 0); }},
        {"SDK_MessageCenter_SetAlarmSourceListener", messageCenter,
         [](int h) { return SDK_MessageCenter_SetAlarmSourceListener(h, nullptr, 0); }},
        {"SDK_MessageCenter_Open", messageCenter, [](int h) { return SDK_MessageCenter_Open(h); }},
        {"CMS_UnInit", alarmCenter, [](int h) { return CMS_UnInit(h); }},
        {"CMS_AlarmCenter_Open", alarmCenter, [](int h) { return CMS_AlarmCenter_Open(h); }},
        {"CMS_AlarmCenter_Close", alarmCenter, [](int h) { return CMS_AlarmCenter_Close(h); }},
        {"CMS_AlarmCenter_AddDeviceInfo", alarmCenter, [&](int h) { return CMS_AlarmCenter_AddDeviceInfo(h, &info); }},
        {"CMS_AlarmCenter_RemoveDeviceInfo", alarmCenter,
         [&](int h) { return CMS_AlarmCenter_RemoveDeviceInfo(h, &info); }},
        {"CMS_AlarmCenter_RemoveAll", alarmCenter, [](int h) { return CMS_AlarmCenter_RemoveAll(h); }},
        {"CMS_AlarmCenter_SetAlarmCallback", alarmCenter,
         [](int h) { return CMS_AlarmCenter_SetAlarmCallback(h, nullptr, 0); }},
        {"CMS_AlarmCenter_SetMessageCallback", alarmCenter,
         [](int h) { return CMS_AlarmCenter_SetMessageCallback(h, nullptr, 0); }},
    };
    for (const Export &e : exports) {
        EXPECT_EQ(-4, e.call(0)) << e.name;
        EXPECT_EQ(-3, e.call(neverIssued)) << e.name;
        // Handles of both families are told apart by number alone. If the message center were 1
        // and the alarm center 2, AddDevice would be tried with 2 and CMS_UnInit with 1.
        const int otherFamily = e.own == messageCenter ? alarmCenter : messageCenter;
        EXPECT_EQ(-4, e.call(otherFamily)) << e.name;
    }
    // Both objects survived every call with the other's handle.
    EXPECT_EQ(-4, SDK_MessageCenter_AddDevice(messageCenter, nullptr));
    // With a live handle, -4 can only come from the null pointer; a center deleted in the loop
    // would have answered -3.
    EXPECT_EQ(-4, CMS_AlarmCenter_AddDeviceInfo(alarmCenter, nullptr));
    EXPECT_EQ(-4, CMS_AlarmCenter_RemoveDeviceInfo(alarmCenter, nullptr));
    EXPECT_EQ(-4, SDK_MessageCenter_RemoveDevice(messageCenter, nullptr));
    SDK_MessageCenter_Close(alarmCenter); // void, another family: nothing
    SDK_MessageCenter_Uninit(alarmCenter);
    // The 0 here shows that the two void calls above, which return nothing to check, left the
    // alarm center alive.
    EXPECT_EQ(0, CMS_AlarmCenter_RemoveAll(alarmCenter));
    EXPECT_EQ(0, CMS_UnInit(alarmCenter));
    SDK_MessageCenter_Uninit(messageCenter);
    // Uninit returns no code either, so a further call has to show that the handle is gone.
    EXPECT_EQ(-3, SDK_MessageCenter_Open(messageCenter));
}
