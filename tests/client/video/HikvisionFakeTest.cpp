// Hikvision devices over the fake HCNetSDK: the calls and arguments of login, clock and live
// view in order, one load and one init for two devices, each failure road, the reconnect tick
// (8 s while logins fail), a lost login reaching only its own device, JPEG captures that open
// in ffprobe, recording refused, and the camera list's clean-up calling nothing.
#include "VendorFakes.h"
#include "VideoTestEnv.h"

#include "foundation/DateTimeValue.h"
#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "video/CreateVideoDev.h"
#include "video/TAllVideoDev.h"
#include "video/THikvision.h"
#include "video/TVideoHikvision.h"
#include "video/VendorLibrary.h"

#include <QFile>
#include <QTimer>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using vmtest::Lines;

class HikvisionFakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ticks are called by the tests, never by a timer firing inside Connect.
        PendingMessagesRule() = [] {};
        TVideoBase::ClockRule() = [] { return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); };
        TVideoBase::RandomRule() = [] { return 42; };
        VendorPauseRule() = [this](int ms) { pauses.push_back(ms); };
        THikvision::Release();
        const QString why = hc.Install("VM_FAKE_HCNETSDK", folder.Path(THikvision::LibraryPath));
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        panel.resize(320, 240);
    }
    void TearDown() override
    {
        PendingMessagesRule() = [] { QCoreApplication::processEvents(); };
        for (TVideoBase *d : devices)
            delete d;
        THikvision::Release();
        hc.Close();
        FreeConfig();
    }
    TVideoHikvision *Make(const QString &ip = QStringLiteral("10.0.0.5"))
    {
        RCameraInfo c;
        c.VideoID = 3;
        c.VideoType = Hikv;
        c.IP = ip;
        c.Port = 8000;
        c.UserName = QStringLiteral("admin");
        c.PassWord = QStringLiteral("pa ss");
        c.Enable = true;
        auto *d = dynamic_cast<TVideoHikvision *>(CreateVideoDev(&panel, c));
        devices.push_back(d);
        return d;
    }

    vmtest::VideoFolder folder;
    vmtest::FakeLibrary hc;
    TRzPanel panel;
    std::vector<TVideoBase *> devices;
    std::vector<int> pauses;
};

TEST_F(HikvisionFakeTest, TwoDevicesShareOneInitAndConnectInTheTablesOrder)
{
    TVideoHikvision *a = Make(QStringLiteral("10.0.0.5"));
    TVideoHikvision *b = Make(QStringLiteral("10.0.0.6"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Hikvision, b->Hikvision);
    EXPECT_EQ(a->CameraInfo().VideoType, Hikv);
    EXPECT_EQ(hc.Calls(), Lines({"NET_DVR_Init", "NET_DVR_SetCapturePictureMode 1"}));
    hc.State().Clear();

    ASSERT_TRUE(a->Connect());
    ASSERT_TRUE(b->Connect());
    // Handles start at 0 in this fake: 0 is a valid login and live view handle of this family.
    EXPECT_EQ(hc.Calls(), Lines({"NET_DVR_SetConnectTime 300 1", "NET_DVR_SetReconnect 10000 1",
                                 "NET_DVR_Login 10.0.0.5 8000 admin pa ss", "NET_DVR_SetDVRConfig 0 119 -1 24 time",
                                 "NET_DVR_RealPlay 0 1 0 no-window", "NET_DVR_SetConnectTime 300 1",
                                 "NET_DVR_SetReconnect 10000 1", "NET_DVR_Login 10.0.0.6 8000 admin pa ss",
                                 "NET_DVR_SetDVRConfig 2 119 -1 24 time", "NET_DVR_RealPlay 2 1 0 no-window"}));
    EXPECT_EQ(pauses, (std::vector<int>{200, 200}));
    EXPECT_EQ(a->userid, 0);
    EXPECT_EQ(a->realid, 1);
    EXPECT_EQ(a->RealHandle(), 1);
    EXPECT_TRUE(a->Connected());
    EXPECT_EQ(a->KeepState(), 2);

    // Asked again while live: nothing is sent.
    hc.State().Clear();
    EXPECT_TRUE(a->Connect());
    EXPECT_TRUE(hc.Calls().empty());

    EXPECT_TRUE(a->DisConnect());
    EXPECT_EQ(hc.Calls(), Lines({"NET_DVR_StopRealPlay 1", "NET_DVR_Logout 0"}));
    EXPECT_EQ(a->userid, -1);
    EXPECT_EQ(a->realid, -1);
    EXPECT_FALSE(a->Connected());
    // Never called: the bound names the client does not use.
    for (const char *unused : {"NET_DVR_Login_V30", "NET_DVR_RealPlay_V30", "NET_DVR_RealPlay_V40",
                               "NET_DVR_SetRealDataCallBack", "NET_DVR_GetLastError", "NET_DVR_GetDVRConfig"})
        EXPECT_EQ(hc.Count(unused), 0) << unused;
}

TEST_F(HikvisionFakeTest, RefusedLoginAndFailedLiveView)
{
    TVideoHikvision *d = Make();
    hc.Refuse("NET_DVR_Login");
    hc.State().Clear();
    EXPECT_FALSE(d->Connect());
    EXPECT_LT(d->userid, 0);
    EXPECT_EQ(d->realid, -1);
    EXPECT_EQ(hc.Count("NET_DVR_SetDVRConfig") + hc.Count("NET_DVR_RealPlay"), 0);
    EXPECT_FALSE(d->Connected());

    // Live view refused: the login stays (half-connected) and DisConnect logs it out.
    hc.Allow("NET_DVR_Login");
    hc.Refuse("NET_DVR_RealPlay");
    hc.State().Clear();
    EXPECT_FALSE(d->Connect());
    EXPECT_GE(d->userid, 0);
    EXPECT_LT(d->realid, 0);
    EXPECT_FALSE(d->Connected());
    const int login = d->userid;
    hc.State().Clear();
    d->DisConnect();
    EXPECT_EQ(hc.Calls(), Lines({("NET_DVR_Logout " + std::to_string(login)).c_str()}));
}

TEST_F(HikvisionFakeTest, ReconnectTickLogsInAgainEveryEightSecondsUntilItWorks)
{
    TVideoHikvision *d = Make();
    ASSERT_TRUE(d->Connect());
    // Without a request the tick counts and touches nothing.
    hc.State().Clear();
    d->TimerTimer();
    d->TimerTimer();
    EXPECT_EQ(d->OnLineOutTimer(), 2);
    EXPECT_TRUE(hc.Calls().empty());

    hc.Refuse("NET_DVR_Login");
    d->SetVideoReConnect();
    d->TimerTimer();
    EXPECT_EQ(hc.Calls(), Lines({"NET_DVR_StopRealPlay 1", "NET_DVR_Logout 0", "NET_DVR_SetConnectTime 300 1",
                                 "NET_DVR_SetReconnect 10000 1", "NET_DVR_Login 10.0.0.5 8000 admin pa ss"}));
    EXPECT_EQ(d->Timer->interval(), 8000);
    EXPECT_TRUE(d->Timer->isActive());
    EXPECT_TRUE(d->ReConnect());
    EXPECT_FALSE(d->Connected());

    hc.Allow("NET_DVR_Login");
    hc.State().Clear();
    d->TimerTimer();
    EXPECT_EQ(hc.Count("NET_DVR_Login"), 1);
    EXPECT_EQ(hc.Count("NET_DVR_RealPlay"), 1);
    EXPECT_EQ(d->Timer->interval(), 1000);
    EXPECT_FALSE(d->ReConnect());
    EXPECT_TRUE(d->Connected());
    EXPECT_EQ(d->RealHandle(), d->realid);

    // A disabled camera's tick does nothing.
    RCameraInfo off = d->CameraInfo();
    off.Enable = false;
    d->SetCameraInfo(off);
    d->SetVideoReConnect();
    hc.State().Clear();
    d->TimerTimer();
    EXPECT_TRUE(hc.Calls().empty());
}

TEST_F(HikvisionFakeTest, LostLoginReachesOnlyItsOwnDevice)
{
    TVideoHikvision *a = Make(QStringLiteral("10.0.0.5"));
    TVideoHikvision *b = Make(QStringLiteral("10.0.0.6"));
    ASSERT_TRUE(a->Connect());
    ASSERT_TRUE(b->Connect());
    a->Timer->stop();
    b->DoDisConnect(a->userid);
    EXPECT_TRUE(b->Connected());
    a->DoDisConnect(a->userid);
    EXPECT_FALSE(a->Connected());
    EXPECT_EQ(a->userid, -1);
    EXPECT_TRUE(a->Timer->isActive());
    // Without a reconnect request it stays disconnected.
    hc.State().Clear();
    a->TimerTimer();
    EXPECT_EQ(hc.Count("NET_DVR_Login"), 0);
}

TEST_F(HikvisionFakeTest, CapturesAreJpegFilesAndRecordingIsRefused)
{
    TVideoHikvision *d = Make();
    EXPECT_FALSE(d->GetImage(folder.Path(QStringLiteral("before"))));
    EXPECT_EQ(hc.Count("NET_DVR_CaptureJPEGPicture"), 0);
    ASSERT_TRUE(d->Connect());

    const QString shot = folder.Path(QStringLiteral("shot"));
    ASSERT_TRUE(d->GetImage(shot));
    EXPECT_EQ(hc.CallsOf("NET_DVR_CaptureJPEGPicture"),
              Lines({("NET_DVR_CaptureJPEGPicture 0 1 0 0 " + (shot + ".jpg").toStdString()).c_str()}));
    EXPECT_EQ(vmtest::ProbeSize(shot + QStringLiteral(".jpg")), QStringLiteral("mjpeg,64,48"));

    // The temporary capture keeps the ".bmp" ending under EventVideo (no photo folder set).
    ASSERT_TRUE(d->GetImageTemp());
    EXPECT_EQ(d->CapTureFile(),
              folder.Path(QStringLiteral("EventVideo/TempCapt/TempCapture20260304050607T-42.bmp")));
    EXPECT_EQ(vmtest::ProbeSize(d->CapTureFile()), QStringLiteral("mjpeg,64,48"));

    hc.Refuse("NET_DVR_CaptureJPEGPicture");
    EXPECT_FALSE(d->GetImage(folder.Path(QStringLiteral("refused"))));
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("refused.jpg"))));
    EXPECT_FALSE(d->GetImageTemp());
    EXPECT_TRUE(d->CapTureFile().isEmpty());

    // Recording: refused, and the recording timer disables itself after the seconds given.
    EXPECT_FALSE(d->GetVideo(folder.Path(QStringLiteral("clip")), 4));
    EXPECT_TRUE(d->VTimer->isActive());
    EXPECT_EQ(d->VTimer->interval(), 4000);
    d->StopRecVideo();
    EXPECT_FALSE(d->VTimer->isActive());

    // Freeing the camera list runs the family's clean-up, which calls nothing.
    hc.State().Clear();
    delete new TAllVideoDev;
    EXPECT_TRUE(hc.Calls().empty());
    EXPECT_TRUE(d->Connected());
}

} // namespace
