#pragma once

// What the Hikvision and Partizan devices share: a login kept for reconnects (the record's
// texts in code page 936), the 1000 ms watchdog and reconnect tick (8 s between failed
// attempts), the recording timer that only switches itself off, the panel's "not available"
// line while the family's library is unusable, and the temporary capture as ".bmp" under the
// video naming rule. Each family says how it logs in and opens its live view, when it is
// ready, and when a reconnect is due.

#include "video/TVideoBase.h"

#include <QByteArray>

class QTimer;

class TVendorCamera : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;

    void StopRecVideo() override;
    void FreeSelfObj() override { DisConnect(); }
    bool StartRecVideo(const QString &FileName, qint32 Seconds) override;
    bool Connect() override;
    bool GetImageTemp() override;
    // A lost login of this family: acts only for this device's own login.
    void DoDisConnect(qint32 Ahand) override;
    bool BeforeDelete() override { return DisConnect(); }

    // The watchdog and reconnect tick (Timer); tests call it directly.
    void TimerTimer();
    virtual bool VideoReady() const = 0;

    bool SelfisLink = false;
    qint32 userid = -1;
    QByteArray strIp, strUser, strPwd;
    qint32 myPort = 0;
    QTimer *Timer = nullptr;
    QTimer *VTimer = nullptr;

protected:
    // The family's library was loaded and bound.
    virtual bool LibraryOK() const = 0;
    // A login handle that is one (its families differ on whether 0 is).
    virtual bool LoggedIn() const = 0;
    // Something is open: a login or a live view.
    virtual bool HalfOpen() const = 0;
    // Logs in with the kept texts, sets the clock, waits 200 ms and opens the live view.
    virtual void LoginAndOpen() = 0;
    // The tick's reason to log in again (the request; a family may add its watchdog).
    virtual bool ReconnectDue() const { return ReConnect(); }
    virtual bool LibraryStartRec(const QString &FileName) = 0;
    virtual void LibraryStopRec() = 0;

    // InitVideo's part: new timers (the tick running) and the unavailable line by LibraryOK.
    void MakeTimers();
    // The destructor's first part: no more ticks, out of the handle table.
    void StopTicking();
    // Connect restarts the tick once logged in (the Partizan family's watchdog counts from then).
    bool FTickFromConnect = false;
};
