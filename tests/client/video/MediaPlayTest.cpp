// The media file player on clips made by ffmpeg in the formats this system records (AVI,
// MPEG-TS, MPEG-PS): lengths in seconds and frames against ffprobe's frame count, the position
// in both time formats, the picture shown against ffmpeg's decoding of the same moment (saved
// as PNG beside the test), placement in the window, and the refusals (missing file, the alias
// taken by a second open).
#include "VideoTestEnv.h"
#include "support/TestEnv.h"

#include "video/TMediaPlay.h"

#include <QImage>
#include <QMediaPlayer>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct RClip
{
    const char *Name;
    QStringList Encode; // ffmpeg output options
    qint32 Seconds;      // whole seconds of the length
    double Fps;
    int MissingFrames = 0; // frames the container's length leaves out
};

const RClip Clips[] = {
    // 74 frames at 25 fps: 2.96 s, two whole seconds.
    {"clip.avi", {"-r", "25", "-frames:v", "74", "-c:v", "mpeg4", "-q:v", "4"}, 2, 25},
    {"clip.ts", {"-r", "30", "-frames:v", "90", "-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p", "-f", "mpegts"}, 3, 30},
    // A program stream's length runs from the first to the last time stamp: one frame less.
    {"clip.mpg", {"-r", "25", "-frames:v", "100", "-c:v", "mpeg2video", "-q:v", "4", "-f", "vob"}, 3, 25, 1},
};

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

// Frames as ffprobe counts them by decoding.
int CountFrames(const QString &AFile)
{
    QByteArray out;
    const QString failed = RunTool(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                               "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", AFile},
                                   &out);
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    // A transport stream lists its stream once more under its program: the first line counts.
    // (and a program stream's line ends in a comma).
    return out.trimmed().split('\n').first().split(',').first().trimmed().toInt();
}

class MediaPlayTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Dir = new QTemporaryDir;
        for (const RClip &clip : Clips) {
            // One encoder thread: the program stream's length depends on the encoder's thread
            // count (4.00 s instead of 3.96 s with some), and the machine's cores must not change the clip.
            QStringList args{"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=" + QString::number(clip.Fps),
                             "-threads", "1"};
            args << clip.Encode << Path(clip.Name);
            Made += RunTool(QStringLiteral("ffmpeg"), args);
        }
    }
    static void TearDownTestSuite() { delete std::exchange(Dir, nullptr); }
    static QString Path(const char *AName) { return Dir->path() + u'/' + QLatin1String(AName); }

    void SetUp() override
    {
        ASSERT_TRUE(Made.isEmpty()) << Made.toStdString();
        window.resize(400, 300);
        window.show();
    }

    static inline QTemporaryDir *Dir = nullptr;
    static inline QString Made;
    QWidget window;
};

TEST_F(MediaPlayTest, LengthsInSecondsAndFramesMatchTheClip)
{
    for (const RClip &clip : Clips) {
        TMediaPlay player;
        player.setFilename(Path(clip.Name));
        player.setHandle(&window);
        ASSERT_TRUE(player.Open()) << clip.Name << ": " << player.Result().toStdString();
        EXPECT_EQ(player.Result(), QStringLiteral("ok"));
        EXPECT_TRUE(player.cmd.startsWith(QStringLiteral("open ") + Path(clip.Name) + " type MPEGVideo Alias KVMedia parent "))
            << player.cmd.toStdString();
        EXPECT_EQ(player.GetSeconds(), clip.Seconds) << clip.Name;
        const int frames = CountFrames(Path(clip.Name));
        ASSERT_GT(frames, 0);
        EXPECT_EQ(player.GetFrames(), frames - clip.MissingFrames) << clip.Name;
        EXPECT_EQ(player.FrameLength(), frames - clip.MissingFrames);
        EXPECT_EQ(player.cmd, QStringLiteral("setaudio KVMedia Volume to 1000"));
        player.close();
    }
}

TEST_F(MediaPlayTest, PositionFollowsTheTimeFormatAndThePictureIsTheClipsOwn)
{
    TMediaPlay player;
    player.setFilename(Path("clip.ts"));
    player.setHandle(&window);
    ASSERT_TRUE(player.Open());
    ASSERT_TRUE(player.play());
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.GetFrameNow() > 700; }, 30000));
    player.Stop();
    QTest::qWait(100);
    const qint32 ms = player.GetFrameNow(); // milliseconds: the time format of Open
    player.GetSeconds();
    EXPECT_EQ(player.GetFrameNow(), ms);
    player.GetFrames();
    const qint32 frames = player.GetFrameNow();
    EXPECT_NEAR(frames, ms * 30 / 1000, 1) << "ms " << ms;
    EXPECT_EQ(player.GetFrameNow(), frames) << "stopped: the position stays";

    // The picture in the video area is the clip's frame at that moment.
    const QVideoFrame shown = player.VideoWidget()->videoSink()->videoFrame();
    ASSERT_TRUE(shown.isValid());
    const QImage picture = shown.toImage().convertToFormat(QImage::Format_RGB888);
    const QString shot = QString::fromStdString(vmtest::outputFolder()) + "/media-play-frame.png";
    picture.save(shot);
    std::printf("picture shown: %s\n", qPrintable(shot));
    QByteArray raw;
    ASSERT_TRUE(RunTool(QStringLiteral("ffmpeg"), {"-v", "error", "-i", Path("clip.ts"), "-vf",
                                                   QStringLiteral("scale=%1:%2").arg(picture.width()).arg(picture.height()),
                                                   "-f", "rawvideo", "-pix_fmt", "rgb24", "-"},
                        &raw)
                    .isEmpty());
    // The closest of the clip's frames (a grey or black picture is far from all of them).
    const qsizetype bytes = qsizetype(picture.width()) * picture.height() * 3;
    double best = 255;
    for (qsizetype at = 0; bytes > 0 && at + bytes <= raw.size(); at += bytes) {
        double diff = 0;
        for (int y = 0; y < picture.height(); ++y) {
            const uchar *line = picture.constScanLine(y);
            const auto *ref = reinterpret_cast<const uchar *>(raw.constData() + at + qsizetype(y) * picture.width() * 3);
            for (int i = 0; i < picture.width() * 3; ++i)
                diff += std::abs(int(line[i]) - int(ref[i]));
        }
        best = std::min(best, diff / double(bytes));
    }
    EXPECT_LT(best, 6.0) << "mean difference per channel against the closest frame";
}

TEST_F(MediaPlayTest, ShowPanelPlacesTheVideoWithOrWithoutASize)
{
    TMediaPlay player;
    player.setFilename(Path("clip.avi"));
    player.setHandle(&window);
    ASSERT_TRUE(player.Open());
    EXPECT_EQ(player.VideoWidget()->parentWidget(), &window);
    player.ShowPanel(&window, 10, 20, 160, 120);
    EXPECT_EQ(player.cmd, QStringLiteral("put KVMedia window at 10 20 160 120"));
    EXPECT_EQ(player.VideoWidget()->geometry(), QRect(10, 20, 160, 120));
    player.ShowPanel(&window, 0, 0, 0, 50);
    EXPECT_EQ(player.cmd, QStringLiteral("put KVMedia window at 0 0 400 300"));
    EXPECT_EQ(player.VideoWidget()->geometry(), QRect(0, 0, 400, 300));
    player.close();
    EXPECT_EQ(window.findChildren<QVideoWidget *>().size(), 0) << "closing takes the video away";
}

TEST_F(MediaPlayTest, RefusalsMissingFileAndTakenAlias)
{
    TMediaPlay first, second;
    first.setFilename(Path("missing.avi"));
    EXPECT_FALSE(first.Open());
    EXPECT_EQ(first.dwReturn, TMediaPlay::ErrFileNotFound);
    EXPECT_NE(first.Result(), QStringLiteral("ok"));
    EXPECT_EQ(first.GetFrames(), -1);
    EXPECT_EQ(first.GetSeconds(), 0);
    EXPECT_EQ(first.GetFrameNow(), -1);
    EXPECT_FALSE(first.play());

    // Not a clip at all.
    const QString junk = Dir->path() + "/junk.avi";
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    first.setFilename(junk);
    EXPECT_FALSE(first.Open());
    EXPECT_EQ(first.dwReturn, TMediaPlay::ErrCannotLoad);

    first.setFilename(Path("clip.avi"));
    ASSERT_TRUE(first.Open());
    second.setFilename(Path("clip.mpg"));
    EXPECT_FALSE(second.Open()) << "the alias is taken";
    EXPECT_EQ(second.dwReturn, TMediaPlay::ErrAliasTaken);
    EXPECT_FALSE(first.Open()) << "also for the same player";
    first.close();
    EXPECT_TRUE(second.Open());
    second.playX(); // opens again: refused, the rest goes on with the open clip
    EXPECT_EQ(second.FrameLength(), CountFrames(Path("clip.mpg")) - 1);
}

} // namespace

// AddressSanitizer: the full unwinder, so that leaks of Qt's FFmpeg media plug-in (tests/lsan.supp)
// are seen through its frames and not taken for FFmpeg's or ours.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
