#pragma once

// The Dahua family's library object (video type 7), one per process: loads dhnetsdk
// (VideoDll/Dahua/libdhnetsdk.so, Config.ini [VideoDll] "dhnetsdk"), binds its names (the ones
// the client calls are required) and initialises it with the disconnect and reconnect
// callbacks; a failing CLIENT_Init leaves it unusable. Its plain C callbacks run on the
// library's threads: a lost login is posted as message 1124 (login handle and family by value);
// stream data resets the watchdog of the device whose live view it belongs to, found in the
// family's handle table.

#include "platform/TDllBinder.h"
#include "video/TCallbackTable.h"

#include <QtGlobal>

class TVideoBase;

class TDahuaDll
{
public:
    static constexpr const char *LibraryKey = "dhnetsdk";
    static constexpr const char *LibraryPath = "VideoDll/Dahua/libdhnetsdk.so";
    static constexpr int DeviceInfoSize = 53;

    struct NET_TIME
    {
        quint32 dwYear, dwMonth, dwDay, dwHour, dwMinute, dwSecond;
    };
    using TDisConnect = void (*)(qint32 lLoginID, char *pchDVRIP, qint32 nDVRPort, void *dwUser);
    using TRealData = void (*)(qint32 lRealHandle, quint32 dwDataType, unsigned char *pBuffer, quint32 dwBufSize,
                               void *dwUser);

    bool DllisOK = false;

    // The bound entries (null while DllisOK is false).
    int (*CLIENT_Init)(TDisConnect, void *) = nullptr;
    void *CLIENT_Cleanup = nullptr;
    void (*CLIENT_SetConnectTime)(qint32, qint32) = nullptr;
    qint32 (*CLIENT_Login)(const char *, quint16, const char *, const char *, void *, qint32 *) = nullptr;
    int (*CLIENT_Logout)(qint32) = nullptr;
    qint32 (*CLIENT_RealPlay)(qint32, qint32, quint64) = nullptr;
    int (*CLIENT_StopRealPlay)(qint32) = nullptr;
    int (*CLIENT_CapturePicture)(qint32, const char *) = nullptr;
    int (*CLIENT_SaveRealData)(qint32, const char *) = nullptr;
    int (*CLIENT_StopSaveRealData)(qint32) = nullptr;
    int (*CLIENT_SetupDeviceTime)(qint32, NET_TIME *) = nullptr;
    void (*CLIENT_SetAutoReconnect)(TDisConnect, void *) = nullptr;
    int (*CLIENT_SetRealDataCallBack)(qint32, TRealData, void *) = nullptr;

    // The callbacks handed to the library.
    static void DoDisConnect(qint32 lLoginID, char *pchDVRIP, qint32 nDVRPort, void *dwUser);
    static void DoReConnect(qint32 lLoginID, char *pchDVRIP, qint32 nDVRPort, void *dwUser);
    static void DoRealData(qint32 lRealHandle, quint32 dwDataType, unsigned char *pBuffer, quint32 dwBufSize,
                           void *dwUser);

    // The devices by live view handle, for DoRealData.
    static TCallbackTable<TVideoBase> &Streams();

    static TDahuaDll *Get();
    // Tests only, with no device alive: unloads and forgets the object.
    static void Release();

private:
    TDahuaDll();
    TDllBinder FDll;
};
