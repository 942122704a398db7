/* A plain C program over libMorvane.so, as a caller in C would use it: it loads the library
   with dlopen, binds every exported name with dlsym, logs in to the device at 127.0.0.1:PORT,
   shows channel 1 live in an X window of its own (on $DISPLAY), saves a JPG and a BMP snapshot
   and what the window shows (window.ppm) into FOLDER, reads the stream's values, steers the PTZ
   unit on channel 1 with commands 1 to 42 from one table, logs out and unloads the library
   (which must end its keep-alive threads).
   Usage: morvane_c_client LIBRARY PORT FOLDER. Exit 0 on success; each failure is printed. */
#define _POSIX_C_SOURCE 200809L
#include "api/Morvane.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *const kExports[] = {
    "SDK_Init",
    "SDK_UnInit",
    "SDK_GetVersion",
    "SDK_FormatMessage",
    "SDK_Login",
    "SDK_Logout",
    "SDK_SetDeviceConnectStateClk",
    "SDK_RemoteLivePlayer_Open",
    "SDK_RemoteLivePlayer_Play",
    "SDK_RemoteLivePlayer_Pause",
    "SDK_RemoteLivePlayer_GetPlayStatus",
    "SDK_RemoteLivePlayer_Close",
    "SDK_RemoteLivePlayer_PlaySound",
    "SDK_RemoteLivePlayer_StopSound",
    "SDK_RemoteLivePlayer_IsOnSound",
    "SDK_RemoteLivePlayer_SetVolume",
    "SDK_RemoteLivePlayer_GetVolume",
    "SDK_RemoteLivePlayer_SetVideoEffect",
    "SDK_RemoteLivePlayer_GetVideoEffect",
    "SDK_RemoteLivePlayer_ZoomInVideo",
    "SDK_RemoteLivePlayer_ZoomOutVideo",
    "SDK_RemoteLivePlayer_ZoomInVideoEx",
    "SDK_RemoteLivePlayer_RestoreVideo",
    "SDK_RemoteLivePlayer_Refresh",
    "SDK_RemoteLivePlayer_SetDrawVideoMode",
    "SDK_RemoteLivePlayer_SetDrawVideoFlag",
    "SDK_RemoteLivePlayer_SetRealtimeMode",
    "SDK_RemoteLivePlayer_SetDrawCallback",
    "SDK_RemoteLivePlayer_SetNotifyWindow",
    "SDK_RemoteLivePlayer_GetPictureSize",
    "SDK_RemoteLivePlayer_GetCurrentEncodeType",
    "SDK_RemoteLivePlayer_GetCurrentBitRate",
    "SDK_RemoteLivePlayer_GetCurrentFrameRate",
    "SDK_RemoteLivePlayer_GetCurrentStreamId",
    "SDK_RemoteLivePlayer_MakeKeyFrame",
    "SDK_RemoteLivePlayer_SnapShot",
    "SDK_RemoteLivePlayer_SetRecordFile",
    "SDK_RemoteLivePlayer_StartRecord",
    "SDK_RemoteLivePlayer_StopRecord",
    "SDK_RemoteLivePlayer_GetRecordStatus",
    "SDK_VideoController_Open",
    "SDK_VideoController_StartVideo",
    "SDK_VideoController_StopVideo",
    "SDK_VideoController_Close",
    "SDK_VideoController_Ctrl",
    "SDK_VideoController_SetMessageCallback",
    "SDK_VideoController_SetAVDataCallback",
    "SDK_PTZController_OpenPTZ",
    "SDK_PTZController_ClosePTZ",
    "SDK_PTZController_Ctrl",
    "SDK_DeviceController_Open",
    "SDK_DeviceController_Close",
    "SDK_DeviceController_Ctrl",
    "SDK_DeviceController_GetConfig",
    "SDK_DeviceController_SetConfig",
    "SDK_DeviceController_Restart",
    "SDK_DeviceController_Reset",
    "SDK_DeviceController_RecordCtrl",
    "SDK_DeviceController_BlindCtrl",
    "SDK_SnapshotPicture",
    "SDK_NVRDeviceController_Open",
    "SDK_NVRDeviceController_Close",
    "SDK_NVRDeviceController_GetChanenlInfo",
    "SDK_IPCDeviceController_Open",
    "SDK_IPCDeviceController_Close",
    "SDK_IPCDeviceController_GetIntelligenceAnalysisParam",
    "SDK_IPCDeviceController_SetIntelligenceAnalysisParam",
    "SDK_IPCDeviceController_SetROIInfoParam",
    "SDK_IPCDeviceController_GetROIInfoParam",
    "SDK_RemoteSensorContrller_Open",
    "SDK_RemoteSensorContrller_Close",
    "SDK_RemoteSensorContrller_SetConfig",
    "SDK_RemoteSensorContrller_GetConfig",
    "SDK_RecordQuery_Open",
    "SDK_RecordQuery_Query",
    "SDK_RecordQuery_Close",
    "SDK_LogInfoQuery_Open",
    "SDK_LogInfoQuery_Query",
    "SDK_LogInfoQuery_Close",
    "SDK_AlarmInfoQuery_Open",
    "SDK_AlarmInfoQuery_Query",
    "SDK_AlarmInfoQuery_Close",
    "SDK_RecordDateController_Open",
    "SDK_RecordDateController_Ctrl",
    "SDK_RecordDateController_ReadFrame",
    "SDK_RecordDateController_Read",
    "SDK_RecordDateController_Close",
    "SDK_MessageCenter_Init",
    "SDK_MessageCenter_AddDevice",
    "SDK_MessageCenter_RemoveDevice",
    "SDK_MessageCenter_RemoveAllDevice",
    "SDK_MessageCenter_SetChannelInfoListener",
    "SDK_MessageCenter_SetUserParamListener",
    "SDK_MessageCenter_SetAlarmSourceListener",
    "SDK_MessageCenter_Open",
    "SDK_MessageCenter_Close",
    "SDK_MessageCenter_Uninit",
    "CMS_Init",
    "CMS_UnInit",
    "CMS_AlarmCenter_Open",
    "CMS_AlarmCenter_Close",
    "CMS_AlarmCenter_AddDeviceInfo",
    "CMS_AlarmCenter_RemoveDeviceInfo",
    "CMS_AlarmCenter_RemoveAll",
    "CMS_AlarmCenter_SetAlarmCallback",
    "CMS_AlarmCenter_SetMessageCallback",
    "CMS_DeviceDiscovery_Init",
    "CMS_DeviceDiscovery_SetDeviceCallback",
    "CMS_DeviceDiscovery_SetSearchFlag",
    "CMS_DeviceDiscovery_Start",
    "CMS_DeviceDiscovery_Stop",
    "CMS_DeviceModifyer_SetHostNetwork",
    "SDK_AudioController_OpenAudio",
    "SDK_AudioController_Read",
    "SDK_AudioController_CloseAudio",
    "SDK_AudioController_OpenPlayer",
    "SDK_AudioController_Write",
    "SDK_AudioController_ClosePlayer",
    "SDK_RemoteInterPhone_Start",
    "SDK_RemoteInterPhone_Stop"
};

static void *library;
static int failures;

static void *bind(const char *name)
{
    void *symbol = dlsym(library, name);
    if (!symbol) {
        printf("missing export %s\n", name);
        ++failures;
    }
    return symbol;
}

/* ISO C has no cast from an object pointer to a function pointer: the address is copied. */
#define BIND(name)                                       \
    __typeof__(&name) name##_p;                          \
    {                                                    \
        void *symbol_ = bind(#name);                     \
        memcpy(&name##_p, &symbol_, sizeof symbol_);     \
    }

static void expect(int got, int want, const char *what)
{
    if (got != want) {
        printf("%s: %d, expected %d\n", what, got, want);
        ++failures;
    }
}

static int states;

/* Threads of this process whose name starts with prefix (names are cut to 15 characters). */
static int threadsNamed(const char *prefix)
{
    DIR *tasks = opendir("/proc/self/task");
    struct dirent *entry;
    int count = 0;
    if (!tasks)
        return -1;
    while ((entry = readdir(tasks)) != NULL) {
        char path[300], name[64] = "";
        FILE *comm;
        if (entry->d_name[0] == '.')
            continue;
        snprintf(path, sizeof path, "/proc/self/task/%s/comm", entry->d_name);
        comm = fopen(path, "r");
        if (!comm)
            continue;
        if (fgets(name, sizeof name, comm) && strncmp(name, prefix, strlen(prefix)) == 0)
            ++count;
        fclose(comm);
    }
    closedir(tasks);
    return count;
}

static void pause10ms(void)
{
    struct timespec t = {0, 10000000};
    nanosleep(&t, NULL);
}

/* The window's pixels as a binary PPM. */
static int saveWindow(Display *display, Window window, int width, int height, const char *path)
{
    XImage *image = XGetImage(display, window, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    FILE *out;
    int x, y;
    if (!image)
        return -1;
    out = fopen(path, "wb");
    if (!out) {
        XDestroyImage(image);
        return -1;
    }
    fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (y = 0; y < height; ++y)
        for (x = 0; x < width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            unsigned char rgb[3];
            rgb[0] = (unsigned char)((pixel & image->red_mask) >> 16);
            rgb[1] = (unsigned char)((pixel & image->green_mask) >> 8);
            rgb[2] = (unsigned char)(pixel & image->blue_mask);
            fwrite(rgb, 1, 3, out);
        }
    fclose(out);
    XDestroyImage(image);
    return 0;
}

static int onState(int session, DeviceConnectStateInfo *info, SDKUserData user)
{
    (void)session;
    (void)info;
    (void)user;
    ++states;
    return 0;
}

/* Registered before the library is loaded, so it runs after the library's own exit work:
   no keep-alive thread may still be running then. */
static void checkAtExit(void)
{
    const int left = threadsNamed("SessionHeartBea");
    if (left != 0) {
        printf("keep-alive threads at exit: %d\n", left);
        fflush(stdout);
        _exit(1);
    }
}

int main(int argc, char **argv)
{
    size_t i;
    int login = 0, ptz = 0, player = 0, version = 0;
    LoginInfo info;
    LivePlayerParam param;
    int rotation[3] = {-5, 3, 2}, triple[3] = {2, 4, 6};
    float position[4];
    int positionIn[4];
    InfraredParamInfo infrared = {1, 2, 3, 4, 5}, infraredOut;
    PTZTourPointInfo point = {1, 5, 10};
    PTZKeeperInfo keeper;
    static PTZPresetListInfo presets;
    static PTZScanListInfo scans;
    PTZTrackListInfo tracks;
    PTZTourListInfo tours;
    char name[] = "Gate";
    struct Command {
        int command;
        int p;
        void *data;
    } commands[42];
    int n = 0;

    if (argc != 4) {
        printf("usage: %s LIBRARY PORT FOLDER\n", argv[0]);
        return 2;
    }
    atexit(checkAtExit);
    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        printf("dlopen: %s\n", dlerror());
        return 1;
    }
    for (i = 0; i < sizeof kExports / sizeof kExports[0]; ++i)
        bind(kExports[i]);
    {
        BIND(SDK_Init);
        BIND(SDK_GetVersion);
        BIND(SDK_Login);
        BIND(SDK_SetDeviceConnectStateClk);
        BIND(SDK_RemoteLivePlayer_Open);
        BIND(SDK_RemoteLivePlayer_Play);
        BIND(SDK_RemoteLivePlayer_GetPictureSize);
        BIND(SDK_RemoteLivePlayer_SnapShot);
        BIND(SDK_RemoteLivePlayer_GetCurrentEncodeType);
        BIND(SDK_RemoteLivePlayer_GetCurrentBitRate);
        BIND(SDK_RemoteLivePlayer_GetCurrentFrameRate);
        BIND(SDK_RemoteLivePlayer_GetCurrentStreamId);
        BIND(SDK_RemoteLivePlayer_GetPlayStatus);
        BIND(SDK_RemoteLivePlayer_Close);
        BIND(SDK_PTZController_OpenPTZ);
        BIND(SDK_PTZController_Ctrl);
        BIND(SDK_PTZController_ClosePTZ);
        BIND(SDK_Logout);
        if (failures)
            return 1;

        expect(SDK_Init_p(), 0, "SDK_Init");
        SDK_GetVersion_p(&version);
        expect(version, 0x00020007, "SDK_GetVersion");
        memset(&info, 0, sizeof info);
        strcpy(info.Address, "127.0.0.1");
        info.Port = (uint16_t)atoi(argv[2]);
        info.IPProtoVer = 1;
        strcpy(info.UserName, "admin");
        strcpy(info.Password, "admin");
        info.DeviceType = 1;
        expect(SDK_Login_p(&login, &info, 1000), 0, "SDK_Login");
        expect(SDK_SetDeviceConnectStateClk_p(login, onState, 1), 0, "SDK_SetDeviceConnectStateClk");

        /* Live view in a window of our own. */
        {
            Display *display = XOpenDisplay(NULL);
            Window window;
            XEvent event;
            int width = 0, height = 0, value = 0, tries, r = -1;
            char path[4096];
            if (!display) {
                printf("no X display\n");
                return 1;
            }
            window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 160, 120, 0, 0, 0);
            XSelectInput(display, window, StructureNotifyMask);
            XMapWindow(display, window);
            do
                XNextEvent(display, &event);
            while (event.type != MapNotify);

            memset(&param, 0, sizeof param);
            param.ChannelId = 1;
            param.StreamId = 1;
            param.TransferType = 2;
            param.PlayerOption = 1;
            param.Window = window;
            expect(SDK_RemoteLivePlayer_Open_p(login, param, &player), 0, "SDK_RemoteLivePlayer_Open");
            expect(SDK_RemoteLivePlayer_Play_p(player), 0, "SDK_RemoteLivePlayer_Play");
            SDK_RemoteLivePlayer_GetPlayStatus_p(player, &value);
            expect(value, 3, "play status");
            for (tries = 0; tries < 1000 && r != 0; ++tries) {
                sprintf(path, "%s/snap.jpg", argv[3]);
                r = SDK_RemoteLivePlayer_SnapShot_p(player, path, "JPG");
                if (r != 0)
                    pause10ms();
            }
            expect(r, 0, "SDK_RemoteLivePlayer_SnapShot JPG");
            sprintf(path, "%s/snap.bmp", argv[3]);
            expect(SDK_RemoteLivePlayer_SnapShot_p(player, path, "BMP"), 0, "SDK_RemoteLivePlayer_SnapShot BMP");
            expect(SDK_RemoteLivePlayer_SnapShot_p(player, path, "PNG"), -7, "SDK_RemoteLivePlayer_SnapShot PNG");
            expect(SDK_RemoteLivePlayer_GetPictureSize_p(player, &width, &height), 0, "GetPictureSize");
            printf("picture %dx%d\n", width, height);
            expect(SDK_RemoteLivePlayer_GetCurrentEncodeType_p(player, &value), 0, "GetCurrentEncodeType");
            expect(value, 1, "encode type");
            expect(SDK_RemoteLivePlayer_GetCurrentStreamId_p(player, &value), 0, "GetCurrentStreamId");
            printf("stream %d\n", value);
            expect(SDK_RemoteLivePlayer_GetCurrentFrameRate_p(player, &value), 0, "GetCurrentFrameRate");
            printf("frame rate %d\n", value);
            expect(SDK_RemoteLivePlayer_GetCurrentBitRate_p(player, &value), 0, "GetCurrentBitRate");
            printf("bit rate %d\n", value);
            /* Let a few more pictures reach the window, then read it back. */
            for (tries = 0; tries < 30; ++tries)
                pause10ms();
            sprintf(path, "%s/window.ppm", argv[3]);
            expect(saveWindow(display, window, 160, 120, path), 0, "XGetImage");
            expect(SDK_RemoteLivePlayer_Close_p(player), 0, "SDK_RemoteLivePlayer_Close");
            XDestroyWindow(display, window);
            XCloseDisplay(display);
        }

        expect(SDK_PTZController_OpenPTZ_p(login, 1, &ptz), 0, "SDK_PTZController_OpenPTZ");
        positionIn[0] = 1;
        position[0] = 1.5f;
        position[1] = 2.25f;
        position[2] = 0.5f;
        memcpy(&positionIn[1], &position[0], 3 * sizeof(float));
        for (i = 1; i <= 42; ++i) {
            struct Command c;
            c.command = (int)i;
            c.p = 2;
            c.data = NULL;
            switch (i) {
            case 1: c.data = rotation; break;
            case 2: c.p = 100; break;
            case 10: case 15: c.data = triple; break;
            case 11: c.data = &keeper; break;
            case 13: c.data = position; break;
            case 14: c.data = positionIn; break;
            case 16: c.data = &infraredOut; break;
            case 17: c.data = &infrared; break;
            case 18: case 23: case 28: case 34: c.data = name; break;
            case 19: c.data = &presets; break;
            case 24: c.data = &tracks; break;
            case 29: c.data = &scans; break;
            case 33: c.data = &point; break;
            case 35: c.data = &tours; break;
            default: break;
            }
            commands[n++] = c;
        }
        for (i = 0; i < (size_t)n; ++i) {
            char what[64];
            sprintf(what, "SDK_PTZController_Ctrl %d", commands[i].command);
            expect(SDK_PTZController_Ctrl_p(ptz, commands[i].command, commands[i].p, commands[i].data), 0, what);
        }
        expect(presets.Count, 2, "preset count");
        expect(tours.Count, 1, "tour count");
        expect(SDK_PTZController_Ctrl_p(ptz, 43, 0, NULL), -8, "SDK_PTZController_Ctrl 43");
        expect(SDK_PTZController_ClosePTZ_p(ptz), 0, "SDK_PTZController_ClosePTZ");
        expect(SDK_Logout_p(login), 0, "SDK_Logout");
    }
    /* The login started the keep-alive threads; the process's end stops them (checkAtExit). */
    if (threadsNamed("SessionHeartBea") < 1) {
        printf("no keep-alive thread while loaded\n");
        ++failures;
    }
    printf("%s\n", failures ? "FAILED" : "OK");
    return failures ? 1 : 0;
}
