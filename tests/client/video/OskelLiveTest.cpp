// Oskel cameras through the real libMorvane.so against the device simulator, on an Xvfb of the
// test's own (its screenshots meet no other test's windows) with Qt on xcb: the live picture in
// the video frame matches the clip (screenshots saved as PNG beside the test), an event's
// picture, two cameras each show their stream, refused logins, the device lost and back,
// freeing the frame logs out, and the two capture dialogs worked by the pointer over a modal
// window.
#include "VideoTestEnv.h"

#include "access/TFrmEditEmployee.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "maps/TBFrame.h"
#include "maps/TXMitemObject.h"
#include "support/DevSim.h"
#include "support/TestEnv.h"
#include "video/TAllVideoDev.h"
#include "video/TDeviceWorker.h"
#include "video/TEventCaptures.h"
#include "video/TFrmCapture.h"
#include "video/TMapBVideo.h"
#include "video/TVOskel.h"
#include "video/TVideoFrame.h"
#include "video/TVideoOskel.h"
#include "video/VideoSteps.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <cstdio>
#include <memory>
#include <thread>

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include "XcbTest.h"
#include "sdk/media/XDisplays.h"

namespace {

constexpr int ClipW = 320, ClipH = 240;

// The clip's frames scaled to w x h, RGB24, decoded by ffmpeg.
QByteArray ClipFrames(const QString &clip, int w, int h)
{
    static QHash<QString, QByteArray> made;
    const QString key = QStringLiteral("%1 %2x%3").arg(clip).arg(w).arg(h);
    if (made.contains(key))
        return made.value(key);
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), clip,
                                       QStringLiteral("-vf"), QStringLiteral("scale=%1:%2").arg(w).arg(h),
                                       QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                                       QStringLiteral("rgb24"), QStringLiteral("-")});
    p.waitForFinished(60000);
    made.insert(key, p.readAllStandardOutput());
    return made.value(key);
}

// The smallest mean absolute difference (0 to 255 per channel) of the picture against any frame.
double BestMeanDifference(const QImage &shot, const QByteArray &frames)
{
    const qsizetype bytes = qsizetype(shot.width()) * shot.height() * 3;
    double best = 255;
    if (bytes == 0)
        return best;
    for (qsizetype at = 0; at + bytes <= frames.size(); at += bytes) {
        const auto *f = reinterpret_cast<const uchar *>(frames.constData() + at);
        double sum = 0;
        for (int y = 0; y < shot.height(); ++y) {
            const uchar *row = shot.constScanLine(y);
            const uchar *ref = f + qsizetype(y) * shot.width() * 3;
            for (int i = 0; i < shot.width() * 3; ++i)
                sum += std::abs(int(row[i]) - int(ref[i]));
        }
        best = std::min(best, sum / double(bytes));
    }
    return best;
}

// Within this mean difference the panel shows one of the clip's frames: a grey or black panel
// is far above it against testsrc's colours; scaling by another filter stays well below.
constexpr double MatchLimit = 14.0;

class OskelLiveTest : public ::testing::Test
{
protected:
    // The clip every test streams, made once per run.
    static QString Clip()
    {
        static QTemporaryDir dir;
        static const QString made = [] {
            const QString out = dir.path() + QStringLiteral("/clip.h264");
            QProcess mk;
            mk.start(QStringLiteral("python3"),
                     {QString::fromStdString(vmtest::sourcePath("tools/devsim/makemedia.py")), QStringLiteral("--codec"),
                      QStringLiteral("h264"), QStringLiteral("--seconds"), QStringLiteral("1"), QStringLiteral("--fps"),
                      QStringLiteral("25"), QStringLiteral("--size"), QStringLiteral("%1x%2").arg(ClipW).arg(ClipH),
                      QStringLiteral("--pattern"), QStringLiteral("testsrc"), out});
            return mk.waitForFinished(60000) && mk.exitCode() == 0 ? out : QString();
        }();
        return made;
    }

    void SetUp() override
    {
        const QString real = qEnvironmentVariable("VM_MORVANE_LIB");
        ASSERT_FALSE(real.isEmpty()) << "VM_MORVANE_LIB is not set: run the tests through ctest";
        const QString lib = folder.Path(QString::fromLatin1(TVOskel::LibraryPath));
        QDir().mkpath(QFileInfo(lib).path());
        ASSERT_TRUE(QFile::link(real, lib));
        TVOskel::Release();
        ASSERT_FALSE(Clip().isEmpty()) << "makemedia.py failed";
        clip = Clip();
        RegisterVideoKinds();
        AllVideoDev = new TAllVideoDev;
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(0, 0, 640, 640);
        window.show();
        ASSERT_TRUE(WaitFor([&] { return window.isVisible(); }, 5000));
    }
    void TearDown() override
    {
        objects.clear();
        delete std::exchange(AllVideoDev, nullptr);
        FreeConfig();
    }
    std::unique_ptr<testsupport::DevSim> Sim(std::vector<std::string> extra = {})
    {
        std::vector<std::string> args = {"--media", clip.toStdString(), "--size", "320x240", "--fps", "25"};
        args.insert(args.end(), extra.begin(), extra.end());
        auto sim = std::make_unique<testsupport::DevSim>("127.0.0.1", args);
        EXPECT_TRUE(sim->waitReady()) << sim->error();
        return sim;
    }
    // A kind-8 object showing a camera of the simulator, placed on the window at (x, y).
    TMapBVideo *Place(int videoID, int port, int x, int y, const QString &name)
    {
        RCameraInfo cam;
        cam.VideoID = videoID;
        cam.VideoType = Oskel;
        cam.IP = QStringLiteral("127.0.0.1");
        cam.Port = port;
        cam.UserName = QStringLiteral("admin");
        cam.PassWord = QStringLiteral("admin");
        cam.VideoName = name;
        cam.Enable = true;
        AllVideoDev->List().append(new TVideoDev(cam));
        RMapItemData item{100 + videoID, 0, 8, 1, videoID, QString()};
        {
            TXMitemObject s(item.MapItemID);
            s.SetInt(QStringLiteral("Left"), x);
            s.SetInt(QStringLiteral("Top"), y);
        }
        auto *obj = new TMapBVideo(item);
        objects.emplace_back(obj);
        obj->ShowInMap(&window);
        return obj;
    }
    template <class F> static bool WaitFor(F done, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        return true;
    }
    // Waits until the panel shows a frame of the clip; the last screenshot is saved as name.png.
    double WaitForPicture(TMapBVideo *obj, const QString &name, int ms = 4000)
    {
        QWidget *panel = obj->Frame()->PanelVideo;
        const QByteArray frames = ClipFrames(clip, panel->width(), panel->height());
        double best = 255;
        QImage shot;
        WaitFor(
            [&] {
                shot = Screenshot(panel);
                best = BestMeanDifference(shot, frames);
                return best <= MatchLimit;
            },
            ms);
        const QString dir = QString::fromStdString(vmtest::outputFolder());
        shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        return best;
    }
    static std::vector<qint64> Commands(const testsupport::DevSim &sim)
    {
        std::vector<qint64> out;
        for (const testsupport::Json &e : sim.commands())
            out.push_back(e["cmd"].asInt());
        return out;
    }
    static bool Has(const std::vector<qint64> &cmds, qint64 id)
    {
        return std::find(cmds.begin(), cmds.end(), id) != cmds.end();
    }

    vmtest::VideoFolder folder;
    QString clip;
    QWidget window;
    std::vector<std::unique_ptr<TMapBVideo>> objects;
};

TEST_F(OskelLiveTest, TheFrameShowsTheLiveStreamAndFreeingItLogsOut)
{
    auto sim = Sim();
    TMapBVideo *obj = Place(1, sim->port(), 10, 10, QStringLiteral("Gate 1"));
    EXPECT_EQ(obj->Frame()->LabelCaption->text(), QStringLiteral("Gate 1"));
    obj->StartVideo(true);
    auto *device = qobject_cast<TVideoOskel *>(obj->Frame()->Video());
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(WaitFor([&] { return device->Connected(); }, 10000));
    EXPECT_GT(device->userid, 0);
    EXPECT_GT(device->RealHandle(), 0);
    EXPECT_LE(WaitForPicture(obj, QStringLiteral("oskel-live")), MatchLimit);

    // A snapshot of the stream's size that ffprobe reads.
    const QString snap = folder.Path(QStringLiteral("snap"));
    ASSERT_TRUE(device->GetImage(snap));
    EXPECT_EQ(vmtest::ProbeSize(snap + QStringLiteral(".jpg")), QStringLiteral("mjpeg,320,240"));
    ASSERT_TRUE(device->GetImageTemp());
    EXPECT_TRUE(device->CapTureFile().endsWith(QStringLiteral(".Jpg")));
    EXPECT_EQ(vmtest::ProbeSize(device->CapTureFile()), QStringLiteral("mjpeg,320,240"));

    const std::vector<qint64> live = Commands(*sim);
    for (qint64 id : {11001, 12005, 13001, 13003})
        EXPECT_TRUE(Has(live, id)) << id;
    EXPECT_FALSE(Has(live, 11003));
    objects.clear(); // frees the frame
    ASSERT_TRUE(sim->waitForCommands(live.size() + 1));
    EXPECT_TRUE(WaitFor([&] { return Has(Commands(*sim), 11003); }, 3000));
}

// A live card event on the map object takes its picture from the stream: a JPEG of the
// stream's size, named after the event and the camera, in the photo folder's day folder.
TEST_F(OskelLiveTest, AnEventWritesAPictureOfTheStream)
{
    auto sim = Sim();
    TMapBVideo *obj = Place(6, sim->port(), 10, 10, QStringLiteral("Gate"));
    obj->StartVideo(true);
    ASSERT_TRUE(WaitFor([&] { return obj->Frame()->Video()->Connected(); }, 10000));
    ASSERT_LE(WaitForPicture(obj, QStringLiteral("oskel-event")), MatchLimit);
    RRunConfig run = GetConfig()->RunConfig();
    run.PhotoFileDir = folder.Path(QStringLiteral("photos"));
    GetConfig()->SetRunConfig(run);
    REventDsp e;
    e.isLive = true;
    e.Event.EventTime = DateTimeValue::FromQt(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
    e.Event.Card = QStringLiteral("0012345");
    ASSERT_TRUE(obj->EventDsp(e));
    ASSERT_TRUE(TEventCaptures::Drain(10000));
    const QString picture = folder.Path(QStringLiteral("photos/20260506/20260506070809-0012345!6.jpg"));
    EXPECT_EQ(vmtest::ProbeSize(picture), QStringLiteral("mjpeg,320,240"));
}

TEST_F(OskelLiveTest, TwoCamerasEachShowTheirStream)
{
    auto simA = Sim();
    auto simB = Sim();
    TMapBVideo *a = Place(1, simA->port(), 0, 0, QStringLiteral("A"));
    TMapBVideo *b = Place(2, simB->port(), 0, 320, QStringLiteral("B"));
    a->StartVideo(true);
    b->StartVideo(true);
    EXPECT_EQ(static_cast<TVideoOskel *>(a->Frame()->Video())->OskelV,
              static_cast<TVideoOskel *>(b->Frame()->Video())->OskelV);
    EXPECT_LE(WaitForPicture(a, QStringLiteral("oskel-two-a")), MatchLimit);
    EXPECT_LE(WaitForPicture(b, QStringLiteral("oskel-two-b")), MatchLimit);
    EXPECT_TRUE(Has(Commands(*simA), 13003));
    EXPECT_TRUE(Has(Commands(*simB), 13003));
}

TEST_F(OskelLiveTest, ARefusedLoginKeepsTheLibrarysCodeAndLogsNothingOut)
{
    auto sim = Sim();
    for (int code : {-507, -508, -511, -512, -515, -516}) {
        ASSERT_TRUE(sim->control("{\"do\": \"clear-faults\"}"));
        ASSERT_TRUE(sim->control("{\"do\": \"fault\", \"switch\": \"refuse-login=" + std::to_string(code) + "\"}"));
        RCameraInfo cam;
        cam.VideoType = Oskel;
        cam.IP = QStringLiteral("127.0.0.1");
        cam.Port = sim->port();
        cam.UserName = QStringLiteral("admin");
        cam.PassWord = QStringLiteral("admin");
        TRzPanel panel;
        auto *d = TVideoBase::Make<TVideoOskel>(&panel, cam);
        EXPECT_FALSE(d->Connect()) << code;
        EXPECT_EQ(d->userid, code);
        EXPECT_EQ(d->RealHandle(), -1);
        const size_t before = sim->commands().size();
        d->DisConnect();
        delete d;
        const std::vector<qint64> cmds = Commands(*sim);
        EXPECT_EQ(cmds.size(), before) << code;
        EXPECT_FALSE(Has(cmds, 11003)) << code;
    }
}

// The device goes away for 3 s and comes back on the same port: the handles stay, captures
// answer false while it is away (never an old picture saved as new), nothing hangs, and the
// picture and captures come back.
TEST_F(OskelLiveTest, ALostDeviceComesBackWithTheSameHandles)
{
    auto sim = Sim();
    TMapBVideo *obj = Place(1, sim->port(), 10, 10, QStringLiteral("Gate"));
    obj->StartVideo(true);
    auto *device = qobject_cast<TVideoOskel *>(obj->Frame()->Video());
    ASSERT_TRUE(device && WaitFor([&] { return device->Connected(); }, 10000));
    ASSERT_LE(WaitForPicture(obj, QStringLiteral("oskel-before-loss")), MatchLimit);
    const QString shot = folder.Path(QStringLiteral("during"));
    ASSERT_TRUE(device->GetImage(shot));
    const qint32 login = device->userid, player = device->RealHandle();

    std::atomic<bool> back{false};
    bool restarted = false;
    QElapsedTimer away;
    away.start();
    std::thread reboot([&] {
        restarted = sim->restart(3000);
        back = true;
    });
    qint64 slowest = 0;
    auto capture = [&] {
        QElapsedTimer call;
        call.start();
        const bool ok = device->GetImage(shot);
        slowest = std::max(slowest, call.elapsed());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return ok;
    };
    // The loss is seen within a moment of the stop; from then on, while the device is still
    // away (it stays down 3 s), every capture answers false.
    bool refused = false;
    while (!refused && away.elapsed() < 2000) {
        refused = !capture();
        QThread::msleep(20);
    }
    EXPECT_TRUE(refused) << "a capture 2 s into the loss still answered true";
    int takenWhileAway = 0, tries = 0;
    while (away.elapsed() < 2600) {
        takenWhileAway += capture() ? 1 : 0;
        ++tries;
        QThread::msleep(50);
    }
    EXPECT_GT(tries, 0);
    EXPECT_EQ(0, takenWhileAway) << "of " << tries << " captures while the device was away";
    while (!back) {
        capture();
        QThread::msleep(50);
    }
    reboot.join();
    ASSERT_TRUE(restarted) << sim->error();
    EXPECT_LT(slowest, 2000);
    EXPECT_EQ(device->userid, login);
    EXPECT_EQ(device->RealHandle(), player);
    // Back by itself, or at the latest after the reconnect request.
    const bool byItself = WaitForPicture(obj, QStringLiteral("oskel-after-loss"), 5000) <= MatchLimit;
    RecordProperty("PictureBackByItself", byItself ? 1 : 0);
    if (!byItself) {
        device->SetVideoReConnect();
        EXPECT_LE(WaitForPicture(obj, QStringLiteral("oskel-after-loss"), 5000), MatchLimit);
    }
    EXPECT_EQ(device->userid, login);
    // Connected again once the pictures keep coming (the lost picture ends within moments).
    EXPECT_TRUE(WaitFor([&] { return device->Connected(); }, 3000));
    EXPECT_TRUE(WaitFor([&] { return device->GetImage(shot); }, 3000)) << "captures are back";
}

// The player gives up: its stream closes and the device refuses the new stream start with a
// code that ends the player's session (-511). Captures answer false; the reconnect request
// (the map window shown again) closes and reopens the player on the same login.
TEST_F(OskelLiveTest, AfterThePlayerGaveUpTheReconnectRequestReopensIt)
{
    auto sim = Sim({"--fault", "stream-close=25"});
    TMapBVideo *obj = Place(1, sim->port(), 10, 10, QStringLiteral("Gate"));
    obj->StartVideo(true);
    auto *device = qobject_cast<TVideoOskel *>(obj->Frame()->Video());
    ASSERT_TRUE(device && WaitFor([&] { return device->Connected(); }, 10000));
    ASSERT_TRUE(sim->control("{\"do\": \"fault\", \"switch\": \"refuse=-511:13003\"}"));
    const qint32 login = device->userid;
    auto refusedStarts = [&] {
        int n = 0;
        for (const testsupport::Json &e : sim->requests())
            n += e["cmd"].asInt() == 13003 && e["fault"].asText() == "refuse" ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(WaitFor([&] { return refusedStarts() > 0; }, 8000)) << "the stream never restarted";
    const QString shot = folder.Path(QStringLiteral("gaveup"));
    EXPECT_TRUE(WaitFor([&] { return !device->GetImage(shot); }, 1000)) << "captures after the player gave up";
    EXPECT_FALSE(device->GetImage(shot));

    ASSERT_TRUE(sim->control("{\"do\": \"clear-faults\"}"));
    QThread::msleep(300);
    EXPECT_EQ(1, refusedStarts()) << "a session that gave up tries no more";
    device->SetVideoReConnect();
    EXPECT_TRUE(device->WaitLink(10000));
    EXPECT_EQ(device->userid, login);
    EXPECT_GT(device->RealHandle(), 0);
    EXPECT_TRUE(device->Connected());
    EXPECT_LE(WaitForPicture(obj, QStringLiteral("oskel-after-giving-up"), 5000), MatchLimit);
    EXPECT_TRUE(WaitFor([&] { return device->GetImage(shot); }, 3000));
}

// Sixteen cameras on one device that then freezes (SIGSTOP): closing them for F11 and for the
// end of the program, and opening them again in between, leaves the window's event loop free
// (no gap of 200 ms) though the library's calls wait on the device; once the device runs again
// every close is done.
TEST_F(OskelLiveTest, SixteenCamerasOnAFrozenDeviceCloseWithoutHoldingTheWindow)
{
    auto sim = Sim();
    constexpr int Count = 16;
    for (int i = 0; i < Count; ++i) {
        const int id = 40 + i;
        {
            TXMitemObject s(100 + id);
            s.SetInt(QStringLiteral("Width"), 150);
            s.SetInt(QStringLiteral("Height"), 140);
        }
        Place(id, sim->port(), (i % 4) * 158, (i / 4) * 158, QStringLiteral("Gate %1").arg(i));
    }
    for (const auto &obj : objects)
        obj->StartVideo(true);
    std::vector<TVideoOskel *> devices;
    for (const auto &obj : objects)
        devices.push_back(qobject_cast<TVideoOskel *>(obj->Frame()->Video()));
    ASSERT_TRUE(WaitFor(
        [&] { return std::all_of(devices.begin(), devices.end(), [](TVideoOskel *d) { return d && d->Connected(); }); },
        30000))
        << "not every camera came up";

    ASSERT_TRUE(sim->signal(SIGSTOP));
    // The probe: a 20 ms timer on the UI thread; the longest time between two of its ticks.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
    });
    sinceTick.start();
    probe.start();
    QElapsedTimer calls;
    calls.start();
    // F11: every camera closed, then opened again.
    for (const auto &obj : objects)
        obj->StartVideo(false);
    WaitFor([] { return false; }, 1500);
    for (const auto &obj : objects)
        obj->StartVideo(true);
    WaitFor([] { return false; }, 1500);
    // The end of the program: the cameras closed and the map objects freed.
    for (const auto &obj : objects)
        obj->StartVideo(false);
    objects.clear();
    WaitFor([] { return false; }, 1500);
    probe.stop();
    EXPECT_LT(longestGap, 200) << "the event loop stood still while the cameras closed";
    // How long each close waits depends on when the library gives the frozen device up; the
    // closes all end, none is dropped.
    RecordProperty("WorkersBusyAfterTheCloses", TDeviceWorker::Busy());
    ASSERT_TRUE(sim->signal(SIGCONT));
    EXPECT_TRUE(TDeviceWorker::DrainAll(120000)) << TDeviceWorker::Busy() << " workers still busy";
}

// The share of a panel's pixels that are grey (the channels within 3 of each other), and the
// white pixels of the reason's line in the band across its middle.
struct RLostLook
{
    double Grey = 0;
    int TextPixels = 0;
    bool Shows() const { return Grey >= 0.97 && TextPixels >= 20; }
};
RLostLook LostLook(const QImage &AShot)
{
    RLostLook look;
    if (AShot.isNull())
        return look;
    qint64 grey = 0;
    for (int y = 0; y < AShot.height(); ++y)
        for (int x = 0; x < AShot.width(); ++x) {
            const QRgb p = AShot.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            if (std::abs(r - g) <= 3 && std::abs(g - b) <= 3)
                ++grey;
            if (std::abs(y - AShot.height() / 2) < AShot.height() / 6 && r >= 230 && g >= 230 && b >= 230)
                ++look.TextPixels;
        }
    look.Grey = double(grey) / (double(AShot.width()) * AShot.height());
    return look;
}

// Four cameras on one device that stops (SIGSTOP): within 5 s every panel shows its picture
// grey with the reason, also after the panels' windows were made again (F11) while stopped;
// once the device runs again the live picture is back within 3 s of the first new frame.
TEST_F(OskelLiveTest, FourCamerasOnAStoppedDeviceGreyWithTheReasonAndComeBack)
{
    auto sim = Sim();
    constexpr int Count = 4;
    for (int i = 0; i < Count; ++i) {
        const int id = 60 + i;
        {
            TXMitemObject s(100 + id);
            s.SetInt(QStringLiteral("Width"), 300);
            s.SetInt(QStringLiteral("Height"), 290);
        }
        Place(id, sim->port(), (i % 2) * 320, (i / 2) * 320, QStringLiteral("Gate %1").arg(i));
    }
    std::vector<TVideoOskel *> devices;
    for (const auto &obj : objects) {
        obj->StartVideo(true);
        devices.push_back(qobject_cast<TVideoOskel *>(obj->Frame()->Video()));
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        ASSERT_TRUE(devices[i] && WaitFor([&] { return devices[i]->Connected(); }, 20000)) << i;
        ASSERT_LE(WaitForPicture(objects[i].get(), QStringLiteral("oskel-stop-before-%1").arg(i), 8000), MatchLimit);
    }
    const auto panel = [&](size_t i) { return objects[i]->Frame()->PanelVideo; };
    // Every panel shows the lost picture within AMs; the screenshots are kept as AName-N.png.
    const auto allLost = [&](const QString &AName, int AMs) {
        QElapsedTimer t;
        t.start();
        std::vector<RLostLook> looks(objects.size());
        // When each camera drew its last picture (as far as the looks see), for a failure's account.
        std::vector<quint64> drawn(objects.size());
        std::vector<qint64> drawnAt(objects.size(), 0);
        for (size_t i = 0; i < objects.size(); ++i)
            drawn[i] = devices[i]->PicturesDrawn();
        const bool all = WaitFor(
            [&] {
                bool every = true;
                for (size_t i = 0; i < objects.size(); ++i) {
                    if (const quint64 n = devices[i]->PicturesDrawn(); n != drawn[i]) {
                        drawn[i] = n;
                        drawnAt[i] = t.elapsed();
                    }
                    looks[i] = LostLook(Screenshot(panel(i)));
                    every = every && looks[i].Shows() && devices[i]->PictureLost() && !devices[i]->Connected();
                }
                return every;
            },
            AMs);
        const QString dir = QString::fromStdString(vmtest::outputFolder());
        for (size_t i = 0; i < objects.size(); ++i) {
            Screenshot(panel(i)).save(dir + QStringLiteral("/%1-%2.png").arg(AName).arg(i));
            EXPECT_TRUE(looks[i].Shows()) << AName.toStdString() << " panel " << i << ": grey " << looks[i].Grey
                                          << ", text pixels " << looks[i].TextPixels << "; lost "
                                          << devices[i]->PictureLost() << ", connected " << devices[i]->Connected()
                                          << ", last picture drawn " << drawnAt[i] << " ms into the wait of "
                                          << t.elapsed() << " ms";
        }
        RecordProperty((AName + QStringLiteral("Ms")).toStdString(), int(t.elapsed()));
        return all;
    };

    ASSERT_TRUE(sim->signal(SIGSTOP));
    EXPECT_TRUE(allLost(QStringLiteral("oskel-stopped"), 5000 * vmtest::kSanitizerSlowdown)) << "not every panel greyed within 5 s";
    // F11 while stopped: the panels' windows are made again (the players closed and opened on
    // the stopped device); the new windows show the lost picture too, none blank.
    for (const auto &obj : objects) {
        TMPanel *p = obj->Panel();
        const QPoint at = p->pos();
        p->setParent(nullptr);
        p->show();
        p->setParent(&window);
        p->move(at);
        p->show();
    }
    EXPECT_TRUE(allLost(QStringLiteral("oskel-stopped-f11"), 5000 * vmtest::kSanitizerSlowdown)) << "not every new window greyed within 5 s";

    ASSERT_TRUE(sim->signal(SIGCONT));
    for (size_t i = 0; i < objects.size(); ++i) {
        TVideoOskel *d = devices[i];
        const quint64 before = d->PicturesDrawn();
        // The frames come back by themselves, or once the map asks the cameras to reconnect.
        if (!WaitFor([&] { return d->PicturesDrawn() > before; }, 15000)) {
            d->SetVideoReConnect();
            ASSERT_TRUE(WaitFor([&] { return d->PicturesDrawn() > before; }, 15000)) << "no frames on camera " << i;
        }
        QElapsedTimer back;
        back.start();
        EXPECT_LE(WaitForPicture(objects[i].get(), QStringLiteral("oskel-stop-after-%1").arg(i), 3000 * vmtest::kSanitizerSlowdown), MatchLimit) << i;
        EXPECT_TRUE(WaitFor([&] { return !d->PictureLost() && d->Connected(); }, 3000 * vmtest::kSanitizerSlowdown)) << i;
        EXPECT_LT(back.elapsed(), 3000 * vmtest::kSanitizerSlowdown) << "camera " << i;
    }
}

// A press of the pointer's left button at the widget's middle, as the X server gives it to the
// program (through the XTEST extension, as xdotool makes it).
void PointerClick(QWidget *w)
{
    const QPoint at = w->mapToGlobal(w->rect().center());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                  QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// The close the caption's × asks for: the window manager's WM_DELETE_WINDOW message.
void CaptionClose(QWidget *w)
{
    Display *d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = Window(w->winId());
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, Window(w->winId()), False, NoEventMask, &ev);
    XCloseDisplay(d);
}

// The employee dialog's two capture dialogs on the camera the map shows, asked from a modal
// window as the employee dialog is, and worked by the pointer: "抓拍..." closed by its caption's
// close, then "抓拍2...": 停止 and 连接 act on its own device, and 抓拍 writes a JPEG of the
// stream. (Their camera's native window and its siblings, the buttons, are shown before the
// dialog turns modal: blocked by the asker, they dropped every press.)
TEST_F(OskelLiveTest, BothCaptureDialogsAnswerThePointerOverAModalAsker)
{
    auto sim = Sim();
    TMapBVideo *obj = Place(1, sim->port(), 10, 10, QStringLiteral("Gate"));
    obj->StartVideo(true);
    ASSERT_TRUE(WaitFor([&] { return obj->Frame()->Video()->Connected(); }, 10000));
    RegisterCaptureDialogs();
    const std::unique_ptr<void, void (*)(void *)> freeing(this, [](void *) { FreeCaptureDialogs(); });
    QWidget asker;
    asker.setWindowModality(Qt::ApplicationModal);
    asker.setGeometry(100, 100, 440, 400);
    asker.show();
    ASSERT_TRUE(WaitFor([&] { return asker.isVisible(); }, 5000));
    const QByteArray frames = ClipFrames(clip, 330, 235);
    const int wait = 10000 * vmtest::kSanitizerSlowdown;

    // Runs once the dialog's show has been handled (its connect runs the event loop).
    const auto whenShown = [&](TFrmCapture *d, std::function<void()> look) {
        QTimer::singleShot(100, d, [d, look] {
            // Whatever fails, the dialog closes and its modal loop ends.
            const std::unique_ptr<void, std::function<void(void *)>> closing(d, [d](void *) {
                if (d->isVisible())
                    d->reject();
            });
            look();
        });
    };
    // 停止 and 连接 by the pointer, each seen on the dialog's device.
    const auto stopAndConnect = [&](TFrmCapture *d) {
        ASSERT_TRUE(d->VideoBase);
        ASSERT_TRUE(WaitFor([&] { return d->VideoBase->Connected(); }, wait)) << "showing does not connect";
        PointerClick(d->ButtonStopTest);
        ASSERT_TRUE(WaitFor([&] { return !d->VideoBase->Connected(); }, wait)) << "停止 does nothing";
        PointerClick(d->BT_Test);
        ASSERT_TRUE(WaitFor([&] { return d->VideoBase->Connected(); }, wait)) << "连接 does nothing";
    };
    TFrmCapture *first = GetFrmCapture();
    bool looked = false;
    whenShown(first, [&] {
        looked = true;
        stopAndConnect(first);
        CaptionClose(first);
        ASSERT_TRUE(WaitFor([&] { return !first->isVisible(); }, wait)) << "× does not close";
    });
    EXPECT_TRUE(TFrmEditEmployee::CameraCapture(0).isEmpty());
    ASSERT_TRUE(looked);

    TFrmCapture *second = GetFrmCapture2();
    looked = false;
    double shown = 255;
    whenShown(second, [&] {
        looked = true;
        ASSERT_NE(second->VideoBase, first->VideoBase);
        stopAndConnect(second);
        QImage shot;
        WaitFor(
            [&] {
                shot = Screenshot(second->PanelPhoto);
                shown = BestMeanDifference(shot, frames);
                return shown <= MatchLimit;
            },
            4000 * vmtest::kSanitizerSlowdown);
        shot.save(QString::fromStdString(vmtest::outputFolder()) + QStringLiteral("/capture-2.png"));
        PointerClick(second->BitBtn_OK);
        WaitFor([&] { return !second->isVisible(); }, wait);
    });
    const QString file = TFrmEditEmployee::CameraCapture(1);
    ASSERT_TRUE(looked);
    EXPECT_LE(shown, MatchLimit) << "抓拍2 shows no picture";
    ASSERT_FALSE(file.isEmpty()) << "抓拍 took no picture";
    EXPECT_EQ(vmtest::ProbeSize(file), QStringLiteral("mjpeg,320,240"));
    EXPECT_LE(BestMeanDifference(QImage(file).convertToFormat(QImage::Format_RGB888), ClipFrames(clip, 320, 240)),
              MatchLimit)
        << "the picture is not the stream's";
    // The map's camera plays on.
    EXPECT_TRUE(obj->Frame()->Video()->Connected());
}

} // namespace

int main(int argc, char **argv)
{
    return RunOnPrivateXvfb(argc, argv, "640x640x24");
}
