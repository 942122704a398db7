// The Partizan library object: binding tables, ports, live view open and close, the callback.
#include "video/TVPartizan.h"

#include "data/ProgramFlags.h"
#include "video/TVideoPartizan.h"
#include "video/VendorLibrary.h"

#include <QFile>

namespace {
TVPartizan *Instance = nullptr;
const QString Family = QStringLiteral("Partizan");
} // namespace

TVPartizan *TVPartizan::Get()
{
    if (!Instance)
        Instance = new TVPartizan;
    return Instance;
}

void TVPartizan::Release()
{
    if (TVPartizan *o = std::exchange(Instance, nullptr)) {
        o->FPlayer.Unload();
        o->FNet.Unload();
        delete o;
    }
}

TCallbackTable<TVideoPartizan> &TVPartizan::Streams()
{
    static TCallbackTable<TVideoPartizan> table;
    return table;
}

TVPartizan::TVPartizan()
{
    const QString net = VendorLibraryFile(QString::fromLatin1(NetSdkKey), QString::fromLatin1(NetSdkPath));
    DllisOK = LoadVendorLibrary(FNet, Family, net,
                                {
                                    {"H264_DVR_Init", true, VendorSlot(H264_DVR_Init)},
                                    {"H264_DVR_SetConnectTime", true, VendorSlot(H264_DVR_SetConnectTime)},
                                    {"H264_DVR_Login", true, VendorSlot(H264_DVR_Login)},
                                    {"H264_DVR_Logout", true, VendorSlot(H264_DVR_Logout)},
                                    {"H264_DVR_RealPlay", true, VendorSlot(H264_DVR_RealPlay)},
                                    {"H264_DVR_StopRealPlay", true, VendorSlot(H264_DVR_StopRealPlay)},
                                    {"H264_DVR_DelRealDataCallBack", true, VendorSlot(H264_DVR_DelRealDataCallBack)},
                                    {"H264_DVR_SetRealDataCallBack", true, VendorSlot(H264_DVR_SetRealDataCallBack)},
                                    {"H264_DVR_LocalCatchPic", false, &H264_DVR_LocalCatchPic},
                                    {"H264_DVR_CatchPic", true, VendorSlot(H264_DVR_CatchPic)},
                                    {"H264_DVR_CatchPicUI", false, &H264_DVR_CatchPicUI},
                                    {"H264_DVR_Cleanup", false, VendorSlot(H264_DVR_Cleanup)},
                                });
    if (!DllisOK)
        return;
    const QString player = VendorLibraryFile(QString::fromLatin1(PlayerKey), QString::fromLatin1(PlayerPath));
    DllisOK = LoadVendorLibrary(FPlayer, Family, player,
                                {
                                    {"H264_PLAY_OpenStream", true, VendorSlot(H264_PLAY_OpenStream)},
                                    {"H264_PLAY_Play", true, VendorSlot(H264_PLAY_Play)},
                                    {"H264_PLAY_Stop", true, VendorSlot(H264_PLAY_Stop)},
                                    {"H264_PLAY_InputData", true, VendorSlot(H264_PLAY_InputData)},
                                });
    if (!DllisOK) {
        FNet.Unload();
        return;
    }
    if (H264_DVR_Init(0, 1) == 0) {
        VendorLibraryFailed(Family, net, QStringLiteral("H264_DVR_Init failed"));
        DllisOK = false;
    }
}

qint32 TVPartizan::Login(const QByteArray &IP, const QByteArray &User, const QByteArray &Pwd, qint32 Port)
{
    if (!DllisOK)
        return 0;
    H264_DVR_SetConnectTime(200, 1);
    unsigned char info[DeviceInfoSize] = {};
    qint32 error = 0;
    return H264_DVR_Login(IP.constData(), quint16(Port), User.constData(), Pwd.constData(), info, &error, 0);
}

bool TVPartizan::Logout(qint32 userid)
{
    return DllisOK && H264_DVR_Logout(userid) == 1;
}

bool TVPartizan::SetTime(qint32 userid)
{
    Q_UNUSED(userid);
    return true;
}

qint32 TVPartizan::TakePort()
{
    qint32 port = 0;
    while (FPorts.count(port))
        ++port;
    FPorts.insert(port);
    return port;
}

void TVPartizan::GivePort(qint32 APort)
{
    FPorts.erase(APort);
}

qint32 TVPartizan::OpenVideo(TVideoPartizan *ADevice, qint32 userid, quint64 vhandle, qint32 APort)
{
    if (!DllisOK)
        return 0;
    // One byte, zero: no stream header.
    unsigned char header = 0;
    if (H264_PLAY_OpenStream(APort, &header, 1, StreamBufferSize) == 0)
        return 0;
    if (H264_PLAY_Play(APort, vhandle) == 0) {
        H264_PLAY_Stop(APort);
        return 0;
    }
    unsigned char record[ClientRecordSize] = {};
    const qint32 realid = H264_DVR_RealPlay(userid, record);
    if (realid <= 0) {
        H264_PLAY_Stop(APort);
        return 0;
    }
    ADevice->PlayPort.store(APort, std::memory_order_relaxed);
    Streams().Set(ADevice, realid);
    if (H264_DVR_SetRealDataCallBack(realid, &TVPartizan::fRealDataCallBack, 0) == 0) {
        H264_DVR_StopRealPlay(realid, vhandle);
        Streams().Remove(ADevice);
        H264_PLAY_Stop(APort);
        return 0;
    }
    return realid;
}

void TVPartizan::CloseVideo(TVideoPartizan *ADevice, qint32 realid, qint32 APort, quint64 vhandle)
{
    if (DllisOK) {
        H264_PLAY_Stop(APort);
        H264_DVR_DelRealDataCallBack(realid, &TVPartizan::fRealDataCallBack, 0);
        H264_DVR_StopRealPlay(realid, vhandle);
    }
    Streams().Remove(ADevice);
}

int TVPartizan::fRealDataCallBack(qint32 lRealHandle, qint32 dwDataType, unsigned char *pBuffer, qint32 lbufsize,
                                  qint32 dwUser)
{
    Q_UNUSED(dwDataType);
    Q_UNUSED(dwUser);
    if (AppExiting.load(std::memory_order_relaxed))
        return 1;
    Streams().With(lRealHandle, [&](TVideoPartizan *device) {
        if (pBuffer && lbufsize > 0)
            device->PartizanV->H264_PLAY_InputData(device->PlayPort.load(std::memory_order_relaxed), pBuffer, quint32(lbufsize));
        device->ResetVideoTimer();
    });
    return 1;
}

bool TVPartizan::CaptureJPG(qint32 userid, qint32 realid, const QString &FileName)
{
    Q_UNUSED(realid);
    if (!DllisOK || FileName.isEmpty())
        return false;
    return H264_DVR_CatchPic(userid, 0, QFile::encodeName(FileName).constData(), 0) != 0;
}

bool TVPartizan::CaptureBMP(qint32 realid, const QString &FileName)
{
    if (!DllisOK || FileName.isEmpty())
        return false;
    return H264_DVR_CatchPic(realid, 0, QFile::encodeName(FileName).constData(), 0) != 0;
}

bool TVPartizan::StartRecVideo(const QString &FileName)
{
    Q_UNUSED(FileName);
    return false;
}

void TVPartizan::ClearVideo()
{
    if (DllisOK && H264_DVR_Cleanup)
        H264_DVR_Cleanup();
}
