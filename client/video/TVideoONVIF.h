#pragma once

// The ONVIF-family device (video type 6): its THDCameraControl logs in to port 8091 and plays
// the sub-stream once the library reports the login ready (status 4); a 3 s tick logs in again
// until the stream runs. Connected follows the stream. Captures come from the player, clips
// from the library (three seconds longer than asked).

#include "video/TVideoBase.h"

class QTimer;
class THDCameraControl;

class TVideoONVIF : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TVideoONVIF() override;

    void StopRecVideo() override;
    void SetVideoType() override;
    bool CaptureJPG(const QString &FileName) override;
    bool StartRecVideo(const QString &FileName, qint32 Seconds) override;
    void InitVideo() override;
    bool Connect() override;
    bool DisConnect() override;
    bool GetImageTemp() override;

    // The login retry tick (Timer, 3000 ms); tests call it directly.
    void TimerTimer();

    bool SelfisLink = false;
    QTimer *Timer = nullptr;
    THDCameraControl *HDCameraControl = nullptr;

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

private:
    void CacheView();
    void StreamChanged();
};
