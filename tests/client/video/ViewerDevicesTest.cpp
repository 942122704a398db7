// The viewer-control camera families against fake viewers: the members they call with their
// arguments, the TCamera613 watchdog, the recording timers, JBN snapshot pairing, the
// Surveillance channel and BMP-to-JPEG step, each family's temporary capture; and the real
// Linux state, no viewer provider at all: the frame shows the unavailable line (kept as a PNG),
// nothing connects and no timer runs.
#include "FakeViewers.h"
#include "VideoTestEnv.h"
#include "support/TestEnv.h"

#include "foundation/DateTimeValue.h"
#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "maps/TMapObjectFactory.h"
#include "video/CreateVideoDev.h"
#include "video/TAllVideoDev.h"
#include "video/TCamera613.h"
#include "video/TCameraHTX.h"
#include "video/TMapBVideo.h"
#include "video/TVideoFrame.h"
#include "video/TVideoGSVw.h"
#include "video/TVideoJBN.h"
#include "video/TVideoSurveillance.h"
#include "video/VideoSteps.h"
#include "video/ViewerWaits.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ViewerDevicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TVideoBase::ClockRule() = [] { return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); };
        TVideoBase::RandomRule() = [] { return 42; };
        area.resize(400, 300);
        panel = new TRzPanel(&area);
        panel->setObjectName(QStringLiteral("PanelVideo"));
        panel->setGeometry(10, 10, 200, 150);
    }
    void TearDown() override
    {
        ViewerWaits::TickWait() = [] {};
        FreeConfig();
    }
    static RCameraInfo Camera(TCameraType AType)
    {
        RCameraInfo info;
        info.VideoID = 4;
        info.VideoType = AType;
        info.IP = QStringLiteral("10.0.0.5");
        info.Port = 8000;
        info.UserName = QStringLiteral("操作员");
        info.PassWord = QStringLiteral("pw");
        info.VideoName = QStringLiteral("门厅");
        return info;
    }
    template <class T> T *Make(TCameraType AType)
    {
        T *d = qobject_cast<T *>(CreateVideoDev(panel, Camera(AType)));
        EXPECT_NE(d, nullptr);
        return d;
    }
    // The calls made since the last look.
    QStringList Take()
    {
        QStringList out = fakes.Calls;
        fakes.Calls.clear();
        return out;
    }
    QString TempName() const { return QStringLiteral("TempCapture20260304050607T-42"); }
    QString PhotoRule() const
    {
        return TPublicObject::GetPhotofullFileName(GetConfig()->RunConfig().PhotoFileDir, TempName()) + QStringLiteral(".jpg");
    }

    vmtest::VideoFolder folder;
    vmtest::FakeViewers fakes;
    QWidget area;
    TRzPanel *panel = nullptr;
};

TEST_F(ViewerDevicesTest, Camera613SetsUpAddsConnectsAndSearchesWithItsArguments)
{
    TCamera613 *d = Make<TCamera613>(F613);
    ASSERT_NE(d->AxRemote, nullptr);
    EXPECT_EQ(d->AxRemote->parentWidget(), panel);
    EXPECT_EQ(d->AxRemote->geometry(), panel->rect());
    EXPECT_EQ(Take(), QStringList({"prop 222=0", "prop 229=0", "prop 242=0", "prop 233=0", "prop 234=0", "prop 226=0",
                                   "prop 235=1", "prop 246=0", "prop 256=0", "prop 236=0",
                                   "AddDev4(902,1,1,pw,操作员,门厅,8000,10.0.0.5)"}));
    EXPECT_FALSE(d->Timer->isActive());
    EXPECT_EQ(d->Timer->interval(), 5000);
    EXPECT_TRUE(d->Connect());
    EXPECT_EQ(Take(), QStringList({"ConnectAll"}));
    EXPECT_TRUE(d->Timer->isActive());
    EXPECT_TRUE(d->SelfisLink);
    EXPECT_EQ(d->KeepState(), 2);
    // The control's events set the connected state.
    d->AxRemote->OnVideoConnected();
    EXPECT_TRUE(d->Connected());
    d->AxRemote->OnVideoDisConnected();
    EXPECT_FALSE(d->Connected());
    EXPECT_TRUE(d->DisConnect());
    EXPECT_EQ(Take(), QStringList({"DisConnectAll"}));
    EXPECT_FALSE(d->Timer->isActive());
    EXPECT_FALSE(d->SelfisLink);
    EXPECT_EQ(d->KeepState(), 1);
    // Search: account "admin", empty password, port 0, empty ID; answers the connected state.
    EXPECT_FALSE(d->Search());
    EXPECT_EQ(Take(), QStringList({"AddDev4(902,1,1,,admin,门厅,0,)", "ConnectAll"}));
    // Captures: 0 is success.
    const QString shot = folder.Path(QStringLiteral("a.bmp"));
    EXPECT_TRUE(d->CaptureJPG(shot));
    fakes.AxAnswer = -1;
    EXPECT_FALSE(d->CaptureJPG(shot));
    EXPECT_EQ(Take(), QStringList({"Capture(" + shot + ")", "Capture(" + shot + ")"}));
    delete d;
}

TEST_F(ViewerDevicesTest, Camera613WatchdogActsOnLinkStateOnlyWhileLinkedAndNotConnected)
{
    struct Case
    {
        bool linked, connected;
        int state;
        QStringList calls;
    };
    const Case cases[] = {
        {true, false, 0, {"get 237", "ConnectAll"}}, {true, false, 2, {"get 237", "DisConnectAll"}},
        {true, false, 1, {"get 237"}},               {true, true, 0, {}},
        {false, false, 0, {}},                       {false, true, 2, {}},
    };
    for (const Case &c : cases) {
        TCamera613 *d = Make<TCamera613>(F613);
        d->SelfisLink = c.linked;
        d->SetConnected(c.connected);
        fakes.LinkState = c.state;
        Take();
        d->TimerTimer();
        EXPECT_EQ(Take(), c.calls) << c.linked << c.connected << c.state;
        EXPECT_TRUE(d->Timer->isActive()); // enabled again in every case
        // The timer dies with its device.
        QPointer<QTimer> timer = d->Timer;
        delete d;
        EXPECT_TRUE(timer.isNull());
    }
}

TEST_F(ViewerDevicesTest, Camera613KeepDropsAndRemakesTheViewerAndFlipsTheKeepState)
{
    TCamera613 *d = Make<TCamera613>(F613);
    ASSERT_TRUE(d->Connect());
    QPointer<TAxRemote> first = d->AxRemote;
    Take();
    d->Keep(true); // frees timer and viewer; from 2 to 1 with nothing to disconnect
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(d->Timer, nullptr);
    EXPECT_EQ(d->KeepState(), 1);
    EXPECT_TRUE(Take().isEmpty());
    d->Keep(false); // a new viewer set up again, then connected
    ASSERT_NE(d->AxRemote, nullptr);
    EXPECT_EQ(d->KeepState(), 2);
    const QStringList calls = Take();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.last(), QStringLiteral("ConnectAll"));
    EXPECT_TRUE(d->Timer->isActive());
    delete d;
}

TEST_F(ViewerDevicesTest, RecordingTimersArmAsEachFamilyDoes)
{
    const QString clip = folder.Path(QStringLiteral("clip"));
    // TCamera613: armed whatever StartRec answered; GetVideo then refuses until it fires.
    for (int answer : {0, -1}) {
        TCamera613 *d = Make<TCamera613>(F613);
        fakes.AxAnswer = answer;
        Take();
        EXPECT_EQ(d->StartRecVideo(clip + ".avi", 7), answer == 0);
        EXPECT_TRUE(d->RecTimer()->isActive());
        EXPECT_EQ(d->RecTimer()->interval(), 7000);
        Take();
        EXPECT_TRUE(d->GetVideo(folder.Path(QStringLiteral("second")), 7));
        EXPECT_TRUE(Take().isEmpty());
        delete d;
    }
    fakes.AxAnswer = 0;
    // TCameraHTX: armed only when StartRecord is above 0; no looping, no duration.
    for (int answer : {1, 0}) {
        TCameraHTX *d = Make<TCameraHTX>(FHTX);
        fakes.GSAnswer = answer;
        Take();
        EXPECT_EQ(d->StartRecVideo(clip + ".avi", 6), answer > 0);
        EXPECT_EQ(d->RecTimer()->isActive(), answer > 0);
        EXPECT_EQ(Take(), QStringList({"StartRecord(" + clip + ".avi,0,0)"}));
        d->StopRecVideo();
        EXPECT_EQ(Take(), QStringList({"StopRecord"}));
        delete d;
    }
    // TVideoGSVw: the control ends the clip itself after three seconds more; no timer.
    fakes.GSAnswer = 1;
    {
        TVideoGSVw *d = Make<TVideoGSVw>(GSView);
        Take();
        EXPECT_TRUE(d->StartRecVideo(clip + ".avi", 10));
        EXPECT_EQ(Take(), QStringList({"StartRecord(" + clip + ".avi,13,0)"}));
        EXPECT_FALSE(d->RecTimer()->isActive());
        d->StopRecVideo();
        EXPECT_EQ(Take(), QStringList({"StopRecord", "StopMD"}));
        delete d;
    }
    // TVideoSurveillance: its own timer, armed before the control is asked, also when the
    // control fails; only the tick stops the recording.
    for (int answer : {0x10000, 1}) {
        TVideoSurveillance *d = Make<TVideoSurveillance>(Surveillance);
        fakes.WebAnswer = answer;
        Take();
        EXPECT_EQ(d->StartRecVideo(clip + ".avi", 5), (answer & 0xFFFF) != 0);
        EXPECT_EQ(Take(), QStringList({"StartChannelRecord(0," + clip + ".avi,2)"}));
        EXPECT_TRUE(d->Timer->isActive());
        EXPECT_EQ(d->Timer->interval(), 5000);
        d->StopRecVideo();
        EXPECT_TRUE(Take().isEmpty());
        EXPECT_TRUE(d->Timer->isActive());
        d->TimerTimer();
        EXPECT_EQ(Take(), QStringList({"StopChannelRecord(0)"}));
        EXPECT_FALSE(d->Timer->isActive());
        delete d;
    }
    // TVideoJBN records nothing.
    TVideoJBN *jbn = Make<TVideoJBN>(JBN);
    Take();
    EXPECT_FALSE(jbn->StartRecVideo(clip + ".avi", 5));
    EXPECT_TRUE(Take().isEmpty());
    delete jbn;
}

TEST_F(ViewerDevicesTest, GSViewerFamiliesSetTheAddressBeforeAnyConnect)
{
    {
        TCameraHTX *d = Make<TCameraHTX>(FHTX);
        EXPECT_EQ(d->CameraInfo().VideoType, FHTX);
        EXPECT_EQ(Take(), QStringList({"prop 2=0", "ConnectType=1", "prop 29=操作员", "prop 30=pw", "prop 1=10.0.0.5:8000"}));
        EXPECT_TRUE(d->Connect());
        EXPECT_EQ(Take(), QStringList({"StartView"}));
        EXPECT_EQ(d->KeepState(), 2);
        EXPECT_TRUE(d->DisConnect());
        EXPECT_EQ(Take(), QStringList({"StopView"}));
        delete d;
    }
    TVideoGSVw *d = Make<TVideoGSVw>(GSView);
    EXPECT_EQ(d->CameraInfo().VideoType, FHTX); // this family records type 1
    EXPECT_EQ(d->fGSViewerX->parentWidget(), panel);
    EXPECT_EQ(Take(), QStringList({"prop 2=0", "prop 29=操作员", "prop 30=pw", "prop 1=10.0.0.5:8000"}));
    EXPECT_TRUE(d->Connect());
    EXPECT_EQ(Take(), QStringList({"VideoParamAdjust(0,0,0,1)", "VideoParamGet", "StartView"}));
    EXPECT_TRUE(d->DisConnect());
    EXPECT_EQ(Take(), QStringList({"StopView"}));
    delete d;
}

TEST_F(ViewerDevicesTest, JBNConnectsHiddenAndPairsSnapshotsOldestFirst)
{
    TVideoJBN *d = Make<TVideoJBN>(JBN);
    ASSERT_NE(d->JBNVOCX1, nullptr);
    EXPECT_EQ(d->JBNVOCX1->parentWidget(), &area); // on the owner panel's owner
    EXPECT_EQ(d->JBNVOCX1->size(), QSize(0, 0));
    EXPECT_EQ(Take(), QStringList({"CloseServer"}));
    EXPECT_TRUE(d->Connect());
    EXPECT_EQ(Take(), QStringList({"OpenServer(10.0.0.5,8000,操作员,pw)", "OpenChannel(-1,PanelVideo)"}));
    EXPECT_EQ(d->JBNVOCX1->size(), QSize(1, 1));
    EXPECT_TRUE(d->DisConnect());
    EXPECT_EQ(Take(), QStringList({"CloseChannel(-1)"}));

    // Capture folder: Location\Capture\<date>\IP(Port)\ .
    RCameraInfo info = d->CameraInfo();
    info.Location = folder.Path(QStringLiteral("jbn"));
    d->SetCameraInfo(info);
    EXPECT_EQ(d->GetCaptureDir(), folder.Path(QStringLiteral("jbn/Capture/2026-03-04/10.0.0.5(8000)/")));
    fakes.CaptureDir = d->GetCaptureDir();

    // Two captures within the tick, three snapshots in the folder: the first name gets the
    // oldest, the second the next; the third snapshot stays.
    const QString a = folder.Path(QStringLiteral("a.jpg")), b = folder.Path(QStringLiteral("b.jpg"));
    Take();
    EXPECT_TRUE(d->CaptureJPG(a));
    EXPECT_TRUE(d->CaptureJPG(b));
    EXPECT_EQ(Take(), QStringList({"SnapShot(-1)", "SnapShot(-1)"}));
    EXPECT_TRUE(d->Timer->isActive());
    EXPECT_EQ(d->Timer->interval(), 1500);
    QFile::copy(QDir(fakes.CaptureDir).filePath("98.JPG"), QDir(fakes.CaptureDir).filePath("keep.tmp"));
    d->JBNVOCX1->SnapShot(-1);
    d->TimerTimer();
    EXPECT_FALSE(d->Timer->isActive());
    EXPECT_TRUE(d->FilenameList.isEmpty());
    EXPECT_EQ(QImage(a).pixelColor(5, 5).hue() / 10, vmtest::FakeJBNVOCX::SnapshotColor(1).hue() / 10);
    EXPECT_EQ(QImage(b).pixelColor(5, 5).hue() / 10, vmtest::FakeJBNVOCX::SnapshotColor(2).hue() / 10);
    EXPECT_EQ(QDir(fakes.CaptureDir).entryList(QDir::Files), QStringList({"97.JPG", "keep.tmp"}));

    // GetImageTemp waits for the tick (here run at once) and finds the file under the video
    // folder rule.
    QFile::remove(QDir(fakes.CaptureDir).filePath("97.JPG"));
    ViewerWaits::TickWait() = [d] { d->TimerTimer(); };
    EXPECT_TRUE(d->GetImageTemp());
    const QString expected =
        TPublicObject::GetVideofullFileName(GetConfig()->RunConfig().PhotoFileDir, TempName()) + QStringLiteral(".jpg");
    EXPECT_EQ(d->CapTureFile(), expected);
    EXPECT_EQ(vmtest::ProbeSize(expected), QStringLiteral("mjpeg,48,32"));
    // No snapshot written: the capture's own answer, no file.
    QFile::remove(expected);
    fakes.WriteFiles = false;
    EXPECT_TRUE(d->GetImageTemp());
    EXPECT_TRUE(d->CapTureFile().isEmpty());

    // The device freed during the wait (its window closed meanwhile): the wait leaves, and
    // nothing of the device is used after it.
    bool freed = false;
    ViewerWaits::TickWait() = [&] {
        if (!freed) {
            freed = true;
            delete d;
        }
    };
    EXPECT_FALSE(d->GetImageTemp());
    EXPECT_TRUE(freed);
}

TEST_F(ViewerDevicesTest, SurveillanceCapturesTheOptionsChannelAsJpegAndRemovesTheBmp)
{
    TVideoSurveillance *d = Make<TVideoSurveillance>(Surveillance);
    EXPECT_EQ(d->WebOCX1->parentWidget(), panel);
    EXPECT_TRUE(d->Connect());
    EXPECT_EQ(Take(), QStringList({"Login(10.0.0.5,8000,操作员,pw)", "StartPlayAll"}));
    struct Case
    {
        const char *id;
        int channel;
    };
    const Case cases[] = {{"3", 3}, {"", 0}, {"abc", 0}, {"0", 0}, {"32", 32}, {"33", 7}, {"100", 7}, {"-1", 7}};
    for (const Case &c : cases) {
        RVideoOption o;
        o.ID = QString::fromLatin1(c.id);
        d->SetVideoOption(o);
        const QString file = folder.Path(QStringLiteral("ch%1.jpg").arg(c.channel));
        Take();
        EXPECT_TRUE(d->CaptureJPG(file)) << c.id;
        EXPECT_EQ(Take().filter(QStringLiteral("BMPChannelCapturePicture")),
                  QStringList({QStringLiteral("BMPChannelCapturePicture(%1,%2.bmp)").arg(c.channel).arg(file)}))
            << c.id;
        EXPECT_EQ(QImageReader(file).format(), QByteArray("jpeg"));
        EXPECT_FALSE(QFile::exists(file + ".bmp"));
    }
    // A failed capture (low 16 bits 0) converts nothing.
    fakes.WebAnswer = 0x20000;
    const QString failed = folder.Path(QStringLiteral("failed.jpg"));
    EXPECT_FALSE(d->CaptureJPG(failed));
    EXPECT_FALSE(QFile::exists(failed));
    EXPECT_TRUE(QFile::exists(failed + ".bmp"));
    delete d;
}

// Each family's temporary capture: its folder rule, and whether the file or the capture's
// answer decides.
TEST_F(ViewerDevicesTest, GetImageTempFollowsEachFamilysRow)
{
    struct Case
    {
        TCameraType type;
        bool writes;
        int answerOk; // 1: the control reports success
        bool result, file;
    };
    const Case cases[] = {
        // GSViewerX: the file decides, whatever the capture answered.
        {GSView, true, 0, true, true},
        {GSView, false, 1, true, false},
        {GSView, false, 0, false, false},
        // WEB: a JPEG from the BMP under the photo rule.
        {Surveillance, true, 1, true, true},
        {Surveillance, false, 0, false, false},
        // TCameraHTX: the capture's answer; the name is kept even when it failed.
        {FHTX, true, 1, true, true},
        {FHTX, false, 0, false, true},
    };
    for (const Case &c : cases) {
        fakes.WriteFiles = c.writes;
        fakes.GSAnswer = c.answerOk ? 1 : 0;
        fakes.WebAnswer = c.answerOk ? 1 : 0;
        TVideoBase *d = CreateVideoDev(panel, Camera(c.type));
        EXPECT_EQ(d->GetImageTemp(), c.result) << c.type << c.writes << c.answerOk;
        EXPECT_EQ(d->CapTureFile().isEmpty(), !c.file) << c.type << c.writes << c.answerOk;
        if (c.file) {
            EXPECT_EQ(d->CapTureFile(), PhotoRule());
        }
        QFile::remove(PhotoRule());
        delete d;
    }
}

// A photo folder that cannot be made (below a plain file): no family writes a file named by
// the extension alone, and none answers success.
TEST_F(ViewerDevicesTest, GetImageTempFailsWhenThePhotoFolderCannotBeMade)
{
    const QString blocker = folder.Path(QStringLiteral("blocker"));
    ASSERT_TRUE(QFile(blocker).open(QIODevice::WriteOnly));
    RRunConfig run = GetConfig()->RunConfig();
    run.PhotoFileDir = blocker + QStringLiteral("/Photos");
    GetConfig()->SetRunConfig(run);
    fakes.WriteFiles = true;
    fakes.GSAnswer = fakes.WebAnswer = fakes.SnapAnswer = 1;
    fakes.CaptureDir = folder.Path(QStringLiteral("jbn"));
    for (TCameraType type : {GSView, Surveillance, FHTX, JBN}) {
        TVideoBase *d = CreateVideoDev(panel, Camera(type));
        EXPECT_FALSE(d->GetImageTemp()) << type;
        EXPECT_TRUE(d->CapTureFile().isEmpty()) << type << ": " << d->CapTureFile().toStdString();
        for (const QString &dir : {folder.Path(), QDir::currentPath() + u'/'})
            for (const char *name : {".jpg", ".Jpg", ".bmp"})
                EXPECT_FALSE(QFile::exists(dir + QLatin1String(name))) << type << " wrote " << name << " in " << dir.toStdString();
        delete d;
    }
}

// No provider for any viewer: what every Linux machine has.
class NoViewerTest : public ::testing::Test
{
protected:
    vmtest::VideoFolder folder;
};

TEST_F(NoViewerTest, ViewerFamiliesConnectNothingRunNoTimerAndSayWhy)
{
    QWidget area;
    area.resize(300, 200);
    auto *panel = new TRzPanel(&area);
    panel->resize(200, 150);
    for (int type : {0, 1, 3, 5, 9, 11, 200}) {
        RCameraInfo info;
        info.VideoType = TCameraType(type);
        TVideoBase *d = CreateVideoDev(panel, info);
        ASSERT_NE(d->UnavailableLabel(), nullptr) << type;
        EXPECT_FALSE(d->UnavailableLabel()->isHidden()) << type;
        EXPECT_FALSE(d->Connect()) << type;
        EXPECT_FALSE(d->DisConnect()) << type;
        const QString file = folder.Path(QStringLiteral("x%1").arg(type));
        EXPECT_FALSE(d->CaptureJPG(file + ".jpg")) << type;
        EXPECT_FALSE(d->GetImage(file)) << type;
        EXPECT_FALSE(d->GetVideo(file, 5)) << type;
        EXPECT_FALSE(d->GetImageTemp()) << type;
        EXPECT_FALSE(d->Search()) << type;
        d->StopRecVideo();
        d->ShowSetup();
        EXPECT_TRUE(d->GetCapFile().isEmpty());
        for (QTimer *t : d->findChildren<QTimer *>())
            EXPECT_FALSE(t->isActive()) << type << " " << t->interval();
        delete d;
    }
    FreeConfig();
}

TEST_F(NoViewerTest, TheFrameOfAViewerCameraShowsTheUnavailableLine)
{
    RegisterVideoKinds();
    AllVideoDev = new TAllVideoDev;
    RCameraInfo cam;
    cam.VideoID = 6;
    cam.VideoName = QStringLiteral("仓库");
    cam.VideoType = GSView;
    AllVideoDev->List().append(new TVideoDev(cam));
    RMapItemData item{9, 0, mdVideo, 6, 6, QStringLiteral("video")};
    TMapBObject *obj = CreateMapObject(item);
    auto *video = qobject_cast<TMapBVideo *>(obj);
    ASSERT_NE(video, nullptr);
    TVideoFrame *frame = video->Frame();
    frame->resize(320, 240);
    frame->show();
    QCoreApplication::processEvents();
    ASSERT_NE(frame->Video(), nullptr);
    QLabel *line = frame->Video()->UnavailableLabel();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("此类摄像机在本机不可用"));
    const QImage shot = frame->grab().toImage();
    const QString dir = QString::fromStdString(vmtest::outputFolder());
    ASSERT_TRUE(shot.save(dir + QStringLiteral("/viewer-unavailable.png")));
    // The line is drawn in the video area: the picture there holds the label's text pixels.
    const QRect area = QRect(frame->PanelVideo->mapTo(frame, QPoint(0, 0)), frame->PanelVideo->size());
    const QImage text = line->grab().toImage();
    int differing = 0;
    const QRgb background = text.pixel(0, 0);
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            differing += text.pixel(x, y) != background;
    EXPECT_GT(differing, 50); // the label holds text
    const QImage inFrame = shot.copy(QRect(area.topLeft() + line->pos(), line->size()));
    int same = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            same += inFrame.pixel(x, y) == text.pixel(x, y);
    EXPECT_GT(same, text.width() * text.height() * 9 / 10);
    EXPECT_FALSE(frame->Video()->Connect());
    delete obj;
    delete std::exchange(AllVideoDev, nullptr);
    FreeConfig();
}

} // namespace
