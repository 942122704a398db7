// Oskel devices: login, live player into the panel's window, snapshots, reconnect request.
#include "video/TVideoOskel.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "platform/CodePage936.h"
#include "foundation/TFormLang.h"
#include "video/TDeviceWorker.h"
#include "video/TEventCaptures.h"
#include "video/TPictureWindow.h"
#include "video/TStreamPlayer.h"
#include "video/TVOskel.h"
#include "video/VideoLog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <mutex>

namespace {
// Text to code page 936; false when a character would be lost.
bool ToCodePage(const QString &AText, QByteArray &AOut)
{
    AOut = CodePage936::encode(AText);
    return CodePage936::decode(AOut) == AText;
}

// The panel's text of a lost picture, from the language file (the stream cameras' keys).
QString LostText(int AReason)
{
    const char *key = AReason == TStreamPlayer::rsLost       ? "StreamLost"
                      : AReason == TStreamPlayer::rsNoAnswer ? "StreamNoAnswer"
                                                              : "StreamReconnecting";
    return GetAppLanguage()->LanguageStr(QString::fromLatin1(key), TStreamPlayer::DefaultTexts()[size_t(AReason)]);
}
} // namespace

// The login and player as the worker holds them (touched by its jobs only), the outcomes for
// the UI thread, and the device they go back to (null once it went). Outcomes pass under the
// lock, so what a job did (in the library, too) is ordered before the UI thread reads it.
struct TVideoOskel::RLink
{
    struct ROutcome
    {
        quint64 Serial;
        qint32 User, Player;
        bool Reopened;
    };
    std::mutex Lock;
    TVideoOskel *Owner = nullptr;
    std::deque<ROutcome> Outbox;
    qint32 User = -1;
    qint32 Player = -1;
    bool Reopened = false;
    // Pictures drawn by every player of this device (the library's drawing threads count them).
    std::atomic<quint64> Drawn{0};
    // Opens a player into AWindow whose pictures are counted; the handle, or 0.
    qint32 Open(TVOskel *ALib, quint64 AWindow)
    {
        const qint32 player = ALib->OpenVideo(User, AWindow);
        if (player > 0)
            ALib->CountPictures(player, &Drawn);
        return player;
    }
};

TVideoOskel::~TVideoOskel()
{
    LeaveHandleTable();
    SelfisLink = false;
    // The last close runs on the worker after whatever was asked before it.
    StartDisConnect();
    if (FLink) {
        std::lock_guard<std::mutex> guard(FLink->Lock);
        FLink->Owner = nullptr;
    }
    if (FWorker)
        FWorker->Finish();
    SetOnLineOutTimer(16777215);
    if (VTimer) {
        VTimer->stop();
        VTimer->disconnect();
        delete std::exchange(VTimer, nullptr);
    }
}

void TVideoOskel::SetVideoType()
{
    FIPInfo.VideoType = Oskel;
}

void TVideoOskel::InitVideo()
{
    userid = -1;
    SetRealHandle(-1);
    FIPInfo.ConnectType = Tcp;
    OskelV = TVOskel::Get();
    if (!FWorker) {
        FWorker = TDeviceWorker::Make();
        FLink = std::make_shared<RLink>();
        FLink->Owner = this;
    }
    delete VTimer;
    VTimer = new QTimer(this);
    VTimer->setObjectName(QStringLiteral("VTimer"));
    connect(VTimer, &QTimer::timeout, VTimer, &QTimer::stop);
    if (!FWatch) {
        FWatch = new QTimer(this);
        FWatch->setObjectName(QStringLiteral("PictureWatch"));
        FWatch->setInterval(WatchMs);
        connect(FWatch, &QTimer::timeout, this, &TVideoOskel::Watch);
    }
    FollowPanelWindow();
    if (OskelV->DllisOK)
        HideUnavailable();
    else
        ShowUnavailable();
}

quint64 TVideoOskel::PanelWindow() const
{
    if (!FOwner || QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    return quint64(FOwner->winId());
}

bool TVideoOskel::Ready() const
{
    return OskelV && OskelV->DllisOK && userid > 0 && RealHandle() > 0;
}

void TVideoOskel::PostLink(std::function<void(RLink &)> AJob)
{
    const quint64 serial = ++FLinkSerial;
    ++FLinkJobs;
    FWorker->Post([link = FLink, serial, job = std::move(AJob)] {
        link->Reopened = false;
        job(*link);
        std::lock_guard<std::mutex> guard(link->Lock);
        if (TVideoOskel *owner = link->Owner) {
            link->Outbox.push_back({serial, link->User, link->Player, link->Reopened});
            // Posting is safe from any thread; the device cannot go while the lock is held, and
            // a call still queued when it goes is dropped with it.
            QMetaObject::invokeMethod(owner, [owner] { owner->Publish(); }, Qt::QueuedConnection);
        }
    });
}

void TVideoOskel::Publish()
{
    RLink::ROutcome out{};
    {
        std::lock_guard<std::mutex> guard(FLink->Lock);
        if (FLink->Outbox.empty())
            return;
        out = FLink->Outbox.front();
        FLink->Outbox.pop_front();
    }
    --FLinkJobs;
    // Only the outcome of the last job asked counts; earlier ones were overtaken.
    if (out.Serial == FLinkSerial) {
        userid = out.User;
        SetRealHandle(out.Player);
        // A live view that draws nothing is not one that can take pictures.
        SetConnected(Ready() && !FLost);
        if (out.Reopened && Ready())
            SetReConnectFlag(false);
        if (FOwner)
            FOwner->update();
    }
    if (FLinkJobs == 0)
        emit LinkDone();
}

bool TVideoOskel::WaitLink(qint32 AMaxMs)
{
    if (!LinkBusy())
        return true;
    QPointer<TVideoOskel> self(this);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &TVideoOskel::LinkDone, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    limit.start(AMaxMs);
    loop.exec();
    return self && !self->LinkBusy();
}

bool TVideoOskel::StartConnect()
{
    SelfisLink = true;
    // Asked again while the live view runs (the map window shown once more): nothing to do.
    if (Ready() && !LinkBusy())
        return true;
    if (!OskelV->DllisOK) {
        ShowUnavailable();
        return false;
    }
    // Texts the code page cannot hold are refused before anything is sent.
    if (!ToCodePage(FIPInfo.IP, strIp) || !ToCodePage(FIPInfo.UserName, strUser) ||
        !ToCodePage(FIPInfo.PassWord, strPwd)) {
        strPwd.fill('\0');
        strPwd.clear();
        return false;
    }
    myPort = FIPInfo.Port;
    TVOskel *lib = OskelV;
    PostLink([lib, ip = strIp, user = strUser, pwd = strPwd, port = myPort, window = PanelWindow()](RLink &l) mutable {
        if (l.User > 0 && l.Player > 0)
            return;
        // A half-open state (logged in, no player) is closed first so no login is left behind.
        if (l.Player > 0)
            lib->CloseVideo(l.Player);
        if (l.User > 0)
            lib->Logout(l.User);
        l.Player = -1;
        l.User = lib->Login(ip, user, pwd, port);
        pwd.fill('\0');
        if (l.User > 0) {
            lib->SetTime(l.User);
            l.Player = l.Open(lib, window);
        }
    });
    FKeep = 2;
    if (!FWantLive) {
        FWantLive = true;
        FSeenDrawn = PicturesDrawn();
        FEverDrawn = false;
        FSincePicture.start();
        FWatch->start();
        // Connected again while its pictures were lost (F11 closes and opens every camera):
        // still lost, shown at once on the new window.
        if (std::exchange(FLostAtDisConnect, false)) {
            FEverDrawn = true;
            ShowLost(FLostReason, false);
        }
    }
    return true;
}

void TVideoOskel::StartDisConnect()
{
    SetOnLineOutTimer(1);
    FWantLive = false;
    if (FWatch)
        FWatch->stop();
    // A camera lost when it is disconnected keeps its last picture for the next connect.
    FLostAtDisConnect = FLost;
    FLost = false;
    const bool open = userid > 0 || RealHandle() > 0 || LinkBusy();
    // No capture is asked of a player that is closing.
    userid = -1;
    SetRealHandle(-1);
    SetConnected(false);
    if (!open || !FWorker)
        return;
    TVOskel *lib = OskelV;
    PostLink([lib](RLink &l) {
        if (l.Player > 0)
            lib->CloseVideo(l.Player);
        if (l.User > 0)
            lib->Logout(l.User);
        l.User = -1;
        l.Player = -1;
    });
}

bool TVideoOskel::Connect()
{
    if (!StartConnect())
        return false;
    QPointer<TVideoOskel> self(this);
    WaitLink();
    return self && Ready();
}

bool TVideoOskel::DisConnect()
{
    StartDisConnect();
    WaitLink();
    return true;
}

void TVideoOskel::StartLink(bool AAct)
{
    if (AAct)
        StartConnect();
    else
        StartDisConnect();
}

void TVideoOskel::DoDisConnect(qint32 Ahand)
{
    // Only a loss of this device's own login.
    if (userid > 0 && Ahand == userid)
        StartDisConnect();
}

void TVideoOskel::FreeSelfObj()
{
    StartDisConnect();
}

bool TVideoOskel::BeforeDelete()
{
    StartDisConnect();
    return true;
}

bool TVideoOskel::CaptureJPG(const QString &FileName)
{
    if (!Ready())
        return false;
    return OskelV->CaptureJPG(userid, RealHandle(), FileName);
}

bool TVideoOskel::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    VTimer->stop();
    VTimer->setInterval(Seconds * 1000);
    VTimer->start();
    return OskelV->StartRecVideo(FileName);
}

void TVideoOskel::StopRecVideo()
{
    OskelV->StopRecVideo();
    VTimer->stop();
    QCoreApplication::processEvents();
}

bool TVideoOskel::GetImageTemp()
{
    return TempCaptureUnderVideoRule(QStringLiteral(".Jpg"));
}

void TVideoOskel::PanelWindowChanged(quint64 AWindow)
{
    if (!OskelV || !OskelV->DllisOK || (userid <= 0 && !LinkBusy()))
        return;
    SetRealHandle(-1);
    SetConnected(false);
    TVOskel *lib = OskelV;
    PostLink([lib, AWindow](RLink &l) {
        if (l.User <= 0)
            return;
        if (l.Player > 0)
            lib->CloseVideo(l.Player);
        l.Player = AWindow ? l.Open(lib, AWindow) : -1;
    });
}

void TVideoOskel::SetVideoReConnect()
{
    TVideoBase::SetVideoReConnect();
    if (!Ready())
        return;
    TVOskel *lib = OskelV;
    PostLink([lib, window = PanelWindow()](RLink &l) {
        // A player whose session gave up answers "Device not open."; a healthy one plays on.
        if (l.User <= 0 || l.Player <= 0 || lib->PlayAgain(l.Player) != -503)
            return;
        lib->CloseVideo(l.Player);
        l.Player = l.Open(lib, window);
        l.Reopened = true;
    });
}

bool TVideoOskel::CaptureEventImage(const QString &Afile, std::function<void(bool)> AOutcome)
{
    if (!Ready() || FLost) {
        if (AOutcome)
            AOutcome(false);
        return false;
    }
    // The library takes its current picture when the worker comes to it: within moments of
    // the event, as the worker takes captures in order and gives up those that waited long.
    TVOskel *lib = OskelV;
    const qint32 player = RealHandle();
    return TEventCaptures::Post(
        this, Afile + QStringLiteral(".jpg"),
        [lib, player](const QString &AFile) { return lib->CaptureJPG(0, player, AFile); }, std::move(AOutcome));
}

quint64 TVideoOskel::PicturesDrawn() const
{
    return FLink ? FLink->Drawn.load(std::memory_order_relaxed) : 0;
}

void TVideoOskel::Watch()
{
    if (!FWantLive || !OskelV || !OskelV->CanCountPictures()) {
        EndLost();
        return;
    }
    const quint64 drawn = PicturesDrawn();
    if (FLost) {
        // A lost picture ends when pictures come again, not at a single redraw of the last
        // one (the library draws it again when its window is shown or made anew).
        if (!FLostMarkTime.isValid() || FLostMarkTime.elapsed() >= 1000) {
            FLostMark = drawn;
            FLostMarkTime.start();
        }
        if (drawn - FLostMark >= 3) {
            FSeenDrawn = drawn;
            FSincePicture.restart();
            FWindowAtPicture = PanelWindow();
            EndLost();
            return;
        }
        FSeenDrawn = drawn;
    } else if (drawn != FSeenDrawn) {
        FSeenDrawn = drawn;
        FEverDrawn = true;
        FSincePicture.restart();
        FWindowAtPicture = PanelWindow();
        return;
    }
    if (!FLost && FSincePicture.elapsed() < (FEverDrawn ? StallMs : OpenMs))
        return;
    // Logged in: the pictures stopped; otherwise the device does not let us in.
    ShowLost(userid > 0 ? TStreamPlayer::rsLost : TStreamPlayer::rsNoAnswer);
}

void TVideoOskel::ShowLost(int AReason, bool ATell)
{
    const bool began = !FLost;
    const bool changed = began || AReason != FLostReason;
    FLost = true;
    FLostReason = AReason;
    if (began)
        SetConnected(false);
    if (began && ATell) {
        // The camera by its number and name, once per outage.
        VideoLogLine(QStringLiteral("TVideoOskel"), QStringLiteral("Connect"),
                     QStringLiteral("camera %1 (%2): %3").arg(FIPInfo.VideoID).arg(FIPInfo.VideoName, LostText(AReason)));
    }
    const quint64 window = PanelWindow();
    if (!window)
        return; // no X11 window to draw on
    bool redraw = changed || FSinceRedraw.elapsed() >= RedrawMs;
    if (!FLostPicture) {
        FLostPicture = std::make_unique<TPictureWindow>(window);
        // What the player drew last, to grey; a window made since holds none of it.
        if (FEverDrawn && window == FWindowAtPicture)
            FLostPicture->Grab();
        redraw = true;
    } else if (FLostPicture->Window() != window) {
        // F11 made the panel's window again: the grey picture goes on in the new one.
        FLostPicture->SetWindow(window);
        redraw = true;
    }
    if (!redraw)
        return;
    FLostPicture->DrawLost(LostText(AReason), LostText(TStreamPlayer::rsNone));
    FSinceRedraw.restart();
}

void TVideoOskel::EndLost()
{
    FLostPicture.reset();
    FLostMarkTime.invalidate();
    if (!FLost)
        return;
    FLost = false;
    SetConnected(Ready());
    // The player draws its next picture over the grey one.
}
