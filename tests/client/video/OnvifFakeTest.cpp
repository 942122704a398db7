// ONVIF-family devices over the fake NetSDKDLL and DllPlayer: one load and init for two
// devices, login to port 8091, the stream started on the UI thread by status 4 of that login
// only, parameter messages opening one or two player streams (short or broken ones ignored),
// frames fed with their extra words, each device stopping only its own stream, the last device
// cleaning up and unloading, the 3 s login retry, captures and clips.
#include "VendorFakes.h"
#include "VideoTestEnv.h"

#include "foundation/DateTimeValue.h"
#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "video/CreateVideoDev.h"
#include "video/THDCameraControl.h"
#include "video/TVideoONVIF.h"
#include "video/VendorLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using vmtest::Lines;

class OnvifFakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ticks are called by the tests, never by a timer firing inside Connect.
        PendingMessagesRule() = [] {};
        TVideoBase::ClockRule() = [] { return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); };
        TVideoBase::RandomRule() = [] { return 42; };
        QString why = net.Install("VM_FAKE_NETSDKDLL", folder.Path(THDCameraControl::NetSdkPath));
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        why = player.Install("VM_FAKE_DLLPLAYER", folder.Path(THDCameraControl::PlayerPath));
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        panel.resize(320, 240);
    }
    void TearDown() override
    {
        PendingMessagesRule() = [] { QCoreApplication::processEvents(); };
        for (TVideoBase *d : devices)
            delete d;
        EXPECT_EQ(THDCameraControl::LibraryUsers(), 0);
        net.Close();
        player.Close();
        FreeConfig();
    }
    TVideoONVIF *Make(const QString &ip = QStringLiteral("10.0.0.9"))
    {
        RCameraInfo c;
        c.VideoID = 5;
        c.VideoType = ONVIF;
        c.IP = ip;
        c.Port = 554;
        c.UserName = QStringLiteral("admin");
        c.PassWord = QStringLiteral("pw");
        c.Enable = true;
        auto *d = dynamic_cast<TVideoONVIF *>(CreateVideoDev(&panel, c));
        devices.push_back(d);
        return d;
    }
    // Connects and lets status 4 start the stream.
    void Stream(TVideoONVIF *d)
    {
        d->Connect();
        net.Fire("status", d->HDCameraControl->LoginChannel, 4);
        QCoreApplication::sendPostedEvents();
    }

    vmtest::VideoFolder folder;
    vmtest::FakeLibrary net, player;
    TRzPanel panel;
    std::vector<TVideoBase *> devices;
};

TEST_F(OnvifFakeTest, TheStreamStartsFromStatusFourOfItsOwnLogin)
{
    TVideoONVIF *a = Make(QStringLiteral("10.0.0.9"));
    TVideoONVIF *b = Make(QStringLiteral("10.0.0.10"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CameraInfo().VideoType, ONVIF);
    EXPECT_EQ(net.Calls(), Lines({"IP_NET_DVR_Init"}));
    EXPECT_EQ(THDCameraControl::LibraryUsers(), 2);
    net.State().Clear();

    // Connect logs in only: false until the library reports the login ready.
    EXPECT_FALSE(a->Connect());
    EXPECT_FALSE(b->Connect());
    EXPECT_EQ(net.Calls(), Lines({"IP_NET_DVR_SetStatusEventCallBack callback user", "IP_NET_DVR_Login 10.0.0.9 8091 admin pw 0",
                                  "IP_NET_DVR_SetStatusEventCallBack callback user",
                                  "IP_NET_DVR_Login 10.0.0.10 8091 admin pw 0"}));
    const int loginA = a->HDCameraControl->LoginChannel, loginB = b->HDCameraControl->LoginChannel;
    EXPECT_EQ(loginA, 100);
    EXPECT_EQ(loginB, 101);

    // Other codes and other logins start nothing.
    net.State().Clear();
    net.Fire("status", loginA, 3);
    net.Fire("status", 999, 4);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(net.Calls().empty());
    EXPECT_FALSE(a->Connected());

    // Status 4 of B's login (reported to whichever control registered last) starts B only.
    net.Fire("status", loginB, 4);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(net.Calls(), Lines({"IP_NET_DVR_RealPlayEx 10.0.0.10 admin pw callback 554 1 1 0 0"}));
    EXPECT_TRUE(b->HDCameraControl->Logined());
    EXPECT_TRUE(b->Connected());
    EXPECT_FALSE(b->Timer->isActive());
    EXPECT_FALSE(a->Connected());

    // A second status 4 replaces the running stream.
    net.State().Clear();
    net.Fire("status", loginB, 4);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(net.Calls(), Lines({"IP_NET_DVR_StopRealPlay 102", "IP_NET_DVR_RealPlayEx 10.0.0.10 admin pw callback 554 1 1 0 0"}));
    EXPECT_EQ(b->HDCameraControl->HsdVideoStream.load(), 103);
    EXPECT_TRUE(b->Connect());
}

// The library may report the login ready before IP_NET_DVR_Login returns.
TEST_F(OnvifFakeTest, StatusFourFromInsideTheLoginStartsTheStreamWithOneLogin)
{
    TVideoONVIF *d = Make();
    net.State().StatusInLogin = true;
    net.State().Clear();
    d->Connect();
    QCoreApplication::sendPostedEvents();
    const std::vector<std::string> calls = net.Calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string &c) { return c.rfind("IP_NET_DVR_Login", 0) == 0; }),
              1);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string &c) { return c.rfind("IP_NET_DVR_RealPlayEx", 0) == 0; }),
              1);
    EXPECT_TRUE(d->HDCameraControl->Logined());
    // The tick finds the stream running and logs in no more.
    net.State().Clear();
    d->TimerTimer();
    EXPECT_TRUE(net.Calls().empty());
}

// A status 4 already handed to the UI thread when the device disconnects starts nothing.
TEST_F(OnvifFakeTest, AStatusFourQueuedBeforeDisConnectStartsNoStream)
{
    TVideoONVIF *d = Make();
    Stream(d);
    ASSERT_TRUE(d->HDCameraControl->Logined());
    net.Fire("status", d->HDCameraControl->LoginChannel, 4); // queued, not yet run
    EXPECT_TRUE(d->DisConnect());
    net.State().Clear();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(net.Calls().empty());
    EXPECT_EQ(d->HDCameraControl->HsdVideoStream.load(), 0);
    EXPECT_FALSE(d->Connected());
}

TEST_F(OnvifFakeTest, ParameterMessagesOpenOneOrTwoStreamsAndBrokenOnesNone)
{
    TVideoONVIF *d = Make();
    Stream(d);
    const int s = d->HDCameraControl->HsdVideoStream.load();
    ASSERT_GT(s, 0);
    const std::string open0 = "IP_TPS_OpenStream " + std::to_string(s) + " 536 0 40 width=352";
    const std::string open1 = "IP_TPS_OpenStream " + std::to_string(s) + " 536 1 40 width=704";
    const std::string area = "IP_TPS_PlayByArea " + std::to_string(s) + " no-window 0 0 320 240";
    struct Case
    {
        const char *what;
        const char *kind;
        int arg;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"first stream only", "params", 1, {open0, area}},
        {"both streams", "params", 3, {open0, open1, area}},
        {"second stream only", "params", 2, {open1, area}},
        {"too short for the counts", "short", 35, {}},
        {"counts without a whole block", "short", 571, {}},
        {"first block whole, second cut", "short", 1107, {open0, area}},
        {"both blocks whole", "short", 1108, {open0, open1, area}},
        {"a frame without extra data", "frame-noext", 0, {}},
        {"a frame", "frame", 0, {"IP_TPS_InputVideoData " + std::to_string(s) + " 4096 1 7"}},
        {"another data type", "other", 0, {}},
    };
    for (const Case &c : cases) {
        player.State().Clear();
        net.Fire(c.kind, s, c.arg);
        EXPECT_EQ(player.Calls(), c.expected) << c.what;
    }
    EXPECT_EQ(d->HDCameraControl->HsdVideoParam().Width, 352);
    // Data of a handle that is not this device's stream is ignored.
    player.State().Clear();
    net.Fire("params", s + 50, 3);
    net.Fire("frame", s + 50);
    EXPECT_TRUE(player.Calls().empty());
}

TEST_F(OnvifFakeTest, EachDeviceStopsOnlyItsOwnStreamAndTheLastOneUnloads)
{
    TVideoONVIF *a = Make(QStringLiteral("10.0.0.9"));
    TVideoONVIF *b = Make(QStringLiteral("10.0.0.10"));
    Stream(a);
    Stream(b);
    const int sa = a->HDCameraControl->HsdVideoStream.load(), sb = b->HDCameraControl->HsdVideoStream.load();
    net.State().Clear();
    EXPECT_TRUE(a->DisConnect());
    EXPECT_EQ(net.Calls(), Lines({("IP_NET_DVR_StopRealPlay " + std::to_string(sa)).c_str()}));
    EXPECT_FALSE(a->Connected());
    EXPECT_TRUE(b->Connected());
    player.State().Clear();
    net.Fire("frame", sa);
    net.Fire("frame", sb);
    EXPECT_EQ(player.Calls(), Lines({("IP_TPS_InputVideoData " + std::to_string(sb) + " 4096 1 7").c_str()}));

    // Freeing A leaves B's libraries alone; freeing B, the last, cleans up and unloads.
    net.State().Clear();
    delete a;
    devices.erase(devices.begin());
    EXPECT_EQ(THDCameraControl::LibraryUsers(), 1);
    EXPECT_EQ(net.Count("IP_NET_DVR_Cleanup") + net.Count("IP_NET_DVR_StopAllRealPlay"), 0);
    EXPECT_TRUE(b->HDCameraControl->Logined());
    delete b;
    devices.clear();
    EXPECT_EQ(net.Calls(), Lines({("IP_NET_DVR_StopRealPlay " + std::to_string(sb)).c_str(), "IP_NET_DVR_Cleanup"}));
    EXPECT_EQ(THDCameraControl::LibraryUsers(), 0);
    // A new device loads and initialises again.
    net.State().Clear();
    Make();
    EXPECT_EQ(net.Calls(), Lines({"IP_NET_DVR_Init"}));
}

TEST_F(OnvifFakeTest, TheTickLogsInAgainUntilTheStreamRuns)
{
    TVideoONVIF *d = Make();
    EXPECT_EQ(d->Timer->interval(), 3000);
    net.Refuse("IP_NET_DVR_SetStatusEventCallBack");
    EXPECT_FALSE(d->Connect());
    EXPECT_EQ(net.Count("IP_NET_DVR_Login"), 0);
    net.Allow("IP_NET_DVR_SetStatusEventCallBack");
    net.State().Clear();
    d->TimerTimer();
    EXPECT_EQ(net.Count("IP_NET_DVR_Login"), 1);
    EXPECT_TRUE(d->Timer->isActive());
    d->TimerTimer();
    EXPECT_EQ(net.Count("IP_NET_DVR_Login"), 2);
    net.Fire("status", d->HDCameraControl->LoginChannel, 4);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(d->Timer->isActive());
    d->TimerTimer();
    EXPECT_EQ(net.Count("IP_NET_DVR_Login"), 2);
    EXPECT_FALSE(d->Timer->isActive());
}

TEST_F(OnvifFakeTest, CapturesComeFromThePlayerAndClipsAskForThreeSecondsMore)
{
    TVideoONVIF *d = Make();
    EXPECT_FALSE(d->GetImage(folder.Path(QStringLiteral("early"))));
    EXPECT_EQ(player.Count("IP_TPS_CatchPicByFileName"), 0);
    Stream(d);
    const int s = d->HDCameraControl->HsdVideoStream.load();
    const QString shot = folder.Path(QStringLiteral("shot"));
    ASSERT_TRUE(d->GetImage(shot));
    EXPECT_EQ(player.CallsOf("IP_TPS_CatchPicByFileName"),
              Lines({("IP_TPS_CatchPicByFileName " + std::to_string(s) + " " + (shot + ".jpg").toStdString() + " 1")
                         .c_str()}));
    EXPECT_EQ(vmtest::ProbeSize(shot + QStringLiteral(".jpg")), QStringLiteral("mjpeg,64,48"));
    ASSERT_TRUE(d->GetImageTemp());
    EXPECT_EQ(d->CapTureFile(),
              folder.Path(QStringLiteral("EventVideo/TempCapt/TempCapture20260304050607T-42.jpg")));
    player.Refuse("IP_TPS_CatchPicByFileName");
    EXPECT_FALSE(d->GetImageTemp());
    EXPECT_TRUE(d->CapTureFile().isEmpty());

    const QString clip = folder.Path(QStringLiteral("clip.avi"));
    EXPECT_TRUE(d->StartRecVideo(clip, 10));
    EXPECT_EQ(net.CallsOf("IP_NET_DVR_StartRecord"),
              Lines({("IP_NET_DVR_StartRecord " + std::to_string(s) + " " + clip.toStdString() + " 13 20000").c_str()}));
}

} // namespace
