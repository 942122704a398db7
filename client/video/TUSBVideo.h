#pragma once

// The USB capture object: shows a local capture device's picture in a capture window over a
// panel and saves what the panel area shows as JPEG files. One belongs to each USB camera
// device; a program-wide one (GetUSBVideo) serves the capture and employee dialogs.

#include "foundation/RzControls.h"
#include "foundation/TImage.h"
#include "video/TUSBCaptureWindow.h"
#include "video/USBFrameSource.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class TUSBVideo : public QObject
{
    Q_OBJECT
public:
    TUSBVideo();
    ~TUSBVideo() override;

    // Creates the capture window "Capture Window" + ID over the panel (in the panel's parent,
    // with its geometry) and opens the capture device ID. False when a window exists already,
    // there is no panel, or the device does not open (the window then stays until CloseVideo).
    bool OpenVideo();
    // Stops streaming, closes the device and removes the window; nothing without a window.
    void CloseVideo();
    // Starts streaming and turns the preview on; false without a window.
    bool StartShow();
    // Stops drawing; nothing without a window.
    void PauseShow();
    // Saves what the panel area shows (the preview over it) as a JPEG file, keeps it in
    // FCapJpg and reloads FVideoPhoto from the file.
    bool Capture(const QString &fileName);
    // Capture into "CaptureNow.jpg" in the current folder.
    bool Get1Frame();
    // Loads "CaptureNow.jpg" into Image; a failure is ignored.
    void ShowOneFrame(TImage *Image);

    TRzPanel *Panel() const { return FPanel; }
    void SetPanel(TRzPanel *AValue) { FPanel = AValue; }
    qint32 ID() const { return FID; }
    void SetID(qint32 AValue) { FID = AValue; }
    TPicture &VideoPhoto() { return FVideoPhoto; }
    const TPicture &CapJpg() const { return FCapJpg; }
    // The capture window; none when closed.
    TUSBCaptureWindow *CaptureWindow() const { return hWndC; }

    // Makes the frame source of each opened window (the V4L2 one); tests replace it.
    using TSourceMaker = std::function<std::unique_ptr<TUSBFrameSource>()>;
    static TSourceMaker &SourceRule();

    QImage bitmap;
    TPicture FCapJpg;
    QPointer<TUSBCaptureWindow> hWndC;
    QPointer<TRzPanel> FPanel;
    TPicture FVideoPhoto;
    qint32 FID = 0;
};

// The program-wide USB capture object, created on first use with no capture window.
TUSBVideo *GetUSBVideo();
