// Varnu devices: captures through the library object's HTTP fetch.
#include "video/TVideoHttpVarnu.h"

#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "video/THttpPictureGet.h"
#include "video/TVideoVarnu.h"

#include <QFile>

// Passes each picture request to a TVideoVarnu object, with the address and credentials of the
// camera record, and follows the THttpPictureGet it returns. SetVideoType must run before a
// capture, because it creates that object and the capture methods use it directly.
TVideoHttpVarnu::~TVideoHttpVarnu()
{
    // Its fetches end (aborted) with it.
    delete std::exchange(VideoVarnu, nullptr);
}

void TVideoHttpVarnu::SetVideoType()
{
    SetConnected(true);
    // A repeated call keeps the existing object, since replacing it would abort its running
    // fetches.
    if (!VideoVarnu)
        VideoVarnu = new TVideoVarnu(this);
    FIPInfo.VideoType = VHttp;
}

void TVideoHttpVarnu::InitVideo()
{
    TVideoBase::InitVideo();
    SetConnected(true);
}

bool TVideoHttpVarnu::CaptureJPG(const QString &FileName)
{
    if (FileName.isEmpty())
        return false;
    // Non-null means the fetch has started, not that the picture is saved.
    return VideoVarnu->GetImageHttp(FIPInfo.IP, FIPInfo.UserName, FIPInfo.PassWord, FileName) != nullptr;
}

bool TVideoHttpVarnu::CaptureEventImage(const QString &Afile, std::function<void(bool)> AOutcome)
{
    return THttpPictureGet::WhenDone(
        VideoVarnu->GetImageHttp(FIPInfo.IP, FIPInfo.UserName, FIPInfo.PassWord, Afile + QStringLiteral(".jpg")),
        std::move(AOutcome));
}

bool TVideoHttpVarnu::GetImageTemp()
{
    FCapTureFile.clear();
    const QString file = TempCaptureFile(false, QStringLiteral(".jpg"));
    if (file.isEmpty())
        return false;
    THttpPictureGet *fetch = VideoVarnu->GetImageHttp(FIPInfo.IP, FIPInfo.UserName, FIPInfo.PassWord, file);
    if (!fetch)
        return false;
    // The caller is held here for at most two read time-outs plus 1000 ms.
    const bool saved = THttpPictureGet::WaitFor(fetch, 2 * TVideoVarnu::ReadTimeoutMs + 1000);
    if (!saved || !QFile::exists(file))
        return false;
    FCapTureFile = file;
    return true;
}
