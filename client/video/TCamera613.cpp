// The AxRemote viewer camera with its link watchdog.
#include "video/TCamera613.h"

#include "foundation/RzControls.h"
#include "video/ViewerControls.h"
#include "video/ViewerRegistry.h"

#include <QTimer>

namespace {
// The integer properties InitVideo sets, with their values.
constexpr std::pair<int, int> InitProperties[] = {{222, 0}, {229, 0}, {242, 0}, {233, 0}, {234, 0}, {226, 0},
                                                  {235, 1}, {246, 0}, {256, 0}, {236, 0}};
} // namespace

// Drives the AxRemote control through SetVideoType, InitVideo and Connect, in that order, with a
// timer that nudges the link while it is down. The control's two link events feed SetConnected;
// TimerTimer acts only while SelfisLink is set and FConnected is false. The control belongs to the
// panel and can vanish first, so AxRemote is a QPointer and is tested before use. Its event
// handlers capture this, which is why the destructor takes them off.
TCamera613::~TCamera613()
{
    LeaveHandleTable();
    SelfisLink = false;
    delete Timer; // the watchdog dies with its device
    Timer = nullptr;
    // The control lives on with its panel: its events no longer reach this device.
    if (AxRemote) {
        AxRemote->OnVideoConnected = nullptr;
        AxRemote->OnVideoDisConnected = nullptr;
    }
}

void TCamera613::SetVideoType()
{
    SelfisLink = false;
    FIPInfo.VideoType = F613;
    // Run again by Keep: the previous timer and control go first.
    delete Timer;
    // The QPointer turns null by itself when the control is deleted, so it needs no reset here or
    // in Keep.
    delete AxRemote.data();
    Timer = new QTimer(this);
    // Only the interval is set here; Connect starts the timer.
    Timer->setInterval(WatchdogMs);
    connect(Timer, &QTimer::timeout, this, &TCamera613::TimerTimer);
    AxRemote = ViewerRegistry::CreateAs<TAxRemote>(ViewerRegistry::AxRemoteLib, FOwner);
    if (!AxRemote) {
        ShowUnavailable();
        ViewerRegistry::AlignClient(UnavailableLabel()); // the line fills the video area as it grows
        return;
    }
    ViewerRegistry::AlignClient(AxRemote);
    AxRemote->OnVideoConnected = [this] { SetConnected(true); };
    AxRemote->OnVideoDisConnected = [this] { SetConnected(false); };
    AxRemote->OnDeactivate = [] {};
}

void TCamera613::InitVideo()
{
    if (!AxRemote)
        return;
    for (const auto &[id, value] : InitProperties)
        AxRemote->SetIntProperty(id, value);
    if (FOwner && AxRemote->parentWidget() != FOwner) {
        AxRemote->setParent(FOwner);
        ViewerRegistry::AlignClient(AxRemote);
        // setParent hides a widget, so it has to be shown again after the move.
        AxRemote->show();
    }
    AxRemote->AddDev4(902, 1, 1, FIPInfo.PassWord, FIPInfo.UserName, FIPInfo.VideoName, FIPInfo.Port, FIPInfo.IP);
}

bool TCamera613::Connect()
{
    if (!AxRemote)
        return false;
    try {
        Timer->start();
        // SelfisLink says that a link is wanted, not that one exists; the watchdog goes by it.
        SelfisLink = true;
        AxRemote->ConnectAll();
        // FKeep remembers the last state for Keep: 2 after Connect, 1 after DisConnect.
        FKeep = 2;
        return true;
    } catch (...) {
        return false;
    }
}

bool TCamera613::DisConnect()
{
    if (!AxRemote)
        return false;
    // Stopped first, so that no tick links again what is being taken down.
    Timer->stop();
    AxRemote->DisConnectAll();
    SelfisLink = false;
    FKeep = 1;
    return true;
}

void TCamera613::TimerTimer()
{
    if (!Timer)
        return;
    // Stopped during the work and started again at the end, so the next 5000 ms count from the end
    // of this tick.
    Timer->stop();
    if (SelfisLink && !FConnected && AxRemote) {
        // State 0 is answered with a new link attempt. State 2 is only taken down; a later tick
        // that reads 0 then links again. Other states are left alone.
        switch (AxRemote->GetIntProperty(TAxRemote::LinkStateId)) {
        case 0:
            AxRemote->ConnectAll();
            break;
        case 2:
            AxRemote->DisConnectAll();
            break;
        default:
            break;
        }
    }
    Timer->start();
}

bool TCamera613::CaptureJPG(const QString &FileName)
{
    return AxRemote && AxRemote->Capture(FileName) == 0;
}

bool TCamera613::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    if (!AxRemote)
        return false;
    const int r = AxRemote->StartRec(FileName);
    StartRecTimer(Seconds); // armed whatever the control answered
    return r == 0;
}

void TCamera613::StopRecVideo()
{
    if (AxRemote)
        AxRemote->StopRec();
}

bool TCamera613::Search()
{
    if (!AxRemote)
        return false;
    AxRemote->AddDev4(902, 1, 1, QString(), QStringLiteral("admin"), FIPInfo.VideoName, 0, QString());
    AxRemote->ConnectAll();
    return FConnected;
}

// Called in pairs: true tears timer and control down, false builds them anew, and FKeep carries
// the link state across. A connected device goes 2, 1, then Connect and 2 again. A disconnected
// one goes 1, 2, then DisConnect and 1, so it stays unlinked. With any other FKeep the control is
// rebuilt and nothing more.
void TCamera613::Keep(bool AStart)
{
    if (AStart) {
        delete Timer;
        // Timer is a plain pointer: SetVideoType deletes it again and TimerTimer tests it, so it
        // must not dangle.
        Timer = nullptr;
        delete AxRemote.data();
    } else {
        SetVideoType();
        InitVideo();
    }
    if (FKeep == 2) {
        if (AxRemote)
            DisConnect();
        FKeep = 1;
    } else if (FKeep == 1) {
        if (AxRemote)
            Connect();
        FKeep = 2;
    }
}
