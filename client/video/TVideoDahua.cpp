// One Dahua login and live view: the library calls in the family's order.
#include "video/TVideoDahua.h"

#include "video/TDahuaDll.h"
#include "video/TVideoBase.h"
#include "video/VendorLibrary.h"

#include <QDateTime>

TVideoDahua::TVideoDahua(TVideoBase *ADevice) : FDevice(ADevice) {}

TVideoDahua::~TVideoDahua()
{
    CloseVideo();
    Logout();
    userid = 0;
    realid = 0;
}

bool TVideoDahua::Ready() const
{
    return TDahuaDll::Get()->DllisOK;
}

void TVideoDahua::SetVideo(const QByteArray &IP, const QByteArray &User, const QByteArray &Pwd, qint32 Port)
{
    fstrIp = IP;
    fstrUser = User;
    fstrPwd = Pwd;
    myPort = Port;
}

bool TVideoDahua::Login()
{
    if (!Ready())
        return false;
    unsigned char di[TDahuaDll::DeviceInfoSize] = {};
    qint32 error = 0;
    userid = TDahuaDll::Get()->CLIENT_Login(fstrIp.constData(), quint16(myPort), fstrUser.constData(),
                                            fstrPwd.constData(), di, &error);
    if (userid > 0)
        SetTime();
    return userid > 0;
}

bool TVideoDahua::SetTime()
{
    if (!Ready())
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    TDahuaDll::NET_TIME t{quint32(now.date().year()), quint32(now.date().month()), quint32(now.date().day()),
                          quint32(now.time().hour()), quint32(now.time().minute()), quint32(now.time().second())};
    return TDahuaDll::Get()->CLIENT_SetupDeviceTime(userid, &t) != 0;
}

bool TVideoDahua::OpenVideo()
{
    if (!Ready())
        return false;
    TDahuaDll *dll = TDahuaDll::Get();
    realid = dll->CLIENT_RealPlay(userid, 0, PanelWindowOf(Panel));
    if (realid > 0) {
        TDahuaDll::Streams().Set(FDevice, realid);
        dll->CLIENT_SetRealDataCallBack(realid, &TDahuaDll::DoRealData, nullptr);
    } else {
        realid = 0;
    }
    return realid > 0;
}

bool TVideoDahua::CloseVideo()
{
    if (!Ready() || realid <= 0)
        return false;
    TDahuaDll::Get()->CLIENT_StopRealPlay(realid);
    TDahuaDll::Streams().Remove(FDevice);
    realid = 0;
    return true;
}

bool TVideoDahua::Logout()
{
    bool ok = false;
    if (Ready() && userid > 0)
        ok = TDahuaDll::Get()->CLIENT_Logout(userid) != 0;
    userid = 0;
    return ok;
}

bool TVideoDahua::CaptureBMP(const QByteArray &FileName)
{
    if (!Ready() || realid < 1 || userid < 1)
        return false;
    return TDahuaDll::Get()->CLIENT_CapturePicture(realid, FileName.constData()) != 0;
}

bool TVideoDahua::StartRecVideo(const QByteArray &FileName)
{
    if (!Ready() || realid < 1 || userid < 1)
        return false;
    return TDahuaDll::Get()->CLIENT_SaveRealData(realid, FileName.constData()) != 0;
}

bool TVideoDahua::StopRecVideo()
{
    if (!Ready() || realid <= 0 || userid <= 0)
        return false;
    return TDahuaDll::Get()->CLIENT_StopSaveRealData(realid) != 0;
}

bool TVideoDahua::BeforeDelete()
{
    if (Ready()) {
        if (realid > 0)
            TDahuaDll::Get()->CLIENT_StopSaveRealData(realid);
        if (userid > 0)
            TDahuaDll::Get()->CLIENT_Logout(userid);
    }
    userid = 0;
    realid = 0;
    TDahuaDll::Streams().Remove(FDevice);
    return true;
}
