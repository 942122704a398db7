// Partizan devices over the fake NetSdk and H264Play: one load and init for two devices, the
// calls of login and live view across both libraries, each camera on a player port of its own
// with its data routed by live view handle (from the library's thread) and its watchdog reset,
// every failure on the way closing the port again, the three-tick reconnect starting from a
// count of 1, a lost login reaching only its device, captures and refused recording.
#include "VendorFakes.h"
#include "VideoTestEnv.h"

#include "foundation/DateTimeValue.h"
#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "video/CreateVideoDev.h"
#include "video/TVPartizan.h"
#include "video/TVideoPartizan.h"
#include "video/VendorLibrary.h"

#include <QFile>
#include <QTimer>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using vmtest::Lines;

class PartizanFakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ticks are called by the tests, never by a timer firing inside Connect.
        PendingMessagesRule() = [] {};
        TVideoBase::ClockRule() = [] { return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); };
        TVideoBase::RandomRule() = [] { return 42; };
        VendorPauseRule() = [](int) {};
        TVPartizan::Release();
        QString why = net.Install("VM_FAKE_NETSDK", folder.Path(TVPartizan::NetSdkPath));
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        why = play.Install("VM_FAKE_H264PLAY", folder.Path(TVPartizan::PlayerPath));
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    }
    void TearDown() override
    {
        PendingMessagesRule() = [] { QCoreApplication::processEvents(); };
        for (TVideoBase *d : devices)
            delete d;
        TVPartizan::Release();
        net.Close();
        play.Close();
        FreeConfig();
    }
    TVideoPartizan *Make(const QString &ip = QStringLiteral("10.0.0.11"))
    {
        RCameraInfo c;
        c.VideoID = 6;
        c.VideoType = Partizan;
        c.IP = ip;
        c.Port = 34567;
        c.UserName = QStringLiteral("admin");
        c.PassWord = QStringLiteral("pw");
        c.Enable = true;
        auto *d = dynamic_cast<TVideoPartizan *>(CreateVideoDev(&panel, c));
        devices.push_back(d);
        return d;
    }

    vmtest::VideoFolder folder;
    vmtest::FakeLibrary net, play;
    TRzPanel panel;
    std::vector<TVideoBase *> devices;
};

TEST_F(PartizanFakeTest, TwoCamerasPlayOnPortsOfTheirOwnAndGetTheirOwnData)
{
    TVideoPartizan *a = Make(QStringLiteral("10.0.0.11"));
    TVideoPartizan *b = Make(QStringLiteral("10.0.0.12"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CameraInfo().VideoType, Partizan);
    EXPECT_EQ(net.Calls(), Lines({"H264_DVR_Init 0 1"}));
    net.State().Clear();
    ASSERT_TRUE(a->Connect());
    ASSERT_TRUE(b->Connect());
    EXPECT_EQ(net.Calls(), Lines({"H264_DVR_SetConnectTime 200 1", "H264_DVR_Login 10.0.0.11 34567 admin pw 0",
                                  "H264_DVR_RealPlay 1 zeros", "H264_DVR_SetRealDataCallBack 2 callback 0",
                                  "H264_DVR_SetConnectTime 200 1", "H264_DVR_Login 10.0.0.12 34567 admin pw 0",
                                  "H264_DVR_RealPlay 3 zeros", "H264_DVR_SetRealDataCallBack 4 callback 0"}));
    EXPECT_EQ(play.Calls(), Lines({"H264_PLAY_OpenStream 0 0 1 2560000", "H264_PLAY_Play 0 no-window",
                                   "H264_PLAY_OpenStream 1 0 1 2560000", "H264_PLAY_Play 1 no-window"}));
    EXPECT_EQ(a->RealHandle(), 2);
    EXPECT_EQ(b->RealHandle(), 4);
    EXPECT_TRUE(a->Connected() && b->Connected());

    // Data from the library's thread goes to the port of its live view and resets its device.
    a->TimerTimer();
    b->TimerTimer();
    play.State().Clear();
    net.Fire("data", 4);
    EXPECT_EQ(play.Calls(), Lines({"H264_PLAY_InputData 1 4096"}));
    EXPECT_EQ(b->OnLineOutTimer(), 0);
    EXPECT_EQ(a->OnLineOutTimer(), 1);

    // Closing A stops its port only; B plays on.
    net.State().Clear();
    play.State().Clear();
    EXPECT_TRUE(a->DisConnect());
    EXPECT_EQ(play.Calls(), Lines({"H264_PLAY_Stop 0"}));
    EXPECT_EQ(net.Calls(), Lines({"H264_DVR_DelRealDataCallBack 2 callback 0", "H264_DVR_StopRealPlay 2 no-window",
                                  "H264_DVR_Logout 1"}));
    play.State().Clear();
    net.Fire("data", 2);
    net.Fire("data", 4);
    EXPECT_EQ(play.Calls(), Lines({"H264_PLAY_InputData 1 4096"}));
    // The freed port is taken by the next live view.
    play.State().Clear();
    ASSERT_TRUE(a->Connect());
    EXPECT_EQ(play.CallsOf("H264_PLAY_OpenStream"), Lines({"H264_PLAY_OpenStream 0 0 1 2560000"}));
}

TEST_F(PartizanFakeTest, EachFailureOnTheWayClosesThePortAndKeepsTheLogin)
{
    struct Case
    {
        const char *refuse;
        std::vector<std::string> player, net;
    };
    const std::vector<Case> cases{
        {"H264_PLAY_OpenStream", {"H264_PLAY_OpenStream 0 0 1 2560000"}, {}},
        {"H264_PLAY_Play", {"H264_PLAY_OpenStream 0 0 1 2560000", "H264_PLAY_Play 0 no-window", "H264_PLAY_Stop 0"}, {}},
        {"H264_DVR_RealPlay",
         {"H264_PLAY_OpenStream 0 0 1 2560000", "H264_PLAY_Play 0 no-window", "H264_PLAY_Stop 0"},
         {"H264_DVR_RealPlay * zeros"}},
        {"H264_DVR_SetRealDataCallBack",
         {"H264_PLAY_OpenStream 0 0 1 2560000", "H264_PLAY_Play 0 no-window", "H264_PLAY_Stop 0"},
         {"H264_DVR_RealPlay * zeros", "H264_DVR_SetRealDataCallBack * callback 0", "H264_DVR_StopRealPlay * no-window"}},
    };
    TVideoPartizan *d = Make();
    for (const Case &c : cases) {
        net.Refuse(c.refuse);
        play.Refuse(c.refuse);
        net.State().Clear();
        play.State().Clear();
        EXPECT_FALSE(d->Connect()) << c.refuse;
        EXPECT_GT(d->userid, 0) << c.refuse;
        EXPECT_EQ(d->RealHandle(), -1) << c.refuse;
        EXPECT_FALSE(d->Connected());
        EXPECT_EQ(play.Calls(), c.player) << c.refuse;
        // The net calls after the login, with handles masked.
        std::vector<std::string> after;
        for (const std::string &call : net.Calls())
            if (call.rfind("H264_DVR_RealPlay", 0) == 0 || call.rfind("H264_DVR_SetRealDataCallBack", 0) == 0 ||
                call.rfind("H264_DVR_StopRealPlay", 0) == 0) {
                std::string masked = call;
                const size_t at = masked.find(' ') + 1;
                masked.replace(at, masked.find(' ', at) - at, "*");
                after.push_back(masked);
            }
        EXPECT_EQ(after, c.net) << c.refuse;
        net.Allow(c.refuse);
        play.Allow(c.refuse);
        d->DisConnect();
    }
    // Nothing refused any more: port 0 is free again.
    ASSERT_TRUE(d->Connect());
    EXPECT_EQ(d->PlayPort.load(), 0);
}

TEST_F(PartizanFakeTest, SilenceReconnectsAndTheCountStartsAtOne)
{
    TVideoPartizan *d = Make();
    ASSERT_TRUE(d->Connect());
    d->TimerTimer();
    d->TimerTimer();
    net.State().Clear();
    d->TimerTimer();
    EXPECT_EQ(net.Count("H264_DVR_Logout"), 1);
    EXPECT_EQ(net.Count("H264_DVR_Login"), 1);
    EXPECT_EQ(d->Timer->interval(), 1000);
    EXPECT_TRUE(d->Connected());
    // DisConnect left the count at 1: two silent ticks later the next reconnect follows.
    EXPECT_EQ(d->OnLineOutTimer(), 1);
    d->TimerTimer();
    net.State().Clear();
    d->TimerTimer();
    EXPECT_EQ(net.Count("H264_DVR_Login"), 1);

    net.Refuse("H264_DVR_Login");
    d->TimerTimer();
    d->TimerTimer();
    d->TimerTimer();
    EXPECT_EQ(d->Timer->interval(), 8000);
    EXPECT_FALSE(d->Connected());
}

TEST_F(PartizanFakeTest, LostLoginCapturesAndRecording)
{
    TVideoPartizan *a = Make(QStringLiteral("10.0.0.11"));
    TVideoPartizan *b = Make(QStringLiteral("10.0.0.12"));
    ASSERT_TRUE(a->Connect());
    ASSERT_TRUE(b->Connect());
    a->DoDisConnect(b->userid);
    EXPECT_TRUE(a->Connected());
    b->DoDisConnect(b->userid);
    EXPECT_FALSE(b->Connected());
    EXPECT_TRUE(b->Timer->isActive());

    const QString shot = folder.Path(QStringLiteral("shot"));
    ASSERT_TRUE(a->GetImage(shot));
    EXPECT_EQ(net.CallsOf("H264_DVR_CatchPic"),
              Lines({("H264_DVR_CatchPic 1 0 " + (shot + ".jpg").toStdString() + " 0").c_str()}));
    EXPECT_EQ(vmtest::ProbeSize(shot + QStringLiteral(".jpg")), QStringLiteral("mjpeg,64,48"));
    ASSERT_TRUE(a->GetImageTemp());
    EXPECT_EQ(a->CapTureFile(),
              folder.Path(QStringLiteral("EventVideo/TempCapt/TempCapture20260304050607T-42.bmp")));
    EXPECT_EQ(vmtest::ProbeSize(a->CapTureFile()), QStringLiteral("mjpeg,64,48"));
    EXPECT_FALSE(b->GetImage(folder.Path(QStringLiteral("none"))));

    EXPECT_FALSE(a->GetVideo(folder.Path(QStringLiteral("clip")), 3));
    EXPECT_EQ(a->VTimer->interval(), 3000);
    EXPECT_TRUE(a->VTimer->isActive());
    a->StopRecVideo();
    EXPECT_FALSE(a->VTimer->isActive());
}

} // namespace
