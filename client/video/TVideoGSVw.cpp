// The GSViewerX camera of video type 3.
#include "video/TVideoGSVw.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "video/ViewerControls.h"
#include "video/ViewerRegistry.h"

#include <QCoreApplication>
#include <QFile>

// Drives a GSViewerX control on the owner panel: SetVideoType creates it, InitVideo hands it the
// channel, credentials and address, and Connect starts the view. When the control cannot be
// created, a label takes its place and captures, clips and connecting answer false. fGSViewerX is
// a QPointer, so a control deleted along with its parent widget reads as null, which is why
// methods test it before use.
TVideoGSVw::~TVideoGSVw()
{
    LeaveHandleTable();
    SelfisLink = false;
}

void TVideoGSVw::StopRecVideo()
{
    TVideoBase::StopRecVideo();
    if (fGSViewerX) {
        fGSViewerX->StopRecord();
        fGSViewerX->StopMD();
    }
}

void TVideoGSVw::SetVideoType()
{
    SelfisLink = false;
    FIPInfo.VideoType = FHTX; // this family records type 1, not 3
    fGSViewerX = ViewerRegistry::CreateAs<TGSViewerX>(ViewerRegistry::GSViewerXClass, FOwner);
    if (!fGSViewerX) {
        ShowUnavailable();
        ViewerRegistry::AlignClient(UnavailableLabel()); // the line fills the video area as it grows
    } else {
        ViewerRegistry::AlignClient(fGSViewerX);
        fGSViewerX->OnLinkState = [](int) {};
    }
    TVideoBase::SetVideoType();
}

bool TVideoGSVw::CaptureJPG(const QString &FileName)
{
    return fGSViewerX && fGSViewerX->CaptureBMP(FileName) > 0;
}

bool TVideoGSVw::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    // The margin is added here, so callers pass the length they want: a request for 10 reaches the
    // control as 13.
    return fGSViewerX && fGSViewerX->StartRecord(FileName, Seconds + 3, 0) > 0;
}

void TVideoGSVw::InitVideo()
{
    TVideoBase::InitVideo();
    if (!fGSViewerX)
        return;
    // The owner can differ from the widget the control was created on. setParent hides a widget,
    // so show() has to follow it.
    if (FOwner && fGSViewerX->parentWidget() != FOwner) {
        fGSViewerX->setParent(FOwner);
        fGSViewerX->show();
    }
    ViewerRegistry::AlignClient(fGSViewerX);
    fGSViewerX->SetIntProperty(TGSViewerX::ChannelId, 0);
    fGSViewerX->SetStrProperty(TGSViewerX::UserId, FIPInfo.UserName);
    fGSViewerX->SetStrProperty(TGSViewerX::PasswordId, FIPInfo.PassWord);
    // Address and port travel as one string: port 80 gives the IP followed by ":80".
    fGSViewerX->SetStrProperty(TGSViewerX::UrlId, FIPInfo.IP + u':' + QString::number(FIPInfo.Port));
}

bool TVideoGSVw::Connect()
{
    if (!fGSViewerX)
        return false;
    try {
        if (fGSViewerX->parentWidget())
            fGSViewerX->parentWidget()->show();
        SelfisLink = true;
        fGSViewerX->VideoParamAdjust(0, 0, 0, 1);
        fGSViewerX->VideoParamGet();
        QCoreApplication::processEvents();
        fGSViewerX->StartView();
        FKeep = 2;
        return true;
    } catch (...) {
        return false;
    }
}

bool TVideoGSVw::DisConnect()
{
    if (!fGSViewerX)
        return false;
    fGSViewerX->StopView();
    return true;
}

bool TVideoGSVw::GetImageTemp()
{
    // Cleared first, so a capture that fails does not leave the previous picture's name behind.
    FCapTureFile.clear();
    const QString file = TempCaptureFile(false, QStringLiteral(".jpg"));
    if (file.isEmpty())
        return false;
    const bool captured = CaptureJPG(file);
    if (QFile::exists(file)) { // whatever the capture answered
        FCapTureFile = file;
        return true;
    }
    return captured;
}
