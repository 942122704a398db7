// Stream cameras on an Xvfb of the test's own with Qt on xcb: a Location naming the loopback
// RTSP server (tools/rtspserve) shows the clip in the panel (screenshot against ffmpeg's frames,
// saved as PNG beside the test) and captures a JPEG through the temporary PNG; an empty Location
// asks the loopback HTTP camera for the built address and plays its MPEG-TS; a dead address
// leaves the panel empty and captures false; DisConnect stops the drawing.
#include "HttpCam.h"
#include "VideoTestEnv.h"

#include "foundation/DateTimeValue.h"
#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "video/CreateVideoDev.h"
#include "video/TStreamPlayer.h"
#include "video/TVideoFrame.h"
#include "video/TVideoRstp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include "XcbTest.h"
#include "sdk/media/XDisplays.h"

namespace {

constexpr int ClipW = 320, ClipH = 240;
// Within this mean difference (0 to 255 per channel) the panel shows one of the clip's frames;
// an empty (uniform) panel is far above it against testsrc's colours.
constexpr double MatchLimit = 14.0;

QString RunTool(const QString &AProgram, const QStringList &AArgs, QByteArray *AOut = nullptr)
{
    QProcess p;
    p.start(AProgram, AArgs);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError()) + QStringLiteral(" (failed)");
    if (AOut)
        *AOut = p.readAllStandardOutput();
    return QString();
}

// The smallest mean absolute difference of the picture against any of the RGB24 frames.
double BestMeanDifference(const QImage &shot, const QByteArray &frames)
{
    const qsizetype bytes = qsizetype(shot.width()) * shot.height() * 3;
    double best = 255;
    for (qsizetype at = 0; bytes > 0 && at + bytes <= frames.size(); at += bytes) {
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

bool Uniform(const QImage &AShot)
{
    for (int y = 0; y < AShot.height(); ++y)
        for (int x = 0; x < AShot.width(); ++x)
            if (AShot.pixel(x, y) != AShot.pixel(0, 0))
                return false;
    return !AShot.isNull();
}

// The loopback RTSP camera, ended when its standard input closes.
class RtspServer
{
public:
    explicit RtspServer(const QString &AClip)
    {
        FProc.start(QStringLiteral("python3"),
                    {QString::fromStdString(vmtest::sourcePath("tools/rtspserve/rtspserve.py")), QStringLiteral("--clip"), AClip});
        while (FProc.waitForReadyRead(30000)) {
            const QByteArray line = FProc.readLine().trimmed();
            if (line.startsWith("READY ")) {
                FAddress = QString::fromLatin1(line.mid(6));
                break;
            }
        }
    }
    ~RtspServer()
    {
        FProc.closeWriteChannel();
        if (!FProc.waitForFinished(5000)) {
            FProc.kill();
            FProc.waitForFinished(3000);
        }
    }
    const QString &Address() const { return FAddress; }

private:
    QProcess FProc;
    QString FAddress;
};

class RstpStreamTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Dir = new QTemporaryDir;
        Made = RunTool(QStringLiteral("ffmpeg"),
                   {"-v", "error", "-y", "-f", "lavfi", "-i", QStringLiteral("testsrc=size=%1x%2:rate=25").arg(ClipW).arg(ClipH),
                    "-t", "4", "-c:v", "libx264", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p", "-f", "mpegts", ClipPath()});
        Made += RunTool(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120", "-frames:v",
                                               "1", Dir->path() + "/still.jpg"});
    }
    static void TearDownTestSuite() { delete std::exchange(Dir, nullptr); }
    static QString ClipPath() { return Dir->path() + QStringLiteral("/clip.ts"); }

    void SetUp() override
    {
        ASSERT_TRUE(Made.isEmpty()) << Made.toStdString();
        TVideoBase::ClockRule() = [] { return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); };
        TVideoBase::RandomRule() = [] { return 3; };
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(0, 0, 640, 480);
        panel = new TVideoPanel(&window);
        panel->setGeometry(20, 20, ClipW, ClipH);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    RCameraInfo Camera(const QString &ALocation, const QString &AIP = QString())
    {
        RCameraInfo info;
        info.VideoID = 12;
        info.VideoType = RSTP;
        info.Location = ALocation;
        info.IP = AIP;
        info.UserName = QStringLiteral("op&1");
        info.PassWord = QStringLiteral("pa ss#=");
        return info;
    }

    // Waits until the panel shows a frame of the clip; the last screenshot is saved as AName.png.
    double WaitForPicture(const QString &AName, int AMs = 8000)
    {
        static QByteArray frames;
        if (frames.isEmpty())
            RunTool(QStringLiteral("ffmpeg"), {"-v", "error", "-i", ClipPath(), "-f", "rawvideo", "-pix_fmt", "rgb24", "-"}, &frames);
        double best = 255;
        QImage shot;
        (void)QTest::qWaitFor(
            [&] {
                shot = Screenshot(panel);
                best = BestMeanDifference(shot, frames);
                return best <= MatchLimit;
            },
            AMs);
        const QString path = qEnvironmentVariable("VM_VIDEO_SHOTS", QDir::tempPath()) + u'/' + AName + ".png";
        shot.save(path);
        std::printf("panel picture: %s (mean difference %.2f)\n", qPrintable(path), best);
        return best;
    }

    static inline QTemporaryDir *Dir = nullptr;
    static inline QString Made;
    vmtest::VideoFolder folder;
    QWidget window;
    TVideoPanel *panel = nullptr;
};

TEST_F(RstpStreamTest, LocationPlaysTheStreamAndCapturesGoThroughThePng)
{
    RtspServer server(ClipPath());
    ASSERT_FALSE(server.Address().isEmpty()) << "the RTSP server did not start";
    std::unique_ptr<TVideoBase> d(CreateVideoDev(panel, Camera(server.Address())));
    auto *rstp = qobject_cast<TVideoRstp *>(d.get());
    ASSERT_NE(rstp, nullptr);
    EXPECT_EQ(d->CameraInfo().VideoType, RSTP);
    EXPECT_FALSE(d->Connected());
    ASSERT_TRUE(d->Connect());
    EXPECT_EQ(rstp->FRstpStr, server.Address());
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->Connected(); }, 10000)) << "no picture from the stream";
    EXPECT_LE(WaitForPicture(QStringLiteral("rstp-live")), MatchLimit);

    const QString folderPath = folder.Path(QStringLiteral("shots"));
    QDir().mkpath(folderPath);
    for (const char *name : {"a.jpg", "b.jpg"}) {
        const QString file = folderPath + u'/' + QLatin1String(name);
        ASSERT_TRUE(d->CaptureJPG(file)) << name;
        EXPECT_EQ(vmtest::ProbeSize(file), QStringLiteral("mjpeg,%1,%2").arg(ClipW).arg(ClipH));
    }
    // Both captures went through the one temporary PNG of this camera.
    EXPECT_EQ(QDir(folderPath).entryList({QStringLiteral("*.png")}, QDir::Files), QStringList{"12RstpSnaptemp.png"});
    EXPECT_EQ(vmtest::ProbeSize(folderPath + "/12RstpSnaptemp.png"), QStringLiteral("png,%1,%2").arg(ClipW).arg(ClipH));

    ASSERT_TRUE(d->GetImageTemp());
    EXPECT_TRUE(d->CapTureFile().endsWith(QStringLiteral("EventPhoto/TempCapt/TempCapture20260304050607T-3.jpg")));
    EXPECT_EQ(vmtest::ProbeSize(d->CapTureFile()), QStringLiteral("mjpeg,%1,%2").arg(ClipW).arg(ClipH));

    // DisConnect stops the player: nothing more is drawn.
    ASSERT_TRUE(d->DisConnect());
    EXPECT_FALSE(d->Connected());
    const qint64 drawn = rstp->PasLibVlcPlayer->Drawn();
    QTest::qWait(300);
    EXPECT_EQ(rstp->PasLibVlcPlayer->Drawn(), drawn);
    EXPECT_FALSE(rstp->PasLibVlcPlayer->Running());
}

TEST_F(RstpStreamTest, EmptyLocationPlaysTheBuiltHttpAddress)
{
    vmtest::HttpCam cam(Dir->path() + "/still.jpg", ClipPath());
    ASSERT_GT(cam.Port(), 0);
    std::unique_ptr<TVideoBase> d(CreateVideoDev(panel, Camera(QString(), cam.Address())));
    ASSERT_TRUE(d->Connect());
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->Connected(); }, 10000));
    EXPECT_LE(WaitForPicture(QStringLiteral("rstp-http")), MatchLimit);
    const QList<QJsonObject> requests = cam.Requests();
    ASSERT_FALSE(requests.isEmpty());
    const QJsonObject r = requests.first();
    EXPECT_EQ(r["path"].toString(), QStringLiteral("/cgi-bin/video.cgi"));
    const QJsonObject q = r["query"].toObject();
    const struct
    {
        const char *Key, *Value;
    } expected[] = {{"userName", "op&1"}, {"password", "pa ss#="}, {"type", "RTSP"}, {"cameraID", "1"}, {"streamID", "1"}};
    for (const auto &e : expected)
        EXPECT_EQ(q[QLatin1String(e.Key)].toArray().first().toString(), QString::fromLatin1(e.Value)) << e.Key;
    EXPECT_EQ(q.keys().size(), 5);
    d->DisConnect();
}

TEST_F(RstpStreamTest, DeadOrLocalAddressLeavesThePanelEmptyAndCapturesFalse)
{
    // Nobody listening; and local files, which a camera address must never open.
    const QStringList locations{QStringLiteral("rtsp://127.0.0.1:1/none"), QStringLiteral("file://") + ClipPath(), ClipPath()};
    for (const QString &location : locations) {
        std::unique_ptr<TVideoBase> d(CreateVideoDev(panel, Camera(location)));
        auto *rstp = qobject_cast<TVideoRstp *>(d.get());
        ASSERT_TRUE(d->Connect()) << "the player connects in the background";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !rstp->PasLibVlcPlayer->Running(); }, 10000));
        QTest::qWait(50);
        EXPECT_FALSE(d->Connected()) << location.toStdString();
        EXPECT_FALSE(rstp->PasLibVlcPlayer->HasPicture()) << location.toStdString();
        const QImage shot = Screenshot(panel);
        shot.save(qEnvironmentVariable("VM_VIDEO_SHOTS", QDir::tempPath()) + "/rstp-dead.png");
        EXPECT_TRUE(Uniform(shot)) << "nothing drawn for " << location.toStdString();
        const QString file = folder.Path(QStringLiteral("dead.jpg"));
        EXPECT_FALSE(d->CaptureJPG(file));
        EXPECT_FALSE(QFile::exists(file));
        // The temporary capture fails and names its file all the same; no file is there.
        EXPECT_FALSE(d->GetImageTemp());
        EXPECT_TRUE(d->CapTureFile().endsWith(QStringLiteral(".jpg"))) << d->CapTureFile().toStdString();
        EXPECT_FALSE(QFile::exists(d->CapTureFile()));
        EXPECT_TRUE(d->DisConnect());
    }
    // A photo folder that cannot be made: no name at all, and no file named ".jpg".
    ASSERT_TRUE(QFile(folder.Path(QStringLiteral("blocker"))).open(QIODevice::WriteOnly));
    RRunConfig run = GetConfig()->RunConfig();
    run.PhotoFileDir = folder.Path(QStringLiteral("blocker/Photos"));
    GetConfig()->SetRunConfig(run);
    std::unique_ptr<TVideoBase> d(CreateVideoDev(panel, Camera(locations.first())));
    EXPECT_FALSE(d->GetImageTemp());
    EXPECT_TRUE(d->CapTureFile().isEmpty()) << d->CapTureFile().toStdString();
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral(".jpg"))));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + QStringLiteral("/.jpg")));
    d.reset();
    FreeConfig();
}

} // namespace

// ThreadSanitizer: the tools these tests run (ffmpeg, ffprobe, Python) are started with QProcess
// once Qt's threads run; the child only sets up and executes the tool, which the sanitizer's
// check for threads started after a fork in a threaded parent would still stop.
extern "C" const char *__tsan_default_options()
{
    return "die_after_fork=0";
}

int main(int argc, char **argv)
{
    return RunOnPrivateXvfb(argc, argv, "640x480x24");
}
