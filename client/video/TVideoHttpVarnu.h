#pragma once

// The camera family of video type 10 (VVarnu): Varnu cameras whose pictures come as JPEG files
// over HTTP with basic credentials. No live view: the device counts as connected from its
// construction and never logs in; each capture is one background fetch (no retry).

#include "video/TVideoBase.h"

class TVideoVarnu;

class TVideoHttpVarnu : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TVideoHttpVarnu() override;

    // Marks the device connected, creates its library object and records type 4 (VHttp) in the
    // camera record, as the family always has.
    void SetVideoType() override;
    // Starts one fetch into FileName; false for an empty name or an address that makes no HTTP
    // address.
    bool CaptureJPG(const QString &FileName) override;
    // The picture's outcome comes when the fetch ends.
    bool CaptureEventImage(const QString &Afile, std::function<void(bool)> AOutcome) override;
    void InitVideo() override;
    bool Connect() override { return true; }
    bool DisConnect() override { return true; }
    // Waits for the fetch (bounded by its time-out); true, with CapTureFile set, only when the
    // picture was saved.
    bool GetImageTemp() override;

    TVideoVarnu *VideoVarnu = nullptr;
};
