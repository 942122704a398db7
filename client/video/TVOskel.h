#pragma once

// The program-wide binder of Morvane, the Oskel family's device library: opens
// VideoDll/Oskel/libMorvane.so below the program folder on first use, binds its eleven exports by
// name into the types of Morvane.h (the client never links the library), initialises it once
// and wraps the calls the client makes: login, live player open and play, snapshot, close,
// logout. A missing library or export leaves DllisOK false after one software-log line naming
// the path and the name; nothing is then called. One more export is bound when the library has
// it: the draw callback, through which a device counts the pictures its player draws (a
// library without it leaves the count still, and the device never tells a lost picture).

#include "platform/TDllBinder.h"

#include "Morvane.h"

#include <QByteArray>
#include <QString>

#include <atomic>

class TVOskel
{
public:
    // The path below the program folder.
    static constexpr const char *LibraryPath = "VideoDll/Oskel/libMorvane.so";
    // Answer of the client's own refusals (a text too long for its field): no call is made.
    static constexpr qint32 InvalidParameter = -8;
    // Answer of calls while the library is not bound.
    static constexpr qint32 NotAvailable = -5;

    bool DllisOK = false;

    // Fills a LoginInfo (address type 1, device type 1, the rest zero) and logs in with a
    // 1000 ms reply time; the login handle, or the library's non-zero failure code, or
    // InvalidParameter when a text does not fit its field (with its terminating zero) or the
    // port is outside 0 to 65535.
    qint32 Login(const QByteArray &IP, const QByteArray &User, const QByteArray &Pwd, qint32 Port);
    bool SetTime(qint32 userid);
    // Opens and plays the live stream of channel 1 into the window; the player handle, or 0
    // after closing what was opened.
    qint32 OpenVideo(qint32 userid, SDKWindow vhandle);
    bool CloseVideo(qint32 realid);
    bool Logout(qint32 userid);
    // Plays an open player again: 0 while its stream is open, -503 once it has none.
    qint32 PlayAgain(qint32 realid);
    // Snapshot of the player's picture as JPEG; false also when FileName cannot be written in
    // code page 936.
    bool CaptureJPG(qint32 userid, qint32 realid, const QString &FileName);
    bool CaptureBMP(qint32 realid, const QString &FileName);
    bool StartRecVideo(const QString &FileName);
    // Counts each picture the player draws into *ACount (from the library's drawing threads),
    // until the player is closed; false when the library cannot tell (no such export, or the
    // player refused). ACount must outlive the player.
    bool CountPictures(qint32 realid, std::atomic<quint64> *ACount);
    bool CanCountPictures() const { return FSetDraw != nullptr; }
    void StopRecVideo() {}
    void ClearVideo() {}

    // The LoginInfo and LivePlayerParam exactly as the calls send them.
    static bool FillLoginInfo(LoginInfo &AInfo, const QByteArray &IP, const QByteArray &User, const QByteArray &Pwd,
                              qint32 Port);
    static LivePlayerParam LiveParam(SDKWindow vhandle);

    // The program-wide binder, created (library loaded, bound, SDK_Init called) on first use.
    static TVOskel *Get();
    // For tests only, with no device alive: closes the library and forgets the binder, so the
    // next Get binds again from the program folder.
    static void Release();

private:
    TVOskel();
    bool Bind();

    TDllBinder FDll;
    decltype(&SDK_Init) FInit = nullptr;
    decltype(&SDK_RemoteLivePlayer_Open) FOpen = nullptr;
    decltype(&SDK_Login) FLogin = nullptr;
    decltype(&SDK_RemoteLivePlayer_Play) FPlay = nullptr;
    decltype(&SDK_RemoteLivePlayer_Close) FClose = nullptr;
    decltype(&SDK_VideoController_StartVideo) FStartVideo = nullptr;
    decltype(&SDK_VideoController_StopVideo) FStopVideo = nullptr;
    decltype(&SDK_VideoController_Close) FControllerClose = nullptr;
    decltype(&SDK_RemoteLivePlayer_SnapShot) FSnapShot = nullptr;
    decltype(&SDK_UnInit) FUnInit = nullptr;
    decltype(&SDK_Logout) FLogout = nullptr;
    decltype(&SDK_RemoteLivePlayer_SetDrawCallback) FSetDraw = nullptr;
};
