// Hikvision devices: login, clock, live view into the panel, captures.
#include "video/TVideoHikvision.h"

#include "video/THikvision.h"
#include "video/VendorLibrary.h"

// Works with two library handles, userid for the login and realid for the live view, where -1
// means none. LoginAndOpen obtains them in that order, DisConnect gives them back in reverse, and
// PanelWindowChanged replaces the view while the login stays. Each new realid is also passed to
// SetRealHandle. The destructor stops the ticking before it closes the handles.
TVideoHikvision::~TVideoHikvision()
{
    StopTicking();
    DisConnect();
}

void TVideoHikvision::SetVideoType()
{
    FIPInfo.VideoType = Hikv;
}

void TVideoHikvision::InitVideo()
{
    userid = -1;
    realid = -1;
    SetRealHandle(-1);
    Hikvision = THikvision::Get();
    MakeTimers();
}

bool TVideoHikvision::LibraryOK() const
{
    return Hikvision && Hikvision->DllisOK;
}

bool TVideoHikvision::VideoReady() const
{
    return LibraryOK() && userid >= 0 && realid >= 0;
}

void TVideoHikvision::LoginAndOpen()
{
    userid = Hikvision->Login(strIp, strUser, strPwd, myPort);
    if (userid >= 0) {
        Hikvision->SetTime(userid);
        VendorPause(200);
        // If the view does not open, the login is kept: VideoReady is then false while HalfOpen is
        // true.
        realid = Hikvision->OpenVideo(userid, PanelWindowOf(FOwner));
        SetRealHandle(realid);
    }
}

bool TVideoHikvision::DisConnect()
{
    // The view is closed before the login it was opened with. Both handles end at -1, so a
    // repeated call skips the library.
    if (Hikvision && realid >= 0)
        Hikvision->CloseVideo(realid);
    if (Hikvision && userid >= 0)
        Hikvision->Logout(userid);
    userid = -1;
    realid = -1;
    SetRealHandle(-1);
    SetConnected(false);
    return true;
}

void TVideoHikvision::PanelWindowChanged(quint64 AWindow)
{
    if (!LibraryOK() || userid < 0)
        return;
    if (realid >= 0)
        Hikvision->CloseVideo(realid);
    // Window 0 means there is nothing to draw into: realid becomes -1 and the device is reported
    // as not connected.
    realid = AWindow ? Hikvision->OpenVideo(userid, AWindow) : -1;
    SetRealHandle(realid);
    SetConnected(VideoReady());
}

bool TVideoHikvision::CaptureJPG(const QString &FileName)
{
    if (!VideoReady())
        return false;
    return Hikvision->CaptureJPG(userid, realid, FileName);
}

bool TVideoHikvision::LibraryStartRec(const QString &FileName)
{
    return Hikvision->StartRecVideo(FileName);
}

void TVideoHikvision::LibraryStopRec()
{
    Hikvision->StopRecVideo();
}
