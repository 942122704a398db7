// The vendor camera devices' shared part: connect, reconnect tick, recording timer, captures.
#include "video/TVendorCamera.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "platform/CodePage936.h"
#include "video/VendorLibrary.h"

#include <QFile>
#include <QTimer>

void TVendorCamera::MakeTimers()
{
    delete Timer;
    delete VTimer;
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    connect(Timer, &QTimer::timeout, this, &TVendorCamera::TimerTimer);
    Timer->setInterval(1000);
    Timer->start();
    VTimer = new QTimer(this);
    VTimer->setObjectName(QStringLiteral("VTimer"));
    connect(VTimer, &QTimer::timeout, VTimer, &QTimer::stop);
    FollowPanelWindow();
    if (LibraryOK())
        HideUnavailable();
    else
        ShowUnavailable();
}

void TVendorCamera::StopTicking()
{
    SelfisLink = false;
    if (Timer) {
        Timer->stop();
        Timer->disconnect();
    }
    LeaveHandleTable();
}

bool TVendorCamera::Connect()
{
    SelfisLink = true;
    if (VideoReady())
        return true;
    if (!LibraryOK()) {
        ShowUnavailable();
        return false;
    }
    if (HalfOpen())
        DisConnect();
    strIp = CodePage936::encode(FIPInfo.IP);
    strUser = CodePage936::encode(FIPInfo.UserName);
    strPwd = CodePage936::encode(FIPInfo.PassWord);
    myPort = FIPInfo.Port;
    LoginAndOpen();
    if (FTickFromConnect)
        Timer->start();
    ProcessPendingMessages();
    if (FOwner)
        FOwner->update();
    FKeep = 2;
    SetConnected(VideoReady());
    return VideoReady();
}

void TVendorCamera::TimerTimer()
{
    if (FIPInfo.Enable) {
        SetOnLineOutTimer(OnLineOutTimer() + 1);
        if (ReconnectDue()) {
            SetOnLineOutTimer(0);
            Timer->setInterval(8000);
            if (SelfisLink && LibraryOK()) {
                DisConnect();
                ProcessPendingMessages();
                LoginAndOpen();
                if (VideoReady()) {
                    SetReConnectFlag(false);
                    Timer->setInterval(1000);
                }
                SetConnected(VideoReady());
            }
        }
    }
    Timer->start();
}

void TVendorCamera::DoDisConnect(qint32 Ahand)
{
    if (!LoggedIn() || Ahand != userid)
        return;
    DisConnect();
    Timer->start();
}

bool TVendorCamera::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    VTimer->stop();
    VTimer->setInterval(Seconds * 1000);
    VTimer->start();
    return LibraryStartRec(FileName);
}

void TVendorCamera::StopRecVideo()
{
    LibraryStopRec();
    VTimer->stop();
    ProcessPendingMessages();
}

bool TVendorCamera::GetImageTemp()
{
    return TempCaptureUnderVideoRule(QStringLiteral(".bmp"));
}
