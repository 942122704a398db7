// The video map object over the fake device library, where it meets the map object layer's
// filters and pop-up menus: event captures (clip, picture, names and folders, the capture
// sounds through a counting sink and through ALSA's file PCM over null), the Enable switch of
// connecting, and the caption button opening the object's menu with "Option...".
#include "FakeMorvane.h"
#include "HttpCam.h"
#include "VideoTestEnv.h"

#include "foundation/DateTimeValue.h"
#include "foundation/TAllObjectFilter.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "maps/TAllMapObject.h"
#include "maps/TMapObjectMenu.h"
#include "video/SoundSink.h"
#include "video/TAllPlaySound.h"
#include "video/TAllVideoDev.h"
#include "video/TDeviceWorker.h"
#include "video/TEventCaptures.h"
#include "video/TFrmCapture.h"
#include "video/THttpPictureGet.h"
#include "video/TMapBVideo.h"
#include "video/TVOskel.h"
#include "video/TVideoFrame.h"
#include "video/TVideoHttp.h"
#include "video/TVideoOskel.h"
#include "video/VideoSteps.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "support/TestEnv.h"

#include <dlfcn.h>
#include <mutex>

namespace {

// A PCM WAV of one channel, 8000 Hz, 8 bits, whose data is ASize bytes of AFill.
QByteArray Wav(char AFill, int ASize)
{
    QByteArray w;
    auto le = [&w](quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            w.append(char((v >> (8 * i)) & 0xFF));
    };
    w.append("RIFF");
    le(quint32(36 + ASize), 4);
    w.append("WAVEfmt ");
    le(16, 4);
    le(1, 2);    // PCM
    le(1, 2);    // channels
    le(8000, 4); // rate
    le(8000, 4); // bytes per second
    le(1, 2);    // block
    le(8, 2);    // bits
    w.append("data");
    le(quint32(ASize), 4);
    w.append(QByteArray(ASize, AFill));
    return w;
}

// What every sink of the run received, in order.
struct RHeard
{
    std::mutex Lock;
    QByteArray Bytes;
};

class CountingSink : public TSoundSink
{
public:
    explicit CountingSink(RHeard *AHeard) : FHeard(AHeard) {}
    bool Open(const RWavFormat &, QString &) override { return true; }
    bool Play(const uint8_t *AData, size_t ASize, const std::atomic<bool> &) override
    {
        std::lock_guard<std::mutex> g(FHeard->Lock);
        FHeard->Bytes.append(reinterpret_cast<const char *>(AData), qsizetype(ASize));
        return true;
    }
    void Close() override {}

private:
    RHeard *FHeard;
};

constexpr int OkBytes = 400, ErrBytes = 800;

class MapVideoEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TVideoBase::ClockRule() = [] {
            return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        };
        TVOskel::Release();
        lib = folder.Path(QString::fromLatin1(TVOskel::LibraryPath));
        QDir().mkpath(QFileInfo(lib).path());
        const QString source = qEnvironmentVariable("VM_FAKE_MORVANE");
        ASSERT_FALSE(source.isEmpty()) << "VM_FAKE_MORVANE is not set: run the tests through ctest";
        ASSERT_TRUE(QFile::copy(source, lib));
        TVOskel::Get();
        handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(handle, nullptr);
        fake = reinterpret_cast<FakeMorvaneState *(*)()>(dlsym(handle, "FakeMorvane_State"))();
        *fake = FakeMorvaneState{};
        RegisterVideoKinds();
        AllVideoDev = new TAllVideoDev;
        // The sounds as the options dialog stores them: copied below the program folder's map\.
        QDir().mkpath(folder.Path(QStringLiteral("map")));
        Write(QStringLiteral("map/ok.wav"), Wav(0x11, OkBytes));
        Write(QStringLiteral("map/err.wav"), Wav(0x22, ErrBytes));
        FreeAllPlaySound();
        TAllPlaySound::SinkRule() = [this](const QString &) {
            return std::make_unique<CountingSink>(&heard);
        };
        MapMenuLockedRule() = [] { return false; };
        THttpPictureGet::RetryPauses() = {40, 80};
    }
    void TearDown() override
    {
        THttpPictureGet::RetryPauses() = {1000, 2000, 4000, 8000, 15000, 30000};
        objects.clear();
        FreeAllPlaySound();
        TAllPlaySound::SinkRule() = [](const QString &device) { return MakeAlsaSink(device); };
        delete std::exchange(AllVideoDev, nullptr);
        FreeConfig();
        TVOskel::Release();
        if (handle)
            dlclose(std::exchange(handle, nullptr));
    }
    void Write(const QString &AName, const QByteArray &ABytes)
    {
        QFile f(folder.Path(AName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
    }
    static RCameraInfo Camera(qint32 AVideoID, bool AEnable)
    {
        RCameraInfo c;
        c.VideoID = AVideoID;
        c.VideoType = Oskel;
        c.IP = QStringLiteral("127.0.0.1");
        c.Port = 8000;
        c.UserName = QStringLiteral("admin");
        c.PassWord = QStringLiteral("admin");
        c.VideoName = QStringLiteral("Camera %1").arg(AVideoID);
        c.Enable = AEnable;
        return c;
    }
    // A kind-8 object on the camera, made after the camera is in the list.
    TMapBVideo *Place(qint32 AVideoID, bool AEnable = true)
    {
        AllVideoDev->List().append(new TVideoDev(Camera(AVideoID, AEnable)));
        objects.push_back(
            std::make_unique<TMapBVideo>(RMapItemData{200 + AVideoID, 0, mdVideo, 1, AVideoID, QString()}));
        return objects.back().get();
    }
    // The loopback HTTP camera with a small picture; photos go below the test folder.
    std::unique_ptr<vmtest::HttpCam> StartHttpCamera()
    {
        const QString jpeg = folder.Path(QStringLiteral("camera.jpg"));
        if (!QImage(64, 48, QImage::Format_RGB32).save(jpeg, "JPG"))
            return nullptr;
        RRunConfig run = GetConfig()->RunConfig();
        run.PhotoFileDir = folder.Path(QStringLiteral("photos"));
        GetConfig()->SetRunConfig(run);
        auto cam = std::make_unique<vmtest::HttpCam>(jpeg);
        return cam->Port() > 0 ? std::move(cam) : nullptr;
    }
    // A kind-8 object on a camera of AType at AIP, with the saved and failed sounds.
    TMapBVideo *PlaceWithSounds(qint32 AVideoID, TCameraType AType, const QString &AIP)
    {
        RCameraInfo c = Camera(AVideoID, true);
        c.VideoType = AType;
        c.IP = AIP;
        AllVideoDev->List().append(new TVideoDev(c));
        objects.push_back(
            std::make_unique<TMapBVideo>(RMapItemData{200 + AVideoID, 0, mdVideo, 1, AVideoID, QString()}));
        RVideoOption o;
        o.SoundFileSaveOK = QStringLiteral("map\\ok.wav");
        o.SoundFileSaveErr = QStringLiteral("map\\err.wav");
        objects.back()->SetVideoOption(o);
        return objects.back().get();
    }
    // Waits until the object's device has done what the map object asked of it (connect,
    // close): the map objects hand it over and go on.
    static void Settle(TMapBVideo *AObject)
    {
        if (auto *d = qobject_cast<TVideoOskel *>(AObject->Frame()->Video())) {
            EXPECT_TRUE(d->WaitLink(10000));
        }
    }
    static REventDsp CardEvent(qint32 ADoorID)
    {
        REventDsp e;
        e.isLive = true;
        e.Event.EventTime = DateTimeValue::FromQt(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
        e.Event.Card = QStringLiteral("0012345");
        e.Control.ControlID = 1;
        e.Control.ControlName = QStringLiteral("Main");
        e.Door.DoorID = ADoorID;
        e.Door.DoorName = QStringLiteral("Front");
        return e;
    }
    QByteArray Heard()
    {
        GetAllPlaySound()->WaitAll();
        std::lock_guard<std::mutex> g(heard.Lock);
        return std::exchange(heard.Bytes, QByteArray());
    }
    // Every file below the folder whose name is exactly ".jpg" (a capture without a name).
    QStringList NamelessPictures() const
    {
        QStringList out;
        QDirIterator it(folder.Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (QFileInfo(f).fileName() == QLatin1String(".jpg"))
                out << f;
        }
        return out;
    }

    vmtest::VideoFolder folder;
    QString lib;
    void *handle = nullptr;
    FakeMorvaneState *fake = nullptr;
    RHeard heard;
    std::vector<std::unique_ptr<TMapBVideo>> objects;
};

TEST_F(MapVideoEventTest, AnEventCapturesByOptionsConnectionFilterAndFolders)
{
    enum TSound { None, Ok, Err };
    struct Case
    {
        const char *What;
        bool RecVideo, Connect, Live, Alarm;
        qint32 DoorID; // the object's door filter holds door 9
        bool PhotoDirOk, VideoDirOk;
        int SnapResult;
        // Expected: a snapshot asked, the clip timer armed, the picture written, the answer.
        bool Snap, Clip, Picture, Answer;
        TSound Sound;
    };
    const Case cases[] = {
        {"clip and picture", true, true, true, false, 9, true, true, 0, true, true, true, true, Ok},
        {"picture only", false, true, true, false, 9, true, true, 0, true, false, true, true, Ok},
        {"an alarm names controller and door", false, true, true, true, 9, true, true, 0, true, false, true,
         true, Ok},
        // The device cannot take it: told as a failed capture (the clip is asked of it too).
        {"not connected", true, false, true, false, 9, true, true, 0, false, true, false, false, Err},
        {"outside the filter", true, true, true, false, 4, true, true, 0, false, false, false, false, None},
        {"a replayed last event", true, true, false, false, 9, true, true, 0, false, false, false, false,
         None},
        // On its way when the event was handed out; the failure is told once it is known.
        {"the snapshot fails", false, true, true, false, 9, true, true, -4, true, false, false, true, Err},
        {"no photo folder", true, true, true, false, 9, false, true, 0, false, true, false, false, Err},
        {"no video folder", true, true, true, false, 9, true, false, 0, true, false, true, true, Ok},
    };
    // A file where a folder would have to be made.
    Write(QStringLiteral("blocker"), "x");
    const QString blocked = folder.Path(QStringLiteral("blocker/sub"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        RRunConfig run = GetConfig()->RunConfig();
        run.PhotoFileDir = c.PhotoDirOk ? folder.Path(QStringLiteral("photos")) : blocked;
        run.VideoFileDir = c.VideoDirOk ? folder.Path(QStringLiteral("clips")) : blocked;
        GetConfig()->SetRunConfig(run);
        TMapBVideo *obj = Place(3);
        RVideoOption o;
        o.SoundFileSaveOK = QStringLiteral("map\\ok.wav");
        o.SoundFileSaveErr = QStringLiteral("map\\err.wav");
        o.RecVideo = c.RecVideo;
        o.RecTime = 4;
        obj->SetVideoOption(o);
        const_cast<TAllObjectFilter &>(obj->ObjectFilter()).Filter(flDoor).append(RFilterItem{9});
        auto *device = qobject_cast<TVideoOskel *>(obj->Frame()->Video());
        ASSERT_NE(device, nullptr);
        if (c.Connect) {
            ASSERT_TRUE(device->Connect());
        }
        fake->Calls.clear();
        fake->SnapResult = c.SnapResult;

        REventDsp e = CardEvent(c.DoorID);
        e.IsAlarm = c.Alarm;
        e.isLive = c.Live;
        EXPECT_EQ(obj->EventDsp(e), c.Answer);
        // The picture is taken and written on the capture worker.
        ASSERT_TRUE(TEventCaptures::Drain(10000));

        const bool snapped =
            std::find(fake->Calls.begin(), fake->Calls.end(), "SnapShot 7") != fake->Calls.end();
        EXPECT_EQ(snapped, c.Snap);
        EXPECT_EQ(device->VTimer->isActive(), c.Clip);
        if (c.Clip) {
            EXPECT_EQ(device->VTimer->interval(), 4000);
        }
        const QString name = c.Alarm ? QStringLiteral("20260506070809-Main-Front!3")
                                     : QStringLiteral("20260506070809-0012345!3");
        const QString picture =
            folder.Path(QStringLiteral("photos/20260506/")) + name + QStringLiteral(".jpg");
        EXPECT_EQ(QFile::exists(picture), c.Picture) << picture.toStdString();
        if (c.Snap) {
            EXPECT_EQ(QString::fromStdString(fake->LastSnapName), picture + QStringLiteral(".part"))
                << "taken under a temporary name, renamed when whole";
        }
        // The event window finds the camera by the name.
        EXPECT_EQ(TPublicObject::GetVideoIDFrmFileName(TMapBVideo::CaptureName(e, 3)), QStringLiteral("3"));
        EXPECT_TRUE(NamelessPictures().isEmpty());
        const QByteArray expected = c.Sound == Ok    ? QByteArray(OkBytes, 0x11)
                                    : c.Sound == Err ? QByteArray(ErrBytes, 0x22)
                                                     : QByteArray();
        EXPECT_EQ(Heard(), expected);
        QFile::remove(picture);
        objects.clear();
        TDeviceWorker::DrainAll(10000); // the freed camera's last close runs on its worker
        delete AllVideoDev;
        AllVideoDev = new TAllVideoDev;
    }
}

TEST_F(MapVideoEventTest, EventsOfOneCardInOneSecondKeepEveryPictureAndClip)
{
    RRunConfig run = GetConfig()->RunConfig();
    run.PhotoFileDir = folder.Path(QStringLiteral("photos"));
    run.VideoFileDir = folder.Path(QStringLiteral("clips"));
    GetConfig()->SetRunConfig(run);
    TMapBVideo *obj = Place(3);
    ASSERT_TRUE(obj->Frame()->Video()->Connect());
    // Four swipes of one card within the same second.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(obj->EventDsp(CardEvent(9)));
    ASSERT_TRUE(TEventCaptures::Drain(10000));
    const QDir day(folder.Path(QStringLiteral("photos/20260506")));
    const QStringList pictures = day.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    EXPECT_EQ(pictures.join(u' '), QStringLiteral("20260506070809-0012345!3-2.jpg 20260506070809-0012345!3-3.jpg "
                                                  "20260506070809-0012345!3-4.jpg 20260506070809-0012345!3.jpg"));
    for (const QString &p : pictures)
        EXPECT_EQ(TPublicObject::GetVideoIDFrmFileName(QFileInfo(p).completeBaseName()), QStringLiteral("3"))
            << p.toStdString();
    // A clip already on disk under a name moves the next capture on, so picture and clip pair up.
    QDir().mkpath(folder.Path(QStringLiteral("clips/20260506")));
    Write(QStringLiteral("clips/20260506/20260506070809-0012345!3-5.avi"), "clip");
    RVideoOption o;
    o.RecVideo = true;
    obj->SetVideoOption(o);
    ASSERT_TRUE(obj->EventDsp(CardEvent(9)));
    ASSERT_TRUE(TEventCaptures::Drain(10000));
    EXPECT_TRUE(day.exists(QStringLiteral("20260506070809-0012345!3-6.jpg")));
    EXPECT_FALSE(day.exists(QStringLiteral("20260506070809-0012345!3-5.jpg")));
}

TEST_F(MapVideoEventTest, HttpSnapshotCameraOnAMapTakesEventPicturesWithTheirSounds)
{
    const std::unique_ptr<vmtest::HttpCam> cam = StartHttpCamera();
    ASSERT_TRUE(cam) << "the HTTP camera did not start";
    TMapBVideo *obj = PlaceWithSounds(5, VHttp, cam->Address());
    obj->StartVideo(true);
    TVideoBase *device = obj->Frame()->Video();
    ASSERT_EQ(device->CameraInfo().VideoType, VHttp);
    const QDir day(folder.Path(QStringLiteral("photos/20260506")));
    // A camera whose panel was never drawn (a page not shown yet) takes its picture all the same.
    ASSERT_FALSE(device->Connected());
    EXPECT_TRUE(obj->EventDsp(CardEvent(9)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return day.entryList({"*.jpg"}, QDir::Files).size() == 1; }, 20000))
        << day.entryList().join(' ').toStdString();
    EXPECT_EQ(cam->Requests().size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.Bytes.size() >= OkBytes; }, 10000));
    EXPECT_EQ(Heard(), QByteArray(OkBytes, 0x11));
    // The map shows the camera: its painted panel marks it connected.
    obj->Panel()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(obj->Panel()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->Connected(); }, 5000));

    // Four swipes in one second: four pictures, though none is written when the next comes.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(obj->EventDsp(CardEvent(9)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return day.entryList({"*.jpg"}, QDir::Files).size() == 5; }, 20000))
        << day.entryList().join(' ').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.Bytes.size() >= 4 * OkBytes; }, 10000));
    EXPECT_EQ(Heard(), QByteArray(4 * OkBytes, 0x11)) << "the saved sound once per picture, no failure";

    // A camera that answers 404: the failure sound once the fetch gives up, not before.
    ASSERT_TRUE(cam->Control("mode 404"));
    EXPECT_TRUE(obj->EventDsp(CardEvent(9)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.Bytes.isEmpty(); }, 20000));
    EXPECT_EQ(Heard(), QByteArray(ErrBytes, 0x22));
    EXPECT_EQ(day.entryList({"*.jpg"}, QDir::Files).size(), 5);
}

// A snapshot camera's panel paints itself: its state on its background until a picture came,
// then its last picture, at every paint (what lay there before never shows through).
TEST_F(MapVideoEventTest, ASnapshotPanelPaintsItsStateThenItsLastPicture)
{
    // Blue left, red right: a picture of its own, unlike any background.
    const QString jpeg = folder.Path(QStringLiteral("halves.jpg"));
    QImage halves(160, 120, QImage::Format_RGB32);
    halves.fill(QColor(220, 30, 30));
    QPainter(&halves).fillRect(0, 0, 80, 120, QColor(30, 30, 220));
    ASSERT_TRUE(halves.save(jpeg, "JPG"));
    RRunConfig run = GetConfig()->RunConfig();
    run.PhotoFileDir = folder.Path(QStringLiteral("photos"));
    GetConfig()->SetRunConfig(run);
    vmtest::HttpCam cam(jpeg);
    ASSERT_GT(cam.Port(), 0);
    TMapBVideo *obj = PlaceWithSounds(6, VHttp, cam.Address());
    auto *panel = qobject_cast<TVideoPanel *>(obj->Frame()->PanelVideo);
    ASSERT_NE(panel, nullptr);
    obj->Frame()->resize(200, 170);
    ASSERT_TRUE(panel->PaintsSnapshots());
    const auto near = [](QRgb a, QColor b) {
        return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 &&
               std::abs(qBlue(a) - b.blue()) < 40;
    };

    // No picture yet: the background, with the state text on it.
    QImage shown = panel->grab().toImage();
    ASSERT_FALSE(shown.isNull());
    const QColor back = panel->palette().color(QPalette::Window);
    int background = 0, ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            (shown.pixel(x, y) == back.rgb() ? background : ink)++;
    EXPECT_GT(background, shown.width() * shown.height() * 8 / 10);
    EXPECT_GT(ink, 20) << "the state text";
    EXPECT_FALSE(panel->State().isEmpty());

    EXPECT_TRUE(obj->EventDsp(CardEvent(9)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->Picture().isNull(); }, 20000));
    shown = panel->grab().toImage();
    const int w = shown.width(), h = shown.height();
    EXPECT_TRUE(near(shown.pixel(w / 4, h / 2), QColor(30, 30, 220))) << Qt::hex << shown.pixel(w / 4, h / 2);
    EXPECT_TRUE(near(shown.pixel(3 * w / 4, h / 2), QColor(220, 30, 30))) << Qt::hex << shown.pixel(3 * w / 4, h / 2);

    // A camera that stops answering keeps showing its last picture.
    ASSERT_TRUE(cam.Control("mode 404"));
    const std::vector<qint32> pauses = std::exchange(THttpPictureGet::RetryPauses(), {10});
    EXPECT_TRUE(obj->EventDsp(CardEvent(9)));
    const bool ended = QTest::qWaitFor(
        [&] { return static_cast<TVideoHttp *>(obj->Frame()->Video())->PendingFetches() == 0; }, 20000);
    THttpPictureGet::RetryPauses() = pauses;
    ASSERT_TRUE(ended);
    EXPECT_EQ(Heard(), QByteArray(OkBytes, 0x11) + QByteArray(ErrBytes, 0x22));
    shown = panel->grab().toImage();
    EXPECT_TRUE(near(shown.pixel(w / 4, h / 2), QColor(30, 30, 220)));
}

TEST_F(MapVideoEventTest, VarnuCameraPlaysNoFailureWhileItsPictureIsComing)
{
    const std::unique_ptr<vmtest::HttpCam> cam = StartHttpCamera();
    ASSERT_TRUE(cam) << "the HTTP camera did not start";
    {
        // Qt Network's first request in a process sets up its parts (1.2 to 1.5 s under the thread
        // sanitizer, where a later one takes 20 ms), inside the 2 s without an answer that the
        // capture allows: it is made beforehand, so that the capture waits out the camera alone.
        QNetworkAccessManager first;
        std::unique_ptr<QNetworkReply> reply(first.get(QNetworkRequest(QUrl(QStringLiteral("http://%1/").arg(cam->Address())))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 30000));
    }
    ASSERT_TRUE(cam->Control("mode late 800"));
    TMapBVideo *obj = PlaceWithSounds(6, VVarnu, cam->Address());
    ASSERT_TRUE(obj->Frame()->Video()->Connected()) << "connected from its construction";
    EXPECT_TRUE(obj->EventDsp(CardEvent(9)));
    EXPECT_TRUE(Heard().isEmpty()) << "no sound while the picture is still coming";
    const QString picture = folder.Path(QStringLiteral("photos/20260506/20260506070809-0012345!6.jpg"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(picture); }, 10000 * vmtest::kSanitizerSlowdown));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.Bytes.isEmpty(); }, 5000 * vmtest::kSanitizerSlowdown));
    EXPECT_EQ(Heard(), QByteArray(OkBytes, 0x11));
}

TEST_F(MapVideoEventTest, TheListAnswersThatTheVideoObjectTookTheEvent)
{
    AllVideoDev->List().append(new TVideoDev(Camera(3, true)));
    TAllMapObject list({RMapItemData{21, 0, mdVideo, 1, 3, QString()}});
    auto *obj = qobject_cast<TMapBVideo *>(list.Objects().value(0));
    ASSERT_NE(obj, nullptr);
    EXPECT_FALSE(list.EventDsp(CardEvent(9))) << "not connected yet";
    list.StartVideo(true, true);
    Settle(obj);
    EXPECT_TRUE(list.EventDsp(CardEvent(9)));
    // No sound files set: nothing plays.
    EXPECT_TRUE(Heard().isEmpty());
}

TEST_F(MapVideoEventTest, TheSavedSoundPlaysOnAlsasNullDevice)
{
    const QString raw = folder.Path(QStringLiteral("out.raw"));
    TAllPlaySound::SinkRule() = [](const QString &device) { return MakeAlsaSink(device); };
    GetAllPlaySound()->PcmDevice = QStringLiteral("file:FILE=%1,FORMAT=raw").arg(raw);
    TMapBVideo *obj = Place(3);
    RVideoOption o;
    o.SoundFileSaveOK = QStringLiteral("map\\ok.wav");
    o.SoundFileSaveErr = QStringLiteral("map\\err.wav");
    obj->SetVideoOption(o);
    obj->StartVideo(true);
    Settle(obj);
    ASSERT_TRUE(obj->EventDsp(CardEvent(9)));
    ASSERT_TRUE(TEventCaptures::Drain(10000));
    GetAllPlaySound()->WaitAll();
    QFile f(raw);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(OkBytes, 0x11));
}

TEST_F(MapVideoEventTest, OnlyEnabledCamerasConnectAndDisconnect)
{
    struct Case
    {
        bool EnableA, EnableB;
    };
    for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "A " << c.EnableA << ", B " << c.EnableB);
        TDeviceWorker::DrainAll(10000); // the last case's cameras are closed
        AllVideoDev->List().append(new TVideoDev(Camera(3, c.EnableA)));
        AllVideoDev->List().append(new TVideoDev(Camera(4, c.EnableB)));
        TAllMapObject list(
            {RMapItemData{21, 0, mdVideo, 1, 3, QString()}, RMapItemData{22, 0, mdVideo, 1, 4, QString()}});
        auto *a = qobject_cast<TMapBVideo *>(list.Objects().value(0));
        auto *b = qobject_cast<TMapBVideo *>(list.Objects().value(1));
        ASSERT_TRUE(a && b);
        const auto count = [this](const char *call) {
            return std::count(fake->Calls.begin(), fake->Calls.end(), std::string(call));
        };
        fake->Calls.clear();
        list.StartVideo(true, true);
        Settle(a);
        Settle(b);
        EXPECT_EQ(count("Login"), int(c.EnableA) + int(c.EnableB));
        EXPECT_EQ(a->Frame()->Video()->Connected(), c.EnableA);
        EXPECT_EQ(b->Frame()->Video()->Connected(), c.EnableB);
        fake->Calls.clear();
        list.StartVideo(true, false);
        Settle(a);
        Settle(b);
        EXPECT_EQ(count("Logout 5"), int(c.EnableA) + int(c.EnableB));
        AllVideoDev->ClearAllData();
    }
}

// Watches for a popup menu while the caption button is clicked: notes its items and closes it.
class MenuWatch
{
public:
    MenuWatch()
    {
        QObject::connect(&FPoll, &QTimer::timeout, [this] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            ++Opened;
            for (QAction *a : menu->actions())
                Items << a->text();
            menu->close();
        });
        FPoll.start(10);
    }
    int Opened = 0;
    QStringList Items;

private:
    QTimer FPoll;
};

TEST_F(MapVideoEventTest, TheCaptionButtonOpensTheObjectsMenuWithoutFolding)
{
    struct Case
    {
        const char *What;
        bool VideoObject, Locked;
        bool Opens;
    };
    const Case cases[] = {
        {"on a video object", true, false, true},
        {"locked client", true, true, false},
        // An owner panel always carries its object; one of another class adds no item.
        {"an object without menu items", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        MapMenuLockedRule() = [&c] { return c.Locked; };
        std::unique_ptr<TMapBObject> plain;
        TVideoFrame *frame = nullptr;
        TMPanel *owner = nullptr;
        if (c.VideoObject) {
            TMapBVideo *obj = Place(3);
            frame = obj->Frame();
            owner = obj->Panel();
        } else {
            plain = std::make_unique<TMapBObject>(RMapItemData{30, 0, mdVideo, 1, 0, QString()});
            owner = plain->Panel();
            owner->resize(352, 288);
            frame = new TVideoFrame(owner, RMapItemData{-1, 0, mdVideo, 1, 0, QString()});
        }
        owner->show();
        const QSize size = owner->size();
        MenuWatch watch;
        QTest::mouseClick(frame->ButtonMin, Qt::LeftButton);
        EXPECT_EQ(watch.Opened, c.Opens ? 1 : 0);
        if (c.Opens) {
            EXPECT_EQ(watch.Items, QStringList{QStringLiteral("Option...")});
        }
        // The click did not fold the frame as well.
        EXPECT_FALSE(frame->PanelLevel0->isHidden());
        EXPECT_FALSE(frame->ButtonMin->isChecked());
        EXPECT_EQ(owner->size(), size);
        objects.clear();
        plain.reset();
        AllVideoDev->ClearAllData();
    }
}

TEST_F(MapVideoEventTest, OptionOpensTheCaptureOptionsOfThatObjectModally)
{
    TMapBVideo *obj = Place(3);
    std::unique_ptr<QMenu> menu(BuildMapObjectMenu(obj));
    ASSERT_NE(menu, nullptr);
    QAction *option = menu->findChild<QAction *>(QStringLiteral("MenuVideoOption"));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), QStringLiteral("Option..."));
    TMapBVideo *shown = nullptr;
    bool modal = false;
    QTimer::singleShot(50, [&] {
        auto *d = qobject_cast<TFrmVideoCaptureOption *>(QApplication::activeModalWidget());
        if (!d)
            return;
        shown = d->MapVideoObj;
        modal = d->isModal();
        d->reject();
    });
    option->trigger();
    EXPECT_EQ(shown, obj);
    EXPECT_TRUE(modal);
    EXPECT_EQ(GetFrmVideoCaptureOption()->MapVideoObj, nullptr);
    FreeCaptureDialogs();
}

} // namespace
