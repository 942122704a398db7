// Dahua devices over the fake dhnetsdk: one load and init for two devices with the callbacks
// handed over, the calls of login, clock, live view and data callback in order, data callbacks
// from the library's thread resetting only their own device's watchdog, the three-tick
// reconnect (8 s while logins fail), a lost login reported by the library reaching only the
// device of that login, bitmap captures converted to JPEG in place, and clips.
#include "VendorFakes.h"
#include "VideoTestEnv.h"

#include "data/ProgramFlags.h"
#include "foundation/DateTimeValue.h"
#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "maps/TAllMapObject.h"
#include "video/CreateVideoDev.h"
#include "video/TAllVideoDev.h"
#include "video/TDahuaDll.h"
#include "video/TMapBVideo.h"
#include "video/TVideoDahua.h"
#include "video/TVideoDahuaX.h"
#include "video/TVideoFrame.h"
#include "video/VendorLibrary.h"
#include "video/VideoSteps.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using vmtest::Lines;

RCameraInfo Camera(qint32 id, const QString &ip)
{
    RCameraInfo c;
    c.VideoID = id;
    c.VideoType = DaHua;
    c.IP = ip;
    c.Port = 37777;
    c.UserName = QStringLiteral("admin");
    c.PassWord = QStringLiteral("pw");
    c.VideoName = QStringLiteral("Dahua %1").arg(id);
    c.Enable = true;
    return c;
}

class DahuaFakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ticks are called by the tests, never by a timer firing inside Connect.
        PendingMessagesRule() = [] {};
        TVideoBase::ClockRule() = [] { return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); };
        TVideoBase::RandomRule() = [] { return 42; };
        VendorPauseRule() = [](int) {};
        TDahuaDll::Release();
        const QString why = dh.Install("VM_FAKE_DHNETSDK", folder.Path(TDahuaDll::LibraryPath));
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    }
    void TearDown() override
    {
        PendingMessagesRule() = [] { QCoreApplication::processEvents(); };
        for (TVideoBase *d : devices)
            delete d;
        dh.Rate(0);
        TDahuaDll::Release();
        dh.Close();
        FreeConfig();
        AppExiting = false;
    }
    TVideoDahuaX *Make(qint32 id, const QString &ip)
    {
        auto *d = dynamic_cast<TVideoDahuaX *>(CreateVideoDev(&panel, Camera(id, ip)));
        devices.push_back(d);
        return d;
    }

    vmtest::VideoFolder folder;
    vmtest::FakeLibrary dh;
    TRzPanel panel;
    std::vector<TVideoBase *> devices;
};

TEST_F(DahuaFakeTest, TwoDevicesShareOneInitAndConnectInTheTablesOrder)
{
    TVideoDahuaX *a = Make(3, QStringLiteral("10.0.0.7"));
    TVideoDahuaX *b = Make(4, QStringLiteral("10.0.0.8"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CameraInfo().VideoType, DaHua);
    EXPECT_EQ(dh.Calls(), Lines({"CLIENT_Init callback 0", "CLIENT_SetConnectTime 300 1",
                                 "CLIENT_SetAutoReconnect callback 0"}));
    dh.State().Clear();
    ASSERT_TRUE(a->Connect());
    ASSERT_TRUE(b->Connect());
    EXPECT_EQ(dh.Calls(), Lines({"CLIENT_Login 10.0.0.7 37777 admin pw", "CLIENT_SetupDeviceTime 1 time",
                                 "CLIENT_RealPlay 1 0 no-window", "CLIENT_SetRealDataCallBack 2 callback 0",
                                 "CLIENT_Login 10.0.0.8 37777 admin pw", "CLIENT_SetupDeviceTime 3 time",
                                 "CLIENT_RealPlay 3 0 no-window", "CLIENT_SetRealDataCallBack 4 callback 0"}));
    EXPECT_EQ(a->RealHandle(), 2);
    EXPECT_EQ(b->RealHandle(), 4);
    EXPECT_TRUE(a->Connected());

    dh.State().Clear();
    EXPECT_TRUE(a->DisConnect());
    EXPECT_EQ(dh.Calls(), Lines({"CLIENT_StopRealPlay 2", "CLIENT_Logout 1"}));
    EXPECT_FALSE(a->Connected());
    // Without a login: Logout is false and calls nothing; so are captures and recording.
    dh.State().Clear();
    EXPECT_FALSE(a->FVideoDahua->Logout());
    EXPECT_EQ(a->FVideoDahua->userid, 0);
    EXPECT_FALSE(a->FVideoDahua->StopRecVideo());
    EXPECT_FALSE(a->CaptureJPG(folder.Path(QStringLiteral("x.jpg"))));
    EXPECT_TRUE(dh.Calls().empty());
}

TEST_F(DahuaFakeTest, DataFromTheLibraryThreadResetsOnlyItsDeviceAndSilenceReconnects)
{
    TVideoDahuaX *a = Make(3, QStringLiteral("10.0.0.7"));
    TVideoDahuaX *b = Make(4, QStringLiteral("10.0.0.8"));
    ASSERT_TRUE(a->Connect());
    ASSERT_TRUE(b->Connect());
    a->TimerTimer();
    a->TimerTimer();
    b->TimerTimer();
    b->TimerTimer();
    dh.Fire("data", a->RealHandle(), 0);
    EXPECT_EQ(a->OnLineOutTimer(), 0);
    EXPECT_EQ(b->OnLineOutTimer(), 2);
    // Other data types and data while the program exits reset nothing.
    dh.Fire("data", b->RealHandle(), 1);
    AppExiting = true;
    dh.Fire("data", b->RealHandle(), 0);
    AppExiting = false;
    EXPECT_EQ(b->OnLineOutTimer(), 2);

    // B's third silent tick closes and logs in again; A, fed, is left alone.
    dh.State().Clear();
    a->TimerTimer();
    b->TimerTimer();
    EXPECT_EQ(dh.Calls(), Lines({"CLIENT_StopSaveRealData 4", "CLIENT_StopRealPlay 4", "CLIENT_Logout 3",
                                 "CLIENT_Login 10.0.0.8 37777 admin pw", "CLIENT_SetupDeviceTime 5 time",
                                 "CLIENT_RealPlay 5 0 no-window", "CLIENT_SetRealDataCallBack 6 callback 0"}));
    EXPECT_EQ(b->OnLineOutTimer(), 0);
    EXPECT_EQ(b->Timer->interval(), 1000);
    EXPECT_EQ(b->RealHandle(), 6);
    EXPECT_TRUE(b->Connected());
    // Data of the old live view reaches nobody; the new one reaches B.
    b->TimerTimer();
    dh.Fire("data", 4, 0);
    EXPECT_EQ(b->OnLineOutTimer(), 1);
    dh.Fire("data", 6, 0);
    EXPECT_EQ(b->OnLineOutTimer(), 0);

    // While logins fail the attempts come every 8 s and the request stays.
    dh.Refuse("CLIENT_Login");
    b->SetVideoReConnect();
    b->TimerTimer();
    EXPECT_EQ(b->Timer->interval(), 8000);
    EXPECT_TRUE(b->ReConnect());
    EXPECT_FALSE(b->Connected());
    dh.Allow("CLIENT_Login");
    for (int i = 0; i < 3; ++i)
        b->TimerTimer();
    EXPECT_EQ(b->Timer->interval(), 1000);
    EXPECT_FALSE(b->ReConnect());
    EXPECT_TRUE(b->Connected());
}

TEST_F(DahuaFakeTest, ALostLoginReachesOnlyTheDeviceOfThatLogin)
{
    RegisterVideoKinds();
    AllVideoDev = new TAllVideoDev;
    AllVideoDev->List().append(new TVideoDev(Camera(3, QStringLiteral("10.0.0.7"))));
    AllVideoDev->List().append(new TVideoDev(Camera(4, QStringLiteral("10.0.0.8"))));
    {
        TAllMapObject list({RMapItemData{21, 0, 8, 1, 3, QString()}, RMapItemData{22, 0, 8, 1, 4, QString()}});
        list.StartVideo(true, true);
        auto *a = qobject_cast<TVideoDahuaX *>(qobject_cast<TMapBVideo *>(list.Objects().value(0))->Frame()->Video());
        auto *b = qobject_cast<TVideoDahuaX *>(qobject_cast<TMapBVideo *>(list.Objects().value(1))->Frame()->Video());
        ASSERT_TRUE(a && b);
        ASSERT_TRUE(a->Connected() && b->Connected());
        AllMapObject = &list;
        dh.State().Clear();
        dh.Fire("disconnect", b->FVideoDahua->userid);
        dh.Fire("disconnect", 99); // no such login
        QCoreApplication::sendPostedEvents(&list);
        EXPECT_EQ(dh.Calls(), Lines({"CLIENT_StopRealPlay 4", "CLIENT_Logout 3"}));
        EXPECT_TRUE(a->Connected());
        EXPECT_FALSE(b->Connected());
        EXPECT_TRUE(b->Timer->isActive());
        AllMapObject = nullptr;
    }
    delete std::exchange(AllVideoDev, nullptr);
}

TEST_F(DahuaFakeTest, CapturesAreConvertedToJpegAndClipsAreSaved)
{
    TVideoDahuaX *d = Make(3, QStringLiteral("10.0.0.7"));
    ASSERT_TRUE(d->Connect());
    const QString clip = folder.Path(QStringLiteral("clip"));
    ASSERT_TRUE(d->GetVideo(clip, 5));
    EXPECT_EQ(dh.CallsOf("CLIENT_SaveRealData"),
              Lines({("CLIENT_SaveRealData 2 " + (clip + ".avi").toStdString()).c_str()}));
    EXPECT_EQ(d->VTimer->interval(), 5000);
    dh.State().Clear();
    d->VTimerTimer();
    EXPECT_EQ(dh.Calls(), Lines({"CLIENT_StopSaveRealData 2"}));
    EXPECT_FALSE(d->VTimer->isActive());

    // After the clip a capture still works on the same live view: the library's bitmap becomes
    // a JPEG under the same name.
    const QString shot = folder.Path(QStringLiteral("shot"));
    ASSERT_TRUE(d->GetImage(shot));
    EXPECT_EQ(vmtest::ProbeSize(shot + QStringLiteral(".jpg")), QStringLiteral("mjpeg,64,48"));
    ASSERT_TRUE(d->GetImageTemp());
    EXPECT_EQ(d->CapTureFile(),
              folder.Path(QStringLiteral("EventVideo/TempCapt/TempCapture20260304050607T-42.jpg")));
    EXPECT_EQ(vmtest::ProbeSize(d->CapTureFile()), QStringLiteral("mjpeg,64,48"));

    dh.Refuse("CLIENT_CapturePicture");
    EXPECT_FALSE(d->GetImage(folder.Path(QStringLiteral("refused"))));
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("refused.jpg"))));
}

} // namespace
