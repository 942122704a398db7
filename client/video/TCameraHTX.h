#pragma once

// The camera device of video type 1: a network camera shown by the GSViewerX viewer control on
// the owner panel; captures and clips are the control's.

#include "video/TVideoBase.h"

#include <QPointer>

class TGSViewerX;

class TCameraHTX : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TCameraHTX() override;

    void SetVideoType() override;
    void InitVideo() override;
    bool Connect() override;
    bool DisConnect() override;
    bool CaptureJPG(const QString &FileName) override;
    bool StartRecVideo(const QString &FileName, qint32 Seconds) override;
    void StopRecVideo() override;
    bool GetImageTemp() override;

    bool SelfisLink = false;
    QPointer<TGSViewerX> fGSViewerX;
};
