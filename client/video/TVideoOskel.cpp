// Oskel devices: login, live player into the panel's window, snapshots, reconnect request.
#include "video/TVideoOskel.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "platform/CodePage936.h"
#include "video/TVOskel.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

namespace {
// Text to code page 936; false when a character would be lost.
bool ToCodePage(const QString &AText, QByteArray &AOut)
{
    AOut = CodePage936::encode(AText);
    return CodePage936::decode(AOut) == AText;
}
} // namespace

TVideoOskel::~TVideoOskel()
{
    LeaveHandleTable();
    SelfisLink = false;
    DisConnect();
    SetOnLineOutTimer(16777215);
    if (VTimer) {
        VTimer->stop();
        VTimer->disconnect();
        delete std::exchange(VTimer, nullptr);
    }
}

void TVideoOskel::SetVideoType()
{
    FIPInfo.VideoType = Oskel;
}

void TVideoOskel::InitVideo()
{
    userid = -1;
    SetRealHandle(-1);
    FIPInfo.ConnectType = Tcp;
    OskelV = TVOskel::Get();
    delete VTimer;
    VTimer = new QTimer(this);
    VTimer->setObjectName(QStringLiteral("VTimer"));
    connect(VTimer, &QTimer::timeout, VTimer, &QTimer::stop);
    FollowPanelWindow();
    if (OskelV->DllisOK)
        HideUnavailable();
    else
        ShowUnavailable();
}

quint64 TVideoOskel::PanelWindow() const
{
    if (!FOwner || QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    return quint64(FOwner->winId());
}

bool TVideoOskel::Ready() const
{
    return OskelV && OskelV->DllisOK && userid > 0 && RealHandle() > 0;
}

bool TVideoOskel::Connect()
{
    SelfisLink = true;
    // Asked again while the live view runs (the map window shown once more): nothing to do; a
    // half-open state (logged in, no player) is closed first so no login is left behind.
    if (Ready())
        return true;
    if (userid > 0 || RealHandle() > 0)
        DisConnect();
    if (!OskelV->DllisOK) {
        ShowUnavailable();
        return false;
    }
    // Texts the code page cannot hold are refused before anything is sent.
    if (!ToCodePage(FIPInfo.IP, strIp) || !ToCodePage(FIPInfo.UserName, strUser) ||
        !ToCodePage(FIPInfo.PassWord, strPwd)) {
        strPwd.fill('\0');
        strPwd.clear();
        return false;
    }
    myPort = FIPInfo.Port;
    userid = OskelV->Login(strIp, strUser, strPwd, myPort);
    if (userid > 0) {
        OskelV->SetTime(userid);
        SetRealHandle(OskelV->OpenVideo(userid, PanelWindow()));
    }
    QCoreApplication::processEvents();
    if (FOwner)
        FOwner->update();
    FKeep = 2;
    SetConnected(Ready());
    return Ready();
}

bool TVideoOskel::DisConnect()
{
    if (OskelV && RealHandle() > 0)
        OskelV->CloseVideo(RealHandle());
    if (OskelV && userid > 0)
        OskelV->Logout(userid);
    SetOnLineOutTimer(1);
    userid = -1;
    SetRealHandle(-1);
    SetConnected(false);
    return true;
}

void TVideoOskel::DoDisConnect(qint32 Ahand)
{
    // Only a loss of this device's own login.
    if (userid > 0 && Ahand == userid)
        DisConnect();
}

void TVideoOskel::FreeSelfObj()
{
    DisConnect();
}

bool TVideoOskel::BeforeDelete()
{
    return DisConnect();
}

bool TVideoOskel::CaptureJPG(const QString &FileName)
{
    if (!Ready())
        return false;
    return OskelV->CaptureJPG(userid, RealHandle(), FileName);
}

bool TVideoOskel::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    VTimer->stop();
    VTimer->setInterval(Seconds * 1000);
    VTimer->start();
    return OskelV->StartRecVideo(FileName);
}

void TVideoOskel::StopRecVideo()
{
    OskelV->StopRecVideo();
    VTimer->stop();
    QCoreApplication::processEvents();
}

bool TVideoOskel::GetImageTemp()
{
    FCapTureFile.clear();
    const QString folder =
        TPublicObject::GetVideofullFileName(GetConfig()->RunConfig().PhotoFileDir, TempCaptureName());
    if (folder.isEmpty())
        return false;
    const QString file = folder + QStringLiteral(".Jpg");
    const bool ok = CaptureJPG(file);
    if (ok && QFile::exists(file)) {
        FCapTureFile = file;
        return true;
    }
    return ok;
}

void TVideoOskel::PanelWindowChanged(quint64 AWindow)
{
    if (!OskelV || !OskelV->DllisOK || userid <= 0)
        return;
    if (RealHandle() > 0)
        OskelV->CloseVideo(RealHandle());
    SetRealHandle(AWindow ? OskelV->OpenVideo(userid, AWindow) : -1);
    SetConnected(Ready());
}

void TVideoOskel::SetVideoReConnect()
{
    TVideoBase::SetVideoReConnect();
    if (!Ready())
        return;
    // A player whose session gave up answers "Device not open."; a healthy one plays on.
    if (OskelV->PlayAgain(RealHandle()) != -503)
        return;
    OskelV->CloseVideo(RealHandle());
    SetRealHandle(OskelV->OpenVideo(userid, PanelWindow()));
    SetConnected(Ready());
    if (Ready())
        SetReConnectFlag(false);
}
