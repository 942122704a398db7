// Stream cameras on an Xvfb of the test's own with Qt on xcb: a Location naming the loopback
// RTSP server (tools/rtspserve) shows the clip in the panel (screenshot against ffmpeg's frames,
// saved as PNG beside the test) and captures a JPEG through the temporary PNG; an empty Location
// asks the loopback HTTP camera for the built address and plays its MPEG-TS; DisConnect stops
// the drawing. Servers killed and started again (RTSP, and the MJPEG camera mjpegserve.py): the
// panel greys with the reason within 5 s, captures fail, and the picture comes back by itself;
// an address is opened once, FFmpeg keeps quiet on standard error; refused ports, HTTP errors,
// wrong passwords and local files each show their reason and leave one log line.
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
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryFile>
#include <QTest>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/TestEnv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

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

// A camera server run by the test: the first line starting with AReady gives what follows it;
// ended when its standard input closes, or killed (a server that is gone at once).
class ServerProcess
{
public:
    ServerProcess(const QStringList &AArgs, const QByteArray &AReady)
    {
        FProc.start(QStringLiteral("python3"), AArgs);
        while (FProc.waitForReadyRead(30000)) {
            while (FProc.canReadLine()) {
                const QByteArray line = FProc.readLine().trimmed();
                if (line.startsWith(AReady)) {
                    FReady = QString::fromLatin1(line.mid(AReady.size()));
                    return;
                }
            }
        }
    }
    ~ServerProcess()
    {
        Resume();
        FProc.closeWriteChannel();
        if (!FProc.waitForFinished(5000))
            Kill();
    }
    void Kill()
    {
        FProc.kill();
        FProc.waitForFinished(3000);
    }
    const QString &Ready() const { return FReady; }
    // Halts and continues the server: its connections stay open and bring nothing (a stall).
    // Only while it runs: the id of a server that ended is 0, and kill(0, ...) would halt or
    // continue every process of the suite's group (other tests' frozen devices among them).
    void Halt() { Signal(SIGSTOP); }
    void Resume() { Signal(SIGCONT); }
    // The lines it printed since the ready line that start with APrefix.
    QStringList Lines(const QByteArray &APrefix)
    {
        FProc.waitForReadyRead(50);
        while (FProc.canReadLine())
            FLines << QString::fromLatin1(FProc.readLine().trimmed());
        return FLines.filter(QRegularExpression(u'^' + QRegularExpression::escape(QString::fromLatin1(APrefix))));
    }

private:
    void Signal(int ASignal)
    {
        if (const pid_t pid = pid_t(FProc.processId()); pid > 0 && FProc.state() == QProcess::Running)
            ::kill(pid, ASignal);
    }
    QProcess FProc;
    QString FReady;
    QStringList FLines;
};

// The loopback RTSP camera (tools/rtspserve), on a given port when APort is not 0; with ACount
// it prints a line "DESCRIBE <n>" for every opening of its stream.
struct RtspServer : ServerProcess
{
    explicit RtspServer(const QString &AClip, int APort = 0, bool ACount = false)
        : ServerProcess(QStringList{QString::fromStdString(vmtest::sourcePath("tools/rtspserve/rtspserve.py")),
                                    QStringLiteral("--clip"), AClip, QStringLiteral("--port"), QString::number(APort)} +
                            (ACount ? QStringList{QStringLiteral("--count")} : QStringList{}),
                        "READY ")
    {
    }
    const QString &Address() const { return Ready(); }
};

// The loopback MJPEG camera beside this test (mjpegserve.py): the JPEG files of AJpegs.
struct MjpegServer : ServerProcess
{
    explicit MjpegServer(const QString &AJpegs, int APort = 0, const QStringList &AMore = {})
        : ServerProcess(QStringList{QString::fromStdString(vmtest::sourcePath("tests/client/video/mjpegserve.py")),
                                    QStringLiteral("--jpegs"), AJpegs, QStringLiteral("--port"),
                                    QString::number(APort)} +
                            AMore,
                        "READY ")
    {
    }
    int Port() const { return Ready().toInt(); }
};

// A free loopback TCP port.
int FreePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Share of the picture's pixels that are grey (their colour channels within 12 of each other).
double GreyShare(const QImage &AShot)
{
    qint64 grey = 0;
    for (int y = 0; y < AShot.height(); ++y)
        for (int x = 0; x < AShot.width(); ++x) {
            const QRgb p = AShot.pixel(x, y);
            const int hi = std::max({qRed(p), qGreen(p), qBlue(p)}), lo = std::min({qRed(p), qGreen(p), qBlue(p)});
            grey += hi - lo <= 12 ? 1 : 0;
        }
    return AShot.isNull() ? 0 : double(grey) / (double(AShot.width()) * AShot.height());
}

// Pixels brighter than any greyed picture: the lines of text over it.
qint64 TextPixels(const QImage &AShot)
{
    qint64 n = 0;
    for (int y = 0; y < AShot.height(); ++y)
        for (int x = 0; x < AShot.width(); ++x)
            n += qGray(AShot.pixel(x, y)) >= 190 ? 1 : 0;
    return n;
}

QStringList &LogLines()
{
    static QStringList lines;
    return lines;
}

void KeepLogLine(QtMsgType, const QMessageLogContext &, const QString &AMsg)
{
    if (AMsg.contains(QLatin1String("TVideoRstp.")))
        LogLines() << AMsg;
}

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
        // The MJPEG camera's pictures: full-range JPEG, as cameras send them.
        QDir(Dir->path()).mkpath(QStringLiteral("mjpeg"));
        Made += RunTool(QStringLiteral("ffmpeg"),
                        {"-v", "error", "-y", "-f", "lavfi", "-i", QStringLiteral("testsrc=size=%1x%2:rate=10").arg(ClipW).arg(ClipH),
                         "-frames:v", "10", "-q:v", "3", JpegsPath() + "/f%02d.jpg"});
    }
    static void TearDownTestSuite() { delete std::exchange(Dir, nullptr); }
    static QString ClipPath() { return Dir->path() + QStringLiteral("/clip.ts"); }
    static QString JpegsPath() { return Dir->path() + QStringLiteral("/mjpeg"); }
    // The RGB24 frames of the clip and of the MJPEG camera's pictures.
    static const QByteArray &ClipFrames()
    {
        static QByteArray frames;
        if (frames.isEmpty())
            RunTool(QStringLiteral("ffmpeg"), {"-v", "error", "-i", ClipPath(), "-f", "rawvideo", "-pix_fmt", "rgb24", "-"}, &frames);
        return frames;
    }
    static const QByteArray &MjpegFrames()
    {
        static QByteArray frames;
        if (frames.isEmpty())
            RunTool(QStringLiteral("ffmpeg"),
                    {"-v", "error", "-i", JpegsPath() + "/f%02d.jpg", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"}, &frames);
        return frames;
    }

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
        TStreamPlayer::RetryPauses() = {300, 600, 1200};
        LogLines().clear();
        previous = qInstallMessageHandler(KeepLogLine);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous);
        TStreamPlayer::RetryPauses() = {1000, 2000, 4000, 8000, 15000};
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
    double WaitForPicture(const QString &AName, const QByteArray &frames = ClipFrames(), int AMs = 8000)
    {
        double best = 255;
        QImage shot;
        (void)QTest::qWaitFor(
            [&] {
                shot = Screenshot(panel);
                best = BestMeanDifference(shot, frames);
                return best <= MatchLimit;
            },
            AMs);
        const QString path = QString::fromStdString(vmtest::outputFolder()) + u'/' + AName + ".png";
        shot.save(path);
        std::printf("panel picture: %s (mean difference %.2f)\n", qPrintable(path), best);
        return best;
    }

    // Waits until the panel shows a lost stream (the picture grey, lines of text over it); the
    // last screenshot is saved as AName.png.
    // ANotLike: what the panel showed before (another reason), which does not count.
    bool WaitForLost(const QString &AName, int AMs, QImage *AShot = nullptr, const QImage &ANotLike = QImage())
    {
        QImage shot;
        const bool shown = QTest::qWaitFor(
            [&] {
                shot = Screenshot(panel);
                return GreyShare(shot) >= 0.95 && TextPixels(shot) >= 30 && shot != ANotLike;
            },
            AMs);
        shot.save(QString::fromStdString(vmtest::outputFolder()) + u'/' + AName + ".png");
        if (AShot)
            *AShot = shot;
        return shown;
    }

    static inline QTemporaryDir *Dir = nullptr;
    static inline QString Made;
    vmtest::VideoFolder folder;
    QWidget window;
    TVideoPanel *panel = nullptr;
    QtMessageHandler previous = nullptr;
};

// Standard error of this process into a file until Take.
class StderrToFile
{
public:
    StderrToFile()
    {
        FFile.open();
        std::fflush(stderr);
        FSaved = dup(2);
        dup2(FFile.handle(), 2);
    }
    ~StderrToFile() { Take(); }
    QByteArray Take()
    {
        if (FSaved < 0)
            return FText;
        std::fflush(stderr);
        dup2(FSaved, 2);
        close(std::exchange(FSaved, -1));
        FFile.seek(0);
        FText = FFile.readAll();
        return FText;
    }

private:
    QTemporaryFile FFile;
    int FSaved = -1;
    QByteArray FText;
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
    // The temporary PNG of each capture is gone: the folder holds the pictures alone.
    EXPECT_EQ(QDir(folderPath).entryList(QDir::Files, QDir::Name), (QStringList{"a.jpg", "b.jpg"}));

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

// The map asks its cameras to connect at start and again each time it is shown (F11): a stream
// that plays is opened once, and goes on into the panel's new window. A server that halts (its
// connection open, nothing coming) shows as lost within 5 s, with one log line.
TEST_F(RstpStreamTest, AStreamIsOpenedOnceAndAStallShowsWithinFiveSeconds)
{
    RtspServer server(ClipPath(), 0, true);
    ASSERT_FALSE(server.Address().isEmpty()) << "the RTSP server did not start";
    std::unique_ptr<TVideoBase> d(CreateVideoDev(panel, Camera(server.Address())));
    auto *rstp = qobject_cast<TVideoRstp *>(d.get());
    ASSERT_TRUE(d->Connect());
    ASSERT_TRUE(d->Connect()) << "asked again before the first picture";
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->Connected(); }, 10000)) << "no picture from the stream";
    panel->setParent(nullptr);
    panel->show();
    ASSERT_TRUE(d->Connect()) << "asked again in a window of its own";
    QTest::qWait(300);
    panel->setParent(&window);
    panel->setGeometry(20, 20, ClipW, ClipH);
    panel->show();
    ASSERT_TRUE(d->Connect()) << "asked again back in place";
    EXPECT_LE(WaitForPicture(QStringLiteral("rstp-once")), MatchLimit);
    QTest::qWait(500);
    EXPECT_EQ(server.Lines("DESCRIBE ").size(), 1) << server.Lines("DESCRIBE ").join(u' ').toStdString();
    EXPECT_EQ(rstp->PasLibVlcPlayer->Opens(), 1);

    QElapsedTimer since;
    server.Halt();
    since.start();
    EXPECT_TRUE(WaitForLost(QStringLiteral("rstp-stalled"), 5000 * vmtest::kSanitizerSlowdown)) << "not shown lost within 5 s";
    std::printf("stall shown lost after %lld ms\n", static_cast<long long>(since.elapsed()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->Connected(); }, 2000));
    EXPECT_TRUE(d->Connect()) << "asked again while lost: no new opening of its own";
    QTest::qWait(300);
    EXPECT_EQ(LogLines().size(), 1) << LogLines().join(u'\n').toStdString();
    server.Resume();
    d->DisConnect();
}

TEST_F(RstpStreamTest, ALostStreamSaysSoAndComesBackByItself)
{
    const int port = FreePort();
    auto server = std::make_unique<RtspServer>(ClipPath(), port);
    ASSERT_FALSE(server->Address().isEmpty()) << "the RTSP server did not start";
    std::unique_ptr<TVideoBase> d(CreateVideoDev(panel, Camera(server->Address())));
    auto *rstp = qobject_cast<TVideoRstp *>(d.get());
    ASSERT_TRUE(d->Connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->Connected(); }, 10000)) << "no picture from the stream";
    EXPECT_LE(WaitForPicture(QStringLiteral("rstp-before-loss")), MatchLimit);

    // The server dies: within 5 s the panel greys its last picture and says why.
    server->Kill();
    EXPECT_TRUE(WaitForLost(QStringLiteral("rstp-lost"), 5000));
    // The panel may show the loss an event-loop turn before the camera counts as lost.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->Connected(); }, 2000));
    // No capture, event picture or photo from a lost stream.
    const QString file = folder.Path(QStringLiteral("lost.jpg"));
    EXPECT_FALSE(d->CaptureJPG(file));
    EXPECT_FALSE(d->GetImage(folder.Path(QStringLiteral("event"))));
    EXPECT_FALSE(d->GetImageTemp());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(d->CapTureFile()));

    // Back on its port a while later: live again without a new Connect, and captures work.
    QTest::qWait(1500);
    server = std::make_unique<RtspServer>(ClipPath(), port);
    ASSERT_FALSE(server->Address().isEmpty()) << "the RTSP server did not start again";
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->Connected(); }, 20000)) << "not reconnected";
    EXPECT_LE(WaitForPicture(QStringLiteral("rstp-back")), MatchLimit);
    EXPECT_TRUE(d->CaptureJPG(file));
    EXPECT_GE(rstp->PasLibVlcPlayer->Opens(), 2);
    // One line for the outage, however many attempts it took.
    EXPECT_EQ(LogLines().size(), 1) << LogLines().join(u'\n').toStdString();
    d->DisConnect();
}

TEST_F(RstpStreamTest, AnMjpegStreamOpensOnceQuietlyAndFollowsItsServer)
{
    const int port = FreePort();
    auto server = std::make_unique<MjpegServer>(JpegsPath(), port);
    ASSERT_GT(server->Port(), 0) << "the MJPEG camera did not start";
    StderrToFile err;
    std::unique_ptr<TVideoBase> d(CreateVideoDev(panel, Camera(QStringLiteral("http://127.0.0.1:%1/video.mjpg").arg(port))));
    ASSERT_TRUE(d->Connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->Connected(); }, 10000)) << "no picture from the stream";
    EXPECT_LE(WaitForPicture(QStringLiteral("mjpeg-live"), MjpegFrames()), MatchLimit);
    // The panel's native window made again (a window of its own, then back in place): the
    // stream goes on into the new window without opening its address again.
    panel->setParent(nullptr);
    panel->show();
    QTest::qWait(300);
    panel->setParent(&window);
    panel->setGeometry(20, 20, ClipW, ClipH);
    panel->show();
    EXPECT_LE(WaitForPicture(QStringLiteral("mjpeg-moved"), MjpegFrames()), MatchLimit);
    QTest::qWait(1000);
    const QByteArray chatter = err.Take();
    // Every request is one of the player's openings, and without an outage (a stall on a loaded
    // machine would be one, and logged) there was one.
    auto *rstp = qobject_cast<TVideoRstp *>(d.get());
    EXPECT_EQ(server->Lines("REQ ").size(), rstp->PasLibVlcPlayer->Opens());
    if (LogLines().isEmpty()) {
        EXPECT_EQ(server->Lines("REQ ").size(), 1) << server->Lines("REQ ").join(u' ').toStdString();
    }
    // About 30 full-range pictures went through the scaler: none left a line on standard error.
    EXPECT_FALSE(chatter.contains("swscaler")) << chatter.left(400).toStdString();
    EXPECT_FALSE(chatter.contains("deprecated pixel format")) << chatter.left(400).toStdString();

    server->Kill();
    EXPECT_TRUE(WaitForLost(QStringLiteral("mjpeg-lost"), 5000));
    // The panel may show the loss an event-loop turn before the camera counts as lost.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->Connected(); }, 2000));
    server = std::make_unique<MjpegServer>(JpegsPath(), port);
    ASSERT_GT(server->Port(), 0) << "the MJPEG camera did not start again";
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->Connected(); }, 20000)) << "not reconnected";
    EXPECT_LE(WaitForPicture(QStringLiteral("mjpeg-back"), MjpegFrames()), MatchLimit);
    d->DisConnect();
}

TEST_F(RstpStreamTest, AStreamThatCannotPlayShowsWhyAndLogsItOnce)
{
    MjpegServer locked(JpegsPath(), 0, {QStringLiteral("--auth"), QStringLiteral("op:right")});
    MjpegServer missing(JpegsPath(), 0, {QStringLiteral("--status"), QStringLiteral("404")});
    MjpegServer failing(JpegsPath(), 0, {QStringLiteral("--status"), QStringLiteral("500")});
    ASSERT_TRUE(locked.Port() > 0 && missing.Port() > 0 && failing.Port() > 0) << "an MJPEG camera did not start";
    const auto at = [](int APort, const char *AUser) {
        return QStringLiteral("http://") + QLatin1String(AUser) + QStringLiteral("127.0.0.1:%1/video.mjpg").arg(APort);
    };
    struct Case
    {
        const char *What;
        QString Location;
        TStreamPlayer::TReason Reason;
    };
    const Case cases[] = {
        {"a refused port", QStringLiteral("rtsp://127.0.0.1:%1/none").arg(FreePort()), TStreamPlayer::rsRefused},
        {"a wrong password", at(locked.Port(), "op:wrong@"), TStreamPlayer::rsUnauthorized},
        {"an HTTP 404", at(missing.Port(), ""), TStreamPlayer::rsNotFound},
        {"an HTTP 500", at(failing.Port(), ""), TStreamPlayer::rsHttpError},
        // Local files, which a camera address must never open.
        {"a local file", QStringLiteral("file://") + ClipPath(), TStreamPlayer::rsBadAddress},
        {"a bare path", ClipPath(), TStreamPlayer::rsBadAddress},
    };
    std::map<int, QImage> shots;
    QImage before;
    int beforeReason = -1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        LogLines().clear();
        std::unique_ptr<TVideoBase> d(CreateVideoDev(panel, Camera(c.Location)));
        auto *rstp = qobject_cast<TVideoRstp *>(d.get());
        ASSERT_TRUE(d->Connect()) << "the player connects in the background";
        EXPECT_TRUE(QTest::qWaitFor([&] { return rstp->PasLibVlcPlayer->Reason() == c.Reason; }, 10000))
            << "reason " << rstp->PasLibVlcPlayer->Reason();
        QImage shot;
        EXPECT_TRUE(WaitForLost(QStringLiteral("rstp-why-%1").arg(int(c.Reason)), 5000, &shot,
                                beforeReason == c.Reason ? QImage() : before));
        shots[c.Reason] = shot;
        before = shot;
        beforeReason = c.Reason;
        // Asked again and again, logged once, the address (and its password) never.
        EXPECT_TRUE(QTest::qWaitFor([&] { return rstp->PasLibVlcPlayer->Opens() >= 3; }, 10000));
        EXPECT_EQ(LogLines().size(), 1) << LogLines().join(u'\n').toStdString();
        for (const QString &line : LogLines()) {
            EXPECT_TRUE(line.contains(QLatin1String("camera 12"))) << line.toStdString();
            EXPECT_FALSE(line.contains(QLatin1String("wrong")) || line.contains(QLatin1String("pa ss"))) << line.toStdString();
        }
        EXPECT_FALSE(d->Connected());
        const QString file = folder.Path(QStringLiteral("dead.jpg"));
        EXPECT_FALSE(d->CaptureJPG(file));
        EXPECT_FALSE(QFile::exists(file));
        // The temporary capture fails and names its file all the same; no file is there.
        EXPECT_FALSE(d->GetImageTemp());
        EXPECT_TRUE(d->CapTureFile().endsWith(QStringLiteral(".jpg"))) << d->CapTureFile().toStdString();
        EXPECT_FALSE(QFile::exists(d->CapTureFile()));
        EXPECT_TRUE(d->DisConnect());
        EXPECT_FALSE(rstp->PasLibVlcPlayer->Running());
    }
    // Each reason reads differently on the panel.
    for (const auto &[a, shotA] : shots)
        for (const auto &[b, shotB] : shots)
            if (a < b) {
                EXPECT_NE(shotA, shotB) << "reasons " << a << " and " << b << " look the same";
            }

    // A photo folder that cannot be made: no name at all, and no file named ".jpg".
    ASSERT_TRUE(QFile(folder.Path(QStringLiteral("blocker"))).open(QIODevice::WriteOnly));
    RRunConfig run = GetConfig()->RunConfig();
    run.PhotoFileDir = folder.Path(QStringLiteral("blocker/Photos"));
    GetConfig()->SetRunConfig(run);
    std::unique_ptr<TVideoBase> d(CreateVideoDev(panel, Camera(cases[0].Location)));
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
