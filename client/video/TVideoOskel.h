#pragma once

// The video device of the Oskel family (video type 15) over Morvane: logs in with the camera
// record, opens a live player drawing into its owner panel's window, takes snapshots from it.
// Keeping the login alive and re-logging after a loss is the library's business; a reconnect
// request reopens a player that has lost its stream.

#include "video/TVideoBase.h"

#include <QByteArray>

class QTimer;
class TVOskel;

class TVideoOskel : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TVideoOskel() override;

    void SetVideoType() override;
    void InitVideo() override;
    bool Connect() override;
    bool DisConnect() override;
    void DoDisConnect(qint32 Ahand) override;
    void FreeSelfObj() override;
    bool BeforeDelete() override;
    bool CaptureJPG(const QString &FileName) override;
    bool StartRecVideo(const QString &FileName, qint32 Seconds) override;
    void StopRecVideo() override;
    bool GetImageTemp() override;
    // Sets the request; a connected device whose player has no stream any more (the library
    // gave up) closes it and opens a new one on the same login.
    void SetVideoReConnect() override;

    // Library bound, logged in, live player open.
    bool Ready() const;

    bool SelfisLink = false;
    qint32 userid = -1;
    QByteArray strIp, strUser, strPwd;
    qint32 myPort = 0;
    QTimer *VTimer = nullptr;
    TVOskel *OskelV = nullptr;

protected:
    // The live player follows the panel's window: closed when it goes, opened on the new one.
    void PanelWindowChanged(quint64 AWindow) override;

private:
    // The owner panel's native window (0 on a platform without X11 windows).
    quint64 PanelWindow() const;
};
