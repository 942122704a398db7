// The USB camera device over its USB capture object.
#include "video/TCameraUSB.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "video/TUSBVideo.h"

#include <QCoreApplication>
#include <QFile>

// Passes the device operations on to a TUSBVideo that this object owns from SetVideoType until its
// destructor. InitVideo and Connect give it the panel, and Connect also picks the capture device
// by the record's Port.
TCameraUSB::~TCameraUSB()
{
    LeaveHandleTable();
    delete FUSBVideo;
    FUSBVideo = nullptr;
}

void TCameraUSB::SetVideoType()
{
    SelfisLink = false;
    FIPInfo.VideoType = cUSBCamera;
    FUSBVideo = new TUSBVideo;
}

void TCameraUSB::InitVideo()
{
    if (FUSBVideo && FOwner)
        FUSBVideo->SetPanel(FOwner);
}

bool TCameraUSB::Connect()
{
    if (!FUSBVideo)
        return false;
    // Closing first lets Connect be called again on an open camera, for instance after Port
    // changed.
    FUSBVideo->CloseVideo();
    FUSBVideo->SetPanel(FOwner);
    FUSBVideo->SetID(FIPInfo.Port);
    QCoreApplication::processEvents();
    const bool opened = FUSBVideo->OpenVideo();
    if (opened)
        FUSBVideo->StartShow();
    QCoreApplication::processEvents();
    // Whether the camera opened is told here; the return value is true even when it did not.
    SetConnected(opened);
    SelfisLink = true;
    FKeep = 2;
    return true;
}

bool TCameraUSB::DisConnect()
{
    if (FUSBVideo)
        FUSBVideo->CloseVideo();
    SetConnected(false);
    return true;
}

bool TCameraUSB::CaptureJPG(const QString &FileName)
{
    return FUSBVideo && FUSBVideo->Capture(FileName);
}

bool TCameraUSB::GetImageTemp()
{
    FCapTureFile.clear();
    const QString file = TempCaptureFile(false, QStringLiteral(".jpg"));
    if (file.isEmpty())
        return false;
    const bool captured = CaptureJPG(file);
    // The file on disk decides: if it exists the picture counts, even when the capture answered
    // false.
    if (QFile::exists(file)) {
        FCapTureFile = file;
        return true;
    }
    return captured;
}
