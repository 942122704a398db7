// The exported interface end to end against the device simulator: the frame exports, the
// common opening of every built export, the pending exports, login and logout, the PTZ commands
// as the device logged them with the structs they fill, and the keep-alive across a device
// restart with a streaming video controller.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {
using testsupport::DevSim;
using testsupport::Json;

// Builds the login data for a simulator on this machine. User and password are copied as bare
// bytes: a text as long as its field, or longer, fills it to the last byte and leaves no
// terminating zero, while a shorter one ends at the zeros laid down first.
LoginInfo loginInfo(int port, const std::string &user = "admin", const std::string &password = "admin")
{
    LoginInfo info;
    // Has to come before the copies: neither memcpy below writes a terminator, so the zero after a
    // short user name or password comes from here, as does the value of each field not set.
    std::memset(&info, 0, sizeof info);
    std::strncpy(info.Address, "127.0.0.1", sizeof info.Address - 1);
    info.Port = uint16_t(port);
    info.IPProtoVer = 1;
    // The smaller of the two sizes keeps the copy inside the field; a longer name is cut without
    // notice.
    std::memcpy(info.UserName, user.data(), std::min(user.size(), sizeof info.UserName));
    std::memcpy(info.Password, password.data(), std::min(password.size(), sizeof info.Password));
    info.DeviceType = 1;
    return info;
}

using apitest::waitFor;

// Each test gets a fresh fixture object and so its own simulator, while the library's state
// belongs to the process and carries over from test to test. A test calls startDevice first,
// because login and logged both go through the simulator pointer.
class ExportsTest : public ::testing::Test
{
protected:
    // One initialisation serves the whole suite, and there is no matching tear-down; tests that
    // call SDK_UnInit do so within their own steps.
    static void SetUpTestSuite() { ASSERT_EQ(0, SDK_Init()); }

    // A fatal assertion returns only from the function it stands in, and that function must return
    // void. This is why the helper hands nothing back and leaves its result in the fixture.
    void startDevice(const std::vector<std::string> &args = {})
    {
        sim = std::make_unique<DevSim>("127.0.0.1", args);
        ASSERT_TRUE(sim->waitReady()) << sim->error();
    }
    // Uses EXPECT because a function that returns a value cannot hold a fatal assertion. If the
    // login fails, the failure is recorded and the test goes on with whatever the handle holds, 0
    // if it was not written.
    int login()
    {
        LoginInfo info = loginInfo(sim->port());
        int handle = 0;
        EXPECT_EQ(0, SDK_Login(&handle, &info, 1000));
        return handle;
    }
    // Picks the simulator's log entries with one command number, in the order they were logged.
    // The log is asked for again on each call, so two calls can be compared to see whether
    // something was sent in between.
    std::vector<Json> logged(int cmd)
    {
        std::vector<Json> out;
        for (Json &e : sim->commands())
            if (e["cmd"].asInt() == cmd)
                out.push_back(std::move(e));
        return out;
    }

    // Null until startDevice has run. The fixture owns it, so the simulator goes away with the
    // test even when an assertion ends the test early.
    std::unique_ptr<DevSim> sim;
};

TEST_F(ExportsTest, FrameExportsAnswerVersionAndErrorTexts)
{
    // A second SDK_Init on top of the suite's own must also answer 0; the SDK_UnInit after it
    // makes the pair even again.
    EXPECT_EQ(0, SDK_Init());
    EXPECT_EQ(0, SDK_UnInit());
    int version = 0;
    // The export hands back the pointer it was given, so a null argument comes back as null.
    EXPECT_EQ(&version, SDK_GetVersion(&version));
    EXPECT_EQ(131079, version);
    EXPECT_EQ(nullptr, SDK_GetVersion(nullptr));

    // The size counts the terminator: with size 10, code -3 leaves room for nine characters,
    // "Invalid h", and with size 1 only the terminator fits. A code without a text of its own,
    // such as 123456, gets the general one.
    struct Case
    {
        int code;
        unsigned size;
        std::string text;
    } cases[] = {
        {-3, 10, "Invalid h"},
        {-3, 1, ""},
        {-3, 64, "Invalid handle was used."},
        {-4, 64, "Null Pointer was used."},
        {-5, 64, "Invalid function was invoked."},
        {123456, 64, "Unknown Error."},
        {123456, 8, "Unknown"},
    };
    for (const Case &c : cases) {
        // Larger than the biggest size in the table (64), so that the byte just past the stated
        // size still exists and can be checked.
        char buffer[80];
        std::memset(buffer, 'x', sizeof buffer);
        SDK_FormatMessage(c.code, buffer, c.size);
        EXPECT_EQ(c.text, std::string(buffer)) << c.code << "/" << c.size;
        // The rest of the stated size must be zeroed, not just the one byte after the text:
        // "Unknown Error." has 14 characters, so with size 64 the bytes 14 to 63 are all checked.
        for (unsigned i = unsigned(c.text.size()); i < c.size; ++i)
            EXPECT_EQ(0, buffer[i]) << "byte " << i << " of " << c.code << "/" << c.size;
        EXPECT_EQ('x', buffer[c.size]) << "nothing past the buffer";
    }
    // A null buffer must be survived, and a size of 0 must write nothing, not even a terminator.
    SDK_FormatMessage(-3, nullptr, 10);
    char untouched = 'x';
    SDK_FormatMessage(-3, &untouched, 0);
    EXPECT_EQ('x', untouched);
}

// Runs every row of one table against four kinds of handle: zero, never given out, already closed,
// and open but of another family. The first three answers are the same for all rows; the last one
// is the row's own.
TEST_F(ExportsTest, CommonOpeningOfTheBuiltExports)
{
    startDevice();
    const int loginHandle = login();
    int video = 0;
    ASSERT_EQ(0, SDK_VideoController_Open(loginHandle, 1, 1, 1, &video));
    int ptz = 0;
    ASSERT_EQ(0, SDK_PTZController_OpenPTZ(loginHandle, 1, &ptz));
    // Opened and closed again to get a number that was once valid. No later open in this test
    // succeeds, so the number cannot be given out anew while the table runs.
    int closedPtz = 0;
    ASSERT_EQ(0, SDK_PTZController_OpenPTZ(loginHandle, 1, &closedPtz));
    ASSERT_EQ(0, SDK_PTZController_ClosePTZ(closedPtz));
    const int neverOpened = 10000;

    // Decides which live handle counts as the wrong one for a row; it has no meaning to the
    // library.
    enum Family { Login, Video, PTZ };
    struct Export
    {
        const char *name;
        Family family;
        // The answer for a handle of another family (-4, or 0 for the logout road).
        int otherFamily;
        // Wraps the export so that only the handle varies. The other arguments are fixed, with
        // null callbacks where one is asked for, so the answer depends on the handle alone.
        std::function<int(int)> call;
    } exports[] = {
        {"SDK_Logout", Login, 0, [](int h) { return SDK_Logout(h); }},
        {"SDK_SetDeviceConnectStateClk", Login, 0, [](int h) { return SDK_SetDeviceConnectStateClk(h, nullptr, 0); }},
        {"SDK_VideoController_Open", Login, -4,
         [](int h) {
             // A throwaway target: it must not be null, or the -4 could come from the pointer
             // check and not from the handle.
             int out = -1;
             return SDK_VideoController_Open(h, 1, 1, 1, &out);
         }},
        {"SDK_PTZController_OpenPTZ", Login, -4,
         [](int h) {
             int out = -1;
             return SDK_PTZController_OpenPTZ(h, 1, &out);
         }},
        {"SDK_VideoController_StartVideo", Video, -4, [](int h) { return SDK_VideoController_StartVideo(h); }},
        {"SDK_VideoController_StopVideo", Video, -4, [](int h) { return SDK_VideoController_StopVideo(h); }},
        {"SDK_VideoController_Close", Video, -4, [](int h) { return SDK_VideoController_Close(h); }},
        {"SDK_VideoController_Ctrl", Video, -4, [](int h) { return SDK_VideoController_Ctrl(h, 6); }},
        {"SDK_VideoController_SetMessageCallback", Video, -4,
         [](int h) { return SDK_VideoController_SetMessageCallback(h, nullptr, 0); }},
        {"SDK_VideoController_SetAVDataCallback", Video, -4,
         [](int h) { return SDK_VideoController_SetAVDataCallback(h, nullptr, 0); }},
        {"SDK_PTZController_ClosePTZ", PTZ, 0, [](int h) { return SDK_PTZController_ClosePTZ(h); }},
        {"SDK_PTZController_Ctrl", PTZ, -4, [](int h) { return SDK_PTZController_Ctrl(h, 3, 0, nullptr); }},
    };
    for (const Export &e : exports) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(-4, e.call(0));
        EXPECT_EQ(-3, e.call(neverOpened));
        EXPECT_EQ(-3, e.call(closedPtz));
        // Login and PTZ rows get the video handle, video rows the PTZ handle. Both are open, so
        // the row tests the family check and not the lookup. Some rows are closes and a logout,
        // which is why the two objects are tried again after the loop.
        const int other = e.family == Login ? video : e.family == Video ? ptz : video;
        EXPECT_EQ(e.otherFamily, e.call(other));
    }
    // The wrong-family calls above changed nothing: both objects still answer.
    EXPECT_EQ(0, SDK_VideoController_SetAVDataCallback(video, nullptr, 0));
    EXPECT_EQ(0, SDK_PTZController_Ctrl(ptz, 3, 0, nullptr));

    // Null pointers the exports check.
    LoginInfo info = loginInfo(sim->port());
    EXPECT_EQ(-4, SDK_Login(nullptr, &info, 1000));
    // A marker value: a refused login must leave the caller's variable as it was.
    int out = 77;
    EXPECT_EQ(-4, SDK_Login(&out, nullptr, 1000));
    EXPECT_EQ(77, out);
    EXPECT_EQ(-4, SDK_VideoController_Open(loginHandle, 1, 1, 1, nullptr));
    EXPECT_EQ(-4, SDK_PTZController_OpenPTZ(loginHandle, 1, nullptr));
    // These are the commands that carry a data pointer in the table of the PTZ test below. A
    // command that takes one must be added to both places.
    for (int command : {1, 10, 11, 13, 14, 15, 16, 17, 18, 19, 23, 24, 28, 29, 33, 34, 35})
        EXPECT_EQ(-4, SDK_PTZController_Ctrl(ptz, command, 0, nullptr)) << command;
    // Commands run from 1 to 42. These values lie just outside at either end, plus a negative one,
    // and are refused with -8 although the data pointer is null as well.
    for (int command : {0, 43, -1})
        EXPECT_EQ(-8, SDK_PTZController_Ctrl(ptz, command, 0, nullptr)) << command;
    for (int code : {0, 15})
        EXPECT_EQ(-8, SDK_VideoController_Ctrl(video, code)) << code;

    // The objects opened on the login are closed before it. The second logout then finds no such
    // handle and answers -3, as for any closed one.
    EXPECT_EQ(0, SDK_PTZController_ClosePTZ(ptz));
    EXPECT_EQ(0, SDK_VideoController_Close(video));
    EXPECT_EQ(0, SDK_Logout(loginHandle));
    EXPECT_EQ(-3, SDK_Logout(loginHandle));
}

TEST_F(ExportsTest, LoginTakesTheDevicesOwnIdentityAndAFullLengthUserName)
{
    // The device must log all 32 characters, which shows that none is lost on the way. The
    // simulator is started with the same name, so a shortened one would also be refused.
    const std::string user(32, 'u');
    startDevice({"--user", user, "--password", "pw", "--device-id", "CAM-7", "--device-name", "yard"});
    LoginInfo info = loginInfo(sim->port(), user, "pw");
    int handle = 0;
    ASSERT_EQ(0, SDK_Login(&handle, &info, 1000));
    EXPECT_GE(handle, 1);
    EXPECT_LE(handle, 9999);
    const std::vector<Json> logins = logged(11001);
    ASSERT_FALSE(logins.empty());
    EXPECT_EQ(user, logins.back()["login"]["user"].asText());
    // Exactly one entry is expected after one login, and likewise one 11003 after one logout; a
    // repeated request would fail here.
    EXPECT_EQ(1, logged(30541).size());
    EXPECT_EQ(0, SDK_Logout(handle));
    EXPECT_EQ(1, logged(11003).size());

    // A wrong password is the device's refusal; nothing is registered.
    LoginInfo wrong = loginInfo(sim->port(), user, "nope");
    // Stays 55 if the refused login writes no handle.
    int other = 55;
    EXPECT_EQ(-508, SDK_Login(&other, &wrong, 1000));
    EXPECT_EQ(55, other);
}

TEST_F(ExportsTest, LoginWhereNothingListensFails)
{
    startDevice();
    // Starting a simulator and stopping it again yields a real port number on which nothing
    // listens any more.
    const int port = sim->port();
    sim->stop();
    LoginInfo info = loginInfo(port);
    int handle = 55;
    // Only failure is required, not a certain code, and the handle variable must keep its value.
    EXPECT_NE(0, SDK_Login(&handle, &info, 1000));
    EXPECT_EQ(55, handle);
}

// Sends every command once, reads two settings back, then closes so that the queue is flushed, and
// only after that compares the simulator's log with the table. Reading the log earlier could miss
// commands still queued.
TEST_F(ExportsTest, PTZCommandsReachTheDeviceAsTheTableSaysAndFillTheStructs)
{
    startDevice();
    const int loginHandle = login();
    int ptz = 0;
    ASSERT_EQ(0, SDK_PTZController_OpenPTZ(loginHandle, 1, &ptz));

    // Goes out as (5,5,3,2,1): the minus sign of -5 does not appear in the text.
    int rotation[3] = {-5, 3, 2};
    // Goes out as (37,2,5,6), so the middle value 4 is changed to 5 on the way, whereas the array
    // after it is sent unchanged as (30,1,2,3).
    int triple[3] = {2, 4, 6};
    int plain[3] = {1, 2, 3};
    // Passed as a bare pointer, so the order and types of the members are what the export reads:
    // one int, then three floats. The floats are sent as hundredths: 1.5, 2.25 and 0.5 become 150,
    // 225 and 50.
    struct
    {
        int a;
        float x, y, z;
    } position = {1, 1.5f, 2.25f, 0.5f};
    // The text has another order than the struct: the fifth value goes out second, giving
    // (61,1,5,2,3,4).
    InfraredParamInfo infraredIn = {1, 2, 3, 4, 5};
    InfraredParamInfo infraredOut;
    // Filled with a pattern so that the values checked at the end can only have been written by
    // the export.
    std::memset(&infraredOut, 0xEE, sizeof infraredOut);
    PTZTourPointInfo tourPoint = {1, 5, 10};
    // Arrays and not literals, because the data parameter is a pointer to non-const and a literal
    // does not convert to it.
    char gate[] = "Gate", track[] = "T1", scan[] = "S1", tour[] = "R1";
    PTZKeeperInfo keeper;
    // Its layout differs from the struct used for setting: here the three floats come first and
    // the int last.
    struct
    {
        float pan, tilt, zoom;
        int direction;
    } where = {};
    auto presets = std::make_unique<PTZPresetListInfo>();
    auto scans = std::make_unique<PTZScanListInfo>();
    PTZTrackListInfo tracks;
    PTZTourListInfo tours;
    // The pattern lets the test show later that list entries beyond the count are left alone.
    std::memset(&tracks, 0xAB, sizeof tracks);

    // Command, parameter, data, the text sent (empty for the 14004 lists) and its Name.
    struct Command
    {
        int command;
        // Usually appears in the text as it is, so command 12 with 5 gives (38,5). Command 2 is
        // different: its 100 goes out as 7.
        int p;
        // The export gets no size with this pointer, so the object must be the one its command
        // expects.
        void *data;
        const char *text;
        const char *name;
    } commands[] = {
        {1, 0, rotation, "(5,5,3,2,1)", ""}, {2, 100, nullptr, "(9,7,1)", ""},
        {3, 0, nullptr, "(13)", ""},          {4, 0, nullptr, "(14)", ""},
        {5, 0, nullptr, "(25)", ""},          {6, 0, nullptr, "(11)", ""},
        {7, 0, nullptr, "(12)", ""},          {8, 0, nullptr, "(24)", ""},
        {9, 0, nullptr, "(50)", ""},          {10, 0, triple, "(37,2,5,6)", ""},
        {11, 0, &keeper, "", ""},             {12, 5, nullptr, "(38,5)", ""},
        {13, 0, &where, "(47)", ""},          {14, 0, &position, "(49,1,150,225,50)", ""},
        {15, 0, plain, "(30,1,2,3)", ""},     {16, 0, &infraredOut, "(62)", ""},
        {17, 0, &infraredIn, "(61,1,5,2,3,4)", ""}, {18, 3, gate, "(15,3,1)", "Gate"},
        {19, 0, presets.get(), "", ""},       {20, 3, nullptr, "(16,3,1)", ""},
        {21, 3, nullptr, "(17,3,1)", ""},     {22, 2, nullptr, "(26,2)", ""},
        {23, 2, track, "(27,2)", "T1"},       {24, 0, &tracks, "", ""},
        {25, 2, nullptr, "(28,2)", ""},       {26, 2, nullptr, "(45,2)", ""},
        {27, 2, nullptr, "(22,2)", ""},       {28, 2, scan, "(23,2)", "S1"},
        {29, 0, scans.get(), "", ""},         {30, 2, nullptr, "(21,2)", ""},
        {31, 2, nullptr, "(44,2)", ""},       {32, 2, nullptr, "(31,2)", ""},
        {33, 0, &tourPoint, "(32,1,5,10)", ""}, {34, 2, tour, "(33,2)", "R1"},
        {35, 0, &tours, "", ""},              {36, 2, nullptr, "(34,2)", ""},
        {37, 2, nullptr, "(36,2)", ""},       {38, 0, nullptr, "(0)", ""},
        {39, 0, nullptr, "(39)", ""},         {40, 0, nullptr, "(63)", ""},
        {41, 0, nullptr, "(40)", ""},         {42, 0, nullptr, "(41)", ""},
    };
    // Table order matters: the list requests are compared in sequence below. EXPECT lets the
    // remaining commands run after a failure.
    for (const Command &c : commands)
        EXPECT_EQ(0, SDK_PTZController_Ctrl(ptz, c.command, c.p, c.data)) << c.command;
    // Read back what 14 and 17 set.
    ASSERT_EQ(0, SDK_PTZController_Ctrl(ptz, 13, 0, &where));
    // The second reading of this struct; the one in the table took place before command 17 had set
    // anything.
    ASSERT_EQ(0, SDK_PTZController_Ctrl(ptz, 16, 0, &infraredOut));
    ASSERT_EQ(0, SDK_PTZController_ClosePTZ(ptz));
    SDK_UnInit(); // the close has sent what was still queued

    std::vector<std::pair<std::string, std::string>> sent;
    for (const Json &e : logged(14006)) {
        const Json &b = e["binary"];
        sent.emplace_back(b["PTZOperation"].asText(), b["Name"].asText());
        EXPECT_EQ(1, b["CameraId"].asInt()) << b["PTZOperation"].asText();
        EXPECT_EQ(1, b["PTZId"].asInt()) << b["PTZOperation"].asText();
    }
    // Looks only for the presence of each text with its name. Order and repeats do not count, so
    // the two extra readings after the table do no harm.
    for (const Command &c : commands) {
        if (*c.text == '\0')
            continue;
        EXPECT_NE(sent.end(), std::find(sent.begin(), sent.end(), std::make_pair(std::string(c.text), std::string(c.name))))
            << c.command << " " << c.text;
    }
    std::vector<std::string> types;
    for (const Json &e : logged(14004))
        types.push_back(e["records"].items[1]["attrs"]["OperatorType"].asText());
    // Compared as a whole, so both number and order count. Commands 11, 19, 24, 29 and 35 ask for
    // types 4, 0, 2, 1 and 3 in turn; they are the rows with an empty text that the loop above
    // skipped.
    EXPECT_EQ((std::vector<std::string>{"4", "0", "2", "1", "3"}), types);

    EXPECT_EQ(1, keeper.StatusId);
    EXPECT_EQ(1, keeper.KeeperType);
    EXPECT_EQ(1, keeper.KeeperIdFromType);
    EXPECT_EQ(30, keeper.WaitTime);
    // The full round trip: 1.5 was sent as 150 and has to come back as 1.5.
    EXPECT_FLOAT_EQ(1.5f, where.pan);
    EXPECT_FLOAT_EQ(2.25f, where.tilt);
    EXPECT_FLOAT_EQ(0.5f, where.zoom);
    EXPECT_EQ(1, where.direction);
    EXPECT_EQ(1, infraredOut.Mode);
    EXPECT_EQ(2, infraredOut.Near);
    EXPECT_EQ(3, infraredOut.Middle);
    EXPECT_EQ(4, infraredOut.Far);
    EXPECT_EQ(5, infraredOut.BrightnessMode);
    // The counts are checked with ASSERT since the entries behind them are read next, and those
    // past the count hold nothing the export wrote.
    ASSERT_EQ(2, presets->Count);
    EXPECT_EQ(2, presets->Presets[1].PresetId);
    EXPECT_STREQ("Yard", presets->Presets[1].PresetName);
    EXPECT_EQ(5, presets->Presets[0].PanSpeed);
    ASSERT_EQ(1, scans->Count);
    EXPECT_STREQ("scan1", scans->Scans[0].ScanName);
    ASSERT_EQ(1, scans->Scans[0].PresetCount);
    EXPECT_STREQ("Gate", scans->Scans[0].Presets[0].PresetName);
    ASSERT_EQ(1, tracks.Count);
    EXPECT_STREQ("track1", tracks.Tracks[0].Name);
    EXPECT_EQ(0, tracks.Tracks[0].CommandCount);
    EXPECT_EQ(int32_t(0xABABABAB), tracks.Tracks[1].ID) << "entries past the count keep the caller's bytes";
    ASSERT_EQ(1, tours.Count);
    EXPECT_STREQ("tour1", tours.Tours[0].TourName);
    EXPECT_EQ(2, tours.Tours[0].Points[1].PresetId);
    EXPECT_EQ(10, tours.Tours[0].Points[1].StopTime);
    // The login handle is still expected to answer after the SDK_UnInit above.
    EXPECT_EQ(0, SDK_Logout(loginHandle));
}

// One report of the state callback. The device id is a copy of its own, so nothing refers to the
// callback's struct after the callback returns.
struct StateEvent
{
    int session;
    int state;
    std::string deviceId;
};
// Guards the list below, which the callback fills while the test polls it. Nothing resets these
// globals; only the keep-alive test uses them, and another user would have to measure from a
// starting value.
std::mutex gEventLock;
std::vector<StateEvent> gEvents;
std::atomic<int> gFrames{0};
std::atomic<bool> gPayloadSeen{false};

// Records a report only if the user value given at registration (42) arrives unchanged. If it does
// not, the list stays empty and the test's wait runs out.
int onState(int session, DeviceConnectStateInfo *info, SDKUserData user)
{
    if (user != 42)
        return 0;
    std::lock_guard<std::mutex> guard(gEventLock);
    // The length is bounded because an id that fills all 32 bytes need not have a terminator.
    gEvents.push_back({session, info->State, std::string(info->DeviceId, strnlen(info->DeviceId, 32))});
    return 0;
}

// Counts every frame of any type, but looks into the data only for media type 1. The test for more
// than 4 bytes comes first because up to four bytes are read.
void onFrame(int, AVFrameInfo *frame, SDKUserData)
{
    if (frame->MediaType == 1 && frame->Data && frame->DataLength > 4) {
        // H.264 access units start with a start code: the pointer is the frame's own payload.
        const unsigned char *p = frame->Data;
        // Accepts both forms of the start code, 00 00 01 and 00 00 00 01.
        if (p[0] == 0 && p[1] == 0 && (p[2] == 1 || (p[2] == 0 && p[3] == 1)))
            gPayloadSeen = true;
    }
    // Counted after the check, so a frame the test sees in the count has already been examined.
    ++gFrames;
}

// Hands out a copy made under the lock, so the caller can go through it while further reports
// arrive.
std::vector<StateEvent> events()
{
    std::lock_guard<std::mutex> guard(gEventLock);
    return gEvents;
}

// Three stages on one login: frames flow, the device restarts and the stream must resume by
// itself, then the device refuses everything and a logout must end the attempts. Each stage starts
// from the state the one before has left.
TEST_F(ExportsTest, KeepAliveReportsALostAndARestoredDeviceOnceAndMovesTheVideoController)
{
    // A writable array, as mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/exports-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string clip = std::string(folder) + "/clip.h264";
    const std::string make = "python3 '" + ::vmtest::sourcePath("tools/devsim/makemedia.py") +
                             "' --codec h264 --seconds 1 --fps 25 --size 160x120 '" + clip + "' >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(make.c_str()));
    startDevice({"--media", clip, "--fps", "50", "--size", "160x120"});
    const int loginHandle = login();
    ASSERT_EQ(0, SDK_SetDeviceConnectStateClk(loginHandle, onState, 42));
    int video = 0;
    ASSERT_EQ(0, SDK_VideoController_Open(loginHandle, 1, 1, 1, &video));
    // Set before the video starts, so the first frames are not missed.
    ASSERT_EQ(0, SDK_VideoController_SetAVDataCallback(video, onFrame, 7));
    ASSERT_EQ(0, SDK_VideoController_StartVideo(video));
    ASSERT_TRUE(waitFor([] { return gFrames > 5; }));
    EXPECT_TRUE(gPayloadSeen);
    // Taken before the restart; a higher count afterwards shows that the video was started again
    // without any call from the test.
    const size_t starts = logged(13003).size();

    ASSERT_TRUE(sim->restart());
    ASSERT_TRUE(waitFor([] { return events().size() >= 2; }, 10000));
    // Both reports are in by now. The extra time gives a surplus third one the chance to arrive,
    // which the exact count would then catch.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const auto seen = events();
    ASSERT_EQ(2u, seen.size()) << "one lost and one restored report";
    EXPECT_EQ(SDK_CONNECTION_LOST, seen[0].state);
    EXPECT_EQ(SDK_CONNECTION_RESTORED, seen[1].state);
    EXPECT_NE(seen[0].session, seen[1].session) << "old session, then the new one";
    EXPECT_EQ("DEVSIM-0001", seen[0].deviceId);

    // The counter still holds the frames from before the restart, so only its growth from here on
    // says anything.
    const int before = gFrames;
    EXPECT_TRUE(waitFor([&] { return gFrames > before + 5; })) << "frames resume on the new session";
    EXPECT_GT(logged(13003).size(), starts);
    EXPECT_FALSE(logged(12005).empty());
    EXPECT_FALSE(logged(13001).empty());

    // A login whose device refuses every keep-alive and re-login (for a reason other than the
    // user or password, so it is retried on every sweep): logging it out ends the attempts.
    ASSERT_TRUE(sim->control(R"({"do": "fault", "switch": "refuse=-512:11007"})"));
    // Both refusals are needed: with only the first, a new login would succeed and the device
    // would be reported as restored.
    ASSERT_TRUE(sim->control(R"({"do": "fault", "switch": "refuse-login=-511"})"));
    ASSERT_TRUE(waitFor([&] { return logged(11001).size() >= 4; }, 10000)) << "re-login attempts";
    EXPECT_EQ(0, SDK_VideoController_Close(video));
    SDK_Logout(loginHandle);
    // Lets an attempt that was already under way reach the log before the count is taken. After
    // that, the count has to stand still for 500 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const size_t attempts = logged(11001).size();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(attempts, logged(11001).size());
    // The handle is gone although the device was refusing requests when the logout ran.
    EXPECT_EQ(-3, SDK_Logout(loginHandle));
    EXPECT_EQ(3u, events().size()) << "the failing login was reported lost once more, nothing else";
    // The folder can only be removed once it is empty.
    std::remove(clip.c_str());
    ::rmdir(folder);
}

// Tries the player on a live stream first, then sends every player export the handles that are not
// an open player, and finally checks that the real player and the PTZ controller were not
// disturbed.
TEST_F(ExportsTest, LivePlayerOpensOnALoginAndKeepsTheCommonOpening)
{
    char folder[] = "/tmp/exports-live-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string clip = std::string(folder) + "/clip.h264";
    const std::string make = "python3 '" + ::vmtest::sourcePath("tools/devsim/makemedia.py") +
                             "' --codec h264 --seconds 1 --fps 25 --size 160x120 '" + clip + "' >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(make.c_str()));
    startDevice({"--media", clip, "--fps", "50", "--size", "160x120"});
    const int loginHandle = login();
    int ptz = 0;
    ASSERT_EQ(0, SDK_PTZController_OpenPTZ(loginHandle, 1, &ptz));

    LivePlayerParam param;
    // Fields not set below go to the library as zero.
    std::memset(&param, 0, sizeof param);
    param.ChannelId = 1;
    param.StreamId = 1;
    param.TransferType = 2;
    param.PlayerOption = 1;
    int player = 0;
    // Opens on anything but a login answer -4, with no -3 step, and register nothing.
    for (const int notALogin : {0, 10000, ptz}) {
        int out = 0;
        EXPECT_EQ(-4, SDK_RemoteLivePlayer_Open(notALogin, param, &out)) << notALogin;
    }
    EXPECT_EQ(-4, SDK_RemoteLivePlayer_Open(loginHandle, param, nullptr));
    ASSERT_EQ(0, SDK_RemoteLivePlayer_Open(loginHandle, param, &player));
    EXPECT_EQ(0, SDK_RemoteLivePlayer_Play(player));
    // The values are taken one after another: 40 and 60 are stored before 101 is refused, as the
    // reading below confirms.
    EXPECT_EQ(-8, SDK_RemoteLivePlayer_SetVideoEffect(player, 40, 60, 101, 50));
    int b = 0, c = 0, h = 0, s = 0;
    ASSERT_EQ(0, SDK_RemoteLivePlayer_GetVideoEffect(player, &b, &c, &h, &s));
    EXPECT_EQ(40, b) << "values before the bad one stay set";
    EXPECT_EQ(60, c);
    const std::string jpg = std::string(folder) + "/snap.jpg";
    // A snapshot fails until a picture has been decoded, so it is repeated until it succeeds. This
    // also proves that the stream reaches the decoder.
    ASSERT_TRUE(waitFor([&] { return SDK_RemoteLivePlayer_SnapShot(player, jpg.c_str(), "JPG") == 0; }))
        << "a picture was decoded";
    // JPG has just worked on the same player, so the -7 is about the format and not about a
    // missing picture.
    EXPECT_EQ(-7, SDK_RemoteLivePlayer_SnapShot(player, "/tmp/never.png", "PNG"));
    EXPECT_EQ(0, SDK_RemoteLivePlayer_RestoreVideo(player));

    // Closed right away to get a handle that was once valid. Nothing is opened after it, so its
    // number is not given out again.
    int closed = 0;
    ASSERT_EQ(0, SDK_RemoteLivePlayer_Open(loginHandle, param, &closed));
    ASSERT_EQ(0, SDK_RemoteLivePlayer_Close(closed));

    // Shared targets for all the getters below. Their values do not matter, but they must not be
    // null, or the pointer check could answer in place of the handle check.
    int i = 0;
    uint8_t flag = 0;
    // None of these is ever called with the open player, so the order is free, Close can stand
    // among them, and no snapshot or recording is made at the paths given.
    const std::function<int(int)> exports[] = {
        [](int x) { return SDK_RemoteLivePlayer_Play(x); },
        [](int x) { return SDK_RemoteLivePlayer_Pause(x); },
        [&](int x) { return SDK_RemoteLivePlayer_GetPlayStatus(x, &i); },
        [](int x) { return SDK_RemoteLivePlayer_PlaySound(x); },
        [](int x) { return SDK_RemoteLivePlayer_StopSound(x); },
        [&](int x) { return SDK_RemoteLivePlayer_IsOnSound(x, &flag); },
        [](int x) { return SDK_RemoteLivePlayer_SetVolume(x, 50); },
        [&](int x) { return SDK_RemoteLivePlayer_GetVolume(x, &i); },
        [](int x) { return SDK_RemoteLivePlayer_SetVideoEffect(x, 1, 1, 1, 1); },
        [&](int x) { return SDK_RemoteLivePlayer_GetVideoEffect(x, &i, &i, &i, &i); },
        [](int x) { return SDK_RemoteLivePlayer_ZoomInVideo(x); },
        [](int x) { return SDK_RemoteLivePlayer_ZoomOutVideo(x); },
        [](int x) { return SDK_RemoteLivePlayer_ZoomInVideoEx(x, 0, 0, 10, 10); },
        [](int x) { return SDK_RemoteLivePlayer_RestoreVideo(x); },
        [](int x) { return SDK_RemoteLivePlayer_Refresh(x); },
        [](int x) { return SDK_RemoteLivePlayer_SetDrawVideoMode(x, 1); },
        [](int x) { return SDK_RemoteLivePlayer_SetDrawVideoFlag(x, 1); },
        [](int x) { return SDK_RemoteLivePlayer_SetRealtimeMode(x, 1); },
        [](int x) { return SDK_RemoteLivePlayer_SetDrawCallback(x, nullptr, 0); },
        [](int x) { return SDK_RemoteLivePlayer_SetNotifyWindow(x, 0, 0, 0); },
        [&](int x) { return SDK_RemoteLivePlayer_GetPictureSize(x, &i, &i); },
        [&](int x) { return SDK_RemoteLivePlayer_GetCurrentEncodeType(x, &i); },
        [&](int x) { return SDK_RemoteLivePlayer_GetCurrentBitRate(x, &i); },
        [&](int x) { return SDK_RemoteLivePlayer_GetCurrentFrameRate(x, &i); },
        [&](int x) { return SDK_RemoteLivePlayer_GetCurrentStreamId(x, &i); },
        [](int x) { return SDK_RemoteLivePlayer_MakeKeyFrame(x); },
        [](int x) { return SDK_RemoteLivePlayer_SnapShot(x, "/tmp/never.jpg", "JPG"); },
        [](int x) { return SDK_RemoteLivePlayer_SetRecordFile(x, "/tmp/never.ts", 1); },
        [](int x) { return SDK_RemoteLivePlayer_StartRecord(x); },
        [](int x) { return SDK_RemoteLivePlayer_StopRecord(x); },
        [&](int x) { return SDK_RemoteLivePlayer_GetRecordStatus(x, &i); },
        [](int x) { return SDK_RemoteLivePlayer_Close(x); },
    };
    int index = 0;
    for (const auto &call : exports) {
        // The entries have no names; a failure shows the position in the list, counted from 0.
        SCOPED_TRACE(index++);
        EXPECT_EQ(-4, call(0));
        EXPECT_EQ(-3, call(closed));
        EXPECT_EQ(-4, call(ptz)) << "a PTZ handle is not a player";
        EXPECT_EQ(-4, call(loginHandle)) << "nor is a login";
    }
    EXPECT_EQ(0, SDK_PTZController_Ctrl(ptz, 3, 0, nullptr)) << "the PTZ controller is untouched";
    EXPECT_EQ(-4, SDK_RemoteLivePlayer_GetPlayStatus(player, nullptr));
    int status = 0;
    ASSERT_EQ(0, SDK_RemoteLivePlayer_GetPlayStatus(player, &status));
    // Still the status that Play led to: the Pause and Close calls of the loop went to other
    // handles.
    EXPECT_EQ(3, status);
    EXPECT_EQ(0, SDK_RemoteLivePlayer_Close(player));
    EXPECT_EQ(-3, SDK_RemoteLivePlayer_Close(player));
    EXPECT_EQ(0, SDK_PTZController_ClosePTZ(ptz));
    EXPECT_EQ(0, SDK_Logout(loginHandle));
    std::remove(clip.c_str());
    // The snapshot lies in the same folder as the clip, so both files have to go before the folder
    // can.
    std::remove(jpg.c_str());
    ::rmdir(folder);
}
} // namespace
