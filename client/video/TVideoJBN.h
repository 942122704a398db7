#pragma once

// The camera device of video type 5: the JBNVOCX control (class 97197A3A-...), hidden on the
// owner panel's owner, draws the live view into the owner panel and writes snapshots as ".JPG"
// files into its capture folder; a copy tick 1500 ms after a capture moves them to the waiting
// names, oldest first.

#include "video/TVideoBase.h"

#include <QPointer>
#include <QStringList>

class QTimer;
class TJBNVOCX;

class TVideoJBN : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TVideoJBN() override;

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
    // The copy tick: each waiting name, in order, receives the oldest snapshot not yet given
    // out; only the snapshots given out are deleted.
    void TimerTimer();
    // Location + "\Capture\" + today + "\" + IP + "(" + Port + ")\", as a local path.
    QString GetCaptureDir() const;

    QPointer<TJBNVOCX> JBNVOCX1;
    bool SelfisLink = false;
    QTimer *Timer = nullptr;
    QStringList FilenameList;
};
