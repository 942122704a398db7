#pragma once

// The Hikvision device (video type 13): logs in with the camera record, sets the device's clock,
// opens the live view drawn by the library into the owner panel's window, captures JPEG
// pictures, and logs in again on a reconnect request (every 8 s until one succeeds). No library
// callback is registered: the watchdog count is kept but never tested.

#include "video/TVideoBase.h"

#include <QByteArray>

class QTimer;
class THikvision;

class TVideoHikvision : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TVideoHikvision() override;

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
    qint32 realid = -1;
    QByteArray strIp, strUser, strPwd;
    qint32 myPort = 0;
    QTimer *Timer = nullptr;
    QTimer *VTimer = nullptr;
    THikvision *Hikvision = nullptr;

protected:
    // The live view follows the panel's window: closed when it goes, opened on the new one.
    void PanelWindowChanged(quint64 AWindow) override;

private:
    void LoginAndOpen();
};
