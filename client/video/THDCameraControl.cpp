// ONVIF-family link: the shared, use-counted libraries, login, status and data callbacks.
#include "video/THDCameraControl.h"

#include "platform/TDllBinder.h"
#include "video/OnvifStreamParams.h"
#include "video/VendorLibrary.h"

#include <QFile>
#include <QMetaObject>

#include <set>

#include <cstring>

namespace {

// Connects camera controls to one shared pair of libraries, one for the network and one for the
// player. A control takes its share on construction, is given its camera data, then logs in;
// status 4 for that login queues a start to the control's own thread, which opens the stream and
// files its handle. Data callbacks find the control by that handle and feed the player. The handle
// tables, the use count and the early status record are shared by all controls. SetView has to run
// before stream parameters arrive, or the player is given window 0.
const QString Family = QStringLiteral("ONVIF");

using TStatusCallBack = int (*)(qint32, qint32, char *, void *);
using TDataCallBack = int (*)(qint32, quint32, unsigned char *, quint32, TLpframe_ExtData *);

// Both libraries and their entries, shared by every control.
struct TNetSdk
{
    TDllBinder Net, Player;
    bool PlayerOK = false;
    // A plain count without a lock, so controls must be created and cleared on one thread.
    int Users = 0;

    int (*IP_NET_DVR_Init)() = nullptr;
    int (*IP_NET_DVR_SetStatusEventCallBack)(TStatusCallBack, void *) = nullptr;
    // Entries held as void * are optional in the binding lists below; the ones with a full
    // signature are those called here.
    void *IP_NET_DVR_SetRealDataCallBack = nullptr;
    qint32 (*IP_NET_DVR_Login)(const char *, quint16, const char *, const char *, void *) = nullptr;
    void *IP_NET_DVR_LoadVendorId = nullptr;
    qint32 (*IP_NET_DVR_RealPlayEx)(const char *, const char *, const char *, TDataCallBack,
                                    THDCameraControl::TLivePlay *, void *) = nullptr;
    int (*IP_NET_DVR_StopRealPlay)(qint32) = nullptr;
    void *IP_NET_DVR_StopAllRealPlay = nullptr;
    int (*IP_NET_DVR_Cleanup)() = nullptr;
    int (*IP_NET_DVR_StartRecord)(qint32, const char16_t *, qint32, qint32) = nullptr;
    int (*IP_NET_DVR_StopRecord)(qint32) = nullptr;

    int (*IP_TPS_OpenStream)(qint32, unsigned char *, quint32, qint32, qint32) = nullptr;
    int (*IP_TPS_InputVideoData)(qint32, unsigned char *, quint32, qint32, qint32) = nullptr;
    void *IP_TPS_Play = nullptr;
    int (*IP_TPS_PlayByArea)(qint32, quint64, qint32, qint32, qint32, qint32) = nullptr;
    void *IP_TPS_Stop = nullptr;
    void *IP_TPS_ReleaseAll = nullptr;
    int (*IP_TPS_CatchPicByFileName)(qint32, const char *, qint32) = nullptr;

    // The first user loads and initialises; false (nothing held) when that fails.
    bool Acquire()
    {
        // With two controls alive a third only raises the count to 3 and shares what is already
        // loaded.
        if (Users > 0) {
            ++Users;
            return true;
        }
        const QString net = VendorLibraryFile(QString::fromLatin1(THDCameraControl::NetSdkKey),
                                              QString::fromLatin1(THDCameraControl::NetSdkPath));
        if (!LoadVendorLibrary(Net, Family, net,
                               {
                                   {"IP_NET_DVR_Init", true, VendorSlot(IP_NET_DVR_Init)},
                                   {"IP_NET_DVR_SetStatusEventCallBack", true,
                                    VendorSlot(IP_NET_DVR_SetStatusEventCallBack)},
                                   {"IP_NET_DVR_SetRealDataCallBack", false, &IP_NET_DVR_SetRealDataCallBack},
                                   {"IP_NET_DVR_Login", true, VendorSlot(IP_NET_DVR_Login)},
                                   {"IP_NET_DVR_LoadVendorId", false, &IP_NET_DVR_LoadVendorId},
                                   {"IP_NET_DVR_RealPlayEx", true, VendorSlot(IP_NET_DVR_RealPlayEx)},
                                   {"IP_NET_DVR_StopRealPlay", true, VendorSlot(IP_NET_DVR_StopRealPlay)},
                                   {"IP_NET_DVR_StopAllRealPlay", false, &IP_NET_DVR_StopAllRealPlay},
                                   {"IP_NET_DVR_Cleanup", true, VendorSlot(IP_NET_DVR_Cleanup)},
                                   {"IP_NET_DVR_StartRecord", true, VendorSlot(IP_NET_DVR_StartRecord)},
                                   {"IP_NET_DVR_StopRecord", false, VendorSlot(IP_NET_DVR_StopRecord)},
                               }))
            return false;
        // Zero is success for this library. On failure Net is unloaded and Users stays 0, so the
        // next control tries the whole load again.
        if (IP_NET_DVR_Init() != 0) {
            VendorLibraryFailed(Family, net, QStringLiteral("IP_NET_DVR_Init failed"));
            Net.Unload();
            return false;
        }
        // Without the player the stream arrives and nothing is drawn or captured.
        const QString player = VendorLibraryFile(QString::fromLatin1(THDCameraControl::PlayerKey),
                                                 QString::fromLatin1(THDCameraControl::PlayerPath));
        // The result is kept instead of returned: login, streaming and recording go through Net
        // alone and work without the player.
        PlayerOK = LoadVendorLibrary(Player, Family, player,
                                     {
                                         {"IP_TPS_OpenStream", true, VendorSlot(IP_TPS_OpenStream)},
                                         {"IP_TPS_InputVideoData", true, VendorSlot(IP_TPS_InputVideoData)},
                                         {"IP_TPS_Play", false, &IP_TPS_Play},
                                         {"IP_TPS_PlayByArea", true, VendorSlot(IP_TPS_PlayByArea)},
                                         {"IP_TPS_Stop", false, &IP_TPS_Stop},
                                         {"IP_TPS_ReleaseAll", false, &IP_TPS_ReleaseAll},
                                         {"IP_TPS_CatchPicByFileName", true, VendorSlot(IP_TPS_CatchPicByFileName)},
                                     });
        Users = 1;
        return true;
    }
    // The last user cleans up and unloads both.
    void Release()
    {
        // The first test keeps an unpaired call from taking the count below zero. From 2 the count
        // drops to 1 and the libraries stay; from 1 it reaches 0 and the clean-up follows.
        if (Users <= 0 || --Users > 0)
            return;
        // Called through a pointer into Net, so it has to come before Net is unloaded.
        IP_NET_DVR_Cleanup();
        Player.Unload();
        Net.Unload();
        PlayerOK = false;
    }
};

TNetSdk &Sdk()
{
    static TNetSdk sdk;
    return sdk;
}

TCallbackTable<THDCameraControl> &Logins()
{
    static TCallbackTable<THDCameraControl> table;
    return table;
}

// Status 4 can come from inside IP_NET_DVR_Login, before the control knows its login: such a
// login is kept here until the control files itself, under this lock, which the callback also
// holds while it looks for the control.
struct TEarlyStatus
{
    std::mutex Lock;
    // Controls that are inside IP_NET_DVR_Login now. While this is zero, a status for an unknown
    // login is dropped, since no control is about to claim it.
    int LoginsRunning = 0;
    std::set<qint32> Logins;
};

TEarlyStatus &EarlyStatus()
{
    static TEarlyStatus early;
    return early;
}

TCallbackTable<THDCameraControl> &Streams()
{
    static TCallbackTable<THDCameraControl> table;
    return table;
}

} // namespace

THDCameraControl::THDCameraControl()
{
    // The object exists even when the libraries could not be loaded; FInUse then stays false and
    // login, streaming, capture and recording do nothing.
    FInUse = Sdk().Acquire();
    FDllisOK = FInUse;
}

THDCameraControl::~THDCameraControl()
{
    // Also right after an earlier ClearAll: FInUse is then false, so the use of the libraries is
    // not given up twice.
    ClearAll();
}

int THDCameraControl::LibraryUsers()
{
    return Sdk().Users;
}

bool THDCameraControl::SetHDCameraData(const QByteArray &AIP, qint32 ACameraPort, qint32 ATHeadPort,
                                       const QByteArray &UserName, const QByteArray &Password, qint32 UseTCP,
                                       bool MainCode)
{
    // The values are only stored here. The login reads them later, and each StartStream reads the
    // address, account and camera port again, so a change reaches the next stream and not the
    // running one.
    HDCameraData.IP = AIP;
    HDCameraData.CameraPort = ACameraPort;
    HDCameraData.THeadPort = quint16(ATHeadPort);
    HDCameraData.HDUserName = UserName;
    HDCameraData.HDPassword = Password;
    HDCameraData.bIsTcp = UseTCP;
    HDCameraData.IfShowMainCode = MainCode;
    return true;
}

void THDCameraControl::InitHDCameraChannels()
{
    if (!FInUse)
        return;
    TNetSdk &sdk = Sdk();
    // Registered before the login because status 4 may arrive while the login call is still
    // running.
    if (sdk.IP_NET_DVR_SetStatusEventCallBack(&THDCameraControl::DoStatusEventCallBack, this) != 0)
        return;
    TEarlyStatus &early = EarlyStatus();
    {
        std::lock_guard<std::mutex> guard(early.Lock);
        // Raised before the login call begins, so that a status arriving during it is kept. The
        // lock is not held over the call itself, as the callback needs it.
        ++early.LoginsRunning;
    }
    LoginChannel = sdk.IP_NET_DVR_Login(HDCameraData.IP.constData(), HDCameraData.THeadPort,
                                        HDCameraData.HDUserName.constData(), HDCameraData.HDPassword.constData(),
                                        nullptr);
    bool started = false;
    {
        std::lock_guard<std::mutex> guard(early.Lock);
        // Filing the login and looking for an early status happen under one lock, so a status
        // cannot fall between them. If login 7 gets status 4 during the call, the callback finds
        // no control and stores 7; the erase below then returns 1 and the start is queued here. A
        // later status finds the control in the table.
        Logins().Set(this, LoginChannel);
        started = early.Logins.erase(LoginChannel) > 0;
        // Once no login is running, nobody can claim what is left. Dropping it keeps an old status
        // from starting a stream for a login number that is given out again.
        if (--early.LoginsRunning == 0)
            early.Logins.clear();
    }
    if (started && LoginChannel > 0)
        queueStart(LoginChannel);
}

void THDCameraControl::queueStart(qint32 ALogin)
{
    // The count is taken when the status arrives and compared when the queued call runs. Queued at
    // 3 with one StopVideo in between, the call finds 4 and starts nothing.
    const quint32 stops = FStops.load();
    // With this as the context object, Qt runs the call in the control's thread and discards it if
    // the control is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, ALogin, stops] {
            if (stops == FStops.load())
                StartStream(ALogin);
        },
        Qt::QueuedConnection);
}

int THDCameraControl::DoStatusEventCallBack(qint32 iUser, qint32 nStateCode, char *, void *)
{
    if (nStateCode != 4)
        return 0;
    // The control of that login, found while it cannot leave; the stream starts on the UI thread.
    TEarlyStatus &early = EarlyStatus();
    std::lock_guard<std::mutex> guard(early.Lock);
    const bool found = Logins().With(iUser, [iUser](THDCameraControl *c) { c->queueStart(iUser); });
    if (!found && early.LoginsRunning > 0)
        early.Logins.insert(iUser);
    return 0;
}

void THDCameraControl::StopStream()
{
    // Swapping in 0 first means that capture and recording see no stream from here on, and that a
    // second StopStream does nothing.
    const qint32 stream = HsdVideoStream.exchange(0);
    if (stream > 0) {
        if (FInUse)
            Sdk().IP_NET_DVR_StopRealPlay(stream);
        // Removed after the stop call, so data delivered while the library is stopping still finds
        // its control.
        Streams().Remove(this);
    }
}

void THDCameraControl::StartStream(qint32 ALogin)
{
    // The start was queued, so the control may have been cleared or have logged in again since; a
    // start for another login is ignored.
    if (!FInUse || ALogin != LoginChannel || LoginChannel <= 0)
        return;
    // StopStream and not StopVideo: FStops must not change here, or a restart would cancel other
    // starts already queued.
    StopStream();
    // The library gets a raw pointer to this record. The unique_ptr keeps its address fixed while
    // the vector grows, and records stay until the control is destroyed. The stream index is 0 for
    // the main stream and 1 otherwise.
    FPlayRecords.push_back(std::make_unique<TLivePlay>(
        TLivePlay{HDCameraData.CameraPort, HDCameraData.bIsTcp, HDCameraData.IfShowMainCode ? 0 : 1, 0}));
    const qint32 stream = Sdk().IP_NET_DVR_RealPlayEx(
        HDCameraData.IP.constData(), HDCameraData.HDUserName.constData(), HDCameraData.HDPassword.constData(),
        &THDCameraControl::DoRealDataCallBack, FPlayRecords.back().get(), nullptr);
    if (stream > 0) {
        Streams().Set(this, stream);
        HsdVideoStream = stream;
    }
    // Told even when the play call failed, because the previous stream may just have been stopped.
    if (OnStreamChanged)
        OnStreamChanged();
}

int THDCameraControl::DoRealDataCallBack(qint32 lRealHandle, quint32 dwDataType, unsigned char *pBuffer,
                                         quint32 dwBufSize, TLpframe_ExtData *Lpframe_ExtData)
{
    Streams().With(lRealHandle, [&](THDCameraControl *c) {
        c->RealData(lRealHandle, dwDataType, pBuffer, dwBufSize, Lpframe_ExtData);
    });
    return 0;
}

void THDCameraControl::RealData(qint32 AHandle, quint32 ADataType, unsigned char *ABuffer, quint32 ASize,
                                TLpframe_ExtData *AExt)
{
    TNetSdk &sdk = Sdk();
    if (!sdk.PlayerOK)
        return;
    // Type 0 is a frame and goes straight to the player; type 2 carries stream parameters and
    // opens the player's side. Other types are ignored.
    if (ADataType == 0) {
        if (ABuffer && AExt)
            sdk.IP_TPS_InputVideoData(AHandle, ABuffer, ASize, AExt->bIsKey, AExt->Reserved);
        return;
    }
    if (ADataType != 2)
        return;
    ROnvifStreamParams params;
    if (!ReadOnvifStreamParams(ABuffer, ASize, params) || (!params.First && !params.Second))
        return;
    quint64 window;
    QRect area;
    {
        // The lock covers only the copies. The player calls below run without it, so SetView on
        // the UI thread does not wait for the library.
        std::lock_guard<std::mutex> guard(FViewLock);
        if (params.First)
            std::memcpy(&FParam, params.First, sizeof FParam);
        window = FWindow;
        area = FArea;
    }
    if (params.First) {
        // The player takes a writable pointer, so it gets a local copy and cannot change the
        // received buffer.
        TVideoParam copy;
        std::memcpy(&copy, params.First, sizeof copy);
        sdk.IP_TPS_OpenStream(AHandle, reinterpret_cast<unsigned char *>(&copy), sizeof copy, 0, 40);
    }
    if (params.Second) {
        TVideoParam copy;
        std::memcpy(&copy, params.Second, sizeof copy);
        sdk.IP_TPS_OpenStream(AHandle, reinterpret_cast<unsigned char *>(&copy), sizeof copy, 1, 40);
    }
    // The far edges are left plus width and top plus height, as QRect::right() is one less: left
    // 10 and width 100 give 110 here, while right() gives 109.
    sdk.IP_TPS_PlayByArea(AHandle, window, area.left(), area.top(), area.left() + area.width(),
                          area.top() + area.height());
}

TVideoParam THDCameraControl::HsdVideoParam() const
{
    std::lock_guard<std::mutex> guard(FViewLock);
    return FParam;
}

void THDCameraControl::SetView(quint64 AWindow, const QRect &AArea)
{
    // Both change under one lock, so RealData cannot pair a new window with an old area. They are
    // used when the next parameter message arrives.
    std::lock_guard<std::mutex> guard(FViewLock);
    FWindow = AWindow;
    FArea = AArea;
}

bool THDCameraControl::CaptureJPG(const QString &filename)
{
    // Read once, so the handle that is tested is also the one used, even if the stream is replaced
    // meanwhile.
    const qint32 stream = HsdVideoStream.load();
    if (!FInUse || !Sdk().PlayerOK || stream <= 0 || filename.isEmpty())
        return false;
    return Sdk().IP_TPS_CatchPicByFileName(stream, QFile::encodeName(filename).constData(), 1) == 0;
}

bool THDCameraControl::StartHDRecord(const QString &filename, qint32 Seconds)
{
    const qint32 stream = HsdVideoStream.load();
    if (!FInUse || stream <= 0)
        return false;
    // The name goes over as UTF-16, unlike the 8-bit file name in CaptureJPG.
    Sdk().IP_NET_DVR_StartRecord(stream, reinterpret_cast<const char16_t *>(filename.utf16()), Seconds, 20000);
    return true;
}

bool THDCameraControl::StopHDRecord()
{
    const qint32 stream = HsdVideoStream.load();
    // This entry is optional in the binding list, hence the null test before the call.
    if (FInUse && stream > 0 && Sdk().IP_NET_DVR_StopRecord)
        Sdk().IP_NET_DVR_StopRecord(stream);
    return true;
}

void THDCameraControl::StopVideo()
{
    ++FStops; // also when no stream runs yet: a start already queued must not follow
    // Without a login or a running stream there is nothing to stop, and OnStreamChanged is not
    // told.
    if (!Logined())
        return;
    StopStream();
    ProcessPendingMessages();
    if (OnStreamChanged)
        OnStreamChanged();
}

void THDCameraControl::ClearAll()
{
    // Leaves the login table first, so that a status arriving from now on finds no control for
    // which to queue a start.
    Logins().Remove(this);
    // Has to run while FInUse is still true, because StopStream skips the library call otherwise,
    // and before Release, which may unload the library.
    StopStream();
    if (FInUse) {
        FInUse = false;
        FDllisOK = false;
        Sdk().Release();
    }
}
