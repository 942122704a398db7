// Stream cameras: the address, playback into the panel's window, snapshots to JPEG.
#include "video/TVideoRstp.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TMyImage.h"
#include "foundation/TPublicObject.h"
#include "video/TStreamPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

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
        connect(PasLibVlcPlayer, &TStreamPlayer::PictureStarted, this,
                [this] { SetConnected(PasLibVlcPlayer->Running()); });
        connect(PasLibVlcPlayer, &TStreamPlayer::StreamEnded, this, [this] { SetConnected(false); });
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
    if (!PasLibVlcPlayer)
        return;
    if (!AWindow) {
        if (PasLibVlcPlayer->Running()) {
            PasLibVlcPlayer->Stop();
            FWindowLost = true;
        }
        return;
    }
    if (!PasLibVlcPlayer->Running() && !FWindowLost)
        return;
    FWindowLost = false;
    PasLibVlcPlayer->SetWindow(AWindow);
    PasLibVlcPlayer->Play(PlayedAddress());
}

bool TVideoRstp::Connect()
{
    if (!PasLibVlcPlayer)
        return false;
    SelfisLink = true;
    FRstpStr = FIPInfo.Location;
    PasLibVlcPlayer->SetWindow(PanelWindow());
    FWindowLost = false;
    PasLibVlcPlayer->Play(PlayedAddress());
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
    FWindowLost = false;
    SetConnected(false);
    return true;
}

bool TVideoRstp::CaptureJPG(const QString &FileName)
{
    if (!PasLibVlcPlayer)
        return false;
    const QString temp =
        QFileInfo(FileName).absolutePath() + u'/' + QString::number(FIPInfo.VideoID) + QStringLiteral("RstpSnaptemp.png");
    if (!PasLibVlcPlayer->Snapshot(temp))
        return false;
    return GetMyImage()->Save2Jpg(temp, FileName);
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
