#pragma once

// The Hikvision family's library object (video type 13), one per process: loads HCNetSDK
// (VideoDll/HC/libHCNetSDK.so, Config.ini [VideoDll] "HCNetSDK"), binds its names (the ones the
// client calls are required), initialises it once and wraps the calls the client makes: login,
// clock, live view, capture, logout. While DllisOK is false nothing is called and every call
// reports failure.

#include "platform/TDllBinder.h"

#include <QByteArray>
#include <QString>

class THikvision
{
public:
    static constexpr const char *LibraryKey = "HCNetSDK";
    static constexpr const char *LibraryPath = "VideoDll/HC/libHCNetSDK.so";

    // The records handed to the library, in the library's layout.
    struct NET_DVR_CLIENTINFO
    {
        qint32 lChannel;
        qint32 lLinkMode;
        quint64 hPlayWnd; // X11 window id
        char *sMultiCastIP;
    };
    struct NET_DVR_TIME
    {
        quint32 dwYear, dwMonth, dwDay, dwHour, dwMinute, dwSecond;
    };
    struct NET_DVR_JPEGPARA
    {
        quint16 wPicSize;
        quint16 wPicQuality;
    };
    static constexpr int DeviceInfoSize = 54;
    static constexpr quint32 SetTimeCommand = 119;

    bool DllisOK = false;

    qint32 Login(const QByteArray &IP, const QByteArray &User, const QByteArray &Pwd, qint32 Port);
    bool SetTime(qint32 userid);
    qint32 OpenVideo(qint32 userid, quint64 vhandle);
    void CloseVideo(qint32 realid);
    bool Logout(qint32 userid);
    bool CaptureJPG(qint32 userid, qint32 realid, const QString &FileName);
    bool CaptureBMP(qint32 realid, const QString &FileName);
    bool StartRecVideo(const QString &FileName);
    void StopRecVideo() {}
    bool ClearVideo() { return true; }

    // The program-wide object, created (library loaded, bound, initialised) on first use.
    static THikvision *Get();
    // Tests only, with no device alive: unloads and forgets the object.
    static void Release();

private:
    THikvision();

    TDllBinder FDll;
    using TInit = int (*)();
    using TSetMode = int (*)(quint32);
    using TSetConnectTime = int (*)(quint32, quint32);
    using TSetReconnect = int (*)(quint32, qint32);
    using TLogin = qint32 (*)(const char *, qint32, const char *, const char *, void *);
    using TSetDVRConfig = int (*)(qint32, quint32, qint32, void *, quint32);
    using TRealPlay = qint32 (*)(qint32, NET_DVR_CLIENTINFO *);
    using TStopRealPlay = int (*)(qint32);
    using TLogout = int (*)(qint32);
    using TCaptureJPEG = int (*)(qint32, qint32, NET_DVR_JPEGPARA *, const char *);
    using TCapture = int (*)(qint32, const char *);
    TInit FInit = nullptr;
    TSetConnectTime FSetConnectTime = nullptr;
    TSetReconnect FSetReconnect = nullptr;
    TLogin FLogin = nullptr;
    TRealPlay FRealPlay = nullptr;
    void *FSetRealDataCallBack = nullptr, *FLoginV30 = nullptr, *FRealPlayV30 = nullptr, *FRealPlayV40 = nullptr;
    TCapture FCapturePicture = nullptr;
    TStopRealPlay FStopRealPlay = nullptr;
    void *FGetLastError = nullptr;
    TLogout FLogout = nullptr;
    TCaptureJPEG FCaptureJPEG = nullptr;
    void *FGetDVRConfig = nullptr;
    TSetDVRConfig FSetDVRConfig = nullptr;
    TSetMode FSetCapturePictureMode = nullptr;
    void *FGetErrorMsg = nullptr;
};
