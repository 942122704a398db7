#pragma once

// The Hikvision device (video type 13): logs in with the camera record, sets the device's clock,
// opens the live view drawn by the library into the owner panel's window, captures JPEG
// pictures, and logs in again on a reconnect request (every 8 s until one succeeds). No library
// callback is registered: the watchdog count is kept but never tested.

#include "video/TVendorCamera.h"

class THikvision;

class TVideoHikvision : public TVendorCamera
{
    Q_OBJECT
public:
    using TVendorCamera::TVendorCamera;
    ~TVideoHikvision() override;

    void SetVideoType() override;
    bool CaptureJPG(const QString &FileName) override;
    void InitVideo() override;
    bool DisConnect() override;
    bool VideoReady() const override;

    qint32 realid = -1;
    THikvision *Hikvision = nullptr;

protected:
    // The live view follows the panel's window: closed when it goes, opened on the new one.
    void PanelWindowChanged(quint64 AWindow) override;
    bool LibraryOK() const override;
    bool LoggedIn() const override { return userid >= 0; }
    bool HalfOpen() const override { return userid >= 0 || realid >= 0; }
    void LoginAndOpen() override;
    bool LibraryStartRec(const QString &FileName) override;
    void LibraryStopRec() override;
};
