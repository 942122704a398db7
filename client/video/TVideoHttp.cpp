// HTTP snapshot cameras: request address and headers, background fetches with bounded retries.
#include "video/TVideoHttp.h"

#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "foundation/TFormLang.h"
#include "video/THttpPictureGet.h"
#include "video/TVideoFrame.h"

#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>

// Turns the camera record into a request address and runs each capture as a THttpPictureGet that
// is a child of the device. StartFetch is the common path of CaptureJPG, CaptureEventImage and
// GetImageTemp; when a fetch finishes, ShowFetched updates the panel and the fetch is deleted
// later by the event loop. The destructor disconnects and deletes the remaining fetches first,
// while the network manager they use still exists.
TVideoHttp::~TVideoHttp()
{
    // The fetches are children: destroying them aborts their requests before the manager goes.
    for (THttpPictureGet *fetch : findChildren<THttpPictureGet *>(Qt::FindDirectChildrenOnly)) {
        disconnect(fetch, nullptr, this, nullptr); // no picture is shown by a device that goes
        delete fetch;
    }
}

void TVideoHttp::SetVideoType()
{
    FIPInfo.VideoType = VHttp;
}

QUrl TVideoHttp::RequestUrl(const RCameraInfo &ACamera)
{
    // Only the user name and password are encoded: a "&" in the password becomes "%26" and cannot
    // begin another parameter. The address goes in as it is, so it may carry its own port.
    const QByteArray text = "http://" + ACamera.IP.toUtf8() + "/cgi-bin/image.cgi?userName=" +
                            QUrl::toPercentEncoding(ACamera.UserName) +
                            "&password=" + QUrl::toPercentEncoding(ACamera.PassWord) + "&cameraID=1";
    const QUrl url = QUrl::fromEncoded(text, QUrl::StrictMode);
    // The path comparison catches an address with extra text in it: "host/x" would give the path
    // "/x/cgi-bin/image.cgi" and is refused. An empty address fails on the empty host.
    if (!url.isValid() || url.host().isEmpty() || url.path() != QLatin1String("/cgi-bin/image.cgi"))
        return QUrl();
    return url;
}

QList<QPair<QByteArray, QByteArray>> TVideoHttp::RequestHeaders()
{
    return {
        {"Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, */*"},
        {"Accept-Language", "zh-cn"},
        {"Content-Type", "application/x-www-form-urlencoded"},
        {"User-Agent", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; Maxthon; .NET CLR 1.1.4322)"},
    };
}

THttpPictureGet *TVideoHttp::StartFetch(const QString &AFileName, bool ARetry)
{
    const QUrl url = RequestUrl(FIPInfo);
    if (url.isEmpty())
        return nullptr;
    // Made on the first fetch and shared by the later ones; the device owns it as its parent.
    if (!FNet)
        FNet = new QNetworkAccessManager(this);
    THttpPictureGet::RRequest request;
    request.Url = url;
    request.Headers = RequestHeaders();
    request.ReadTimeoutMs = ReadTimeoutMs;
    request.FileName = AFileName;
    request.Retry = ARetry;
    request.LogClass = QStringLiteral("TVideoHttp");
    request.Camera = QStringLiteral("%1 (%2)").arg(FIPInfo.VideoID).arg(FIPInfo.VideoName);
    auto *fetch = new THttpPictureGet(FNet, request, this);
    // The file name is captured by value because the outcome arrives after StartFetch has
    // returned.
    connect(fetch, &THttpPictureGet::Finished, this,
            [this, file = AFileName](bool ASaved) { ShowFetched(file, ASaved); });
    // deleteLater, not delete: the fetch is still emitting Finished when this runs.
    connect(fetch, &THttpPictureGet::Finished, fetch, &QObject::deleteLater);
    fetch->Start();
    return fetch;
}

bool TVideoHttp::CaptureJPG(const QString &FileName)
{
    return StartFetch(FileName, true) != nullptr;
}

void TVideoHttp::InitVideo()
{
    TVideoBase::InitVideo();
    MarkConnectedOnPaint();
    // No library draws here: the panel paints the last picture itself.
    if (auto *panel = qobject_cast<TVideoPanel *>(FOwner))
        panel->PaintSnapshots(
            GetAppLanguage()->LanguageStr(QStringLiteral("SnapshotWaiting"), QStringLiteral("等待抓拍")));
}

void TVideoHttp::ShowFetched(const QString &AFile, bool ASaved)
{
    auto *panel = qobject_cast<TVideoPanel *>(FOwner);
    // Without a panel in snapshot mode only the display is skipped; the fetched file is left as it
    // is.
    if (!panel || !panel->PaintsSnapshots())
        return;
    QImage picture;
    if (ASaved) {
        // The camera's bytes: their size is read before the picture is.
        QImageReader reader(AFile);
        // size() comes from the image header where the format allows it, so an oversized picture
        // is refused before its pixels are decoded. 8192 by 8192 is shown, a width of 8193 is not,
        // and a picture whose size cannot be told is not shown either.
        const QSize size = reader.size();
        if (size.isValid() && size.width() <= MaxShownSide && size.height() <= MaxShownSide)
            picture = reader.read();
    }
    if (!picture.isNull()) {
        panel->SetPicture(picture);
        return;
    }
    // The last good picture stays; without one the state says what happened.
    if (panel->Picture().isNull())
        panel->SetState(GetAppLanguage()->LanguageStr(QStringLiteral("SnapshotFailed"), QStringLiteral("抓拍失败")));
}

bool TVideoHttp::CaptureEventImage(const QString &Afile, std::function<void(bool)> AOutcome)
{
    // Afile comes without an extension; it is added here.
    return THttpPictureGet::WhenDone(StartFetch(Afile + QStringLiteral(".jpg"), true), std::move(AOutcome));
}

bool TVideoHttp::GetImageTemp()
{
    FCapTureFile.clear();
    const QString file = TempCaptureFile(false, QStringLiteral(".jpg"));
    if (file.isEmpty())
        return false;
    // A single attempt without retries, because the caller is waiting: the limit below is 2 * 3000
    // + 1000 = 7000 ms.
    THttpPictureGet *fetch = StartFetch(file, false);
    if (!fetch)
        return false;
    // Connecting and reading each stay within the read time-out; a second more for the rest.
    const bool saved = THttpPictureGet::WaitFor(fetch, 2 * ReadTimeoutMs + 1000);
    // FCapTureFile is set only when the fetch reports success and the file is really there, so a
    // non-empty name always stands for a saved picture.
    if (!saved || !QFile::exists(file))
        return false;
    FCapTureFile = file;
    return true;
}

qint32 TVideoHttp::PendingFetches() const
{
    qint32 count = 0;
    // A finished fetch stays a child until its deferred deletion runs, so children are not simply
    // counted: of three with one finished, the answer is 2.
    for (const THttpPictureGet *fetch : findChildren<THttpPictureGet *>(Qt::FindDirectChildrenOnly))
        count += fetch->Running() ? 1 : 0;
    return count;
}
