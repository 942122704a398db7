// The USB capture object over the fake frame source under the offscreen platform: the capture
// window's life, the preview of both frame formats, pause, captures to real JPEG files checked by
// ffprobe and by their pixels, the failure roads, the node choice, the USB camera device; and the
// V4L2 source on a machine that has a capture device.
#include "FakeUSBFrameSource.h"
#include "VideoTestEnv.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "video/CreateVideoDev.h"
#include "video/TCameraUSB.h"
#include "video/TUSBCaptureWindow.h"
#include "video/TUSBVideo.h"
#include "video/USBFramePath.h"
#include "video/V4L2FrameSource.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <linux/videodev2.h>

#include <gtest/gtest.h>

namespace {

// Warnings written while a test runs (the video log lines go there too).
QStringList &Warnings()
{
    static QStringList lines;
    return lines;
}

void CollectWarnings(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtWarningMsg)
        Warnings() << msg;
}

// Mean absolute difference per channel of two pictures of one size.
double MeanDiff(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

class USBVideoTest : public ::testing::TestWithParam<RUSBFrame::TFormat>
{
protected:
    void SetUp() override
    {
        fake = vmtest::FakeUSB::Install();
        fake->Format = GetParam();
        area.resize(400, 300);
        panel = new TRzPanel(&area);
        panel->setGeometry(20, 10, 160, 120);
        area.show();
        usb.SetPanel(panel);
        Warnings().clear();
        previous = qInstallMessageHandler(CollectWarnings);
    }
    void TearDown() override
    {
        usb.CloseVideo();
        qInstallMessageHandler(previous);
        TUSBVideo::SourceRule() = [] { return std::unique_ptr<TUSBFrameSource>(new TV4L2FrameSource); };
    }
    // Pushes one frame and waits until the preview holds it.
    bool ShowNext()
    {
        const quint64 want = fake->TakenCount() + 1;
        fake->Push();
        return QTest::qWaitFor([&] { return usb.CaptureWindow() && usb.CaptureWindow()->ShownSequence() == want; }, 5000);
    }
    QImage PanelArea() { return area.grab(panel->geometry()).toImage(); }

    std::shared_ptr<vmtest::FakeUSBState> fake;
    QWidget area;
    TRzPanel *panel = nullptr;
    TUSBVideo usb;
    QtMessageHandler previous = nullptr;
};

TEST_P(USBVideoTest, OneCaptureWindowOverThePanelUntilClosed)
{
    usb.SetID(1);
    ASSERT_TRUE(usb.OpenVideo());
    TUSBCaptureWindow *window = usb.CaptureWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("Capture Window1"));
    EXPECT_EQ(window->parentWidget(), &area);
    EXPECT_EQ(window->geometry(), panel->geometry());
    EXPECT_EQ(fake->OpenedIndex, 1);
    // A second open keeps the first window and opens nothing.
    EXPECT_FALSE(usb.OpenVideo());
    EXPECT_EQ(usb.CaptureWindow(), window);
    EXPECT_EQ(fake->Opens, 1);
    usb.CloseVideo();
    EXPECT_EQ(usb.CaptureWindow(), nullptr);
    EXPECT_EQ(area.findChild<TUSBCaptureWindow *>(), nullptr);
    EXPECT_EQ(fake->Closes, 1);
    // Without a window: nothing is sent, StartShow is false.
    usb.CloseVideo();
    usb.PauseShow();
    EXPECT_EQ(fake->Closes, 1);
    EXPECT_FALSE(usb.StartShow());
    EXPECT_EQ(fake->Starts, 0);
}

TEST_P(USBVideoTest, PreviewFollowsTheFramesAndPauseFreezesIt)
{
    ASSERT_TRUE(usb.OpenVideo());
    ASSERT_TRUE(usb.StartShow());
    ASSERT_TRUE(ShowNext());
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(PanelArea()), 1);
    ASSERT_TRUE(ShowNext());
    ASSERT_TRUE(ShowNext());
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(PanelArea()), 3);
    usb.PauseShow();
    fake->Push();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->TakenCount() == 4; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(PanelArea()), 3);
    // StartShow again draws the next frame; streaming was started once.
    ASSERT_TRUE(usb.StartShow());
    ASSERT_TRUE(ShowNext());
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(PanelArea()), 5);
    EXPECT_EQ(fake->Starts, 1);
}

TEST_P(USBVideoTest, CapturesAreJpegsOfThePanelWithTheFramesPixels)
{
    vmtest::VideoFolder folder;
    ASSERT_TRUE(usb.OpenVideo());
    ASSERT_TRUE(usb.StartShow());
    ASSERT_TRUE(ShowNext());
    ASSERT_TRUE(ShowNext());
    const QImage expected = vmtest::FakeUSBSource::Pattern(2, fake->Width, fake->Height)
                                .scaled(panel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QString file = folder.Path(QStringLiteral("shot.jpg"));
    ASSERT_TRUE(usb.Capture(file));
    EXPECT_EQ(vmtest::ProbeSize(file), QStringLiteral("mjpeg,160,120"));
    QImage saved(file);
    EXPECT_LT(MeanDiff(saved, expected), 12.0);
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(saved), 2);
    // FVideoPhoto is the file as loaded back, bytes and all.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(usb.FVideoPhoto.Data, f.readAll());
    EXPECT_EQ(usb.FVideoPhoto.Image.size(), panel->size());

    // Get1Frame: "CaptureNow.jpg" in the working folder, overwritten each time.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.Path()));
    ASSERT_TRUE(usb.Get1Frame());
    ASSERT_TRUE(ShowNext());
    ASSERT_TRUE(usb.Get1Frame());
    QDir::setCurrent(cwd);
    const QString now = folder.Path(QStringLiteral("CaptureNow.jpg"));
    EXPECT_EQ(vmtest::ProbeSize(now), QStringLiteral("mjpeg,160,120"));
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(QImage(now)), 3);
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(usb.FVideoPhoto.Image), 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, USBVideoTest, ::testing::Values(RUSBFrame::MJPEG, RUSBFrame::YUYV),
                         [](const auto &info) { return info.param == RUSBFrame::MJPEG ? "MJPEG" : "YUYV"; });

class USBFailureTest : public USBVideoTest
{
};

// Each fault gives its result and one log line naming the node and the reason; nothing waits
// longer than one frame wait.
TEST_P(USBFailureTest, FaultsGiveFalseOrAStoppedPreviewAndOneLogLine)
{
    // The device does not open (busy, absent, not permitted): false, the window stays.
    fake->OpenError = QStringLiteral("Device or resource busy");
    EXPECT_FALSE(usb.OpenVideo());
    EXPECT_NE(usb.CaptureWindow(), nullptr);
    EXPECT_FALSE(usb.OpenVideo());
    ASSERT_EQ(Warnings().size(), 1);
    EXPECT_TRUE(Warnings()[0].contains(QStringLiteral("/dev/video-fake: Device or resource busy"))) << Warnings()[0].toStdString();
    usb.CloseVideo();
    EXPECT_EQ(usb.CaptureWindow(), nullptr);

    // Streaming does not start: the preview stays off.
    Warnings().clear();
    fake->OpenError.clear();
    fake->StartError = QStringLiteral("VIDIOC_STREAMON: Operation not permitted");
    ASSERT_TRUE(usb.OpenVideo());
    EXPECT_TRUE(usb.StartShow());
    EXPECT_FALSE(usb.CaptureWindow()->Preview());
    ASSERT_EQ(Warnings().size(), 1);
    EXPECT_TRUE(Warnings()[0].contains(QStringLiteral("/dev/video-fake: VIDIOC_STREAMON")));
    usb.CloseVideo();

    // Unplugged while streaming: the preview stops after the frames that came, and closing
    // does not hang.
    Warnings().clear();
    fake->StartError.clear();
    fake->FailAfter = 2;
    fake->Taken = 0;
    ASSERT_TRUE(usb.OpenVideo());
    ASSERT_TRUE(usb.StartShow());
    ASSERT_TRUE(ShowNext());
    ASSERT_TRUE(ShowNext());
    fake->Push();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !usb.CaptureWindow()->Preview(); }, 5000));
    EXPECT_FALSE(usb.CaptureWindow()->Streaming());
    ASSERT_EQ(Warnings().size(), 1);
    EXPECT_TRUE(Warnings()[0].contains(QStringLiteral("/dev/video-fake: No such device")));
    QElapsedTimer t;
    t.start();
    usb.CloseVideo();
    EXPECT_LT(t.elapsed(), 2000);
}

TEST_P(USBFailureTest, CloseEndsTheThreadWhileNoFrameComes)
{
    ASSERT_TRUE(usb.OpenVideo());
    ASSERT_TRUE(usb.StartShow());
    ASSERT_TRUE(usb.CaptureWindow()->Streaming());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->WaitCount() > 0; }, 5000)); // the thread waits for a frame
    QElapsedTimer t;
    t.start();
    usb.CloseVideo();
    EXPECT_LT(t.elapsed(), 20 * TUSBCaptureWindow::WaitMs);
    EXPECT_EQ(fake->Stops, 1);
    EXPECT_EQ(fake->Closes, 1);
}

TEST_P(USBFailureTest, PanelDestroyedWithItsParentTakesTheWindowAlong)
{
    auto *parent = new QWidget;
    auto *own = new TRzPanel(parent);
    own->setGeometry(0, 0, 80, 60);
    usb.SetPanel(own);
    ASSERT_TRUE(usb.OpenVideo());
    ASSERT_TRUE(usb.StartShow());
    {
        // The capture thread reads it under the fake's lock.
        std::lock_guard<std::mutex> lock(fake->Lock);
        fake->Endless = true;
    }
    fake->Push();
    delete parent; // the window's thread is stopped and joined with it
    EXPECT_EQ(usb.CaptureWindow(), nullptr);
    EXPECT_EQ(usb.Panel(), nullptr);
    EXPECT_FALSE(usb.OpenVideo());
    EXPECT_FALSE(usb.Get1Frame());
}

INSTANTIATE_TEST_SUITE_P(Fake, USBFailureTest, ::testing::Values(RUSBFrame::MJPEG));

TEST(USBNodeTest, TheIndexCountsOnlyNodesThatCaptureVideo)
{
    EXPECT_EQ(SortVideoNodeNames({"video10", "video2", "vhci", "video0", "video1x", "media0", "video1"}),
              QStringList({"video0", "video1", "video2", "video10"}));
    const quint32 cap = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING, meta = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;
    const std::vector<RVideoNode> nodes = {
        {"/dev/video0", cap, true},  {"/dev/video1", meta, true},           {"/dev/video2", cap, false},
        {"/dev/video3", 0, true},    {"/dev/video4", V4L2_CAP_VIDEO_OUTPUT, true}, {"/dev/video10", cap, true},
    };
    struct Case
    {
        int index;
        const char *path;
    };
    const Case cases[] = {{0, "/dev/video0"}, {1, "/dev/video10"}, {2, ""}, {-1, ""}};
    for (const Case &c : cases)
        EXPECT_EQ(PickCaptureNode(nodes, c.index), QString::fromLatin1(c.path)) << c.index;
    EXPECT_EQ(PickCaptureNode({}, 0), QString());
}

TEST(USBFramePathTest, BrokenFramesGiveNoPicture)
{
    TUSBFramePath path;
    RUSBFrame frame = vmtest::FakeUSBSource::MakeFrame(RUSBFrame::MJPEG, 64, 48, 7);
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(path.Convert(frame, QSize(32, 24))), 7);
    frame.Data = {0xFF, 0xD8, 0x00, 0x01};
    EXPECT_TRUE(path.Convert(frame, QSize(32, 24)).isNull());
    frame.Data.clear();
    EXPECT_TRUE(path.Convert(frame, QSize(32, 24)).isNull());
    RUSBFrame yuyv = vmtest::FakeUSBSource::MakeFrame(RUSBFrame::YUYV, 64, 48, 9);
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(path.Convert(yuyv, QSize())), 9);
    yuyv.Data.pop_back(); // shorter than its size says
    EXPECT_TRUE(path.Convert(yuyv, QSize(32, 24)).isNull());
    yuyv.Width = 63; // YUYV pairs pixels
    EXPECT_TRUE(path.Convert(yuyv, QSize(32, 24)).isNull());
}

TEST(USBVideoGetterTest, OneProgramWideInstanceWithoutWindow)
{
    TUSBVideo *one = GetUSBVideo();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(GetUSBVideo(), one);
    EXPECT_EQ(one->CaptureWindow(), nullptr);
    EXPECT_EQ(one->ID(), 0);
}

TEST(CameraUSBTest, PortIsTheCaptureIndexAndDisconnectClosesTheWindow)
{
    vmtest::VideoFolder folder;
    auto fake = vmtest::FakeUSB::Install();
    QWidget area;
    area.resize(300, 200);
    auto *panel = new TRzPanel(&area);
    panel->setGeometry(0, 0, 120, 90);
    area.show();
    RCameraInfo info;
    info.VideoType = cUSBCamera;
    info.Port = 3;
    TVideoBase *device = CreateVideoDev(panel, info);
    auto *usbCamera = qobject_cast<TCameraUSB *>(device);
    ASSERT_NE(usbCamera, nullptr);
    EXPECT_EQ(device->CameraInfo().VideoType, cUSBCamera);
    EXPECT_TRUE(device->Connect());
    EXPECT_EQ(fake->OpenedIndex, 3);
    EXPECT_TRUE(device->Connected());
    ASSERT_NE(usbCamera->FUSBVideo->CaptureWindow(), nullptr);
    fake->Push();
    ASSERT_TRUE(QTest::qWaitFor([&] { return usbCamera->FUSBVideo->CaptureWindow()->ShownSequence() == 1; }, 5000));
    // The temporary capture lands under the photo folder's rule as a JPEG.
    ASSERT_TRUE(device->GetImageTemp());
    EXPECT_TRUE(device->CapTureFile().endsWith(QStringLiteral(".jpg")));
    EXPECT_EQ(vmtest::ProbeSize(device->CapTureFile()), QStringLiteral("mjpeg,120,90"));
    EXPECT_TRUE(device->DisConnect());
    EXPECT_EQ(usbCamera->FUSBVideo->CaptureWindow(), nullptr);
    EXPECT_FALSE(device->Connected());
    // A device that does not open: Connect answers as the device class does, not connected.
    fake->OpenError = QStringLiteral("Permission denied");
    EXPECT_TRUE(device->Connect());
    EXPECT_FALSE(device->Connected());
    delete device;
    TUSBVideo::SourceRule() = [] { return std::unique_ptr<TUSBFrameSource>(new TV4L2FrameSource); };
    FreeConfig();
}

// The real V4L2 source: only where the machine has a capture device.
TEST(V4L2SourceTest, StreamsFramesFromTheFirstCaptureDevice)
{
    if (PickCaptureNode(ListVideoNodes(), 0).isEmpty())
        GTEST_SKIP() << "no video capture device on this machine";
    TV4L2FrameSource source;
    QString reason;
    ASSERT_TRUE(source.Open(0, reason)) << reason.toStdString();
    ASSERT_TRUE(source.StartStream(reason)) << reason.toStdString();
    RUSBFrame frame;
    TUSBFrameSource::TWait got = TUSBFrameSource::Timeout;
    for (int i = 0; i < 30 && got == TUSBFrameSource::Timeout; ++i)
        got = source.WaitFrame(100, frame, reason);
    ASSERT_EQ(got, TUSBFrameSource::Frame) << reason.toStdString();
    TUSBFramePath path;
    EXPECT_FALSE(path.Convert(frame, QSize(160, 120)).isNull());
    source.Close();
}

} // namespace
