#pragma once

// Plays a recorded clip inside a given window (the event information window's video panel):
// open with a bounded wait until the media is loaded or refused, its length in seconds and in
// frames (length times the media's frame rate), play, stop, position, placement, close. The
// command texts of the media control interface are kept in `cmd` as the client built them; the
// player behind them is Qt Multimedia. One open player per alias "KVMedia" in the process: a
// second Open before close fails, as the alias is taken.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVideoWidget>

class QAudioOutput;
class QMediaPlayer;
class QWidget;

class TMediaPlay : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *Alias = "KVMedia";
    // Longest wait of Open for the media to load.
    static constexpr qint32 OpenWaitMs = 10000;
    // Result codes kept in dwReturn, with their texts.
    enum : qint32 { ErrNone = 0, ErrFileNotFound = 275, ErrCannotLoad = 277, ErrNotOpen = 263, ErrAliasTaken = 289 };

    explicit TMediaPlay(QObject *AParent = nullptr);
    ~TMediaPlay() override;

    bool Open();
    bool play();
    void Stop();
    void close();
    // Length in frames (-1 when not open or the frame rate is unknown); sets the volume to 100.
    qint32 GetFrames();
    // Length in whole seconds (0 when not open).
    qint32 GetSeconds();
    // Position in the time format set last (frames after GetFrames, else milliseconds); -1 when
    // not open.
    qint32 GetFrameNow();
    // Places the video at left, top with Width x Height in wnd; a Width or Height of 0 takes both
    // from wnd's client area.
    void ShowPanel(QWidget *wnd, qint32 left, qint32 top, qint32 Width, qint32 Height);
    void playX();

    const QString &filename() const { return Ffilename; }
    void setFilename(const QString &AValue) { Ffilename = AValue; }
    QWidget *Handle() const { return FHandle; }
    void setHandle(QWidget *AValue) { FHandle = AValue; }
    qint32 FrameLength() const { return FFrameLength; }

    // The result text of the last command: "ok", or the error text of dwReturn.
    const QString &Result() const { return MCIReturn; }
    QVideoWidget *VideoWidget() const { return FVideo; }

    QString cmd;
    qint32 dwReturn = 0;
    QString MCIReturn;

private:
    enum class TTimeFormat { Milliseconds, Frames };

    void Send(const QString &ACommand, qint32 ACode);
    bool IsOpen() const;
    // Frames per second of the open media; 0 when unknown.
    double FrameRate() const;
    void SetVolume(qint32 AVolume);
    void Release();

    QString Ffilename;
    QPointer<QWidget> FHandle;
    qint32 FFrameLength = 0;
    TTimeFormat FTimeFormat = TTimeFormat::Milliseconds;
    QMediaPlayer *FPlayer = nullptr;
    QAudioOutput *FAudio = nullptr;
    QPointer<QVideoWidget> FVideo;
};
