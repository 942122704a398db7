#pragma once

// The camera device of video type 3: the GSViewerX control (class AB1408A0-...) on the owner
// panel shows, captures and records; clips get three seconds more and end by themselves.

#include "video/TVideoBase.h"

#include <QPointer>

class TGSViewerX;

class TVideoGSVw : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TVideoGSVw() override;

    void StopRecVideo() override;
    void SetVideoType() override;
    bool CaptureJPG(const QString &FileName) override;
    bool StartRecVideo(const QString &FileName, qint32 Seconds) override;
    void InitVideo() override;
    bool Connect() override;
    bool DisConnect() override;
    bool GetImageTemp() override;

    bool SelfisLink = false;
    QPointer<TGSViewerX> fGSViewerX;
};
