#pragma once

// Where the USB capture object gets its frames: one captured frame in the device's own format
// and the source interface the capture thread waits on. The V4L2 source is the real one; tests
// give a fake through TUSBVideo::SourceRule.

#include <QString>

#include <cstdint>
#include <vector>

struct RUSBFrame
{
    enum TFormat { MJPEG, YUYV };
    TFormat Format = MJPEG;
    int Width = 0;
    int Height = 0;
    int Stride = 0; // bytes per line of a YUYV frame
    quint64 Sequence = 0;
    std::vector<uint8_t> Data;
};

class TUSBFrameSource
{
public:
    enum TWait { Frame, Timeout, Failed };

    virtual ~TUSBFrameSource() = default;
    // Opens the capture device of index AIndex (0 for the first) and sets a format it offers.
    // On failure AReason says why.
    virtual bool Open(int AIndex, QString &AReason) = 0;
    virtual bool StartStream(QString &AReason) = 0;
    // Waits at most ATimeoutMs for the next frame. Called from the capture thread only, never
    // at the same time as the other calls.
    virtual TWait WaitFrame(int ATimeoutMs, RUSBFrame &AFrame, QString &AReason) = 0;
    virtual void StopStream() = 0;
    virtual void Close() = 0;
    // The device node for log lines ("/dev/video2"); the index asked for when none was found.
    virtual QString NodeName() const = 0;
};
