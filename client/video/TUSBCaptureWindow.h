#pragma once

// The capture window of the USB capture object: a child widget over its panel that owns the
// frame source and the capture thread and shows the newest frame scaled to its size. The
// thread waits for frames with a time-out, so stopping it takes at most one wait.

#include "video/USBFrameSource.h"

#include <QImage>
#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class TUSBCaptureWindow : public QWidget
{
    Q_OBJECT
public:
    TUSBCaptureWindow(std::unique_ptr<TUSBFrameSource> ASource, QWidget *AParent);
    ~TUSBCaptureWindow() override;

    // Opens the source's device AIndex; false with one log line on failure.
    bool DriverConnect(int AIndex);
    // Stops the thread and the stream and closes the device.
    void DriverDisconnect();
    // Starts streaming (once) and turns the preview on.
    void StartSequence();
    void SetPreview(bool AOn) { FPreview.store(AOn); }
    bool Preview() const { return FPreview.load(); }
    bool Streaming() const { return FThread.joinable(); }
    // The sequence number of the frame shown; 0 before the first.
    quint64 ShownSequence() const;
    // The time the thread waits for a frame before it looks at its stop flag again.
    static constexpr int WaitMs = 100;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void Run();
    void Failed(const QString &AReason);
    void StopThread();

    std::unique_ptr<TUSBFrameSource> FSource;
    bool FOpened = false;
    std::thread FThread;
    std::atomic<bool> FStop{false};
    std::atomic<bool> FPreview{false};
    mutable std::mutex FLock; // guards FNewest, FSequence, FTarget
    QImage FNewest;
    quint64 FSequence = 0;
    QSize FTarget;
};
