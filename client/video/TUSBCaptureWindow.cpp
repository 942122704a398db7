// The USB capture window: capture thread, newest frame, painting, failure reports.
#include "video/TUSBCaptureWindow.h"

#include "video/USBFramePath.h"
#include "video/VideoLog.h"

#include <QPainter>

TUSBCaptureWindow::TUSBCaptureWindow(std::unique_ptr<TUSBFrameSource> ASource, QWidget *AParent)
    : QWidget(AParent), FSource(std::move(ASource))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TUSBCaptureWindow::~TUSBCaptureWindow()
{
    DriverDisconnect();
}

bool TUSBCaptureWindow::DriverConnect(int AIndex)
{
    if (!FSource)
        return false;
    QString reason;
    if (!FSource->Open(AIndex, reason)) {
        VideoLogLine(QStringLiteral("TUSBVideo"), QStringLiteral("OpenVideo"), FSource->NodeName() + QStringLiteral(": ") + reason);
        return false;
    }
    FOpened = true;
    return true;
}

void TUSBCaptureWindow::StopThread()
{
    FStop.store(true);
    if (FThread.joinable())
        FThread.join();
    FStop.store(false);
}

void TUSBCaptureWindow::DriverDisconnect()
{
    StopThread();
    FPreview.store(false);
    if (FSource && FOpened) {
        FSource->StopStream();
        FSource->Close();
    }
    FOpened = false;
}

void TUSBCaptureWindow::StartSequence()
{
    FPreview.store(true);
    if (!FOpened || FThread.joinable())
        return;
    QString reason;
    if (!FSource->StartStream(reason)) {
        Failed(reason);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(FLock);
        FTarget = size();
    }
    FThread = std::thread([this] { Run(); });
}

void TUSBCaptureWindow::Failed(const QString &AReason)
{
    FPreview.store(false);
    VideoLogLine(QStringLiteral("TUSBVideo"), QStringLiteral("StartShow"), FSource->NodeName() + QStringLiteral(": ") + AReason);
    update();
}

void TUSBCaptureWindow::Run()
{
    TUSBFramePath path;
    RUSBFrame frame;
    while (!FStop.load()) {
        QString reason;
        const TUSBFrameSource::TWait got = FSource->WaitFrame(WaitMs, frame, reason);
        if (got == TUSBFrameSource::Timeout)
            continue;
        if (got == TUSBFrameSource::Failed) {
            // Reported on the UI thread, which joins this thread (it ends right here). A window
            // destroyed before then drops the call.
            QMetaObject::invokeMethod(
                this,
                [this, reason] {
                    if (FThread.joinable())
                        FThread.join();
                    Failed(reason);
                },
                Qt::QueuedConnection);
            return;
        }
        if (!FPreview.load())
            continue;
        QSize target;
        {
            std::lock_guard<std::mutex> lock(FLock);
            target = FTarget;
        }
        QImage image = path.Convert(frame, target);
        if (image.isNull())
            continue; // a broken frame is skipped; the next one may be whole
        {
            std::lock_guard<std::mutex> lock(FLock);
            FNewest = std::move(image);
            FSequence = frame.Sequence;
        }
        QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    }
}

quint64 TUSBCaptureWindow::ShownSequence() const
{
    std::lock_guard<std::mutex> lock(FLock);
    return FSequence;
}

void TUSBCaptureWindow::resizeEvent(QResizeEvent *)
{
    std::lock_guard<std::mutex> lock(FLock);
    FTarget = size();
}

void TUSBCaptureWindow::paintEvent(QPaintEvent *)
{
    QImage shown;
    {
        std::lock_guard<std::mutex> lock(FLock);
        shown = FNewest;
    }
    QPainter painter(this);
    if (shown.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), shown);
}
