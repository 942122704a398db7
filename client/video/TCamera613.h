#pragma once

// The camera device of video type 0 and of every type without a class of its own: a network
// camera shown by the AxRemote viewer control on the owner panel, with a watchdog that asks the
// control to link again while the video is not connected. The watchdog timer belongs to the
// device and stops with it.

#include "video/TVideoBase.h"

#include <QPointer>

class QTimer;
class TAxRemote;

class TCamera613 : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TCamera613() override;

    void SetVideoType() override;
    void InitVideo() override;
    bool Connect() override;
    bool DisConnect() override;
    bool CaptureJPG(const QString &FileName) override;
    bool StartRecVideo(const QString &FileName, qint32 Seconds) override;
    void StopRecVideo() override;
    bool Search() override;
    void Keep(bool AStart) override;
    // The watchdog tick (every 5000 ms while connected).
    void TimerTimer();

    static constexpr int WatchdogMs = 5000;
    bool SelfisLink = false;
    QPointer<TAxRemote> AxRemote;
    QTimer *Timer = nullptr;
};
