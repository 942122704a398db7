// Dahua devices: connect, captures through the library's bitmap, clips, watchdog tick.
#include "video/TVideoDahuaX.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TMyImage.h"
#include "foundation/TPublicObject.h"
#include "platform/CodePage936.h"
#include "video/TDahuaDll.h"
#include "video/TVideoDahua.h"
#include "video/VendorLibrary.h"

#include <QEvent>
#include <QFile>
#include <QTimer>

TVideoDahuaX::~TVideoDahuaX()
{
    SelfisLink = false;
    if (Timer) {
        Timer->stop();
        Timer->disconnect();
    }
    LeaveHandleTable();
    if (FVideoDahua) {
        FVideoDahua->CloseVideo();
        FVideoDahua->Logout();
    }
    SetRealHandle(-1);
    delete std::exchange(FVideoDahua, nullptr);
}

void TVideoDahuaX::SetVideoType()
{
    FIPInfo.VideoType = DaHua;
}

void TVideoDahuaX::InitVideo()
{
    delete Timer;
    delete VTimer;
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    delete FVideoDahua;
    FVideoDahua = new TVideoDahua(this);
    FVideoDahua->Panel = FOwner;
    connect(Timer, &QTimer::timeout, this, &TVideoDahuaX::TimerTimer);
    Timer->setInterval(1000);
    Timer->start();
    VTimer = new QTimer(this);
    VTimer->setObjectName(QStringLiteral("VTimer"));
    connect(VTimer, &QTimer::timeout, this, &TVideoDahuaX::VTimerTimer);
    FollowPanelWindow();
    if (TDahuaDll::Get()->DllisOK)
        HideUnavailable();
    else
        ShowUnavailable();
}

void TVideoDahuaX::Reopen()
{
    FVideoDahua->OpenVideo();
    SetRealHandle(FVideoDahua->realid);
}

void TVideoDahuaX::PanelWindowChanged(quint64 AWindow)
{
    if (!TDahuaDll::Get()->DllisOK || FVideoDahua->userid <= 0)
        return;
    FVideoDahua->CloseVideo();
    SetRealHandle(0);
    if (AWindow)
        Reopen();
    SetConnected(FVideoDahua->Logined());
}

bool TVideoDahuaX::Connect()
{
    SelfisLink = true;
    if (FVideoDahua->Logined())
        return true;
    if (!TDahuaDll::Get()->DllisOK) {
        ShowUnavailable();
        return false;
    }
    if (FVideoDahua->userid > 0)
        DisConnect();
    FVideoDahua->SetVideo(CodePage936::encode(FIPInfo.IP), CodePage936::encode(FIPInfo.UserName),
                          CodePage936::encode(FIPInfo.PassWord), FIPInfo.Port);
    if (FVideoDahua->Login())
        Reopen();
    else
        Timer->start();
    ProcessPendingMessages();
    if (FOwner)
        FOwner->update();
    FKeep = 2;
    SetConnected(FVideoDahua->Logined());
    return FVideoDahua->Logined();
}

bool TVideoDahuaX::DisConnect()
{
    FVideoDahua->CloseVideo();
    FVideoDahua->Logout();
    SetRealHandle(0);
    SetConnected(false);
    return true;
}

void TVideoDahuaX::TimerTimer()
{
    if (FIPInfo.Enable) {
        SetOnLineOutTimer(OnLineOutTimer() + 1);
        if (OnLineOutTimer() > 2 || ReConnect()) {
            SetOnLineOutTimer(0);
            Timer->setInterval(8000);
            if (SelfisLink) {
                FVideoDahua->StopRecVideo();
                DisConnect();
                if (FVideoDahua->Login()) {
                    Reopen();
                    SetReConnectFlag(false);
                    Timer->setInterval(1000);
                }
                SetConnected(FVideoDahua->Logined());
            }
        }
    }
    Timer->start();
}

void TVideoDahuaX::VTimerTimer()
{
    VTimer->stop();
    FVideoDahua->StopRecVideo();
}

void TVideoDahuaX::WMVideoDisConnect()
{
    FVideoDahua->StopRecVideo();
    DisConnect();
    if (FVideoDahua->Login())
        Reopen();
    SetConnected(FVideoDahua->Logined());
}

bool TVideoDahuaX::event(QEvent *e)
{
    if (e->type() == WM_VIDEODISCONNECT) {
        WMVideoDisConnect();
        return true;
    }
    return TVideoBase::event(e);
}

void TVideoDahuaX::DoDisConnect(qint32 Ahand)
{
    if (FVideoDahua->userid <= 0 || Ahand != FVideoDahua->userid)
        return;
    DisConnect();
    Timer->start();
}

bool TVideoDahuaX::BeforeDelete()
{
    FVideoDahua->BeforeDelete();
    SetRealHandle(0);
    SetConnected(false);
    return true;
}

bool TVideoDahuaX::CaptureJPG(const QString &FileName)
{
    const bool r = FVideoDahua->CaptureBMP(QFile::encodeName(FileName));
    if (r && QFile::exists(FileName))
        GetMyImage()->Bmp2Jpg(FileName, FileName);
    return r;
}

bool TVideoDahuaX::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    VTimer->stop();
    VTimer->setInterval(Seconds * 1000);
    VTimer->start();
    return FVideoDahua->StartRecVideo(QFile::encodeName(FileName));
}

void TVideoDahuaX::StopRecVideo()
{
    FVideoDahua->StopRecVideo();
    VTimer->stop();
    ProcessPendingMessages();
}

bool TVideoDahuaX::GetImageTemp()
{
    return TempCaptureUnderVideoRule(QStringLiteral(".jpg"));
}
