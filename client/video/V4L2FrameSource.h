#pragma once

// The real frame source: a capture device over V4L2 with mmap streaming. The index picks the
// N-th node among /dev/video* (numeric order) that can capture video, so that a camera's
// metadata-only second node is never taken; the format is MJPEG, else YUYV.

#include "video/USBFrameSource.h"

#include <QStringList>

#include <vector>

struct RVideoNode
{
    QString Path;
    quint32 Caps = 0;    // the node's own capabilities (device_caps), 0 when it would not open
    bool Opened = false; // false: the node could not be asked (busy, not permitted)
};

// The node names among the entries of a folder ("video0", "video10", "video2" ...) in numeric
// order; other names are left out.
QStringList SortVideoNodeNames(const QStringList &AEntries);
// The path of the AIndex-th node that can capture video; empty when there is none.
QString PickCaptureNode(const std::vector<RVideoNode> &ANodes, int AIndex);
// The /dev/video* nodes of this machine with their capabilities, in numeric order.
std::vector<RVideoNode> ListVideoNodes();

class TV4L2FrameSource : public TUSBFrameSource
{
public:
    TV4L2FrameSource() = default;
    ~TV4L2FrameSource() override;
    TV4L2FrameSource(const TV4L2FrameSource &) = delete;
    TV4L2FrameSource &operator=(const TV4L2FrameSource &) = delete;

    bool Open(int AIndex, QString &AReason) override;
    bool StartStream(QString &AReason) override;
    TWait WaitFrame(int ATimeoutMs, RUSBFrame &AFrame, QString &AReason) override;
    void StopStream() override;
    void Close() override;
    QString NodeName() const override { return FNode; }

private:
    struct RBuffer
    {
        void *Start = nullptr;
        size_t Length = 0;
    };
    void FreeBuffers();

    QString FNode;
    int FFd = -1;
    bool FStreaming = false;
    RUSBFrame::TFormat FFormat = RUSBFrame::MJPEG;
    int FWidth = 0, FHeight = 0, FStride = 0;
    std::vector<RBuffer> FBuffers;
};
