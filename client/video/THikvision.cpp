// The Hikvision library object: binding table, one initialisation, the wrapped calls.
#include "video/THikvision.h"

#include "video/TAllVideoDev.h"
#include "video/VendorLibrary.h"

#include <QDateTime>
#include <QFile>

#include <cstring>

namespace {
// Keeps one object around the library and turns its C calls into methods with simple results. Get
// creates it on first use; the constructor binds the entries, initialises the library and settles
// DllisOK, which guards the later calls. Login returns the number that SetTime, OpenVideo,
// CaptureJPG and Logout take, and OpenVideo returns a second number for CloseVideo and CaptureBMP.
THikvision *Instance = nullptr;
const QString Family = QStringLiteral("Hikvision");
} // namespace

THikvision *THikvision::Get()
{
    // Kept apart from Instance, so the hook is added once even if Release is followed by a new
    // object. The hook reads Instance when it runs and so finds the current one.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The camera list's clean-up when it is freed.
        TAllVideoDev::AddClearHook([] {
            if (Instance)
                Instance->ClearVideo();
        });
    }
    if (!Instance)
        Instance = new THikvision;
    return Instance;
}

void THikvision::Release()
{
    if (THikvision *o = std::exchange(Instance, nullptr)) {
        o->FDll.Unload();
        delete o;
    }
}

THikvision::THikvision()
{
    const QString file = VendorLibraryFile(QString::fromLatin1(LibraryKey), QString::fromLatin1(LibraryPath));
    DllisOK = LoadVendorLibrary(FDll, Family, file,
                                {
                                    {"NET_DVR_Init", true, VendorSlot(FInit)},
                                    {"NET_DVR_SetConnectTime", true, VendorSlot(FSetConnectTime)},
                                    {"NET_DVR_SetReconnect", true, VendorSlot(FSetReconnect)},
                                    {"NET_DVR_Login", true, VendorSlot(FLogin)},
                                    {"NET_DVR_RealPlay", true, VendorSlot(FRealPlay)},
                                    {"NET_DVR_SetRealDataCallBack", false, &FSetRealDataCallBack},
                                    {"NET_DVR_Login_V30", false, &FLoginV30},
                                    {"NET_DVR_RealPlay_V30", false, &FRealPlayV30},
                                    {"NET_DVR_RealPlay_V40", false, &FRealPlayV40},
                                    {"NET_DVR_CapturePicture", false, VendorSlot(FCapturePicture)},
                                    {"NET_DVR_StopRealPlay", true, VendorSlot(FStopRealPlay)},
                                    {"NET_DVR_GetLastError", false, &FGetLastError},
                                    {"NET_DVR_Logout", true, VendorSlot(FLogout)},
                                    {"NET_DVR_CaptureJPEGPicture", true, VendorSlot(FCaptureJPEG)},
                                    {"NET_DVR_GetDVRConfig", false, &FGetDVRConfig},
                                    {"NET_DVR_SetDVRConfig", true, VendorSlot(FSetDVRConfig)},
                                    {"NET_DVR_SetCapturePictureMode", true, VendorSlot(FSetCapturePictureMode)},
                                    {"NET_DVR_GetErrorMsg", false, &FGetErrorMsg},
                                });
    if (!DllisOK)
        return;
    // Zero is failure here, the reverse of IP_NET_DVR_Init in the ONVIF link.
    if (FInit() == 0) {
        VendorLibraryFailed(Family, file, QStringLiteral("NET_DVR_Init failed"));
        // The entries are bound by now, but clearing the flag keeps later calls out of a library
        // that did not initialise.
        DllisOK = false;
        return;
    }
    FSetCapturePictureMode(1);
}

qint32 THikvision::Login(const QByteArray &IP, const QByteArray &User, const QByteArray &Pwd, qint32 Port)
{
    if (!DllisOK)
        return -1;
    // Both settings are made again before each login, so they are in place when it connects.
    FSetConnectTime(300, 1);
    FSetReconnect(10000, 1);
    // A zeroed buffer that the library may fill during the login; its content is not kept.
    unsigned char info[DeviceInfoSize] = {};
    return FLogin(IP.constData(), Port, User.constData(), Pwd.constData(), info);
}

bool THikvision::SetTime(qint32 userid)
{
    if (!DllisOK)
        return false;
    // Read once, so date and time belong to the same moment. Two readings around midnight could
    // pair the old day with 00:00:00.
    const QDateTime now = QDateTime::currentDateTime();
    NET_DVR_TIME t{quint32(now.date().year()), quint32(now.date().month()), quint32(now.date().day()),
                   quint32(now.time().hour()), quint32(now.time().minute()), quint32(now.time().second())};
    return FSetDVRConfig(userid, SetTimeCommand, -1, &t, sizeof t) != 0;
}

qint32 THikvision::OpenVideo(qint32 userid, quint64 vhandle)
{
    if (!DllisOK)
        return -1;
    // Channel 1 and link mode 0, without a multicast address; the picture is drawn into the
    // caller's window.
    NET_DVR_CLIENTINFO info{1, 0, vhandle, nullptr};
    return FRealPlay(userid, &info);
}

void THikvision::CloseVideo(qint32 realid)
{
    if (DllisOK)
        FStopRealPlay(realid);
}

bool THikvision::Logout(qint32 userid)
{
    // The flag is tested first, since the entry may be null when loading failed.
    return DllisOK && FLogout(userid) != 0;
}

bool THikvision::CaptureJPG(qint32 userid, qint32 realid, const QString &FileName)
{
    Q_UNUSED(realid);
    if (!DllisOK || FileName.isEmpty())
        return false;
    // Picture size 0 and quality 0 (best): fixed values, nothing left unset.
    NET_DVR_JPEGPARA para{0, 0};
    // The picture is requested by login and channel 1, so no live view has to be open and realid
    // is not needed.
    return FCaptureJPEG(userid, 1, &para, QFile::encodeName(FileName).constData()) != 0;
}

bool THikvision::CaptureBMP(qint32 realid, const QString &FileName)
{
    // DllisOK does not vouch for this optional entry, so it is tested on its own.
    if (!DllisOK || !FCapturePicture || FileName.isEmpty())
        return false;
    return FCapturePicture(realid, QFile::encodeName(FileName).constData()) != 0;
}

bool THikvision::StartRecVideo(const QString &FileName)
{
    Q_UNUSED(FileName);
    return false;
}
