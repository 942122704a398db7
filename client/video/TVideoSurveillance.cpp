// The WEB control camera of video type 9.
#include "video/TVideoSurveillance.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TMyImage.h"
#include "foundation/TPublicObject.h"
#include "foundation/TPublicObjectUI.h"
#include "platform/ProgramPath.h"
#include "video/ViewerControls.h"
#include "video/ViewerRegistry.h"
#include "video/ViewerWaits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

// Drives the WEB control of one camera: it creates the control on the owner panel, logs in, starts
// play, and takes pictures and recordings through it. SetVideoType fills WebOCX1, and the calls
// that use the control test it first, because the pointer is a QPointer and turns null when the
// control is destroyed. InitVideo makes the timer that StartRecVideo needs; its tick ends the
// recording. Captures go from a BMP to a JPEG, and GetImageTemp builds on CaptureJPG.
TVideoSurveillance::~TVideoSurveillance()
{
    LeaveHandleTable();
    SelfisLink = false;
    if (Timer) {
        // Cut off before events are processed below, so that a pending timeout can't run
        // TimerTimer on an object being destroyed.
        Timer->disconnect();
        Timer->stop();
    }
    QCoreApplication::processEvents();
    delete Timer;
    Timer = nullptr;
}

void TVideoSurveillance::StopRecVideo()
{
    TVideoBase::StopRecVideo();
    QCoreApplication::processEvents(); // the recording is stopped by the timer
}

void TVideoSurveillance::SetVideoType()
{
    SelfisLink = false;
    FIPInfo.VideoType = Surveillance;
    WebOCX1 = ViewerRegistry::CreateAs<TWeb>(ViewerRegistry::WebClass, FOwner);
    if (WebOCX1) {
        ViewerRegistry::AlignClient(WebOCX1);
    } else {
        ShowUnavailable();
        ViewerRegistry::AlignClient(UnavailableLabel()); // the line fills the video area as it grows
    }
    TVideoBase::SetVideoType();
}

// An ID of 5 gives channel 5 and 32 gives 32; 33 or -1 falls to the control's current channel, or
// to 0 without a control.
int TVideoSurveillance::CaptureChannel()
{
    const qint64 channel = TPublicObjectUI::VarGetNumeric(FVideoOption.ID, 0);
    if (channel < 0 || channel > 32)
        return WebOCX1 ? WebOCX1->GetCurChannel() : 0;
    return int(channel);
}

bool TVideoSurveillance::CaptureJPG(const QString &FileName)
{
    if (!WebOCX1)
        return false;
    // For "a.jpg" the control writes "a.jpg.bmp", which is removed after the conversion.
    const QString bmp = FileName + QStringLiteral(".bmp");
    const bool r = TWeb::Succeeded(WebOCX1->BMPChannelCapturePicture(CaptureChannel(), bmp));
    if (r) {
        GetMyImage()->Bmp2Jpg(bmp, FileName);
        QFile::remove(bmp);
    }
    return r;
}

bool TVideoSurveillance::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    if (!WebOCX1 || !Timer)
        return false;
    Timer->stop();
    // 10 seconds become an interval of 10000 ms, replacing the one set by InitVideo.
    Timer->setInterval(Seconds * 1000);
    Timer->start();
    return TWeb::Succeeded(WebOCX1->StartChannelRecord(0, FileName, 2));
}

void TVideoSurveillance::InitVideo()
{
    if (!Timer) {
        Timer = new QTimer(this);
        connect(Timer, &QTimer::timeout, this, &TVideoSurveillance::TimerTimer);
    }
    TVideoBase::InitVideo();
    Timer->stop();
    Timer->setInterval(1500);
}

bool TVideoSurveillance::Connect()
{
    if (!WebOCX1)
        return false;
    try {
        SelfisLink = true;
        WebOCX1->Login(FIPInfo.IP, FIPInfo.Port, FIPInfo.UserName, FIPInfo.PassWord);
        WebOCX1->StartPlayAll(); // whatever the login answered
        QCoreApplication::processEvents();
        if (FOwner)
            FOwner->repaint();
        FKeep = 2;
        return true;
    } catch (...) {
        return false;
    }
}

bool TVideoSurveillance::DisConnect()
{
    if (!WebOCX1)
        return false;
    WebOCX1->StopRealPlayAll();
    return true;
}

void TVideoSurveillance::TimerTimer()
{
    // The timer repeats by default; stopping it here gives one stop per recording.
    Timer->stop();
    if (WebOCX1)
        WebOCX1->StopChannelRecord(0);
}

bool TVideoSurveillance::GetImageTemp()
{
    FCapTureFile.clear();
    if (!WebOCX1)
        return false;
    const QString file = TempCaptureFile(false, QStringLiteral(".jpg"));
    if (file.isEmpty())
        return false;
    const bool captured = CaptureJPG(file);
    // The path is published only when the file is really there.
    if (QFile::exists(file)) {
        FCapTureFile = file;
        return true;
    }
    return captured;
}

QString TVideoSurveillance::GetCapFile()
{
    if (!WebOCX1 || !TWeb::Succeeded(WebOCX1->BMPCapturePicture(QString())))
        return QString();
    const QDir dir(ProgramPath::Resolve(FIPInfo.Location + QStringLiteral("\\")));
    // The emptiness test is needed because a separator was already appended to the location above.
    if (FIPInfo.Location.isEmpty() || !dir.exists())
        return QString();
    ViewerWaits::CapFileWait()();
    const QStringList files = dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    // Walks the names backwards, so of 001.bmp and 002.bmp the second is returned. The name filter
    // ignores case, while the suffix test lets only lower-case ".bmp" through.
    for (auto it = files.crbegin(); it != files.crend(); ++it)
        if (it->endsWith(QStringLiteral(".bmp"), Qt::CaseSensitive) && QFile::exists(dir.filePath(*it)))
            return dir.filePath(*it);
    return QString();
}

void TVideoSurveillance::ShowSetup()
{
    TVideoBase::ShowSetup();
    if (WebOCX1)
        WebOCX1->ShowDeviceConfig();
}
