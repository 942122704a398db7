// The GSViewerX viewer camera of video type 1.
#include "video/TCameraHTX.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "video/ViewerControls.h"
#include "video/ViewerRegistry.h"

#include <QCoreApplication>

// Shows a camera through the GSViewerX control, which does the streaming, capturing and recording
// itself. SetVideoType creates the control, InitVideo hands it the login and address from FIPInfo,
// and Connect starts the view. If the control cannot be created, a notice fills the panel and the
// other operations do nothing or return false. The control is held by a QPointer because its panel
// may delete it first.
TCameraHTX::~TCameraHTX()
{
    LeaveHandleTable();
    SelfisLink = false;
}

void TCameraHTX::SetVideoType()
{
    SelfisLink = false;
    FIPInfo.VideoType = FHTX;
    fGSViewerX = ViewerRegistry::CreateAs<TGSViewerX>(ViewerRegistry::GSViewerXLib, FOwner);
    if (!fGSViewerX) {
        ShowUnavailable();
        ViewerRegistry::AlignClient(UnavailableLabel()); // the line fills the video area as it grows
        return;
    }
    ViewerRegistry::AlignClient(fGSViewerX);
    // Link reports are accepted and dropped; this class does not call SetConnected itself.
    fGSViewerX->OnLinkState = [](int) {};
}

void TCameraHTX::InitVideo()
{
    if (!fGSViewerX)
        return;
    if (FOwner && fGSViewerX->parentWidget() != FOwner) {
        fGSViewerX->setParent(FOwner);
        // setParent hides the control, so it is shown again.
        fGSViewerX->show();
    }
    ViewerRegistry::AlignClient(fGSViewerX);
    fGSViewerX->SetIntProperty(TGSViewerX::ChannelId, 0);
    fGSViewerX->SetConnectType(Tcp);
    fGSViewerX->SetStrProperty(TGSViewerX::UserId, FIPInfo.UserName);
    fGSViewerX->SetStrProperty(TGSViewerX::PasswordId, FIPInfo.PassWord);
    // Host and port travel as one string: Port 8000 gives the IP followed by :8000.
    fGSViewerX->SetStrProperty(TGSViewerX::UrlId, FIPInfo.IP + u':' + QString::number(FIPInfo.Port));
}

bool TCameraHTX::Connect()
{
    if (!fGSViewerX)
        return false;
    try {
        if (fGSViewerX->parentWidget())
            fGSViewerX->parentWidget()->show();
        SelfisLink = true;
        // Lets the pending show and layout events of the panel run before the view starts.
        QCoreApplication::processEvents();
        fGSViewerX->StartView();
        FKeep = 2;
        return true;
    } catch (...) {
        return false;
    }
}

bool TCameraHTX::DisConnect()
{
    if (!fGSViewerX)
        return false;
    fGSViewerX->StopView();
    return true;
}

bool TCameraHTX::CaptureJPG(const QString &FileName)
{
    // This control reports success with a positive number, where AxRemote reports it with 0.
    return fGSViewerX && fGSViewerX->CaptureBMP(FileName) > 0;
}

bool TCameraHTX::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    // The stop timer is armed only for a recording that really began.
    if (!fGSViewerX || fGSViewerX->StartRecord(FileName, 0, 0) <= 0)
        return false;
    StartRecTimer(Seconds);
    return true;
}

void TCameraHTX::StopRecVideo()
{
    if (fGSViewerX)
        fGSViewerX->StopRecord();
}

bool TCameraHTX::GetImageTemp()
{
    // Cleared first, so a failure to get a temporary name does not leave the previous picture's
    // name behind.
    FCapTureFile.clear();
    const QString file = TempCaptureFile(false, QStringLiteral(".jpg"));
    if (file.isEmpty())
        return false;
    const bool captured = CaptureJPG(file);
    FCapTureFile = file; // whatever the capture answered
    return captured;
}
