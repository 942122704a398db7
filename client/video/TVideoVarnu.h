#pragma once

// The Varnu library object, one per Varnu device: binds the Varnu libraries INFSDK_Net and
// INFSDK_Play (VideoDll/VideoVarNu/ below the program folder) when present, offers login and
// stream start over them, and fetches pictures over HTTP with basic credentials. Pictures need
// no library: without one the calls below answer false and fetches work as before. The
// libraries are shared by all Varnu devices of the process; the last one gone unloads them.

#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <cstdint>

class QNetworkAccessManager;
class THttpPictureGet;

// Stream request of INFNET_StartRealData: three 32-bit words, all 1.
struct RInfRealDataParam
{
    int32_t Channel = 1;
    int32_t Stream = 1;
    int32_t Mode = 1;
};

class TVideoVarnu : public QObject
{
    Q_OBJECT
public:
    static constexpr qint32 ReadTimeoutMs = 2000;

    explicit TVideoVarnu(QObject *AParent = nullptr);
    ~TVideoVarnu() override;

    // Starts one fetch of "http://" + Ip + "/jpgimage/1/image.jpg" into fileName with basic
    // credentials on the first request; true when started (false: empty file name or an address
    // that makes no HTTP address). The file appears later, or never.
    THttpPictureGet *GetImageHttp(const QString &Ip, const QString &User, const QString &Password,
                                  const QString &fileName);

    // INFNET_Init, then INFPLAY_Init when it succeeded; false without the libraries.
    bool Init();
    bool Login(const QString &sDevIP, qint32 nDevPort, const QString &sUserName, const QString &sPassword);
    bool StartReal(qint64 value);
    void GetLastError();
    void DoStatusEventCallBack(qint32, qint32, qint32, void *) {}

    // Both libraries bound (each one on its own may be missing).
    static bool NetLoaded();
    static bool PlayLoaded();
    // The request address of a picture; empty when Ip makes none.
    static QUrl ImageUrl(const QString &Ip);

    qint32 UserID = -1;
    std::atomic<qint32> PlayHandle{0};
    // Reset when a fetch starts, set when a fetch saved its file.
    std::atomic<bool> FEvent{false};
    qint32 LastError = 0;

private:
    QNetworkAccessManager *FNet = nullptr;
    quint32 FKey = 0;
};
