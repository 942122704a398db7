#pragma once

// The camera family of video type 4 (VHttp): a camera that hands out a JPEG picture on an HTTP
// request carrying its credentials in the query. No live view and no login: each capture is one
// background fetch, asked again with a growing pause until the camera answers or about a minute
// has passed; the device's destruction or the program's end cancels it.

#include "video/TVideoBase.h"

class QNetworkAccessManager;
class THttpPictureGet;

class TVideoHttp : public TVideoBase
{
    Q_OBJECT
public:
    static constexpr qint32 ReadTimeoutMs = 3000;

    using TVideoBase::TVideoBase;
    ~TVideoHttp() override;

    void SetVideoType() override;
    // Starts the fetch into FileName and answers true at once; false when the camera's address
    // makes no HTTP address (nothing is started).
    bool CaptureJPG(const QString &FileName) override;
    // The picture's outcome comes when the fetch ends.
    bool CaptureEventImage(const QString &Afile, std::function<void(bool)> AOutcome) override;
    // Marks the device connected on each paint of the owner panel (the state only: event
    // pictures do not wait for it); the panel paints the last picture itself.
    void InitVideo() override;
    bool Connect() override { return true; }
    bool DisConnect() override { return true; }
    // Waits for one attempt (bounded by the time-outs); true, with CapTureFile set, only when the
    // picture was saved.
    bool GetImageTemp() override;

    // "http://" + address + "/cgi-bin/image.cgi?userName=..&password=..&cameraID=1", the values
    // percent-encoded; empty when it is no valid address.
    static QUrl RequestUrl(const RCameraInfo &ACamera);
    // The four request headers every fetch sends.
    static QList<QPair<QByteArray, QByteArray>> RequestHeaders();

    // Fetches still running (started and not yet ended).
    qint32 PendingFetches() const;

    // Pictures with a longer side than this are not shown in the panel (they are still saved).
    static constexpr int MaxShownSide = 8192;

private:
    THttpPictureGet *StartFetch(const QString &AFileName, bool ARetry);
    // The panel shows the picture a fetch saved, or says that none came.
    void ShowFetched(const QString &AFile, bool ASaved);

    QNetworkAccessManager *FNet = nullptr;
};
