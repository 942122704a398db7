#pragma once

// The camera device of video type 9: the WEB control (class FD3BEB0C-...) on the owner panel;
// captures of the map object's channel as BMP turned into JPEG, recordings stopped by a timer.

#include "video/TVideoBase.h"

#include <QPointer>
#include <QStringList>

class QTimer;
class TWeb;

class TVideoSurveillance : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TVideoSurveillance() override;

    void StopRecVideo() override;
    void SetVideoType() override;
    bool CaptureJPG(const QString &FileName) override;
    bool StartRecVideo(const QString &FileName, qint32 Seconds) override;
    void InitVideo() override;
    bool Connect() override;
    bool DisConnect() override;
    bool GetImageTemp() override;
    QString GetCapFile() override;
    void ShowSetup() override;
    // The recording stop tick.
    void TimerTimer();
    // The channel a capture takes: the option ID as a number, the control's current channel
    // when that lies outside 0 to 32.
    int CaptureChannel();

    QPointer<TWeb> WebOCX1;
    bool SelfisLink = false;
    QTimer *Timer = nullptr;
    QStringList FilenameList;
    qint32 FVideoID = 0;
};
