#pragma once

// The Dahua device (video type 7): one TVideoDahua login and live view drawn into the owner
// panel's window, captures converted from the library's bitmap to JPEG in place, clips saved by
// the library, and a watchdog that closes and logs in again when the stream's data callback has
// been silent for three ticks (every 8 s while logins fail).

#include "video/TVideoBase.h"

#include <QEvent>

class QTimer;
class TVideoDahua;

class TVideoDahuaX : public TVideoBase
{
    Q_OBJECT
public:
    static constexpr QEvent::Type WM_VIDEODISCONNECT = QEvent::Type(1124);

    using TVideoBase::TVideoBase;
    ~TVideoDahuaX() override;

    void StopRecVideo() override;
    void SetVideoType() override;
    bool CaptureJPG(const QString &FileName) override;
    bool StartRecVideo(const QString &FileName, qint32 Seconds) override;
    void InitVideo() override;
    bool Connect() override;
    bool DisConnect() override;
    bool GetImageTemp() override;
    // A lost login of this family: acts only for this device's own login.
    void DoDisConnect(qint32 Ahand) override;
    bool BeforeDelete() override;

    // The watchdog and reconnect tick (Timer) and the recording timer; tests call them.
    void TimerTimer();
    void VTimerTimer();
    // Message 1124 sent to the device itself: stop saving, close, log in and open again.
    void WMVideoDisConnect();

    bool SelfisLink = false;
    QTimer *Timer = nullptr;
    QTimer *VTimer = nullptr;
    TVideoDahua *FVideoDahua = nullptr; // owned

protected:
    bool event(QEvent *e) override;
    // The live view follows the panel's window: closed when it goes, opened on the new one.
    void PanelWindowChanged(quint64 AWindow) override;

private:
    void Reopen();
};
