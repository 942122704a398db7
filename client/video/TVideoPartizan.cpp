// Partizan devices: login, live view on the device's own port, captures, watchdog tick.
#include "video/TVideoPartizan.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "platform/CodePage936.h"
#include "video/TVPartizan.h"
#include "video/VendorLibrary.h"

#include <QFile>
#include <QTimer>

TVideoPartizan::~TVideoPartizan()
{
    SelfisLink = false;
    if (Timer) {
        Timer->stop();
        Timer->disconnect();
    }
    LeaveHandleTable();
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
    delete Timer;
    delete VTimer;
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    PartizanV = TVPartizan::Get();
    connect(Timer, &QTimer::timeout, this, &TVideoPartizan::TimerTimer);
    Timer->setInterval(1000);
    Timer->start();
    VTimer = new QTimer(this);
    VTimer->setObjectName(QStringLiteral("VTimer"));
    connect(VTimer, &QTimer::timeout, VTimer, &QTimer::stop);
    FollowPanelWindow();
    if (PartizanV->DllisOK)
        HideUnavailable();
    else
        ShowUnavailable();
}

bool TVideoPartizan::VideoReady() const
{
    return PartizanV && PartizanV->DllisOK && userid > 0 && RealHandle() > 0;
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
        PartizanV->GivePort(PlayPort.exchange(-1));
    }
    SetRealHandle(-1);
}

void TVideoPartizan::PanelWindowChanged(quint64 AWindow)
{
    if (!PartizanV || !PartizanV->DllisOK || userid <= 0)
        return;
    CloseLive();
    if (AWindow)
        OpenLive();
    SetConnected(VideoReady());
}

bool TVideoPartizan::Connect()
{
    SelfisLink = true;
    if (VideoReady())
        return true;
    if (!PartizanV->DllisOK) {
        ShowUnavailable();
        return false;
    }
    if (userid > 0 || RealHandle() > 0)
        DisConnect();
    strIp = CodePage936::encode(FIPInfo.IP);
    strUser = CodePage936::encode(FIPInfo.UserName);
    strPwd = CodePage936::encode(FIPInfo.PassWord);
    myPort = FIPInfo.Port;
    LoginAndOpen();
    Timer->start();
    ProcessPendingMessages();
    if (FOwner)
        FOwner->update();
    FKeep = 2;
    SetConnected(VideoReady());
    return VideoReady();
}

bool TVideoPartizan::DisConnect()
{
    CloseLive();
    if (PartizanV && userid > 0)
        PartizanV->Logout(userid);
    SetOnLineOutTimer(1);
    userid = -1;
    SetRealHandle(-1);
    SetConnected(false);
    return true;
}

void TVideoPartizan::TimerTimer()
{
    if (FIPInfo.Enable) {
        SetOnLineOutTimer(OnLineOutTimer() + 1);
        if (OnLineOutTimer() > 2 || ReConnect()) {
            SetOnLineOutTimer(0);
            Timer->setInterval(8000);
            if (SelfisLink) {
                DisConnect();
                ProcessPendingMessages();
                LoginAndOpen();
                if (RealHandle() > 0) {
                    SetReConnectFlag(false);
                    Timer->setInterval(1000);
                }
                SetConnected(VideoReady());
            }
        }
    }
    Timer->start();
}

void TVideoPartizan::DoDisConnect(qint32 Ahand)
{
    if (userid <= 0 || Ahand != userid)
        return;
    DisConnect();
    Timer->start();
}

void TVideoPartizan::FreeSelfObj()
{
    DisConnect();
}

bool TVideoPartizan::CaptureJPG(const QString &FileName)
{
    if (!VideoReady())
        return false;
    return PartizanV->CaptureJPG(userid, RealHandle(), FileName);
}

bool TVideoPartizan::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    VTimer->stop();
    VTimer->setInterval(Seconds * 1000);
    VTimer->start();
    return PartizanV->StartRecVideo(FileName);
}

void TVideoPartizan::StopRecVideo()
{
    PartizanV->StopRecVideo();
    VTimer->stop();
    ProcessPendingMessages();
}

bool TVideoPartizan::GetImageTemp()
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
