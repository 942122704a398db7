// The Morvane binder: load, bind by name, one SDK_Init, and the wrapped calls.
#include "video/TVOskel.h"

#include "video/TDeviceWorker.h"
#include "video/TEventCaptures.h"

#include "platform/CodePage936.h"
#include "platform/ProgramPath.h"
#include "video/VideoLog.h"

#include <cstring>

namespace {
TVOskel *Instance = nullptr;

// Copies a text into a NUL-terminated field; false (field untouched) when it does not fit.
template <size_t N> bool CopyField(char (&AField)[N], const QByteArray &AText)
{
    if (size_t(AText.size()) >= N || AText.contains('\0'))
        return false;
    std::memcpy(AField, AText.constData(), size_t(AText.size()));
    return true;
}
} // namespace

TVOskel *TVOskel::Get()
{
    if (!Instance)
        Instance = new TVOskel;
    return Instance;
}

void TVOskel::Release()
{
    // The devices' workers may still be closing through the library, the capture worker taking
    // a picture through it.
    TDeviceWorker::DrainAll(30000);
    TEventCaptures::Drain(30000);
    if (TVOskel *binder = std::exchange(Instance, nullptr)) {
        binder->FDll.Unload();
        delete binder;
    }
}

TVOskel::TVOskel()
{
    DllisOK = Bind();
    if (DllisOK)
        FInit();
}

bool TVOskel::Bind()
{
    const QString path = ProgramPath::File(QString::fromLatin1(LibraryPath));
    if (!FDll.Load(path)) {
        VideoLogLine(QStringLiteral("TVOskel"), QStringLiteral("Create"),
                     QStringLiteral("%1: %2").arg(path, FDll.Error()));
        return false;
    }
    const bool all = FDll.Bind("SDK_Init", FInit) && FDll.Bind("SDK_RemoteLivePlayer_Open", FOpen) &&
                     FDll.Bind("SDK_Login", FLogin) && FDll.Bind("SDK_RemoteLivePlayer_Play", FPlay) &&
                     FDll.Bind("SDK_RemoteLivePlayer_Close", FClose) &&
                     FDll.Bind("SDK_VideoController_StartVideo", FStartVideo) &&
                     FDll.Bind("SDK_VideoController_StopVideo", FStopVideo) &&
                     FDll.Bind("SDK_VideoController_Close", FControllerClose) &&
                     FDll.Bind("SDK_RemoteLivePlayer_SnapShot", FSnapShot) && FDll.Bind("SDK_UnInit", FUnInit) &&
                     FDll.Bind("SDK_Logout", FLogout);
    if (!all) {
        VideoLogLine(QStringLiteral("TVOskel"), QStringLiteral("Create"),
                     QStringLiteral("%1: %2").arg(path, FDll.Error()));
        FDll.Unload();
        FInit = nullptr;
        FOpen = nullptr;
        FLogin = nullptr;
        FPlay = nullptr;
        FClose = nullptr;
        FStartVideo = nullptr;
        FStopVideo = nullptr;
        FControllerClose = nullptr;
        FSnapShot = nullptr;
        FUnInit = nullptr;
        FLogout = nullptr;
        return false;
    }
    // Optional: without it the pictures are not counted.
    FDll.Bind("SDK_RemoteLivePlayer_SetDrawCallback", FSetDraw);
    return true;
}

bool TVOskel::FillLoginInfo(LoginInfo &AInfo, const QByteArray &IP, const QByteArray &User, const QByteArray &Pwd,
                            qint32 Port)
{
    std::memset(&AInfo, 0, sizeof AInfo);
    if (Port < 0 || Port > 0xFFFF)
        return false;
    if (!CopyField(AInfo.Address, IP) || !CopyField(AInfo.UserName, User) || !CopyField(AInfo.Password, Pwd)) {
        std::memset(&AInfo, 0, sizeof AInfo);
        return false;
    }
    AInfo.Port = quint16(Port);
    AInfo.IPProtoVer = 1;
    AInfo.DeviceType = 1;
    AInfo.RouterMappingEnableFlag = 0;
    return true;
}

LivePlayerParam TVOskel::LiveParam(SDKWindow vhandle)
{
    LivePlayerParam p;
    std::memset(&p, 0, sizeof p);
    p.ChannelId = 1;
    p.StreamId = 1;
    p.TransferType = 2;
    p.PlayerOption = 1;
    p.StreamOption = 0;
    p.Unused[0] = 1;
    p.Unused[1] = 0;
    p.Window = vhandle;
    return p;
}

qint32 TVOskel::Login(const QByteArray &IP, const QByteArray &User, const QByteArray &Pwd, qint32 Port)
{
    if (!DllisOK)
        return NotAvailable;
    LoginInfo info;
    if (!FillLoginInfo(info, IP, User, Pwd, Port))
        return InvalidParameter;
    int handle = 0;
    const int result = FLogin(&handle, &info, 1000);
    std::memset(info.Password, 0, sizeof info.Password);
    return result != 0 ? result : handle;
}

bool TVOskel::SetTime(qint32 userid)
{
    Q_UNUSED(userid);
    return true;
}

qint32 TVOskel::OpenVideo(qint32 userid, SDKWindow vhandle)
{
    if (!DllisOK)
        return 0;
    int handle = 0;
    if (FOpen(userid, LiveParam(vhandle), &handle) != 0)
        return 0;
    if (handle == 0) {
        FClose(0);
        return 0;
    }
    if (FPlay(handle) != 0) {
        FClose(handle);
        return 0;
    }
    return handle;
}

bool TVOskel::CloseVideo(qint32 realid)
{
    if (!DllisOK)
        return false;
    FClose(realid);
    FStopVideo(realid);
    return FControllerClose(realid) == 0;
}

bool TVOskel::Logout(qint32 userid)
{
    return DllisOK && FLogout(userid) == 0;
}

qint32 TVOskel::PlayAgain(qint32 realid)
{
    return DllisOK ? FPlay(realid) : NotAvailable;
}

bool TVOskel::CaptureJPG(qint32 userid, qint32 realid, const QString &FileName)
{
    Q_UNUSED(userid);
    return CaptureBMP(realid, FileName);
}

bool TVOskel::CaptureBMP(qint32 realid, const QString &FileName)
{
    if (!DllisOK || FileName.isEmpty())
        return false;
    // A name code page 936 cannot hold would land elsewhere: no snapshot then.
    const QByteArray name = CodePage936::encode(FileName);
    if (CodePage936::decode(name) != FileName)
        return false;
    return FSnapShot(realid, name.constData(), "JPG") == 0;
}

namespace {
// Runs on the library's drawing thread for every picture of the player; touches one counter.
void CountDrawn(int, uintptr_t, SDKUserData AUser)
{
    reinterpret_cast<std::atomic<quint64> *>(AUser)->fetch_add(1, std::memory_order_relaxed);
}
} // namespace

bool TVOskel::CountPictures(qint32 realid, std::atomic<quint64> *ACount)
{
    if (!DllisOK || !FSetDraw || !ACount || realid <= 0)
        return false;
    return FSetDraw(realid, &CountDrawn, reinterpret_cast<SDKUserData>(ACount)) == 0;
}

bool TVOskel::StartRecVideo(const QString &FileName)
{
    Q_UNUSED(FileName);
    return false;
}
