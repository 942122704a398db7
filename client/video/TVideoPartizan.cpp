// Partizan devices: login, live view on the device's own port, captures.
#include "video/TVideoPartizan.h"

#include "video/TVPartizan.h"
#include "video/VendorLibrary.h"

// Holds a login, a player port and a live view, taken in that order by LoginAndOpen and given back
// in reverse by DisConnect. The login and the live view count as open only with a handle above 0.
TVideoPartizan::~TVideoPartizan()
{
    // Stopped first, so no tick can log in again behind the closing.
    StopTicking();
    DisConnect();
}

void TVideoPartizan::SetVideoType()
{
    FIPInfo.VideoType = Partizan;
}

void TVideoPartizan::InitVideo()
{
    userid = -1;
    SetRealHandle(-1);
    PartizanV = TVPartizan::Get();
    FTickFromConnect = true;
    MakeTimers();
}

bool TVideoPartizan::LibraryOK() const
{
    return PartizanV && PartizanV->DllisOK;
}

bool TVideoPartizan::VideoReady() const
{
    return LibraryOK() && userid > 0 && RealHandle() > 0;
}

void TVideoPartizan::LoginAndOpen()
{
    userid = PartizanV->Login(strIp, strUser, strPwd, myPort);
    if (userid > 0) {
        PartizanV->SetTime(userid);
        VendorPause(200);
        OpenLive();
    }
}

void TVideoPartizan::OpenLive()
{
    // Kept for CloseLive, which names the window the player was opened on even when the panel has
    // a new one.
    FWindow = PanelWindowOf(FOwner);
    const qint32 port = PartizanV->TakePort();
    const qint32 realid = PartizanV->OpenVideo(this, userid, FWindow, port);
    if (realid <= 0) {
        PartizanV->GivePort(port);
        PlayPort.store(-1);
    }
    SetRealHandle(realid > 0 ? realid : -1);
}

void TVideoPartizan::CloseLive()
{
    if (PartizanV && RealHandle() > 0) {
        PartizanV->CloseVideo(this, RealHandle(), PlayPort.load(), FWindow);
        // The exchange empties PlayPort as it reads it, so a port goes back once; CloseVideo needs
        // it before that.
        PartizanV->GivePort(PlayPort.exchange(-1));
    }
    SetRealHandle(-1);
}

void TVideoPartizan::PanelWindowChanged(quint64 AWindow)
{
    if (!LibraryOK() || userid <= 0)
        return;
    // With AWindow 0 the login stays, so the next window only needs OpenLive.
    CloseLive();
    if (AWindow)
        OpenLive();
    SetConnected(VideoReady());
}

bool TVideoPartizan::DisConnect()
{
    CloseLive();
    if (PartizanV && userid > 0)
        PartizanV->Logout(userid);
    // 1 is below the more than 2 silent ticks ReconnectDue waits for.
    SetOnLineOutTimer(1);
    userid = -1;
    SetRealHandle(-1);
    SetConnected(false);
    return true;
}

bool TVideoPartizan::CaptureJPG(const QString &FileName)
{
    if (!VideoReady())
        return false;
    return PartizanV->CaptureJPG(userid, RealHandle(), FileName);
}

bool TVideoPartizan::LibraryStartRec(const QString &FileName)
{
    return PartizanV->StartRecVideo(FileName);
}

void TVideoPartizan::LibraryStopRec()
{
    PartizanV->StopRecVideo();
}
