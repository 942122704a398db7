// ONVIF-family devices: connect through the control, the retry tick, captures and clips.
#include "video/TVideoONVIF.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "platform/CodePage936.h"
#include "video/THDCameraControl.h"
#include "video/VendorLibrary.h"

#include <QEvent>
#include <QFile>
#include <QTimer>

// Runs one camera through its THDCameraControl, which does the login, playing and recording.
// InitVideo must come first, since it makes the control and the timer the other methods use.
// Connect fills in the camera data and starts the login; the control reports back through
// StreamChanged, which publishes handle and state, while TimerTimer repeats the login until it
// holds.
TVideoONVIF::~TVideoONVIF()
{
    SelfisLink = false;
    if (Timer) {
        Timer->stop();
        Timer->disconnect();
    }
    if (FOwner)
        FOwner->removeEventFilter(this);
    LeaveHandleTable();
    if (HDCameraControl) {
        // Unhooked first, so a stream change during ClearAll cannot call into a device already
        // being destroyed.
        HDCameraControl->OnStreamChanged = nullptr;
        HDCameraControl->ClearAll();
        delete std::exchange(HDCameraControl, nullptr);
    }
}

void TVideoONVIF::SetVideoType()
{
    FIPInfo.VideoType = ONVIF;
}

void TVideoONVIF::InitVideo()
{
    delete Timer;
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(3000);
    connect(Timer, &QTimer::timeout, this, &TVideoONVIF::TimerTimer);
    Timer->start();
    delete HDCameraControl;
    HDCameraControl = new THDCameraControl;
    HDCameraControl->CameraPanel = FOwner;
    HDCameraControl->OnStreamChanged = [this] { StreamChanged(); };
    FDllisReady = HDCameraControl->FDllisOK;
    if (FOwner)
        FOwner->installEventFilter(this);
    if (FDllisReady)
        HideUnavailable();
    else
        ShowUnavailable();
}

void TVideoONVIF::CacheView()
{
    if (FOwner)
        HDCameraControl->SetView(PanelWindowOf(FOwner), FOwner->rect());
}

bool TVideoONVIF::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    // A new native window makes the stored handle stale, just as a resize does the rectangle.
    if (AWatched == FOwner && (AEvent->type() == QEvent::Resize || AEvent->type() == QEvent::WinIdChange))
        CacheView();
    return TVideoBase::eventFilter(AWatched, AEvent);
}

void TVideoONVIF::StreamChanged()
{
    SetRealHandle(HDCameraControl->HsdVideoStream.load());
    SetConnected(HDCameraControl->Logined());
    if (HDCameraControl->Logined())
        Timer->stop();
}

bool TVideoONVIF::Connect()
{
    // Lets TimerTimer log in; the timer runs from InitVideo on, but its ticks start no login
    // before the first Connect.
    SelfisLink = true;
    if (!FDllisReady) {
        ShowUnavailable();
        return false;
    }
    if (HDCameraControl->Logined())
        return true;
    HDCameraControl->HDCameraData.IP = CodePage936::encode(FIPInfo.IP);
    HDCameraControl->HDCameraData.CameraPort = FIPInfo.Port;
    HDCameraControl->HDCameraData.HDUserName = CodePage936::encode(FIPInfo.UserName);
    HDCameraControl->HDCameraData.HDPassword = CodePage936::encode(FIPInfo.PassWord);
    CacheView();
    HDCameraControl->InitHDCameraChannels();
    ProcessPendingMessages();
    if (FOwner)
        FOwner->update();
    FKeep = 2;
    SetConnected(HDCameraControl->Logined());
    // False can also mean the login is still pending; StreamChanged reports it later.
    return HDCameraControl->Logined();
}

bool TVideoONVIF::DisConnect()
{
    HDCameraControl->StopVideo();
    SetConnected(HDCameraControl->Logined());
    return true;
}

void TVideoONVIF::TimerTimer()
{
    // Logs in with the data Connect stored last, so a changed FIPInfo address counts only from the
    // next Connect that finds no login.
    if (FIPInfo.Enable && SelfisLink && FDllisReady && !HDCameraControl->Logined())
        HDCameraControl->InitHDCameraChannels();
    if (HDCameraControl->Logined())
        Timer->stop();
    else
        Timer->start();
}

bool TVideoONVIF::CaptureJPG(const QString &FileName)
{
    return HDCameraControl->CaptureJPG(FileName);
}

bool TVideoONVIF::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    return HDCameraControl->StartHDRecord(FileName, Seconds + 3);
}

void TVideoONVIF::StopRecVideo()
{
    // The control gets no stop here: the clip's length was set at the start, 13 seconds for 10
    // asked.
    ProcessPendingMessages();
}

bool TVideoONVIF::GetImageTemp()
{
    return TempCaptureUnderVideoRule(QStringLiteral(".jpg"));
}
