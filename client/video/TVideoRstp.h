#pragma once

// The camera family of video type 8 (RSTP): a stream played from a network address, RTSP or
// HTTP, into the owner panel's window. The address is the camera record's Location when given,
// else built from its address and credentials (values percent-encoded). No watchdog and no
// reconnect of its own; captures are snapshots of the last picture, through a PNG beside the
// target, converted to JPEG. Connected follows the stream: true while pictures arrive. A stream
// that cannot be opened or is lost shows why on the panel, is opened again after a growing
// pause until it plays, and leaves one line in the software log per outage or reason. Connect
// while the address runs only moves the picture to the panel's window.

#include "video/TVideoBase.h"

class TStreamPlayer;

class TVideoRstp : public TVideoBase
{
    Q_OBJECT
public:
    using TVideoBase::TVideoBase;
    ~TVideoRstp() override;

    void SetVideoType() override;
    bool CaptureJPG(const QString &FileName) override;
    bool Connect() override;
    bool DisConnect() override;
    // True, with CapTureFile set, only when the snapshot was written.
    bool GetImageTemp() override;

    // "http://" + address + "/cgi-bin/video.cgi?userName=..&password=..&type=RTSP&cameraID=1&
    // streamID=1", the values percent-encoded.
    static QString BuiltAddress(const RCameraInfo &ACamera);

    TStreamPlayer *PasLibVlcPlayer = nullptr;
    bool SelfisLink = false;
    QString FRstpStr;

protected:
    // A playing stream follows the panel's window: stopped when it goes, played again into
    // the new one.
    void PanelWindowChanged(quint64 AWindow) override;

private:
    quint64 PanelWindow() const;
    // The address played by the last Connect.
    QString PlayedAddress() const;
    void StreamLost(int AReason);
    // The reason last written to the log (none while live).
    int FLoggedReason = 0;
    // The address the player runs (opened once per Connect that starts it).
    QString FPlaying;
};
