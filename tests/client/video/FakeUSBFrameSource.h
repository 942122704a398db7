#pragma once
// A frame source for tests of the USB capture object: a known picture (four colour bars over a
// row of 16 black-or-white blocks that spell the frame counter) in MJPEG or YUYV, handed out
// one frame per Push, and faults to inject where the V4L2 source would fail.
//
//   auto fake = vmtest::FakeUSB::Install();   // every window opened from now gets this source
//   fake->Push(3);                            // three more frames for the capture thread
//   vmtest::FakeUSB::ReadCounter(grab)        // the counter a (scaled) picture shows

#include "video/TUSBVideo.h"
#include "video/USBFrameSource.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace vmtest {

struct FakeUSBState
{
    std::mutex Lock;
    std::condition_variable Changed;
    RUSBFrame::TFormat Format = RUSBFrame::MJPEG;
    int Width = 320, Height = 240;
    // Faults: a text makes that step fail with it; FailAfter ends the stream after that many
    // frames with FailText (an unplugged camera).
    QString OpenError, StartError, FailText = QStringLiteral("No such device");
    int FailAfter = -1;
    bool Endless = false; // a frame at every wait (after a short pause) instead of on Push
    int Pending = 0;      // frames pushed, not yet taken
    quint64 Taken = 0;    // frames handed out (the counter of the last one)
    int Opens = 0, Closes = 0, Starts = 0, Stops = 0, Waits = 0;
    int OpenedIndex = -1;

    void Push(int ACount = 1)
    {
        std::lock_guard<std::mutex> lock(Lock);
        Pending += ACount;
        Changed.notify_all();
    }
    quint64 TakenCount()
    {
        std::lock_guard<std::mutex> lock(Lock);
        return Taken;
    }
    int WaitCount()
    {
        std::lock_guard<std::mutex> lock(Lock);
        return Waits;
    }
};

class FakeUSBSource : public TUSBFrameSource
{
public:
    explicit FakeUSBSource(std::shared_ptr<FakeUSBState> AState) : F(std::move(AState)) {}

    bool Open(int AIndex, QString &AReason) override
    {
        std::lock_guard<std::mutex> lock(F->Lock);
        ++F->Opens;
        F->OpenedIndex = AIndex;
        AReason = F->OpenError;
        return F->OpenError.isEmpty();
    }
    bool StartStream(QString &AReason) override
    {
        std::lock_guard<std::mutex> lock(F->Lock);
        ++F->Starts;
        AReason = F->StartError;
        return F->StartError.isEmpty();
    }
    TWait WaitFrame(int ATimeoutMs, RUSBFrame &AFrame, QString &AReason) override
    {
        std::unique_lock<std::mutex> lock(F->Lock);
        ++F->Waits;
        if (F->Endless)
            F->Changed.wait_for(lock, std::chrono::milliseconds(5));
        else if (!F->Changed.wait_for(lock, std::chrono::milliseconds(ATimeoutMs), [this] { return F->Pending > 0; }))
            return Timeout;
        if (F->FailAfter >= 0 && F->Taken >= quint64(F->FailAfter)) {
            AReason = F->FailText;
            return Failed;
        }
        if (!F->Endless)
            --F->Pending;
        const quint64 counter = ++F->Taken;
        const RUSBFrame::TFormat format = F->Format;
        const int w = F->Width, h = F->Height;
        lock.unlock();
        AFrame = MakeFrame(format, w, h, counter);
        return Frame;
    }
    void StopStream() override
    {
        std::lock_guard<std::mutex> lock(F->Lock);
        ++F->Stops;
    }
    void Close() override
    {
        std::lock_guard<std::mutex> lock(F->Lock);
        ++F->Closes;
    }
    QString NodeName() const override { return QStringLiteral("/dev/video-fake"); }

    // The picture of frame ACounter.
    static QImage Pattern(quint64 ACounter, int AWidth, int AHeight)
    {
        QImage img(AWidth, AHeight, QImage::Format_RGB32);
        QPainter p(&img);
        const QColor bars[4] = {Qt::red, Qt::green, Qt::blue, Qt::white};
        const int top = AHeight * 2 / 3;
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRect(AWidth * i / 4, 0, AWidth * (i + 1) / 4 - AWidth * i / 4, top), bars[i]);
        for (int bit = 0; bit < 16; ++bit)
            p.fillRect(QRect(AWidth * bit / 16, top, AWidth * (bit + 1) / 16 - AWidth * bit / 16, AHeight - top),
                       (ACounter >> bit) & 1 ? Qt::white : Qt::black);
        return img;
    }
    static RUSBFrame MakeFrame(RUSBFrame::TFormat AFormat, int AWidth, int AHeight, quint64 ACounter)
    {
        const QImage img = Pattern(ACounter, AWidth, AHeight);
        RUSBFrame frame;
        frame.Format = AFormat;
        frame.Width = AWidth;
        frame.Height = AHeight;
        frame.Sequence = ACounter;
        if (AFormat == RUSBFrame::MJPEG) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "JPG", 90);
            frame.Data.assign(bytes.begin(), bytes.end());
            return frame;
        }
        // YUYV, BT.601 limited range: Y0 U Y1 V per pixel pair.
        frame.Stride = AWidth * 2;
        frame.Data.resize(size_t(frame.Stride) * AHeight);
        for (int y = 0; y < AHeight; ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            uint8_t *out = frame.Data.data() + size_t(y) * frame.Stride;
            for (int x = 0; x + 1 < AWidth; x += 2) {
                int u = 0, v = 0;
                for (int k = 0; k < 2; ++k) {
                    const int r = qRed(row[x + k]), g = qGreen(row[x + k]), b = qBlue(row[x + k]);
                    out[x * 2 + k * 2] = uint8_t(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
                    u += ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128;
                    v += ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128;
                }
                out[x * 2 + 1] = uint8_t(u / 2);
                out[x * 2 + 3] = uint8_t(v / 2);
            }
        }
        return frame;
    }

private:
    std::shared_ptr<FakeUSBState> F;
};

struct FakeUSB
{
    // Every capture window opened from now on takes frames from the returned state's source.
    static std::shared_ptr<FakeUSBState> Install()
    {
        auto state = std::make_shared<FakeUSBState>();
        TUSBVideo::SourceRule() = [state] { return std::unique_ptr<TUSBFrameSource>(new FakeUSBSource(state)); };
        return state;
    }
    // The counter a picture of the pattern shows, at any scale; -1 when the blocks are not
    // clearly black or white.
    static qint64 ReadCounter(const QImage &AShown)
    {
        const QImage img = AShown.convertToFormat(QImage::Format_RGB32);
        const int y = img.height() * 5 / 6;
        qint64 value = 0;
        for (int bit = 0; bit < 16; ++bit) {
            const int gray = qGray(img.pixel(img.width() * (2 * bit + 1) / 32, y));
            if (gray > 64 && gray < 192)
                return -1;
            if (gray >= 192)
                value |= qint64(1) << bit;
        }
        return value;
    }
};

} // namespace vmtest
