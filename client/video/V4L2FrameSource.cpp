// The V4L2 capture source: node choice, format, mmap buffers, streaming with poll.
#include "video/V4L2FrameSource.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Finds a capture node under /dev, agrees on MJPEG or YUYV with the driver and copies frames out
// of mapped kernel buffers. Open comes first, then StartStream, then WaitFrame in a loop;
// StopStream and Close undo them in reverse. The descriptor, the buffer list and the streaming
// flag are the shared state: a negative descriptor means closed. Each buffer cycles between driver
// and WaitFrame, which queues it again after copying. The constant is the number of buffers asked
// for; the driver may grant another.
constexpr int BufferCount = 4;

// A signal can interrupt an ioctl before it has done its work, so EINTR repeats the call instead
// of reaching the caller as a failure.
int Xioctl(int fd, unsigned long request, void *arg)
{
    int r;
    do
        r = ioctl(fd, request, arg);
    while (r < 0 && errno == EINTR);
    return r;
}

QString ErrnoText(const char *AStep)
{
    return QString::fromLatin1(AStep) + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
}
} // namespace

QStringList SortVideoNodeNames(const QStringList &AEntries)
{
    // At most nine digits, so the number fits a long of 32 bits too.
    static const QRegularExpression pattern(QStringLiteral("^video(\\d{1,9})$"));
    std::vector<std::pair<long, QString>> found;
    for (const QString &name : AEntries) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (m.hasMatch())
            found.emplace_back(m.captured(1).toLong(), name);
    }
    // Orders by number first, so video2 comes before video10, which a plain name sort would turn
    // round.
    std::sort(found.begin(), found.end());
    QStringList result;
    for (const auto &entry : found)
        result << entry.second;
    return result;
}

// Counts only nodes that opened and can capture. With video0 and video2 capturing and video1 not,
// index 1 gives video2.
QString PickCaptureNode(const std::vector<RVideoNode> &ANodes, int AIndex)
{
    if (AIndex < 0)
        return QString();
    int seen = 0;
    for (const RVideoNode &node : ANodes) {
        if (!node.Opened || !(node.Caps & V4L2_CAP_VIDEO_CAPTURE))
            continue;
        if (seen == AIndex)
            return node.Path;
        ++seen;
    }
    return QString();
}

std::vector<RVideoNode> ListVideoNodes()
{
    std::vector<RVideoNode> nodes;
    const QDir dev(QStringLiteral("/dev"));
    // Device nodes are not regular files; QDir lists them only with the System filter.
    for (const QString &name : SortVideoNodeNames(dev.entryList(QDir::System | QDir::Files))) {
        RVideoNode node;
        node.Path = dev.filePath(name);
        const int fd = open(node.Path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            v4l2_capability cap{};
            if (Xioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
                node.Opened = true;
                // The general field describes the whole device, device_caps this node alone.
                // Without the distinction a camera's metadata node would be counted as a capture
                // node.
                node.Caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
            }
            close(fd);
        }
        // Nodes that could not be opened are listed too, so Open can tell a machine without
        // devices from one whose nodes don't fit.
        nodes.push_back(node);
    }
    return nodes;
}

TV4L2FrameSource::~TV4L2FrameSource()
{
    Close();
}

bool TV4L2FrameSource::Open(int AIndex, QString &AReason)
{
    Close();
    const std::vector<RVideoNode> nodes = ListVideoNodes();
    FNode = PickCaptureNode(nodes, AIndex);
    if (FNode.isEmpty()) {
        FNode = QStringLiteral("/dev/video* (capture device %1)").arg(AIndex);
        AReason = nodes.empty() ? QStringLiteral("no video device on this machine")
                                : QStringLiteral("no such capture device (busy or not permitted nodes are skipped)");
        return false;
    }
    FFd = open(FNode.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (FFd < 0) {
        AReason = ErrnoText("open");
        return false;
    }
    // The format: MJPEG when offered, else YUYV.
    bool mjpeg = false, yuyv = false;
    v4l2_fmtdesc desc{};
    desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The driver ends the list by failing the call for the first index past the last format.
    for (desc.index = 0; Xioctl(FFd, VIDIOC_ENUM_FMT, &desc) == 0; ++desc.index) {
        mjpeg |= desc.pixelformat == V4L2_PIX_FMT_MJPEG;
        yuyv |= desc.pixelformat == V4L2_PIX_FMT_YUYV;
    }
    if (!mjpeg && !yuyv) {
        AReason = QStringLiteral("the device offers neither MJPEG nor YUYV");
        Close();
        return false;
    }
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // Keeps the size the device is set to now; 640 x 480 is asked for only when it reports none.
    if (Xioctl(FFd, VIDIOC_G_FMT, &fmt) < 0 || fmt.fmt.pix.width == 0 || fmt.fmt.pix.height == 0) {
        fmt.fmt.pix.width = 640;
        fmt.fmt.pix.height = 480;
    }
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.pixelformat = mjpeg ? V4L2_PIX_FMT_MJPEG : V4L2_PIX_FMT_YUYV;
    fmt.fmt.pix.field = V4L2_FIELD_ANY;
    if (Xioctl(FFd, VIDIOC_S_FMT, &fmt) < 0) {
        // The reason is built before Close, whose own system calls can change errno.
        AReason = ErrnoText("VIDIOC_S_FMT");
        Close();
        return false;
    }
    // The driver may answer with another format or size than requested, so from here on the values
    // it wrote back into fmt count.
    if (fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_MJPEG && fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) {
        AReason = QStringLiteral("the device refused MJPEG and YUYV");
        Close();
        return false;
    }
    FFormat = fmt.fmt.pix.pixelformat == V4L2_PIX_FMT_MJPEG ? RUSBFrame::MJPEG : RUSBFrame::YUYV;
    FWidth = int(fmt.fmt.pix.width);
    FHeight = int(fmt.fmt.pix.height);
    // Drivers may report 0 bytes per line for compressed formats; at width 640 the stride then
    // becomes 1280, the least a YUYV row needs.
    FStride = std::max<int>(int(fmt.fmt.pix.bytesperline), FWidth * 2);
    return true;
}

bool TV4L2FrameSource::StartStream(QString &AReason)
{
    if (FFd < 0) {
        AReason = QStringLiteral("not open");
        return false;
    }
    // A second start is a no-op, so the buffers are not requested and mapped twice.
    if (FStreaming)
        return true;
    v4l2_requestbuffers req{};
    req.count = BufferCount;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    if (Xioctl(FFd, VIDIOC_REQBUFS, &req) < 0) {
        AReason = ErrnoText("VIDIOC_REQBUFS");
        return false;
    }
    if (req.count == 0) {
        AReason = QStringLiteral("the device gave no buffers");
        return false;
    }
    for (quint32 i = 0; i < req.count; ++i) {
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        buf.index = i;
        if (Xioctl(FFd, VIDIOC_QUERYBUF, &buf) < 0) {
            AReason = ErrnoText("VIDIOC_QUERYBUF");
            FreeBuffers();
            return false;
        }
        void *start = mmap(nullptr, buf.length, PROT_READ | PROT_WRITE, MAP_SHARED, FFd, buf.m.offset);
        if (start == MAP_FAILED) {
            AReason = ErrnoText("mmap");
            FreeBuffers();
            return false;
        }
        // Noted before it is queued, so that FreeBuffers also unmaps this one when queueing fails.
        FBuffers.push_back({start, buf.length});
        if (Xioctl(FFd, VIDIOC_QBUF, &buf) < 0) {
            AReason = ErrnoText("VIDIOC_QBUF");
            FreeBuffers();
            return false;
        }
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (Xioctl(FFd, VIDIOC_STREAMON, &type) < 0) {
        AReason = ErrnoText("VIDIOC_STREAMON");
        FreeBuffers();
        return false;
    }
    FStreaming = true;
    return true;
}

// Fills AFrame only when the answer is Frame. Timeout also stands for an interrupted wait or a
// damaged frame, after which the caller can simply wait again; Failed comes with a reason.
TUSBFrameSource::TWait TV4L2FrameSource::WaitFrame(int ATimeoutMs, RUSBFrame &AFrame, QString &AReason)
{
    if (FFd < 0 || !FStreaming) {
        AReason = QStringLiteral("not streaming");
        return Failed;
    }
    pollfd p{FFd, POLLIN, 0};
    const int r = poll(&p, 1, ATimeoutMs);
    if (r == 0 || (r < 0 && errno == EINTR))
        return Timeout;
    if (r < 0) {
        AReason = ErrnoText("poll");
        return Failed;
    }
    // Tested before dequeuing, since poll reports these conditions without being asked for them.
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
        AReason = QStringLiteral("the device is gone (unplugged?)");
        return Failed;
    }
    v4l2_buffer buf{};
    buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buf.memory = V4L2_MEMORY_MMAP;
    if (Xioctl(FFd, VIDIOC_DQBUF, &buf) < 0) {
        // The descriptor is non-blocking, so a buffer that is not ready after all gives EAGAIN
        // instead of a hang.
        if (errno == EAGAIN)
            return Timeout;
        AReason = ErrnoText("VIDIOC_DQBUF");
        return Failed;
    }
    TWait result = Timeout;
    if (buf.index < FBuffers.size() && !(buf.flags & V4L2_BUF_FLAG_ERROR)) {
        // The driver's byte count is capped at the mapped length, so the copy can't run beyond the
        // mapping.
        const size_t used = std::min<size_t>(buf.bytesused, FBuffers[buf.index].Length);
        const auto *start = static_cast<const uint8_t *>(FBuffers[buf.index].Start);
        AFrame.Format = FFormat;
        AFrame.Width = FWidth;
        AFrame.Height = FHeight;
        AFrame.Stride = FStride;
        AFrame.Sequence = buf.sequence;
        // Copied before the buffer is queued again, because the driver may overwrite it from then
        // on.
        AFrame.Data.assign(start, start + used);
        result = Frame;
    }
    // Reached for damaged frames as well; a buffer not given back would be lost to the stream,
    // which stalls once none is queued.
    if (Xioctl(FFd, VIDIOC_QBUF, &buf) < 0) {
        AReason = ErrnoText("VIDIOC_QBUF");
        return Failed;
    }
    return result;
}

// Unmaps first and then requests 0 buffers, which makes the driver release them; a driver may
// refuse that while mappings exist.
void TV4L2FrameSource::FreeBuffers()
{
    for (const RBuffer &b : FBuffers)
        munmap(b.Start, b.Length);
    FBuffers.clear();
    if (FFd >= 0) {
        v4l2_requestbuffers req{};
        req.count = 0;
        req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        req.memory = V4L2_MEMORY_MMAP;
        Xioctl(FFd, VIDIOC_REQBUFS, &req);
    }
}

void TV4L2FrameSource::StopStream()
{
    if (FFd >= 0 && FStreaming) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // Streaming ends before the buffers are unmapped and released.
        Xioctl(FFd, VIDIOC_STREAMOFF, &type);
    }
    FStreaming = false;
    FreeBuffers();
}

void TV4L2FrameSource::Close()
{
    // Needs the descriptor for its ioctls, so it must run before the close.
    StopStream();
    if (FFd >= 0)
        close(FFd);
    // Marks the source as closed; a repeated Close, such as the destructor's, then can't close a
    // descriptor number that was given out again.
    FFd = -1;
}
