#pragma once

// The video device of the Oskel family (video type 15) over Morvane: logs in with the camera
// record, opens a live player drawing into its owner panel's window, takes snapshots from it.
// Keeping the login alive and re-logging after a loss is the library's business; a reconnect
// request reopens a player that has lost its stream. Every library call that may wait on the
// device runs on the device's own worker, in the order asked: StartLink answers at once, and
// Connect and DisConnect wait for their outcome with the event loop running; the handles here
// follow the worker's once its job is done.

#include "video/TVideoBase.h"

#include <QByteArray>

#include <memory>

class QTimer;
class TDeviceWorker;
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
    void StartLink(bool AAct) override;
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
    // Link jobs asked and not yet done.
    bool LinkBusy() const { return FLinkJobs > 0; }
    // Waits with the event loop running until the link jobs are done or AMaxMs passed.
    bool WaitLink(qint32 AMaxMs = 60000);

    bool SelfisLink = false;
    qint32 userid = -1;
    QByteArray strIp, strUser, strPwd;
    qint32 myPort = 0;
    QTimer *VTimer = nullptr;
    TVOskel *OskelV = nullptr;

signals:
    // The last link job asked is done and its outcome applied.
    void LinkDone();

protected:
    // The live player follows the panel's window: closed when it goes, opened on the new one.
    void PanelWindowChanged(quint64 AWindow) override;

private:
    struct RLink;
    // The owner panel's native window (0 on a platform without X11 windows).
    quint64 PanelWindow() const;
    // Queues the login and the player; false when it cannot start (library, texts).
    bool StartConnect();
    void StartDisConnect();
    // Queues AJob for the worker; its outcome (login, player) comes back through Publish.
    void PostLink(std::function<void(RLink &)> AJob);
    // Applies the worker's next outcome (login, player) on the UI thread.
    void Publish();

    std::shared_ptr<TDeviceWorker> FWorker;
    std::shared_ptr<RLink> FLink;
    quint64 FLinkSerial = 0;
    qint32 FLinkJobs = 0;
};
