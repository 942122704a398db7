#pragma once

// The Partizan device (video type 14): logs in, plays its live view through a player port of
// its own drawn into the owner panel's window, captures pictures, and a watchdog that closes
// and logs in again when the data callback has been silent for three ticks (every 8 s while
// logins fail).

#include "video/TVideoBase.h"

#include <QByteArray>

#include <atomic>

class QTimer;
class TVPartizan;

class TVideoPartizan : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TVideoPartizan() override;

    void StopRecVideo() override;
    void SetVideoType() override;
    void FreeSelfObj() override;
    bool CaptureJPG(const QString &FileName) override;
    bool StartRecVideo(const QString &FileName, qint32 Seconds) override;
    void InitVideo() override;
    bool Connect() override;
    bool DisConnect() override;
    bool GetImageTemp() override;
    // A lost login of this family: acts only for this device's own login.
    void DoDisConnect(qint32 Ahand) override;
    bool BeforeDelete() override { return DisConnect(); }

    // The watchdog and reconnect tick (Timer); tests call it directly.
    void TimerTimer();
    bool VideoReady() const;

    bool SelfisLink = false;
    qint32 userid = -1;
    QByteArray strIp, strUser, strPwd;
    qint32 myPort = 0;
    QTimer *Timer = nullptr;
    QTimer *VTimer = nullptr;
    TVPartizan *PartizanV = nullptr;
    // The player port of the open live view (-1: none); read by the data callback.
    std::atomic<qint32> PlayPort{-1};

protected:
    // The live view follows the panel's window: closed when it goes, opened on the new one.
    void PanelWindowChanged(quint64 AWindow) override;

private:
    void LoginAndOpen();
    // The live view on a player port of its own into the panel's current window; closing it
    // gives the port back.
    void OpenLive();
    void CloseLive();
    quint64 FWindow = 0;
};
