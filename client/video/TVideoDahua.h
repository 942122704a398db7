#pragma once

// One login and one live view on a Dahua device, with the address and credentials it needs.
// Its live view is filed in the family's handle table under its device while it is open, so
// the library's data callback reaches that device only; closing stops the stream first, then
// takes it out.

#include <QByteArray>

class TDahuaDll;
class TRzPanel;
class TVideoBase;

class TVideoDahua
{
public:
    explicit TVideoDahua(TVideoBase *ADevice);
    ~TVideoDahua();

    void SetVideo(const QByteArray &IP, const QByteArray &User, const QByteArray &Pwd, qint32 Port);
    // Login, and on success the device's clock.
    bool Login();
    bool SetTime();
    bool OpenVideo();
    bool CloseVideo();
    bool Logout();
    bool Logined() const { return userid >= 1 && realid >= 1; }
    bool CaptureBMP(const QByteArray &FileName);
    bool StartRecVideo(const QByteArray &FileName);
    bool StopRecVideo();
    bool BeforeDelete();

    QByteArray fstrIp, fstrUser, fstrPwd;
    qint32 myPort = 0;
    TRzPanel *Panel = nullptr;
    qint32 userid = 0;
    qint32 realid = 0;

private:
    bool Ready() const;
    TVideoBase *FDevice;
};
