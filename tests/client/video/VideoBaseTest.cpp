// The video device base over a test family: capture naming and results on real files, the
// recording timer, camera record changes, the link store, the handle table behind the map
// object list's ResetVideoTimer, the factory table, the frame and the video map object.
#include "VideoTestEnv.h"

#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "maps/TAllMapObject.h"
#include "maps/TMapObjectFactory.h"
#include "maps/TXMLVideoItem.h"
#include "video/CreateVideoDev.h"
#include "video/TAllVideoDev.h"
#include "video/TMapBVideo.h"
#include "video/TVideoBase.h"
#include "video/TVideoFrame.h"
#include "video/TVideoHandleTable.h"
#include "video/TVideoOskel.h"
#include "video/VideoSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTimer>

#include <QHash>

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A family that records what the base asks of it; its capture writes the file it is given
// (a real BMP) when told to.
class TestDevice : public TVideoBase
{
public:
    using TVideoBase::TVideoBase;
    ~TestDevice() override { LeaveHandleTable(); }

    bool CaptureJPG(const QString &FileName) override
    {
        Calls << QStringLiteral("capture ") + FileName;
        if (Writes) {
            QImage img(32, 24, QImage::Format_RGB32);
            img.fill(Qt::red);
            img.save(FileName, "BMP");
        }
        return Answer;
    }
    bool StartRecVideo(const QString &FileName, qint32 Seconds) override
    {
        Calls << QStringLiteral("rec %1 %2").arg(FileName).arg(Seconds);
        if (Writes)
            QFile(FileName).open(QIODevice::WriteOnly);
        StartRecTimer(0);
        return Answer;
    }
    void StopRecVideo() override { Calls << QStringLiteral("stop"); }
    void InitVideo() override { Calls << QStringLiteral("init"); }
    bool DisConnect() override
    {
        Calls << QStringLiteral("disconnect");
        SetConnected(false);
        return true;
    }
    void UseHandle(qint32 h) { SetRealHandle(h); }
    void SetWatch(qint32 v) { SetOnLineOutTimer(v); }

    QStringList Calls;
    bool Answer = true;
    bool Writes = true;
};

class VideoBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TVideoBase::ClockRule() = [] { return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); };
        TVideoBase::RandomRule() = [] { return 42; };
    }
    void TearDown() override
    {
        FreeXMLVideoItem();
        FreeConfig();
    }
    TestDevice *Make(const RCameraInfo &info = {}) { return TVideoBase::Make<TestDevice>(&panel, info); }

    vmtest::VideoFolder folder;
    TRzPanel panel;
};

TEST_F(VideoBaseTest, GetImageCapturesIntoJpgAndNeedsTheFile)
{
    struct Case
    {
        bool answer, writes, expected;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case &c : cases) {
        TestDevice *d = Make();
        d->Answer = c.answer;
        d->Writes = c.writes;
        const QString name = folder.Path(QStringLiteral("shot%1%2").arg(c.answer).arg(c.writes));
        EXPECT_EQ(d->GetImage(name), c.expected) << c.answer << c.writes;
        EXPECT_EQ(d->Calls.last(), QStringLiteral("capture ") + name + QStringLiteral(".jpg"));
        delete d;
    }
}

TEST_F(VideoBaseTest, GetVideoRecordsOneClipAtATimeAndTheTimerStopsItOnce)
{
    TestDevice *d = Make();
    const QString name = folder.Path(QStringLiteral("clip"));
    EXPECT_TRUE(d->GetVideo(name, 5));
    EXPECT_EQ(d->Calls.last(), QStringLiteral("rec ") + name + QStringLiteral(".avi 5"));
    ASSERT_TRUE(d->RecTimer()->isActive());
    // While the clip runs a second request answers true and starts nothing.
    const qsizetype before = d->Calls.size();
    EXPECT_TRUE(d->GetVideo(folder.Path(QStringLiteral("other")), 5));
    EXPECT_EQ(d->Calls.size(), before);
    // The timer fires once: disabled, StopRecVideo exactly once.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(d->RecTimer()->isActive());
    EXPECT_EQ(d->Calls.count(QStringLiteral("stop")), 1);
    // No file after the call: false.
    d->Writes = false;
    EXPECT_FALSE(d->GetVideo(folder.Path(QStringLiteral("none")), 5));
    delete d;
}

TEST_F(VideoBaseTest, GetImageTempConvertsTheBmpBesideTheProgramToAJpegUnderThePhotoRule)
{
    RCameraInfo info;
    info.VideoID = 12;
    TestDevice *d = Make(info);
    const QString bmp = folder.Path(QStringLiteral("12CaptureT.bmp"));
    const QString name = QStringLiteral("TempCapture20260304050607T-42");
    // Default photo folder: EventPhoto below the program, then the first 8 characters.
    ASSERT_TRUE(d->GetImageTemp());
    EXPECT_EQ(d->Calls.last(), QStringLiteral("capture ") + bmp);
    const QString jpeg = folder.Path(QStringLiteral("EventPhoto/TempCapt/") + name + QStringLiteral(".jpg"));
    EXPECT_EQ(d->CapTureFile(), jpeg);
    EXPECT_EQ(vmtest::ProbeSize(jpeg), QStringLiteral("mjpeg,32,24"));

    // A configured photo folder.
    RRunConfig run = GetConfig()->RunConfig();
    run.PhotoFileDir = folder.Path(QStringLiteral("Photos"));
    GetConfig()->SetRunConfig(run);
    QFile::remove(bmp);
    ASSERT_TRUE(d->GetImageTemp());
    EXPECT_EQ(d->CapTureFile(), folder.Path(QStringLiteral("Photos/TempCapt/") + name + QStringLiteral(".jpg")));
    EXPECT_TRUE(QFile::exists(d->CapTureFile()));

    // No BMP after the capture: the capture's own answer, and no file name.
    QFile::remove(bmp);
    d->Writes = false;
    EXPECT_TRUE(d->GetImageTemp());
    EXPECT_TRUE(d->CapTureFile().isEmpty());
    d->Answer = false;
    EXPECT_FALSE(d->GetImageTemp());
    delete d;
}

TEST_F(VideoBaseTest, GetImageTempNeverPassesAnOldPictureOrANamelessFileForANewOne)
{
    RCameraInfo info;
    info.VideoID = 12;
    TestDevice *d = Make(info);
    ASSERT_TRUE(d->GetImageTemp());
    ASSERT_TRUE(QFile::exists(folder.Path(QStringLiteral("12CaptureT.bmp"))));
    // The next capture fails and writes nothing: the picture of the one before is not taken.
    d->Writes = false;
    d->Answer = false;
    EXPECT_FALSE(d->GetImageTemp());
    EXPECT_TRUE(d->CapTureFile().isEmpty());

    // A photo folder that cannot be made: no capture, no file named ".jpg".
    d->Writes = true;
    d->Answer = true;
    ASSERT_TRUE(QFile(folder.Path(QStringLiteral("blocker"))).open(QIODevice::WriteOnly));
    RRunConfig run = GetConfig()->RunConfig();
    run.PhotoFileDir = folder.Path(QStringLiteral("blocker/Photos"));
    GetConfig()->SetRunConfig(run);
    EXPECT_FALSE(d->GetImageTemp());
    EXPECT_TRUE(d->CapTureFile().isEmpty());
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral(".jpg"))));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + QStringLiteral("/.jpg")));
    delete d;
}

TEST_F(VideoBaseTest, CameraRecordChangesDisconnectOnlyAConnectedDeviceAndConnectedIgnoresPaint)
{
    TestDevice *d = Make();
    EXPECT_EQ(d->Calls, QStringList{QStringLiteral("init")});
    RCameraInfo info;
    info.VideoName = QStringLiteral("Gate");
    d->SetCameraInfo(info);
    EXPECT_EQ(d->Calls, (QStringList{QStringLiteral("init"), QStringLiteral("init")}));
    EXPECT_EQ(d->CameraInfo().VideoName, QStringLiteral("Gate"));
    d->SetConnected(true);
    d->SetCameraInfo(info);
    EXPECT_EQ(d->Calls.mid(2), (QStringList{QStringLiteral("disconnect"), QStringLiteral("init")}));

    // A repaint of the owner panel says nothing about the live view.
    panel.resize(100, 80);
    panel.show();
    panel.repaint();
    QCoreApplication::processEvents();
    EXPECT_FALSE(d->Connected());
    EXPECT_EQ(d->KeepState(), 0);
    EXPECT_EQ(d->ConnectType(), Tcp);

    // The status event gets (device, connected, not connected).
    QList<bool> seen;
    d->NetStatusEvent() = [&](TVideoBase *s, bool online, bool stop) {
        EXPECT_EQ(s, d);
        seen << online << stop;
    };
    d->SetOnlineStatus();
    EXPECT_EQ(seen, (QList<bool>{false, true}));
    delete d;
}

TEST_F(VideoBaseTest, EditItemWritesTheLinkToVideoXml)
{
    TestDevice *d = Make();
    RVideoLink link;
    link.ID = 4;
    link.VideoID = 12;
    link.LocType = 2;
    link.OwnerID = 9;
    link.LivePhoto = true;
    ASSERT_TRUE(d->EditItem(link));
    EXPECT_EQ(d->VideoLink().VideoID, 12);
    FreeXMLVideoItem();
    const QString file = folder.Path(QStringLiteral("Map/Video.xml"));
    EXPECT_EQ(vmtest::XmllintComplaint(file), QString());
    GetXMLVideoItem()->ReadAll();
    const QList<RVideoLink> &items = GetXMLVideoItem()->VideoItemList();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].ID, 4);
    EXPECT_EQ(items[0].VideoID, 12);
    EXPECT_EQ(items[0].LocType, 2);
    EXPECT_EQ(items[0].OwnerID, 9);
    EXPECT_TRUE(items[0].LivePhoto);
    delete d;
}

TEST_F(VideoBaseTest, MapListResetReachesTheFirstDeviceHoldingTheHandleUntilItIsFreed)
{
    RegisterVideoKinds();
    TestDevice *a = Make();
    TestDevice *b = Make();
    a->UseHandle(31);
    b->UseHandle(31);
    a->UseHandle(-1);
    a->UseHandle(31); // a is now behind b
    for (TestDevice *d : {a, b})
        d->SetWatch(5);
    TAllMapObject::ResetVideoTimer(31);
    EXPECT_EQ(b->OnLineOutTimer(), 0);
    EXPECT_EQ(a->OnLineOutTimer(), 5);
    delete b;
    TAllMapObject::ResetVideoTimer(31);
    EXPECT_EQ(a->OnLineOutTimer(), 0);
    TAllMapObject::ResetVideoTimer(32); // nobody holds it
    delete a;
    EXPECT_EQ(TVideoHandleTable::Instance().Count(), 0);
}

TEST_F(VideoBaseTest, FactoryMakesTheFamilyOfTheVideoTypeAndTheDefaultForTheRest)
{
    // Types with a class of their own; every other type gets the default, TCamera613. No library,
    // viewer provider or capture device lies in the test's program folder, so nothing connects
    // (the USB camera answers true, as its class does, without connecting).
    const QHash<int, QString> classes = {
        {1, QStringLiteral("TCameraHTX")},  {2, QStringLiteral("TCameraUSB")},   {3, QStringLiteral("TVideoGSVw")},
        {5, QStringLiteral("TVideoJBN")},   {6, QStringLiteral("TVideoONVIF")},  {7, QStringLiteral("TVideoDahuaX")},
        {9, QStringLiteral("TVideoSurveillance")}, {13, QStringLiteral("TVideoHikvision")},
        {14, QStringLiteral("TVideoPartizan")},    {15, QStringLiteral("TVideoOskel")},
    };
    for (int type : {0, 1, 2, 3, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16, 200}) {
        RCameraInfo info;
        info.VideoType = TCameraType(type);
        TVideoBase *d = CreateVideoDev(&panel, info);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->parent(), &panel);
        EXPECT_EQ(QString::fromLatin1(d->metaObject()->className()), classes.value(type, QStringLiteral("TCamera613")))
            << type;
        EXPECT_FALSE(d->Connected());
        EXPECT_EQ(d->Connect(), type == 2) << type;
        EXPECT_FALSE(d->Connected()) << type;
        delete d;
    }
}

TEST_F(VideoBaseTest, FrameShowsTheCameraNameAndAFrameWithoutCameraGetsAnEmptyCaption)
{
    RegisterVideoKinds();
    RMapItemData item{7, 0, mdVideo, 1, 3, QStringLiteral("video")};
    // No camera list: the empty record gives a base device and an empty caption bar.
    {
        TMapBVideo obj(item);
        ASSERT_NE(obj.Frame(), nullptr);
        ASSERT_NE(obj.Frame()->Video(), nullptr);
        EXPECT_EQ(obj.Frame()->Video()->CameraInfo().VideoType, F613);
        EXPECT_TRUE(obj.Frame()->LabelCaption->text().isEmpty());
        EXPECT_EQ(obj.Frame()->MapItem().MapItemID, -1);
        EXPECT_TRUE(obj.Frame()->CanDelete());
    }
    // With the camera: its name in the caption bar, and the object's options in the device.
    AllVideoDev = new TAllVideoDev;
    RCameraInfo cam;
    cam.VideoID = 3;
    cam.VideoName = QStringLiteral("门厅");
    cam.VideoType = F613;
    AllVideoDev->List().append(new TVideoDev(cam));
    {
        TMapBObject *obj = CreateMapObject(item);
        auto *video = qobject_cast<TMapBVideo *>(obj);
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->Frame()->LabelCaption->text(), QStringLiteral("门厅"));
        EXPECT_EQ(video->Frame()->Video()->VideoOption().RecTime, 5);
        EXPECT_TRUE(video->HasVideoDevice());
        delete obj;
    }
    delete std::exchange(AllVideoDev, nullptr);
}

TEST_F(VideoBaseTest, FrameBodyHoldsTheCaptionBarAboveTheVideoArea)
{
    RegisterVideoKinds();
    TMapBVideo obj(RMapItemData{7, 0, mdVideo, 1, 3, QStringLiteral("video")});
    TVideoFrame *frame = obj.Frame();
    ASSERT_NE(frame, nullptr);
    // PanelLevel0 holds PanelTool (which holds ButtonMin) and PanelVideo.
    EXPECT_EQ(frame->PanelTool->parentWidget(), frame->PanelLevel0);
    EXPECT_EQ(frame->ButtonMin->parentWidget(), frame->PanelTool);
    EXPECT_EQ(frame->PanelVideo->parentWidget(), frame->PanelLevel0);
    EXPECT_EQ(frame->PanelLevel0->parentWidget(), frame);
    // Laid out: the caption bar on top, the video area below it filling the rest of the body.
    obj.Panel()->resize(352, 288);
    frame->resize(352, 288);
    obj.Panel()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(obj.Panel()));
    const QRect body = frame->PanelLevel0->geometry(), tool = frame->PanelTool->geometry(),
                video = frame->PanelVideo->geometry();
    EXPECT_GE(body.height(), 288 - 4);
    EXPECT_EQ(tool.top(), 0);
    EXPECT_EQ(video.top(), tool.bottom() + 1);
    EXPECT_EQ(video.bottom(), body.height() - 1);
    EXPECT_EQ(video.width(), body.width());
}

TEST_F(VideoBaseTest, VideoOptionsAreStoredUnderTheirSectionAndReachTheDevice)
{
    RMapItemData item{8, 0, mdVideo, 1, 0, QString()};
    RVideoOption o;
    o.SoundFileSaveOK = QStringLiteral("ok.wav");
    o.SoundFileSaveErr = QStringLiteral("err.wav");
    o.ID = QStringLiteral("cam<1>");
    o.RecTime = 9;
    o.RecVideo = true;
    o.UseMainStream = true;
    {
        TMapBVideo obj(item);
        obj.SetVideoOption(o);
        EXPECT_EQ(obj.Frame()->Video()->VideoOption().ID, o.ID);
        EXPECT_EQ(obj.Frame()->Video()->VideoOption().RecTime, 9);
    }
    const QString file = folder.Path(QStringLiteral("Map/MapObject/8.xml"));
    EXPECT_EQ(vmtest::XmllintComplaint(file), QString());
    TMapBVideo again(item);
    EXPECT_EQ(again.FVideoOption.SoundFileSaveOK, o.SoundFileSaveOK);
    EXPECT_EQ(again.FVideoOption.SoundFileSaveErr, o.SoundFileSaveErr);
    EXPECT_EQ(again.FVideoOption.ID, o.ID);
    EXPECT_EQ(again.FVideoOption.RecTime, 9);
    EXPECT_TRUE(again.FVideoOption.RecVideo);
    EXPECT_TRUE(again.FVideoOption.UseMainStream);
    EXPECT_EQ(again.Frame()->Video()->VideoOption().ID, o.ID);
}

} // namespace
