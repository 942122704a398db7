// Hikvision devices: login, clock, live view into the panel, captures, reconnect tick.
#include "video/TVideoHikvision.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "platform/CodePage936.h"
#include "video/THikvision.h"
#include "video/VendorLibrary.h"

#include <QFile>
#include <QTimer>

TVideoHikvision::~TVideoHikvision()
{
    SelfisLink = false;
    if (Timer) {
        Timer->stop();
        Timer->disconnect();
    }
    LeaveHandleTable();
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
    delete Timer;
    delete VTimer;
    Hikvision = THikvision::Get();
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    connect(Timer, &QTimer::timeout, this, &TVideoHikvision::TimerTimer);
    Timer->setInterval(1000);
    Timer->start();
    VTimer = new QTimer(this);
    VTimer->setObjectName(QStringLiteral("VTimer"));
    connect(VTimer, &QTimer::timeout, VTimer, &QTimer::stop);
    FollowPanelWindow();
    if (Hikvision->DllisOK)
        HideUnavailable();
    else
        ShowUnavailable();
}

bool TVideoHikvision::VideoReady() const
{
    return Hikvision && Hikvision->DllisOK && userid >= 0 && realid >= 0;
}

void TVideoHikvision::LoginAndOpen()
{
    userid = Hikvision->Login(strIp, strUser, strPwd, myPort);
    if (userid >= 0) {
        Hikvision->SetTime(userid);
        VendorPause(200);
        realid = Hikvision->OpenVideo(userid, PanelWindowOf(FOwner));
        SetRealHandle(realid);
    }
}

bool TVideoHikvision::Connect()
{
    SelfisLink = true;
    if (VideoReady())
        return true;
    if (!Hikvision->DllisOK) {
        ShowUnavailable();
        return false;
    }
    if (userid >= 0 || realid >= 0)
        DisConnect();
    strIp = CodePage936::encode(FIPInfo.IP);
    strUser = CodePage936::encode(FIPInfo.UserName);
    strPwd = CodePage936::encode(FIPInfo.PassWord);
    myPort = FIPInfo.Port;
    LoginAndOpen();
    ProcessPendingMessages();
    if (FOwner)
        FOwner->update();
    FKeep = 2;
    SetConnected(VideoReady());
    return VideoReady();
}

bool TVideoHikvision::DisConnect()
{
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
    if (!Hikvision || !Hikvision->DllisOK || userid < 0)
        return;
    if (realid >= 0)
        Hikvision->CloseVideo(realid);
    realid = AWindow ? Hikvision->OpenVideo(userid, AWindow) : -1;
    SetRealHandle(realid);
    SetConnected(VideoReady());
}

void TVideoHikvision::TimerTimer()
{
    if (FIPInfo.Enable) {
        SetOnLineOutTimer(OnLineOutTimer() + 1);
        if (ReConnect()) {
            SetOnLineOutTimer(0);
            Timer->setInterval(8000);
            if (SelfisLink && Hikvision->DllisOK) {
                DisConnect();
                LoginAndOpen();
                if (realid >= 0) {
                    SetReConnectFlag(false);
                    Timer->setInterval(1000);
                }
                SetConnected(VideoReady());
            }
        }
    }
    Timer->start();
}

void TVideoHikvision::DoDisConnect(qint32 Ahand)
{
    if (userid < 0 || Ahand != userid)
        return;
    DisConnect();
    Timer->start();
}

void TVideoHikvision::FreeSelfObj()
{
    DisConnect();
}

bool TVideoHikvision::CaptureJPG(const QString &FileName)
{
    if (!VideoReady())
        return false;
    return Hikvision->CaptureJPG(userid, realid, FileName);
}

bool TVideoHikvision::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    VTimer->stop();
    VTimer->setInterval(Seconds * 1000);
    VTimer->start();
    return Hikvision->StartRecVideo(FileName);
}

void TVideoHikvision::StopRecVideo()
{
    Hikvision->StopRecVideo();
    VTimer->stop();
    ProcessPendingMessages();
}

bool TVideoHikvision::GetImageTemp()
{
    FCapTureFile.clear();
    const QString base = TPublicObject::GetVideofullFileName(GetConfig()->RunConfig().PhotoFileDir, TempCaptureName());
    if (base.isEmpty())
        return false;
    const QString file = base + QStringLiteral(".bmp");
    const bool r = CaptureJPG(file);
    if (r && QFile::exists(file)) {
        FCapTureFile = file;
        return true;
    }
    return r;
}
