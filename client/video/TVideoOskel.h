#pragma once

// The video device of the Oskel family (video type 15) over Morvane: logs in with the camera
// record, opens a live player drawing into its owner panel's window, takes snapshots from it.
// Keeping the login alive and re-logging after a loss is the library's business; a reconnect
// request reopens a player that has lost its stream. Every library call that may wait on the
// device runs on the device's own worker, in the order asked: StartLink answers at once, and
// Connect and DisConnect wait for their outcome with the event loop running; the handles here
// follow the worker's once its job is done. The pictures the player draws are counted: a live
// view that draws none for a while (the device stopped or gone, the stream stalled) shows its
// last picture greyed with the reason, as a lost stream camera does, until pictures come again.
// Event pictures are taken and written on the capture worker (TEventCaptures).

#include "video/TPictureWindow.h"
#include "video/TVideoBase.h"

#include <QByteArray>
#include <QElapsedTimer>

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
    // The picture of the moment, taken and written on the capture worker.
    bool CaptureEventImage(const QString &Afile, std::function<void(bool)> AOutcome) override;
    // Sets the request; a connected device whose player has no stream any more (the library
    // gave up) closes it and opens a new one on the same login.
    void SetVideoReConnect() override;

    // Library bound, logged in, live player open.
    bool Ready() const;
    // Link jobs asked and not yet done.
    bool LinkBusy() const { return FLinkJobs > 0; }
    // Waits with the event loop running until the link jobs are done or AMaxMs passed.
    bool WaitLink(qint32 AMaxMs = 60000);
    // The live view is asked for and draws no pictures: the panel shows the lost picture.
    bool PictureLost() const { return FLost; }
    // Pictures the player drew since the device was made.
    quint64 PicturesDrawn() const;

    // A live view without a new picture for StallMs (OpenMs before its first) is lost; the
    // watch looks every WatchMs and draws the lost picture again every RedrawMs.
    static constexpr qint32 StallMs = 3000;
    static constexpr qint32 OpenMs = 8000;
    static constexpr qint32 WatchMs = 250;
    static constexpr qint32 RedrawMs = 1000;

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
    // The watch's tick: pictures counted since the last one, or the lost picture drawn.
    void Watch();
    // Shows the lost picture (again at most every RedrawMs); ATell: a new outage, logged once.
    void ShowLost(int AReason, bool ATell = true);
    void EndLost();

    std::shared_ptr<TDeviceWorker> FWorker;
    std::shared_ptr<RLink> FLink;
    quint64 FLinkSerial = 0;
    qint32 FLinkJobs = 0;
    // The live view is asked for (from a connect to the next disconnect).
    bool FWantLive = false;
    QTimer *FWatch = nullptr;
    quint64 FSeenDrawn = 0;
    bool FEverDrawn = false;
    QElapsedTimer FSincePicture;
    bool FLost = false;
    bool FLostAtDisConnect = false;
    quint64 FLostMark = 0;      // pictures counted at the start of the last second while lost
    QElapsedTimer FLostMarkTime;
    quint64 FWindowAtPicture = 0; // the panel's window when the last picture was counted
    int FLostReason = 0;
    QElapsedTimer FSinceRedraw;
    std::unique_ptr<TPictureWindow> FLostPicture;
};
