#pragma once

// The Partizan device (video type 14): logs in, plays its live view through a player port of
// its own drawn into the owner panel's window, captures pictures, and a watchdog that closes
// and logs in again when the data callback has been silent for three ticks (every 8 s while
// logins fail).

#include "video/TVendorCamera.h"

#include <atomic>

class TVPartizan;

class TVideoPartizan : public TVendorCamera
{
    Q_OBJECT
public:
    using TVendorCamera::TVendorCamera;
    ~TVideoPartizan() override;

    void SetVideoType() override;
    bool CaptureJPG(const QString &FileName) override;
    void InitVideo() override;
    bool DisConnect() override;
    bool VideoReady() const override;

    TVPartizan *PartizanV = nullptr;
    // The player port of the open live view (-1: none); read by the data callback.
    std::atomic<qint32> PlayPort{-1};

protected:
    // The live view follows the panel's window: closed when it goes, opened on the new one.
    void PanelWindowChanged(quint64 AWindow) override;
    bool LibraryOK() const override;
    bool LoggedIn() const override { return userid > 0; }
    bool HalfOpen() const override { return userid > 0 || RealHandle() > 0; }
    void LoginAndOpen() override;
    // Three silent ticks of the data callback, or the request.
    bool ReconnectDue() const override { return OnLineOutTimer() > 2 || ReConnect(); }
    bool LibraryStartRec(const QString &FileName) override;
    void LibraryStopRec() override;

private:
    // The live view on a player port of its own into the panel's current window; closing it
    // gives the port back.
    void OpenLive();
    void CloseLive();
    quint64 FWindow = 0;
};
