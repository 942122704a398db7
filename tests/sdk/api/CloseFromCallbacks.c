/* A plain C caller that closes each object from inside its own callbacks, against the device at
   127.0.0.1:PORT: a video controller from its frame callback, another from its message callback
   (the device breaks the stream), a live player from its draw callback, and, from the
   connection-state callback of a second login, a video controller, a live player and that login
   itself. It writes FOLDER/ready when the second login waits for its report (the test then makes
   the device refuse keep-alives). Every closed handle must answer -3 afterwards. On success it
   prints nothing, so whatever its output holds was written by the library.
   Usage: morvane_close_from_callbacks LIBRARY PORT FOLDER. Exit 0 on success. */
#define _POSIX_C_SOURCE 200809L
#include "api/Morvane.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Loads the library with dlopen and calls it only through the pointers in sdk, whose types are
   these. The main thread opens each object and then polls an atomic flag, while the callback
   closes the object and stores the answer in that flag. A flag that has left 1 also marks the
   object as closed, so a later frame, message or draw callback on it is counted as an error.
   Failed checks add up in failures, which decides the exit status. */
typedef int (*PlainFn)(void);
typedef int (*HandleFn)(int);
typedef int (*CtrlFn)(int, int);
typedef int (*LoginFn)(int *, LoginInfo *, int);
typedef int (*StateClkFn)(int, DeviceConnectStateCallback, SDKUserData);
typedef int (*VideoOpenFn)(int, int, int, int, int *);
typedef int (*FrameClkFn)(int, AVDataCallback, SDKUserData);
typedef int (*MessageClkFn)(int, AVMessageCallback, SDKUserData);
typedef int (*PlayerOpenFn)(int, LivePlayerParam, int *);
typedef int (*DrawClkFn)(int, LivePlayerDrawCallback, SDKUserData);

/* Filled once by BIND in main before the first library call, then only read, so callbacks may use
   it without a lock. */
static struct {
    PlainFn init, uninit;
    LoginFn login;
    HandleFn logout;
    StateClkFn stateClk;
    VideoOpenFn videoOpen;
    HandleFn videoStart, videoClose;
    CtrlFn videoCtrl;
    FrameClkFn frameClk;
    MessageClkFn messageClk;
    PlayerOpenFn playerOpen;
    HandleFn playerPlay, playerClose;
    DrawClkFn drawClk;
} sdk;

/* The handles the callbacks close, and what each close answered (1: not yet). */
static atomic_int frameVideo, messageVideo, drawPlayer, stateVideo, statePlayer, stateLogin;
/* 1 stands for "no answer yet", and any other value is what the close returned: 0 for success, for
   example, or -3 for a refused handle. */
static atomic_int frameClosed = 1, messageClosed = 1, drawClosed = 1;
static atomic_int stateVideoClosed = 1, statePlayerClosed = 1, stateLoginClosed = 1;
static atomic_int callsAfterClose;

static int failures;
/* Records a failure and lets the run go on, so one run can report several. Only the main thread's
   code calls it, never a callback, which is why failures can be a plain int. */
static void fail(const char *what, int value)
{
    fprintf(stderr, "FAILED: %s (%d)\n", what, value);
    ++failures;
}

static void sleepMs(long ms)
{
    struct timespec t;
    t.tv_sec = ms / 1000;
    /* nanosleep rejects a tv_nsec of a full second or more, hence the split: 1500 ms becomes 1 s
       and 500000000 ns. */
    t.tv_nsec = (ms % 1000) * 1000000L;
    nanosleep(&t, NULL);
}

/* Waits up to ms for *flag to leave 1. */
static int waitClosed(atomic_int *flag, long ms)
{
    /* Counts the sleeps rather than reading a clock: 5000 ms means at most 500 sleeps of 10 ms, so
       the real wait can run somewhat longer. */
    for (long waited = 0; atomic_load(flag) == 1 && waited < ms; waited += 10)
        sleepMs(10);
    /* Reads the flag once more, so that a close recorded during the last sleep still counts. */
    return atomic_load(flag) != 1;
}

static void closeOnFrame(int handle, AVFrameInfo *frame, SDKUserData user)
{
    (void)frame;
    (void)user;
    if (atomic_load(&frameClosed) != 1) {
        atomic_fetch_add(&callsAfterClose, 1);
        return;
    }
    /* Closes the handle it was passed, not frameVideo: a frame can arrive before main has stored
       what openVideo returned. The flag changes only once the close has returned. */
    atomic_store(&frameClosed, sdk.videoClose(handle));
}

/* Never closes anything. It watches the controller that closeOnMessage closes, since frames as
   well as messages must stop after that close. */
static void countFrame(int handle, AVFrameInfo *frame, SDKUserData user)
{
    (void)frame;
    (void)user;
    if (handle == atomic_load(&messageVideo) && atomic_load(&messageClosed) != 1)
        atomic_fetch_add(&callsAfterClose, 1);
}

static void closeOnMessage(int handle, int code, SDKUserData user)
{
    (void)code;
    (void)user;
    if (atomic_load(&messageClosed) != 1) {
        atomic_fetch_add(&callsAfterClose, 1);
        return;
    }
    atomic_store(&messageClosed, sdk.videoClose(handle));
}

static void closeOnDraw(int handle, uintptr_t context, SDKUserData user)
{
    (void)context;
    (void)user;
    /* drawPlayer stays 0 until openPlayer has returned in main, so earlier draws pass without
       effect and a later one does the close. */
    if (handle != atomic_load(&drawPlayer))
        return;
    if (atomic_load(&drawClosed) != 1) {
        atomic_fetch_add(&callsAfterClose, 1);
        return;
    }
    atomic_store(&drawClosed, sdk.playerClose(handle));
}

static int closeOnLost(int session, DeviceConnectStateInfo *info, SDKUserData user)
{
    (void)session;
    (void)user;
    /* Other state reports are ignored, and so is a repeated loss once the logout has been
       recorded. */
    if (info->State != SDK_CONNECTION_LOST || atomic_load(&stateLoginClosed) != 1)
        return 0;
    /* The two objects go before the login they were opened on, so both closes are asked while that
       login is still open. Their handles come from the atomics, as the callback is passed only the
       session. */
    atomic_store(&stateVideoClosed, sdk.videoClose(atomic_load(&stateVideo)));
    atomic_store(&statePlayerClosed, sdk.playerClose(atomic_load(&statePlayer)));
    atomic_store(&stateLoginClosed, sdk.logout(atomic_load(&stateLogin)));
    return 0;
}

/* Returns null for a missing name after noting it. Main checks failures after the last BIND, so
   all missing names are printed before it gives up. */
static void *bind(void *library, const char *name)
{
    void *f = dlsym(library, name);
    if (!f)
        fail(name, 0);
    return f;
}

/* The cast goes through uintptr_t because ISO C defines no conversion from an object pointer to a
   function pointer. */
#define BIND(field, type, name) (sdk.field = (type)(uintptr_t)bind(library, name))

static int openVideo(int login, AVDataCallback onFrame, AVMessageCallback onMessage)
{
    int handle = 0;
    int r = sdk.videoOpen(login, 1, 1, 1, &handle);
    if (r != 0)
        fail("SDK_VideoController_Open", r);
    /* Both callbacks are set before the start, so the first frame or message already finds them in
       place. */
    if (onFrame && (r = sdk.frameClk(handle, onFrame, 1)) != 0)
        fail("SDK_VideoController_SetAVDataCallback", r);
    if (onMessage && (r = sdk.messageClk(handle, onMessage, 1)) != 0)
        fail("SDK_VideoController_SetMessageCallback", r);
    if ((r = sdk.videoStart(handle)) != 0)
        fail("SDK_VideoController_StartVideo", r);
    return handle;
}

static int openPlayer(int login, Window window, LivePlayerDrawCallback onDraw)
{
    LivePlayerParam param;
    memset(&param, 0, sizeof param);
    param.ChannelId = 1;
    param.StreamId = 1;
    param.TransferType = 2;
    param.PlayerOption = 1;
    param.Window = (SDKWindow)window;
    int handle = 0;
    int r = sdk.playerOpen(login, param, &handle);
    if (r != 0)
        fail("SDK_RemoteLivePlayer_Open", r);
    /* Set before Play for the same reason: no draw can come before its callback is known. */
    if (onDraw && (r = sdk.drawClk(handle, onDraw, 1)) != 0)
        fail("SDK_RemoteLivePlayer_SetDrawCallback", r);
    if ((r = sdk.playerPlay(handle)) != 0)
        fail("SDK_RemoteLivePlayer_Play", r);
    return handle;
}

static void expectClosed(const char *what, atomic_int *flag, long ms)
{
    /* A timeout is reported with the value 1, a close that answered with an error by that answer,
       such as -3. */
    if (!waitClosed(flag, ms))
        fail(what, 1);
    else if (atomic_load(flag) != 0)
        fail(what, atomic_load(flag));
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: %s LIBRARY PORT FOLDER\n", argv[0]);
        return 2;
    }
    /* RTLD_NOW makes an unresolved symbol fail here instead of in the middle of the run. */
    void *library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "dlopen: %s\n", dlerror());
        return 2;
    }
    BIND(init, PlainFn, "SDK_Init");
    BIND(uninit, PlainFn, "SDK_UnInit");
    BIND(login, LoginFn, "SDK_Login");
    BIND(logout, HandleFn, "SDK_Logout");
    BIND(stateClk, StateClkFn, "SDK_SetDeviceConnectStateClk");
    BIND(videoOpen, VideoOpenFn, "SDK_VideoController_Open");
    BIND(videoStart, HandleFn, "SDK_VideoController_StartVideo");
    BIND(videoClose, HandleFn, "SDK_VideoController_Close");
    BIND(videoCtrl, CtrlFn, "SDK_VideoController_Ctrl");
    BIND(frameClk, FrameClkFn, "SDK_VideoController_SetAVDataCallback");
    BIND(messageClk, MessageClkFn, "SDK_VideoController_SetMessageCallback");
    BIND(playerOpen, PlayerOpenFn, "SDK_RemoteLivePlayer_Open");
    BIND(playerPlay, HandleFn, "SDK_RemoteLivePlayer_Play");
    BIND(playerClose, HandleFn, "SDK_RemoteLivePlayer_Close");
    BIND(drawClk, DrawClkFn, "SDK_RemoteLivePlayer_SetDrawCallback");
    if (failures)
        return 1;

    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    Window windows[2];
    for (int i = 0; i < 2; ++i) {
        windows[i] = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 160, 120, 0, 0,
                                         WhitePixel(display, screen));
        XMapWindow(display, windows[i]);
    }
    /* Waits until the X server has handled the requests, so the windows exist before their ids are
       given to the library. */
    XSync(display, False);

    LoginInfo info;
    memset(&info, 0, sizeof info);
    strcpy(info.Address, "127.0.0.1");
    info.Port = (uint16_t)atoi(argv[2]);
    info.IPProtoVer = 1;
    strcpy(info.UserName, "admin");
    strcpy(info.Password, "admin");
    info.DeviceType = 1;

    sdk.init();
    int login = 0, r;
    if ((r = sdk.login(&login, &info, 1000)) != 0) {
        fail("SDK_Login", r);
        return 1;
    }

    /* A video controller closed from its frame callback, another from its message callback. */
    atomic_store(&frameVideo, openVideo(login, closeOnFrame, NULL));
    atomic_store(&messageVideo, openVideo(login, countFrame, closeOnMessage));
    expectClosed("close from the frame callback", &frameClosed, 5000);
    /* Allows longer than the frame case because the stream must break first: at frame 40 of 25 per
       second, that is about 1.6 s in. */
    expectClosed("close from the message callback", &messageClosed, 15000);
    /* A live player closed from its draw callback. */
    atomic_store(&drawPlayer, openPlayer(login, windows[0], closeOnDraw));
    expectClosed("close from the draw callback", &drawClosed, 10000);

    /* A second login whose connection-state callback closes everything opened on it. */
    int second = 0;
    if ((r = sdk.login(&second, &info, 1000)) != 0)
        fail("SDK_Login (second)", r);
    /* All three handles must be stored before closeOnLost is registered, since it reads them as
       soon as a loss is reported. */
    atomic_store(&stateLogin, second);
    atomic_store(&stateVideo, openVideo(second, NULL, NULL));
    atomic_store(&statePlayer, openPlayer(second, windows[1], NULL));
    if ((r = sdk.stateClk(second, closeOnLost, 9)) != 0)
        fail("SDK_SetDeviceConnectStateClk", r);
    char ready[4096];
    snprintf(ready, sizeof ready, "%s/ready", argv[3]);
    /* Only the file's existence matters. It is created after the callback is registered, so the
       loss it triggers cannot come too early to be reported. */
    FILE *f = fopen(ready, "w");
    if (f)
        fclose(f);
    else
        fail("writing the ready file", 0);
    /* This wait includes the time until the loss is noticed. The other two closes follow in the
       same callback, so shorter limits do for them. */
    expectClosed("video controller closed from the connection-state callback", &stateVideoClosed, 20000);
    expectClosed("live player closed from the connection-state callback", &statePlayerClosed, 5000);
    expectClosed("logout from the connection-state callback", &stateLoginClosed, 5000);

    /* Gives late callbacks half a second to show up in callsAfterClose before it is checked. */
    sleepMs(500);
    /* Every closed handle is gone; nothing called back after its Close. */
    const int closedVideos[] = {atomic_load(&frameVideo), atomic_load(&messageVideo), atomic_load(&stateVideo)};
    for (int i = 0; i < 3; ++i)
        if ((r = sdk.videoCtrl(closedVideos[i], 3)) != -3)
            fail("a closed video controller's handle", r);
    if ((r = sdk.playerPlay(atomic_load(&drawPlayer))) != -3)
        fail("the closed live player's handle", r);
    if ((r = sdk.playerPlay(atomic_load(&statePlayer))) != -3)
        fail("the second closed live player's handle", r);
    if ((r = sdk.logout(second)) != -3)
        fail("the logged-out login's handle", r);
    if (atomic_load(&callsAfterClose) != 0)
        fail("callbacks after a close", atomic_load(&callsAfterClose));

    /* No callback closed the first login, so its logout must still succeed. */
    if ((r = sdk.logout(login)) != 0)
        fail("SDK_Logout", r);
    /* The order matters: the library is shut down before dlclose may unmap its code, and the
       windows it drew into are destroyed only after that. */
    sdk.uninit();
    dlclose(library);
    for (int i = 0; i < 2; ++i)
        XDestroyWindow(display, windows[i]);
    XCloseDisplay(display);
    return failures ? 1 : 0;
}
