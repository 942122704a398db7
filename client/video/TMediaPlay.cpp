// Media file player over Qt Multimedia, with the command texts and the one-alias rule of the
// media control interface it stands in for.
#include "video/TMediaPlay.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

#include <cmath>

namespace {
// The player that holds the alias, if any.
QPointer<TMediaPlay> &AliasOwner()
{
    // Open sets the owner and Release clears it; as a QPointer it also empties itself when the
    // owning player is destroyed.
    static QPointer<TMediaPlay> owner;
    return owner;
}

QString ErrorText(qint32 ACode)
{
    static const struct
    {
        qint32 Code;
        const char *Text;
    } texts[] = {
        {TMediaPlay::ErrFileNotFound, "The file cannot be found."},
        {TMediaPlay::ErrCannotLoad, "The file cannot be played by this device."},
        {TMediaPlay::ErrNotOpen, "The device is not open."},
        {TMediaPlay::ErrAliasTaken, "The alias is already used by this program."},
    };
    for (const auto &row : texts)
        if (row.Code == ACode)
            return QString::fromLatin1(row.Text);
    return QStringLiteral("error %1").arg(ACode);
}
} // namespace

// The variable has to be set before the first player is made, since Qt Multimedia chooses its
// backend when it is first used. A value already in the environment is kept.
TMediaPlay::TMediaPlay(QObject *AParent) : QObject(AParent)
{
    // Debian's Qt Multimedia reads these clips (AVI, MPEG-TS, MPEG-PS) with its FFmpeg backend;
    // the GStreamer one lacks the plug-ins.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

TMediaPlay::~TMediaPlay()
{
    Release();
}

void TMediaPlay::Send(const QString &ACommand, qint32 ACode)
{
    // Nothing is sent anywhere: the command text and its result are only recorded, and the next
    // call overwrites them. The work itself is done by the callers on FPlayer.
    cmd = ACommand;
    dwReturn = ACode;
    MCIReturn = ACode == ErrNone ? QStringLiteral("ok") : ErrorText(ACode).left(128);
}

bool TMediaPlay::IsOpen() const
{
    return FPlayer && AliasOwner() == this;
}

bool TMediaPlay::Open()
{
    const QString alias = QString::fromLatin1(Alias);
    const QString text = QStringLiteral("open ") + Ffilename + QStringLiteral(" type MPEGVideo Alias ") + alias +
                         QStringLiteral(" parent ") + QString::number(FHandle ? quint64(FHandle->internalWinId()) : 0) +
                         QStringLiteral(" Style 1073741824 shareable");
    // The owner may be this object itself, so a second Open without close() is refused as well.
    if (AliasOwner()) {
        Send(text, ErrAliasTaken);
        return false;
    }
    if (Ffilename.isEmpty() || !QFileInfo(Ffilename).isFile()) {
        Send(text, ErrFileNotFound);
        return false;
    }
    // Taken before the wait below, which runs events: another Open called meanwhile is then
    // refused.
    AliasOwner() = this;
    FPlayer = new QMediaPlayer(this);
    FAudio = new QAudioOutput(FPlayer);
    FPlayer->setAudioOutput(FAudio);
    FVideo = new QVideoWidget(FHandle);
    FVideo->setObjectName(QStringLiteral("MediaVideo"));
    FPlayer->setVideoOutput(FVideo);
    FTimeFormat = TTimeFormat::Milliseconds;

    // Wait, events running, until the media is loaded or refused.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(FPlayer, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus AStatus) {
        if (AStatus != QMediaPlayer::LoadingMedia && AStatus != QMediaPlayer::NoMedia)
            loop.quit();
    });
    connect(FPlayer, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    FPlayer->setSource(QUrl::fromLocalFile(QFileInfo(Ffilename).absoluteFilePath()));
    // Loading may settle inside setSource, before the loop runs. A quit() given then has no
    // effect, and exec() would sit until the time limit, so the state is checked first.
    const auto settled = [this] {
        return FPlayer->error() != QMediaPlayer::NoError ||
               (FPlayer->mediaStatus() != QMediaPlayer::LoadingMedia && FPlayer->mediaStatus() != QMediaPlayer::NoMedia);
    };
    if (!settled()) {
        limit.start(OpenWaitMs);
        loop.exec();
    }
    // A timeout leaves the status short of LoadedMedia and counts as refused, as does a file with
    // sound but no picture.
    const bool loaded = FPlayer->error() == QMediaPlayer::NoError && FPlayer->mediaStatus() == QMediaPlayer::LoadedMedia &&
                        FPlayer->hasVideo();
    if (!loaded) {
        Release();
        Send(text, ErrCannotLoad);
        return false;
    }
    // Without a host the video widget has no parent and would appear as a window of its own, so it
    // stays hidden.
    if (FHandle) {
        FVideo->setGeometry(FHandle->rect());
        FVideo->show();
    }
    Send(text, ErrNone);
    return true;
}

bool TMediaPlay::play()
{
    if (!IsOpen()) {
        Send(QStringLiteral("play ") + QString::fromLatin1(Alias), ErrNotOpen);
        return false;
    }
    FPlayer->play();
    Send(QStringLiteral("play ") + QString::fromLatin1(Alias), ErrNone);
    return true;
}

void TMediaPlay::Stop()
{
    // Stopping keeps the position, as the media control interface's stop does.
    if (IsOpen())
        FPlayer->pause();
    Send(QStringLiteral("Stop ") + QString::fromLatin1(Alias), IsOpen() ? ErrNone : ErrNotOpen);
}

void TMediaPlay::close()
{
    // Read before Release, after which IsOpen() is false.
    const bool open = IsOpen();
    Release();
    Send(QStringLiteral("Close ") + QString::fromLatin1(Alias), open ? ErrNone : ErrNotOpen);
}

void TMediaPlay::Release()
{
    if (FPlayer) {
        FPlayer->stop();
        // FPlayer is null before the deletion starts, so IsOpen() already answers false to
        // anything called during it. The audio output is a child of the player and goes with it,
        // hence only its pointer is reset.
        delete std::exchange(FPlayer, nullptr);
        FAudio = nullptr;
    }
    delete FVideo.data();
    // A player whose Open was refused also comes through here, from close() or the destructor, and
    // must not free the alias another one holds.
    if (AliasOwner() == this)
        AliasOwner().clear();
}

double TMediaPlay::FrameRate() const
{
    if (!FPlayer)
        return 0;
    bool ok = false;
    // Missing metadata fails the conversion. Callers take 0 as "rate unknown", which also covers
    // zero, negative and non-finite values.
    const double rate = FPlayer->metaData().value(QMediaMetaData::VideoFrameRate).toDouble(&ok);
    return ok && rate > 0 && std::isfinite(rate) ? rate : 0;
}

qint32 TMediaPlay::GetFrames()
{
    const QString alias = QString::fromLatin1(Alias);
    Send(QStringLiteral("set ") + alias + QStringLiteral(" time format frames"), IsOpen() ? ErrNone : ErrNotOpen);
    if (IsOpen())
        FTimeFormat = TTimeFormat::Frames;
    const double rate = FrameRate();
    const bool known = IsOpen() && rate > 0;
    Send(QStringLiteral("status ") + alias + QStringLiteral(" length"), known ? ErrNone : ErrNotOpen);
    // Length in ms times rate: 10000 ms at 25 frames per second gives 250. It is -1 when closed or
    // when the rate is unknown.
    FFrameLength = known ? qint32(std::llround(double(FPlayer->duration()) * rate / 1000.0)) : -1;
    // Asking for the length also sets full volume, so the volume command is the one left recorded.
    SetVolume(100);
    return FFrameLength;
}

qint32 TMediaPlay::GetSeconds()
{
    const QString alias = QString::fromLatin1(Alias);
    Send(QStringLiteral("set ") + alias + QStringLiteral(" time format milliseconds"), IsOpen() ? ErrNone : ErrNotOpen);
    if (IsOpen())
        FTimeFormat = TTimeFormat::Milliseconds;
    Send(QStringLiteral("status ") + alias + QStringLiteral(" length"), IsOpen() ? ErrNone : ErrNotOpen);
    const qint64 length = IsOpen() ? FPlayer->duration() : -1;
    // Whole seconds, cut off: 12900 ms gives 12. A closed player gives 0, because -1 / 1000
    // truncates to 0.
    return qint32(length / 1000);
}

qint32 TMediaPlay::GetFrameNow()
{
    Send(QStringLiteral("status ") + QString::fromLatin1(Alias) + QStringLiteral(" position"),
         IsOpen() ? ErrNone : ErrNotOpen);
    if (!IsOpen())
        return -1;
    const qint64 ms = FPlayer->position();
    // The unit follows the last length query: milliseconds after GetSeconds or Open, frames after
    // GetFrames. At 25 frames per second, 2000 ms is reported as 2000 or as 50.
    if (FTimeFormat == TTimeFormat::Milliseconds)
        return qint32(ms);
    const double rate = FrameRate();
    return rate > 0 ? qint32(std::llround(double(ms) * rate / 1000.0)) : -1;
}

void TMediaPlay::SetVolume(qint32 AVolume)
{
    // A value out of range is ignored whole, and the recorded command stays too. In range, the
    // text uses tenths of a percent and Qt a fraction: 55 becomes 550 and 0.55.
    if (AVolume < 0 || AVolume > 100)
        return;
    Send(QStringLiteral("setaudio ") + QString::fromLatin1(Alias) + QStringLiteral(" Volume to ") +
             QString::number(AVolume * 10),
         IsOpen() ? ErrNone : ErrNotOpen);
    if (FAudio)
        FAudio->setVolume(float(AVolume) / 100.0f);
}

void TMediaPlay::ShowPanel(QWidget *wnd, qint32 left, qint32 top, qint32 Width, qint32 Height)
{
    // One zero is enough to replace both sizes by those of wnd, which serves only for this; the
    // position is relative to FHandle, the parent of the video widget.
    if ((Width == 0 || Height == 0) && wnd) {
        Width = wnd->rect().width();
        Height = wnd->rect().height();
    }
    Send(QStringLiteral("put ") + QString::fromLatin1(Alias) + QStringLiteral(" window at ") + QString::number(left) +
             u' ' + QString::number(top) + u' ' + QString::number(Width) + u' ' + QString::number(Height),
         IsOpen() ? ErrNone : ErrNotOpen);
    if (IsOpen() && FVideo)
        FVideo->setGeometry(left, top, Width, Height);
}

void TMediaPlay::playX()
{
    // The result is not tested: after a failed Open the later calls only record ErrNotOpen.
    // GetFrames comes after GetSeconds, so GetFrameNow counts in frames during play.
    Open();
    GetSeconds();
    GetFrames();
    play();
}
