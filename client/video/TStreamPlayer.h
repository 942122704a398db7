#pragma once

// The player behind stream cameras: plays an RTSP or HTTP address with FFmpeg (libavformat's
// demuxers, libavcodec) on a thread of its own and draws each picture, scaled to the window,
// into an X11 window (the device's owner panel) through a connection of its own. Keeps the last
// picture for snapshots to PNG while the stream is live. A stream that cannot be opened, ends or
// brings no picture for StallMs is lost: the window shows the last picture greyed (or a grey
// field) with the reason, and the address is opened again after a growing pause until it plays.
// Debian's libvlc has no RTSP client, so FFmpeg stands in for it here. FFmpeg's own messages
// stay off standard error.

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

struct AVFrame;
class TStreamDrawer;

class TStreamPlayer : public QObject
{
    Q_OBJECT
public:
    // Why a stream does not play.
    enum TReason {
        rsNone,         // live
        rsRefused,      // the port refused the connection
        rsNoAnswer,     // no answer within the open time-out
        rsBadAddress,   // the address cannot be used (name, protocol, form)
        rsUnauthorized, // user name or password refused (HTTP or RTSP 401, 403)
        rsNotFound,     // HTTP or RTSP 404
        rsHttpError,    // another HTTP or RTSP error status
        rsNoVideo,      // no video stream that can be decoded
        rsLost,         // the stream ended or stalled
        rsReasonCount
    };
    // The panel's texts, one per reason (index rsNone: the second line, "reconnecting").
    using TTexts = std::array<QString, rsReasonCount>;

    // Longest wait for a stream to open; a running stream without a new picture for StallMs is
    // lost.
    static constexpr qint32 OpenTimeoutMs = 8000;
    static constexpr qint32 StallMs = 3000;

    // The texts in Chinese, as the console shows them without a language file entry.
    static TTexts DefaultTexts();

    explicit TStreamPlayer(QObject *AParent = nullptr);
    ~TStreamPlayer() override;

    // The X11 window to draw into (0: decode only, for snapshots); a running stream moves to
    // the new window without opening its address again.
    void SetWindow(quint64 AWindow) { FWindow.store(AWindow); }
    // The texts the window shows for a lost stream (set before Play).
    void SetTexts(const TTexts &ATexts);
    // Stops what plays and starts AAddress in the background; it is opened again after each
    // loss until Stop.
    void Play(const QString &AAddress);
    // Stops and waits for the player's thread; the window keeps what it shows.
    void Stop();
    // Writes the last picture (at the stream's size) as a PNG file; false unless live.
    bool Snapshot(const QString &AFileName);
    // A picture was decoded since the last Play.
    bool HasPicture() const { return FHasPicture.load(); }
    // Pictures are arriving now (false from a loss until the next picture).
    bool Live() const { return FLive.load(); }
    // The thread runs (it plays or waits to open the address again).
    bool Running() const { return FRunning.load(); }
    // Pictures drawn into the window since the last Play.
    qint64 Drawn() const { return FDrawn.load(); }
    // Times the address was opened since the last Play.
    qint64 Opens() const { return FOpens.load(); }
    TReason Reason() const { return TReason(FReason.load()); }

    // Pauses before the second, third ... opening after a loss, in milliseconds; the last one
    // repeats. A stream that played starts again from the first. Tests shorten them.
    static std::vector<qint32> &RetryPauses();

signals:
    // On the UI thread: pictures arrive (the first of a Play, or again after a loss).
    void PictureStarted();
    // On the UI thread: the stream could not be opened or was lost, with the reason.
    void StreamLost(int AReason);

private:
    void Run(QByteArray AAddress);
    // One opening and reading until the stream is lost; the reason why it ended.
    TReason PlayOnce(const QByteArray &AAddress, TStreamDrawer &ADrawer);
    void KeepPicture(const AVFrame *AFrame);
    void DropPicture();
    void Lose(TReason AReason, TStreamDrawer &ADrawer);
    // Sleeps up to AMs unless stopped, keeping the lost picture drawn; false when stopped.
    bool PauseDrawingLost(qint32 AMs, TStreamDrawer &ADrawer);
    void FollowWindow(TStreamDrawer &ADrawer);
    QString LostText(TReason AReason);

    std::atomic<quint64> FWindow{0};
    std::thread FThread;
    std::atomic<bool> FStop{false};
    std::atomic<bool> FRunning{false};
    std::atomic<bool> FHasPicture{false};
    std::atomic<bool> FLive{false};
    std::atomic<int> FReason{rsNone};
    std::atomic<qint64> FDrawn{0};
    std::atomic<qint64> FOpens{0};
    std::mutex FLastLock;
    AVFrame *FLast = nullptr;
    std::mutex FTextLock;
    TTexts FTexts;
};
