#pragma once

// One ONVIF-family camera's link over NetSDKDLL (login, status events, live stream, recording)
// and DllPlayer (decoding and drawing), loaded from VideoDll/ONVIF (Config.ini [VideoDll]
// "NetSDKDLL", "DllPlayer"). The libraries are shared by every control: the first user loads
// and initialises them, the last one cleans up and unloads. The library's plain C callbacks
// find their control in the family's handle tables (by login for status events, by stream for
// data); status 4 for a login is handed to the UI thread, which (re)starts that control's
// stream; stream data is fed to the player on the library's thread with the panel's window and
// area cached on the UI thread.

#include "video/TCallbackTable.h"

#include <QByteArray>
#include <QObject>
#include <QRect>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TRzPanel;

struct TVideoParam
{
    char Codec[256];
    qint32 Width, Height, Colorbits, Framerate, Bitrate;
    char Vol_Data[256];
    qint32 Vol_Length;
};
static_assert(sizeof(TVideoParam) == 536, "the library's parameter block");

struct TLpframe_ExtData
{
    qint32 bIsKey;
    qint32 Reserved;
    qint64 timestamp;
    void *pUserData;
};

struct THDCameraInfo
{
    QByteArray IP;
    qint32 CameraPort = 0;
    quint16 THeadPort = 8091;
    qint32 CameraLength = 0;
    QByteArray HDUserName, HDPassword;
    bool IfShowMainCode = false;
    qint32 bIsTcp = 1;
};

class THDCameraControl : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *NetSdkKey = "NetSDKDLL";
    static constexpr const char *NetSdkPath = "VideoDll/ONVIF/libNetSDKDLL.so";
    static constexpr const char *PlayerKey = "DllPlayer";
    static constexpr const char *PlayerPath = "VideoDll/ONVIF/libDllPlayer.so";

    // The live play record: video port, transport, stream index, 0.
    struct TLivePlay
    {
        qint32 Port, Transport, StreamIndex, Reserved;
    };

    THDCameraControl();
    ~THDCameraControl() override;

    bool SetHDCameraData(const QByteArray &AIP, qint32 ACameraPort, qint32 ATHeadPort, const QByteArray &UserName,
                         const QByteArray &Password, qint32 UseTCP, bool MainCode);
    // Registers for status events and logs in; the stream starts when status 4 arrives.
    void InitHDCameraChannels();
    bool Logined() const { return LoginChannel >= 1 && HsdVideoStream.load() >= 1; }
    bool CaptureJPG(const QString &filename);
    bool StartHDRecord(const QString &filename, qint32 Seconds);
    bool StopHDRecord();
    bool StopAllHDRecord() { return false; }
    // Stops this control's stream (only its own); the login stays. A status 4 queued before
    // it starts nothing.
    void StopVideo();
    // Stops the stream, leaves the tables and gives up this control's use of the libraries.
    void ClearAll();
    // UI thread: the panel's window and client area that the player draws into.
    void SetView(quint64 AWindow, const QRect &AArea);

    // Status 4 for ALogin, on the UI thread: replaces the running stream by a new one.
    void StartStream(qint32 ALogin);
    // The last stream parameters received (a copy).
    TVideoParam HsdVideoParam() const;

    std::atomic<qint32> HsdVideoStream{0};
    qint32 LoginChannel = 0;
    bool FDllisOK = false;
    TRzPanel *CameraPanel = nullptr;
    THDCameraInfo HDCameraData;
    // Told on the UI thread whenever the stream starts or stops.
    std::function<void()> OnStreamChanged;

    // Counts StopVideo calls: a start queued before the last stop is dropped.
    std::atomic<quint32> FStops{0};

    // The plain callbacks handed to the library.
    static int DoStatusEventCallBack(qint32 iUser, qint32 nStateCode, char *pResponse, void *pUser);
    static int DoRealDataCallBack(qint32 lRealHandle, quint32 dwDataType, unsigned char *pBuffer, quint32 dwBufSize,
                                  TLpframe_ExtData *Lpframe_ExtData);

    // Controls using the libraries now (tests).
    static int LibraryUsers();

private:
    // Any thread: hands status 4 of ALogin to the UI thread, unless a stop comes first.
    void queueStart(qint32 ALogin);
    // Library thread: one frame or parameter message of this control's stream.
    void RealData(qint32 AHandle, quint32 ADataType, unsigned char *ABuffer, quint32 ASize, TLpframe_ExtData *AExt);
    void StopStream();

    bool FInUse = false;
    std::vector<std::unique_ptr<TLivePlay>> FPlayRecords;
    mutable std::mutex FViewLock;
    quint64 FWindow = 0;
    QRect FArea;
    TVideoParam FParam{};
};
