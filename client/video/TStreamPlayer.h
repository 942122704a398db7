#pragma once

// The player behind stream cameras: plays an RTSP or HTTP address with FFmpeg (libavformat's
// demuxers, libavcodec) on a thread of its own and draws each picture, scaled to the window,
// into an X11 window (the device's owner panel) through a connection of its own. Keeps the last
// picture for snapshots to PNG. A stream that cannot be opened leaves the window as it was and
// snapshots false. Debian's libvlc has no RTSP client, so FFmpeg stands in for it here.

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

struct AVFrame;

class TStreamPlayer : public QObject
{
    Q_OBJECT
public:
    // Longest wait for a stream to open, and for the next bytes of a running one.
    static constexpr qint32 OpenTimeoutMs = 8000;
    static constexpr qint32 ReadTimeoutMs = 5000;

    explicit TStreamPlayer(QObject *AParent = nullptr);
    ~TStreamPlayer() override;

    // The X11 window to draw into (0: decode only, for snapshots).
    void SetWindow(quint64 AWindow) { FWindow = AWindow; }
    // Stops what plays and starts AAddress in the background.
    void Play(const QString &AAddress);
    // Stops and waits for the player's thread; the window keeps its last picture.
    void Stop();
    // Writes the last picture (at the stream's size) as a PNG file; false without one.
    bool Snapshot(const QString &AFileName);
    // A picture was decoded since the last Play.
    bool HasPicture() const { return FHasPicture.load(); }
    // The thread still reads the stream.
    bool Running() const { return FRunning.load(); }
    // Pictures drawn into the window since the last Play.
    qint64 Drawn() const { return FDrawn.load(); }

signals:
    // On the UI thread: the first picture of a Play arrived; the stream ended or failed.
    void PictureStarted();
    void StreamEnded();

private:
    void Run(QByteArray AAddress, quint64 AWindow);
    void KeepPicture(const AVFrame *AFrame);

    quint64 FWindow = 0;
    std::thread FThread;
    std::atomic<bool> FStop{false};
    std::atomic<bool> FRunning{false};
    std::atomic<bool> FHasPicture{false};
    std::atomic<qint64> FDrawn{0};
    std::mutex FLastLock;
    AVFrame *FLast = nullptr;
};
