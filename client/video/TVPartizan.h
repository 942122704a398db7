#pragma once

// The Partizan family's library object (video type 14), one per process: loads NetSdk and
// H264Play (VideoDll/Partizan/libNetSdk.so and libH264Play.so, Config.ini [VideoDll] "NetSdk",
// "H264Play"), binds their names (the ones the client calls are required), initialises the
// first and wraps the calls the client makes. Each live view plays through a player port of its
// own; the library's plain C data callback finds the device by its live view handle in the
// family's handle table, feeds that device's port and resets its watchdog.

#include "platform/TDllBinder.h"
#include "video/TCallbackTable.h"

#include <QByteArray>
#include <QString>

#include <set>

class TVideoPartizan;

class TVPartizan
{
public:
    static constexpr const char *NetSdkKey = "NetSdk";
    static constexpr const char *NetSdkPath = "VideoDll/Partizan/libNetSdk.so";
    static constexpr const char *PlayerKey = "H264Play";
    static constexpr const char *PlayerPath = "VideoDll/Partizan/libH264Play.so";
    static constexpr int DeviceInfoSize = 832;
    static constexpr int ClientRecordSize = 20;
    static constexpr quint32 StreamBufferSize = 2560000;

    using TRealData = int (*)(qint32 lRealHandle, qint32 dwDataType, unsigned char *pBuffer, qint32 lbufsize,
                              qint32 dwUser);

    bool DllisOK = false;

    qint32 Login(const QByteArray &IP, const QByteArray &User, const QByteArray &Pwd, qint32 Port);
    bool Logout(qint32 userid);
    bool SetTime(qint32 userid);
    // Opens APort, plays it into vhandle, starts the live view and files ADevice under it;
    // the live view handle, or 0 with everything opened on the way closed again.
    qint32 OpenVideo(TVideoPartizan *ADevice, qint32 userid, quint64 vhandle, qint32 APort);
    void CloseVideo(TVideoPartizan *ADevice, qint32 realid, qint32 APort, quint64 vhandle);
    bool CaptureJPG(qint32 userid, qint32 realid, const QString &FileName);
    bool CaptureBMP(qint32 realid, const QString &FileName);
    bool StartRecVideo(const QString &FileName);
    bool StopRecVideo() { return false; }
    void ClearVideo();

    // Player ports: the smallest one no live view uses; given back when it closes.
    qint32 TakePort();
    void GivePort(qint32 APort);

    static int fRealDataCallBack(qint32 lRealHandle, qint32 dwDataType, unsigned char *pBuffer, qint32 lbufsize,
                                 qint32 dwUser);
    static TCallbackTable<TVideoPartizan> &Streams();

    static TVPartizan *Get();
    // Tests only, with no device alive: unloads and forgets the object.
    static void Release();

private:
    TVPartizan();
    TDllBinder FNet, FPlayer;
    std::set<qint32> FPorts;

    int (*H264_DVR_Init)(qint32, qint32) = nullptr;
    int (*H264_DVR_SetConnectTime)(qint32, qint32) = nullptr;
    qint32 (*H264_DVR_Login)(const char *, quint16, const char *, const char *, void *, qint32 *, qint32) = nullptr;
    int (*H264_DVR_Logout)(qint32) = nullptr;
    qint32 (*H264_DVR_RealPlay)(qint32, void *) = nullptr;
    int (*H264_DVR_StopRealPlay)(qint32, quint64) = nullptr;
    int (*H264_DVR_DelRealDataCallBack)(qint32, TRealData, qint32) = nullptr;
    int (*H264_DVR_SetRealDataCallBack)(qint32, TRealData, qint32) = nullptr;
    void *H264_DVR_LocalCatchPic = nullptr;
    int (*H264_DVR_CatchPic)(qint32, qint32, const char *, qint32) = nullptr;
    void *H264_DVR_CatchPicUI = nullptr;
    int (*H264_DVR_Cleanup)() = nullptr;
    int (*H264_PLAY_OpenStream)(qint32, unsigned char *, quint32, quint32) = nullptr;
    int (*H264_PLAY_Play)(qint32, quint64) = nullptr;
    int (*H264_PLAY_Stop)(qint32) = nullptr;
    int (*H264_PLAY_InputData)(qint32, unsigned char *, quint32) = nullptr;
};
