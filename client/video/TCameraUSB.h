#pragma once

// The USB camera device (video type 2): a local capture device shown through its own USB
// capture object over the owner panel; the camera record's Port is the capture device index.

#include "video/TVideoBase.h"

class TUSBVideo;

class TCameraUSB : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TCameraUSB() override;

    void SetVideoType() override;
    void InitVideo() override;
    bool Connect() override;
    bool DisConnect() override;
    bool CaptureJPG(const QString &FileName) override;
    bool GetImageTemp() override;

    bool SelfisLink = false;
    TUSBVideo *FUSBVideo = nullptr;
};
