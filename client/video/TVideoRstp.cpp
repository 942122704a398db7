// Stream cameras: the address, playback into the panel's window, snapshots to JPEG.
#include "video/TVideoRstp.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TMyImage.h"
#include "foundation/TPublicObject.h"
#include "video/TStreamPlayer.h"
#include "video/VideoLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace {
// The panel's texts of a lost stream, from the language file (keys "Stream" + the reason).
TStreamPlayer::TTexts StreamTexts()
{
    static const char *const keys[TStreamPlayer::rsReasonCount] = {
        "StreamReconnecting", "StreamRefused", "StreamNoAnswer", "StreamBadAddress", "StreamUnauthorized",
        "StreamNotFound", "StreamHttpError", "StreamNoVideo", "StreamLost"};
    const TStreamPlayer::TTexts defaults = TStreamPlayer::DefaultTexts();
    TStreamPlayer::TTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = GetAppLanguage()->LanguageStr(QString::fromLatin1(keys[i]), defaults[i]);
    return texts;
}
} // namespace

TVideoRstp::~TVideoRstp()
{
    SelfisLink = false;
    // The player draws into the panel's window: it stops before the window can go.
    if (PasLibVlcPlayer)
        PasLibVlcPlayer->Stop();
}

void TVideoRstp::SetVideoType()
{
    SelfisLink = false;
    FIPInfo.VideoType = RSTP;
    if (!PasLibVlcPlayer) {
        PasLibVlcPlayer = new TStreamPlayer(this);
        // Queued from the player's thread: a picture announced before a stop counts no more.
        connect(PasLibVlcPlayer, &TStreamPlayer::PictureStarted, this, [this] {
            SetConnected(PasLibVlcPlayer->Live());
            FLoggedReason = TStreamPlayer::rsNone;
        });
        connect(PasLibVlcPlayer, &TStreamPlayer::StreamLost, this, &TVideoRstp::StreamLost);
    }
    FollowPanelWindow();
}

QString TVideoRstp::BuiltAddress(const RCameraInfo &ACamera)
{
    return QStringLiteral("http://") + ACamera.IP + QStringLiteral("/cgi-bin/video.cgi?userName=") +
           QString::fromLatin1(QUrl::toPercentEncoding(ACamera.UserName)) + QStringLiteral("&password=") +
           QString::fromLatin1(QUrl::toPercentEncoding(ACamera.PassWord)) +
           QStringLiteral("&type=RTSP&cameraID=1&streamID=1");
}

quint64 TVideoRstp::PanelWindow() const
{
    if (!FOwner || QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    return quint64(FOwner->winId());
}

QString TVideoRstp::PlayedAddress() const
{
    return FRstpStr.isEmpty() ? BuiltAddress(FIPInfo) : FRstpStr;
}

void TVideoRstp::PanelWindowChanged(quint64 AWindow)
{
    // The stream goes on into the new window (none while there is none): the address is not
    // opened again.
    if (PasLibVlcPlayer)
        PasLibVlcPlayer->SetWindow(AWindow);
}

void TVideoRstp::StreamLost(int AReason)
{
    SetConnected(false);
    // One line per outage: the reason it began with, not each attempt after it.
    if (FLoggedReason != TStreamPlayer::rsNone || AReason == TStreamPlayer::rsNone)
        return;
    FLoggedReason = AReason;
    // The camera by its number and name: the address may carry the password.
    VideoLogLine(QStringLiteral("TVideoRstp"), QStringLiteral("Connect"),
                 QStringLiteral("camera %1 (%2): %3")
                     .arg(FIPInfo.VideoID)
                     .arg(FIPInfo.VideoName, StreamTexts()[size_t(AReason)]));
}

bool TVideoRstp::Connect()
{
    if (!PasLibVlcPlayer)
        return false;
    SelfisLink = true;
    FRstpStr = FIPInfo.Location;
    PasLibVlcPlayer->SetWindow(PanelWindow());
    // Asked again while the address plays or waits to be opened again (the map shown anew,
    // F11): the stream goes on where the panel is now, and an outage stays one outage.
    if (PasLibVlcPlayer->Running() && FPlaying == PlayedAddress()) {
        FKeep = 2;
        return true;
    }
    PasLibVlcPlayer->SetTexts(StreamTexts());
    FLoggedReason = TStreamPlayer::rsNone;
    FPlaying = PlayedAddress();
    PasLibVlcPlayer->Play(FPlaying);
    // Let the panel show before the first picture (not from inside a wait of our own).
    static bool processing = false;
    if (!processing) {
        processing = true;
        QCoreApplication::processEvents();
        processing = false;
    }
    if (FOwner)
        FOwner->update();
    FKeep = 2;
    return true;
}

bool TVideoRstp::DisConnect()
{
    if (!PasLibVlcPlayer)
        return false;
    PasLibVlcPlayer->Stop();
    SetConnected(false);
    return true;
}

bool TVideoRstp::CaptureJPG(const QString &FileName)
{
    if (!PasLibVlcPlayer)
        return false;
    const QString temp =
        QFileInfo(FileName).absolutePath() + u'/' + QString::number(FIPInfo.VideoID) + QStringLiteral("RstpSnaptemp.png");
    // The picture goes through a temporary file that never stays in the photo folder.
    const bool ok = PasLibVlcPlayer->Snapshot(temp) && GetMyImage()->Save2Jpg(temp, FileName);
    QFile::remove(temp);
    return ok;
}

bool TVideoRstp::GetImageTemp()
{
    FCapTureFile.clear();
    const QString file = TempCaptureFile(false, QStringLiteral(".jpg"));
    if (file.isEmpty())
        return false;
    const bool r = CaptureJPG(file);
    FCapTureFile = file; // whatever the snapshot answered
    return r;
}
