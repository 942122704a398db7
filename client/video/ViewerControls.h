#pragma once

// The viewer controls the viewer-control camera families drive, one interface per control
// kind with the members the devices use. A provider (ViewerRegistry) makes them; results keep
// the controls' conventions (TAxRemote: 0 is success; TGSViewerX: above 0 is success; TWeb:
// success when the low 16 bits are not 0). Texts are UTF-16.

#include <QString>
#include <QWidget>

#include <functional>

// The AxRemoteProj1 control of TCamera613.
class TAxRemote : public QWidget
{
public:
    using QWidget::QWidget;
    virtual void SetIntProperty(int ADispId, int AValue) = 0;
    virtual int GetIntProperty(int ADispId) = 0;
    virtual int AddDev4(int nDevType, int bLan, int nChannelID, const QString &szPwd, const QString &szAcc,
                        const QString &szDevName, int nTCPPort, const QString &szID) = 0;
    virtual int ConnectAll() = 0;
    virtual int DisConnectAll() = 0;
    virtual int Capture(const QString &FileName) = 0;
    virtual int StartRec(const QString &FileName) = 0;
    virtual int StopRec() = 0;

    // The link state property and its values the watchdog acts on.
    static constexpr int LinkStateId = 237;
    std::function<void()> OnVideoConnected, OnVideoDisConnected, OnDeactivate;
};

// The GSViewerX control of TCameraHTX and TVideoGSVw (string properties url 1, User 29,
// Password 30; integer property channel 2).
class TGSViewerX : public QWidget
{
public:
    using QWidget::QWidget;
    static constexpr int UrlId = 1, ChannelId = 2, UserId = 29, PasswordId = 30;
    virtual void SetIntProperty(int ADispId, int AValue) = 0;
    virtual void SetStrProperty(int ADispId, const QString &AValue) = 0;
    virtual void SetConnectType(int AValue) = 0;
    virtual void VideoParamAdjust(int cbBrightness, int cbContrast, int cbSaturation, int defaultvalue) = 0;
    virtual void VideoParamGet() = 0;
    virtual void StartView() = 0;
    virtual void StopView() = 0;
    virtual int CaptureBMP(const QString &filename) = 0;
    virtual int StartRecord(const QString &filename, int ulDurationSeconds, int cbLoop) = 0;
    virtual void StopRecord() = 0;
    virtual void StopMD() = 0;
    std::function<void(int)> OnLinkState;
};

// The JBNVOCX control of TVideoJBN; channel -1 stands for all channels.
class TJBNVOCX : public QWidget
{
public:
    using QWidget::QWidget;
    virtual int OpenServer(const QString &strIp, int nPort, const QString &strUserName, const QString &strPassword) = 0;
    virtual int OpenChannel(int nChannel, QWidget *hVideoWnd) = 0;
    virtual int CloseChannel(int nChannelNo) = 0;
    virtual int CloseServer() = 0;
    // Nonzero when the snapshot was taken (written as a ".JPG" file into the capture folder).
    virtual int SnapShot(int nChannelNo) = 0;
    virtual void ShowSetup(int bShow, int hServer, const QString &csCapture) = 0;
    virtual int GetSelectChannel() = 0;
};

// The WEB control of TVideoSurveillance.
class TWeb : public QWidget
{
public:
    using QWidget::QWidget;
    virtual int Login(const QString &address, int port, const QString &userName, const QString &password) = 0;
    virtual int StartPlayAll() = 0;
    virtual int StopRealPlayAll() = 0;
    virtual int GetCurChannel() = 0;
    virtual int BMPChannelCapturePicture(int channel, const QString &path) = 0;
    virtual int BMPCapturePicture(const QString &path) = 0;
    virtual int StartChannelRecord(int nChannel, const QString &lpSaveFile, int nType) = 0;
    virtual int StopChannelRecord(int nChannel) = 0;
    virtual void ShowDeviceConfig() = 0;
    // Capture and record results count as success when their low 16 bits are not 0.
    static bool Succeeded(int AResult) { return (AResult & 0xFFFF) != 0; }
};
