// Morvane: the network video device library's exported interface.
//
// One header for the library and for the programs that load it. Only what is
// marked MORVANE_API (functions) or MORVANE_CLASS (the exported class) is
// visible outside libMorvane.so; everything else is built hidden.
#ifndef MORVANE_H
#define MORVANE_H

#include <stdint.h>

#if defined(__GNUC__)
// Default visibility puts a symbol in the shared library's dynamic symbol table even when the
// library is compiled with hidden visibility. A function without it could not be linked from a
// program.
#define MORVANE_VISIBLE __attribute__((visibility("default")))
#else
#define MORVANE_VISIBLE
#endif

#ifdef __cplusplus
// C linkage keeps the plain function name as the symbol, so C programs and dlsym can find it. It
// also rules out overloads: one exported name has one signature.
#define MORVANE_API extern "C" MORVANE_VISIBLE
#else
// A C compiler does not know extern "C" and needs no such mark, since its names are plain already.
#define MORVANE_API MORVANE_VISIBLE
#endif

#include <stddef.h>

/* ------------------------------------------------------------------------
   Handles, user words, windows.
   A handle is an int from 1 to 9999 (0 is "no handle"). A user-data word is
   pointer-sized and handed back to the callback unchanged. A window is an X11
   window id; 0 means no window.
   ------------------------------------------------------------------------ */
typedef intptr_t SDKUserData;
// Has the type Xlib uses for a window id, so an X11 Window can be passed without a cast. It is 8
// bytes wide on 64-bit Linux, which the LivePlayerParam layout depends on.
typedef unsigned long SDKWindow;

/* Results: 0 success, else a negative code; SDK_FormatMessage gives its text.
   -3 invalid handle, -4 null pointer (or a handle of another family),
   -5 a function not available in this build, -8 invalid parameter. */

#define MV_ASSERT_LAYOUT(type, field, offset) \
    _Static_assert(offsetof(type, field) == (offset), #type "." #field " offset")
// The layout checks run in the library's build and in the program's, at no run-time cost. A
// compiler or packing option that would move a field then stops the build instead of letting the
// two sides read different bytes.
#define MV_ASSERT_SIZE(type, size) _Static_assert(sizeof(type) == (size), #type " size")
#ifdef __cplusplus
#undef MV_ASSERT_LAYOUT
#undef MV_ASSERT_SIZE
// C++ has static_assert as its keyword, while _Static_assert belongs to C, so the two macros are
// defined again for C++ with the same arguments and messages.
#define MV_ASSERT_LAYOUT(type, field, offset) \
    static_assert(offsetof(type, field) == (offset), #type "." #field " offset")
#define MV_ASSERT_SIZE(type, size) static_assert(sizeof(type) == (size), #type " size")
#endif

/* ---------------------------------------------------------------- login */

/* What the caller fills to log in to a device; texts end with a zero byte
   inside their field. */
typedef struct LoginInfo {
    // The library reads at most these 50 bytes, through fieldText, and stops at the first zero.
    // The even length also puts Port at offset 50 with no gap before it.
    char Address[50];
    uint16_t Port;
    int32_t IPProtoVer;
    char UserName[33];
    // Holds 20 characters and the zero. The library would also read a 21-character text that fills
    // the field, since fieldText stops at the field's end.
    char Password[21];
    char DeviceId[33];
    char DeviceName[33];
    int32_t DeviceType;
    // Compared with 0 when the login is converted, so any nonzero byte enables router mapping.
    uint8_t RouterMappingEnableFlag;
    // Starts at 181 and is 49 bytes long, so it ends at 230. That is even, and the five 16-bit
    // ports follow without padding.
    char RouterAddr[49];
    uint16_t RouterMappingControlPort;
    uint16_t RouterMappingTCPAVPort;
    uint16_t RouterMappingRTSPPort;
    uint16_t RouterMappingRTPPort;
    uint16_t RouterMappingRTCPPort;
} LoginInfo;
// The fields fill the struct with no padding at all: the last port starts at 238 and takes 2
// bytes, which gives 240. Lengthening a text field therefore moves what comes after it.
MV_ASSERT_SIZE(LoginInfo, 240);
MV_ASSERT_LAYOUT(LoginInfo, Port, 50);
MV_ASSERT_LAYOUT(LoginInfo, IPProtoVer, 52);
MV_ASSERT_LAYOUT(LoginInfo, UserName, 56);
MV_ASSERT_LAYOUT(LoginInfo, Password, 89);
MV_ASSERT_LAYOUT(LoginInfo, DeviceId, 110);
MV_ASSERT_LAYOUT(LoginInfo, DeviceName, 143);
MV_ASSERT_LAYOUT(LoginInfo, DeviceType, 176);
MV_ASSERT_LAYOUT(LoginInfo, RouterMappingEnableFlag, 180);
MV_ASSERT_LAYOUT(LoginInfo, RouterAddr, 181);
MV_ASSERT_LAYOUT(LoginInfo, RouterMappingControlPort, 230);
MV_ASSERT_LAYOUT(LoginInfo, RouterMappingRTCPPort, 238);

#define SDK_CONNECTION_RESTORED 4097
#define SDK_CONNECTION_LOST 4098
/* The keep-alive's new login was refused by the device for its user or
   password (Reserved holds the device's code: -507 user, -508 password, -515
   user locked). The library tries again later, less and less often, and stops
   after SDK_LOGIN_REFUSAL_LIMIT refusals; the caller logs in again. */
#define SDK_CONNECTION_REFUSED 4099
#define SDK_LOGIN_REFUSAL_LIMIT 3

/* Handed to the connection-state callback; texts that fill their field have
   no terminating zero. Valid only during the call. */
typedef struct DeviceConnectStateInfo {
    int32_t Reserved;
    int32_t State;
    int32_t DeviceType;
    // Print it with a length limit, such as "%.48s", because a name of exactly 48 bytes runs
    // straight into DeviceId at offset 60.
    char DeviceName[48];
    char DeviceId[32];
} DeviceConnectStateInfo;
// Three 4-byte numbers, then 48 and 32 bytes of text: 12 + 48 + 32 = 92.
MV_ASSERT_SIZE(DeviceConnectStateInfo, 92);
MV_ASSERT_LAYOUT(DeviceConnectStateInfo, DeviceName, 12);
MV_ASSERT_LAYOUT(DeviceConnectStateInfo, DeviceId, 60);

/* First argument: the login's internal session number (the failed one in the
   "lost" report, the new one in the "restored" report). The result is ignored. */
typedef int (*DeviceConnectStateCallback)(int session, DeviceConnectStateInfo *info, SDKUserData user);

/* ---------------------------------------------------------- live player */

typedef struct LivePlayerParam {
    int32_t ChannelId;
    int32_t StreamId;
    // Handed to the player as its protocol by SDK_RemoteLivePlayer_Open, without a check at that
    // point.
    int32_t TransferType;
    // Any nonzero value turns on the player's stretch setting; the Open compares it with 0, so 1
    // and 2 act alike.
    uint8_t PlayerOption;
    // Unlike PlayerOption this byte is not turned into a flag: its value is passed on unchanged.
    uint8_t StreamOption;
    // Makes the gap before Window visible. The two option bytes end at 14, and Window needs an
    // offset divisible by 8 where unsigned long is 8 bytes wide, so it stands at 16.
    uint8_t Unused[2];
    SDKWindow Window;
} LivePlayerParam;
// 16 bytes of settings and an 8-byte window id. Where unsigned long has 4 bytes the struct would
// be 20 bytes long, and this line would refuse the build.
MV_ASSERT_SIZE(LivePlayerParam, 24);
MV_ASSERT_LAYOUT(LivePlayerParam, PlayerOption, 12);
MV_ASSERT_LAYOUT(LivePlayerParam, StreamOption, 13);
MV_ASSERT_LAYOUT(LivePlayerParam, Window, 16);

/* Called while the renderer draws, with the player handle, the drawing
   context and the user word. */
typedef void (*LivePlayerDrawCallback)(int handle, uintptr_t context, SDKUserData user);

/* ------------------------------------------------------- callback structs */

typedef struct UserParamEventInfo {
    // Use a length limit of 32 when reading this text, so that a name filling the field cannot run
    // on into EventId.
    char UserName[32];
    int32_t EventId;
} UserParamEventInfo;
MV_ASSERT_SIZE(UserParamEventInfo, 36);

// Used in two places: one at a time in ChannelInfoCallback, and as the array element of
// ChannelInfoList. A change of its 92 bytes changes the size of that list as well.
typedef struct ChannelInfoData {
    int32_t LocalChannelID;
    int32_t State;
    int32_t DeviceType;
    char ChannelName[48];
    char DeviceID[32];
} ChannelInfoData;
MV_ASSERT_SIZE(ChannelInfoData, 92);
MV_ASSERT_LAYOUT(ChannelInfoData, ChannelName, 12);
MV_ASSERT_LAYOUT(ChannelInfoData, DeviceID, 60);

// The time of the alarm is spelled out field by field, from TimeZone to Milliseconds, in the same
// order and with the same widths as TimeInfo. It fills offsets 132 to 155.
typedef struct AlarmSourceInfo {
    char DeviceId[32];
    int32_t DeviceType;
    char DeviceIp[48];
    int32_t MajorType;
    int32_t MinorType;
    int32_t SourceId;
    char SourceName[32];
    int32_t AlarmFlag;
    int32_t TimeZone;
    // The first of eight 16-bit values. Together they take 16 bytes, from 136 to 151, so
    // Milliseconds lands on 152 without padding.
    uint16_t DaylightSavingTime;
    uint16_t Year;
    uint16_t Month;
    uint16_t Day;
    uint16_t DayOfWeek;
    uint16_t Hour;
    uint16_t Minute;
    uint16_t Second;
    int32_t Milliseconds;
    char Description[64];
} AlarmSourceInfo;
// Description starts at 156 and has 64 bytes, which gives 220. The size is a multiple of 4, so
// nothing is added at the end.
MV_ASSERT_SIZE(AlarmSourceInfo, 220);
MV_ASSERT_LAYOUT(AlarmSourceInfo, DeviceIp, 36);
MV_ASSERT_LAYOUT(AlarmSourceInfo, MajorType, 84);
MV_ASSERT_LAYOUT(AlarmSourceInfo, SourceName, 96);
MV_ASSERT_LAYOUT(AlarmSourceInfo, TimeZone, 132);
MV_ASSERT_LAYOUT(AlarmSourceInfo, DaylightSavingTime, 136);
MV_ASSERT_LAYOUT(AlarmSourceInfo, Second, 150);
MV_ASSERT_LAYOUT(AlarmSourceInfo, Milliseconds, 152);
MV_ASSERT_LAYOUT(AlarmSourceInfo, Description, 156);

/* One live frame; Data and PrivateData point into the library's frame and are
   valid only during the call. */
typedef struct AVFrameInfo {
    int32_t FrameTag;
    int32_t MediaType; /* 1 video, 2 audio, 4 private data */
    int32_t Codec;
    int32_t SubType;
    int32_t SequenceNo;
    int32_t FrameType; /* 1 I frame */
    // Six 4-byte fields come before it, so it starts at 24, a multiple of 8, with no gap. A value
    // of 1500000 is one and a half seconds.
    int64_t TimeStamp; /* microseconds */
    int64_t SecondTime;
    int32_t InfoWord;
    int32_t InfoByte;
    int32_t Width;
    int32_t Height;
    int32_t ChannelFlag;
    int32_t FrameRate;
    // Ends at offset 68. The compiler leaves 4 bytes after it so that the Data pointer starts at
    // 72.
    int32_t Discontinuity;
    // To keep a frame, copy DataLength bytes before the callback returns. Copying the struct alone
    // copies the pointer and not the bytes behind it.
    unsigned char *Data;
    int32_t DataLength;
    int32_t DataCapacity;
    // Ends at 92, and 4 bytes of padding follow so that the PrivateData pointer is aligned at 96.
    int32_t PrivateDataLength;
    unsigned char *PrivateData;
} AVFrameInfo;
// Holds with 8-byte pointers. With 4-byte pointers the struct would be shorter and the build would
// stop here.
MV_ASSERT_SIZE(AVFrameInfo, 104);
MV_ASSERT_LAYOUT(AVFrameInfo, TimeStamp, 24);
MV_ASSERT_LAYOUT(AVFrameInfo, SecondTime, 32);
MV_ASSERT_LAYOUT(AVFrameInfo, InfoWord, 40);
MV_ASSERT_LAYOUT(AVFrameInfo, Discontinuity, 64);
MV_ASSERT_LAYOUT(AVFrameInfo, Data, 72);
MV_ASSERT_LAYOUT(AVFrameInfo, DataLength, 80);
MV_ASSERT_LAYOUT(AVFrameInfo, DataCapacity, 84);
MV_ASSERT_LAYOUT(AVFrameInfo, PrivateDataLength, 88);
MV_ASSERT_LAYOUT(AVFrameInfo, PrivateData, 96);

// Texts and numbers are packed so that no padding is needed anywhere. DevicePort, for one, starts
// at 116 right after DeviceIP and the MAC text follows it directly at 118.
typedef struct DiscoveredDeviceInfo {
    char DeviceId[32];
    int32_t DeviceType;
    char DeviceName[32];
    char DeviceIP[48];
    uint16_t DevicePort;
    char MACAddr[20];
    char ManufacturerName[32];
    char ManufacturerId[64];
    char ProductModel[32];
    char SN[32];
    char SoftWareInfo[48];
    // Its 50 bytes bring the total from 346 to 396, a multiple of 4, so the compiler adds nothing
    // at the end.
    char HardWareInfo[50];
} DiscoveredDeviceInfo;
MV_ASSERT_SIZE(DiscoveredDeviceInfo, 396);
MV_ASSERT_LAYOUT(DiscoveredDeviceInfo, DeviceName, 36);
MV_ASSERT_LAYOUT(DiscoveredDeviceInfo, DevicePort, 116);
MV_ASSERT_LAYOUT(DiscoveredDeviceInfo, MACAddr, 118);
MV_ASSERT_LAYOUT(DiscoveredDeviceInfo, ManufacturerId, 170);
MV_ASSERT_LAYOUT(DiscoveredDeviceInfo, SoftWareInfo, 298);
MV_ASSERT_LAYOUT(DiscoveredDeviceInfo, HardWareInfo, 346);

// The frame argument points to library memory that is valid only during the call, so work that
// goes on later needs its own copy of the payload.
typedef void (*AVDataCallback)(int handle, AVFrameInfo *frame, SDKUserData user);
typedef void (*AVMessageCallback)(int handle, int code, SDKUserData user);
// The one callback of this group without a handle. A program that uses the same function for
// several message centers has to tell them apart by the user word.
typedef void (*UserParamCallback)(UserParamEventInfo *info, SDKUserData user);
typedef void (*ChannelInfoCallback)(int handle, ChannelInfoData *info, SDKUserData user);
typedef void (*AlarmSourceCallback)(int handle, AlarmSourceInfo *info, SDKUserData user);
// There is no info struct here: the device is named by two separate texts, and the message itself
// is just the code.
typedef void (*AlarmCenterMessageCallback)(int handle, const char *deviceAddress, const char *deviceId, int code,
                                           SDKUserData user);
typedef void (*DeviceDiscoveryCallback)(int handle, DiscoveredDeviceInfo *info, SDKUserData user);

/* ---------------------------------------------------------------- PTZ */

typedef struct InfraredParamInfo {
    int32_t Mode;
    int32_t Near;
    int32_t Middle;
    int32_t Far;
    int32_t BrightnessMode;
} InfraredParamInfo;
MV_ASSERT_SIZE(InfraredParamInfo, 20);

typedef struct PTZKeeperInfo {
    int32_t StatusId;
    int32_t KeeperType;
    int32_t KeeperIdFromType;
    int32_t WaitTime;
} PTZKeeperInfo;
MV_ASSERT_SIZE(PTZKeeperInfo, 16);

// Fixed at 160 bytes and aligned to 8 because of the double in it. The preset list and the scan
// struct inherit that alignment, which is why both have a gap before their arrays.
typedef struct PTZPresetInfo {
    int32_t PresetId;
    char PresetName[36];
    int32_t DNMode;
    // Keeps CommonID at 48. Without these 4 bytes CommonID would move to 44 and the offset checks
    // below would fail.
    uint8_t Padding1[4];
    int32_t CommonID;
    int32_t PanSpeed;
    int32_t TiltSpeed;
    int32_t ZoomSpeedValue;
    int32_t FocusSpeedValue;
    int32_t DirectionValue;
    int32_t StopTime;
    int32_t Type;
    int32_t PanPosion;
    int32_t TiltPosion;
    int32_t ZoomValue;
    int32_t DZoomValue;
    int32_t DayFocusValue;
    int32_t NightFocusValue;
    uint8_t AlarmIOState[3];
    // Starts at the odd offset 107, after the three state bytes, and its 37 bytes end at 144. That
    // is a multiple of 8, so the double follows without padding.
    char PTZVersion[37];
    double MCUTemperature;
    // Ends at 156. The struct is rounded up to 160 so that the double in the next array element is
    // aligned again.
    int32_t VerticalMaxPosition;
} PTZPresetInfo;
MV_ASSERT_SIZE(PTZPresetInfo, 160);
MV_ASSERT_LAYOUT(PTZPresetInfo, DNMode, 40);
MV_ASSERT_LAYOUT(PTZPresetInfo, CommonID, 48);
MV_ASSERT_LAYOUT(PTZPresetInfo, Type, 76);
MV_ASSERT_LAYOUT(PTZPresetInfo, PanPosion, 80);
MV_ASSERT_LAYOUT(PTZPresetInfo, NightFocusValue, 100);
MV_ASSERT_LAYOUT(PTZPresetInfo, AlarmIOState, 104);
MV_ASSERT_LAYOUT(PTZPresetInfo, PTZVersion, 107);
MV_ASSERT_LAYOUT(PTZPresetInfo, MCUTemperature, 144);
MV_ASSERT_LAYOUT(PTZPresetInfo, VerticalMaxPosition, 152);

// These limits are array lengths inside the structs below, so they belong to the binary interface.
// Raising one changes struct sizes and trips the size checks, and programs already compiled would
// pass the old size.
#define PTZ_MAX_PRESETS 255
#define PTZ_MAX_SCANS 12
#define PTZ_MAX_SCAN_PRESETS 12
#define PTZ_MAX_TOURS 12
#define PTZ_MAX_TOUR_POINTS 12
#define PTZ_MAX_TRACKS 6
#define PTZ_MAX_TRACK_COMMANDS 5

typedef struct PTZPresetListInfo {
    // The count takes 4 bytes and 4 more are left empty, since the presets must start at a
    // multiple of 8.
    int32_t Count;
    PTZPresetInfo Presets[PTZ_MAX_PRESETS];
} PTZPresetListInfo;
// 8 + 255 × 160 = 40808. The full array is there even when Count is small, so a variable of this
// type takes some 40 KB wherever it is placed.
MV_ASSERT_SIZE(PTZPresetListInfo, 40808);
MV_ASSERT_LAYOUT(PTZPresetListInfo, Presets, 8);

typedef struct PTZScanInfo {
    int32_t ScanId;
    char ScanName[36];
    // Ends at 44, with 4 bytes of padding before the presets at 48.
    int32_t PresetCount;
    PTZPresetInfo Presets[PTZ_MAX_SCAN_PRESETS];
} PTZScanInfo;
// 48 + 12 × 160 = 1968. A scan holds whole preset records and not just their ids, unlike a tour
// point.
MV_ASSERT_SIZE(PTZScanInfo, 1968);
MV_ASSERT_LAYOUT(PTZScanInfo, PresetCount, 40);
MV_ASSERT_LAYOUT(PTZScanInfo, Presets, 48);

typedef struct PTZScanListInfo {
    int32_t Count;
    PTZScanInfo Scans[PTZ_MAX_SCANS];
} PTZScanListInfo;
// 8 + 12 × 1968 = 23624. The gap after Count is there because the scans contain doubles.
MV_ASSERT_SIZE(PTZScanListInfo, 23624);
MV_ASSERT_LAYOUT(PTZScanListInfo, Scans, 8);

// Refers to a preset by its id and adds a speed and a stop time of its own for this tour.
typedef struct PTZTourPointInfo {
    int32_t PresetId;
    int32_t SpeedValue;
    int32_t StopTime;
} PTZTourPointInfo;
MV_ASSERT_SIZE(PTZTourPointInfo, 12);

/* A tour carries no point count. */
typedef struct PTZTourInfo {
    int32_t TourId;
    char TourName[32];
    PTZTourPointInfo Points[PTZ_MAX_TOUR_POINTS];
} PTZTourInfo;
// 36 + 12 × 12 = 180. The twelve point slots are part of the struct however many of them a tour
// uses.
MV_ASSERT_SIZE(PTZTourInfo, 180);
MV_ASSERT_LAYOUT(PTZTourInfo, Points, 36);

typedef struct PTZTourListInfo {
    int32_t Count;
    PTZTourInfo Tours[PTZ_MAX_TOURS];
} PTZTourListInfo;
// 4 + 12 × 180 = 2164. A tour has nothing wider than 4 bytes, so its array follows Count directly,
// unlike the preset and scan lists.
MV_ASSERT_SIZE(PTZTourListInfo, 2164);

typedef struct PTZTraceCmdInfo {
    int32_t PTStatus;
    int32_t IntervalTime;
    int32_t CmdID;
    int32_t PanSpeed;
    int32_t TiltSpeed;
    int32_t ZoomSpeed;
    int32_t PanSteps;
    int32_t TiltSteps;
    int32_t ZoomPos;
} PTZTraceCmdInfo;
MV_ASSERT_SIZE(PTZTraceCmdInfo, 36);

typedef struct PTZTrackInfo {
    int32_t ID;
    char Name[32];
    int32_t StartPanPos;
    int32_t StartTiltPos;
    int32_t StartZoomPos;
    // Names the valid entries of Commands, of which there are at most PTZ_MAX_TRACK_COMMANDS, 5.
    int32_t CommandCount;
    PTZTraceCmdInfo Commands[PTZ_MAX_TRACK_COMMANDS];
} PTZTrackInfo;
// 52 + 5 × 36 = 232: id, name, three start positions and the count come first, then five command
// records of 36 bytes.
MV_ASSERT_SIZE(PTZTrackInfo, 232);
MV_ASSERT_LAYOUT(PTZTrackInfo, CommandCount, 48);
MV_ASSERT_LAYOUT(PTZTrackInfo, Commands, 52);

typedef struct PTZTrackListInfo {
    int32_t Count;
    PTZTrackInfo Tracks[PTZ_MAX_TRACKS];
} PTZTrackListInfo;
// 4 + 6 × 232 = 1396, with no gap after Count because a track consists of 4-byte numbers and text.
MV_ASSERT_SIZE(PTZTrackListInfo, 1396);

/* ------------------------------------- structs of the query, record and
   device families (passed by value, so complete here) */

typedef struct TimeInfo {
    int32_t TimeZone;
    uint16_t DaylightSavingTime;
    uint16_t Year;
    uint16_t Month;
    uint16_t Day;
    // Stands between Day and Hour. An initialiser that lists year, month, day and hour by position
    // would put the hour here and shift the rest of the time by one field.
    uint16_t DayOfWeek;
    uint16_t Hour;
    uint16_t Minute;
    uint16_t Second;
    int32_t Milliseconds;
} TimeInfo;
// 4 bytes of zone, eight 16-bit values and 4 bytes of milliseconds: 4 + 16 + 4 = 24. The structs
// that contain a TimeInfo rely on this size in their own checks.
MV_ASSERT_SIZE(TimeInfo, 24);
MV_ASSERT_LAYOUT(TimeInfo, Second, 18);
MV_ASSERT_LAYOUT(TimeInfo, Milliseconds, 20);

// One condition type serves the record, log and alarm queries. It is passed by value, so the
// caller's copy can be changed or dropped once the Open has returned.
typedef struct QueryConditionInfo {
    char DeviceId[36];
    int32_t ChannelId;
    int32_t RecordMode;
    int32_t SelectMode;
    int32_t MajorType;
    int32_t MinorType;
    int32_t Precision;
    TimeInfo BeginTime;
    TimeInfo EndTime;
} QueryConditionInfo;
// The device id and six numbers fill 60 bytes; the two times of 24 bytes each bring the struct to
// 108.
MV_ASSERT_SIZE(QueryConditionInfo, 108);
MV_ASSERT_LAYOUT(QueryConditionInfo, ChannelId, 36);
MV_ASSERT_LAYOUT(QueryConditionInfo, BeginTime, 60);
MV_ASSERT_LAYOUT(QueryConditionInfo, EndTime, 84);

// Produced by SDK_RecordQuery_Query and accepted by SDK_RecordDateController_Open, so a segment
// found by a query can be passed on for playback without conversion.
typedef struct RecordTimeSegmentData {
    uint8_t Lock;
    uint8_t AlarmRecord;
    // Written out so that the 4-byte fields start at offset 4; the compiler would leave the same
    // two bytes otherwise.
    uint8_t Padding[2];
    int32_t VideoEncoderType;
    int32_t RecordDataLength;
    TimeInfo RecordBeginTime;
    TimeInfo RecordEndTime;
} RecordTimeSegmentData;
MV_ASSERT_SIZE(RecordTimeSegmentData, 60);
MV_ASSERT_LAYOUT(RecordTimeSegmentData, RecordBeginTime, 12);
MV_ASSERT_LAYOUT(RecordTimeSegmentData, RecordEndTime, 36);

/* A recorder's channels: the first Count (at most 64) entries are filled. */
typedef struct ChannelInfoList {
    int32_t Count;
    // Read only the first Count entries. The array has its full length in every case: 4 + 64 × 92
    // = 5892 bytes.
    ChannelInfoData Channels[64];
} ChannelInfoList;
MV_ASSERT_SIZE(ChannelInfoList, 5892);

typedef struct AlarmInfoData {
    char DeviceId[33];
    // The odd-looking 51 goes with the 33 before it: together they are 84, a multiple of 4, so the
    // number after them needs no padding. Other structs below use the same pair.
    char DeviceIP[51];
    int32_t DeviceType;
    int32_t SourceType;
    int32_t SourceId;
    int32_t MajorType;
    int32_t MinorType;
    char Description[132];
    TimeInfo AlarmBeginTime;
    TimeInfo AlarmEndTime;
} AlarmInfoData;
// The first time starts at 236 and the second at 260; 260 + 24 = 284.
MV_ASSERT_SIZE(AlarmInfoData, 284);
MV_ASSERT_LAYOUT(AlarmInfoData, DeviceType, 84);
MV_ASSERT_LAYOUT(AlarmInfoData, Description, 104);
MV_ASSERT_LAYOUT(AlarmInfoData, AlarmBeginTime, 236);
MV_ASSERT_LAYOUT(AlarmInfoData, AlarmEndTime, 260);

/* NewParamInfo holds 129 bytes like OldParamInfo (NUL included), so the struct is 544 bytes. */
typedef struct LogInfoData {
    char DeviceId[33];
    char DeviceIp[51];
    int32_t CameraId;
    // Has 36 bytes, not the 33 of a login's user name, which takes it from 88 to 124 and keeps
    // MajorType aligned.
    char UserName[36];
    int32_t MajorType;
    int32_t MinorType;
    TimeInfo LogTime;
    char LogData[129];
    char OldParamInfo[129];
    char NewParamInfo[129];
} LogInfoData;
// The three 129-byte texts end at 156 + 3 × 129 = 543, and one byte of padding rounds the struct
// up to a multiple of 4.
MV_ASSERT_SIZE(LogInfoData, 544);
MV_ASSERT_LAYOUT(LogInfoData, CameraId, 84);
MV_ASSERT_LAYOUT(LogInfoData, UserName, 88);
MV_ASSERT_LAYOUT(LogInfoData, MajorType, 124);
MV_ASSERT_LAYOUT(LogInfoData, LogTime, 132);
MV_ASSERT_LAYOUT(LogInfoData, LogData, 156);
MV_ASSERT_LAYOUT(LogInfoData, OldParamInfo, 285);
MV_ASSERT_LAYOUT(LogInfoData, NewParamInfo, 414);

typedef struct RecordCtrlInfo {
    char DeviceId[33];
    char DeviceIp[51];
    int32_t ChannelId;
    // Each end of the range is stored twice, as a 32-bit number and as a TimeInfo. Nothing in the
    // struct keeps the two forms in agreement, so a change to one needs the same change in the
    // other.
    int32_t RecordBeginTime;
    TimeInfo RecordBeginTimeStruct;
    int32_t RecordEndTime;
    TimeInfo RecordEndTimeStruct;
    // This flag and Alarm take offsets 144 and 145. Two bytes of padding follow, and Operation
    // starts at 148.
    uint8_t LockFile;
    uint8_t Alarm;
    int32_t Operation; /* 1 to 5 */
} RecordCtrlInfo;
MV_ASSERT_SIZE(RecordCtrlInfo, 152);
MV_ASSERT_LAYOUT(RecordCtrlInfo, DeviceIp, 33);
MV_ASSERT_LAYOUT(RecordCtrlInfo, ChannelId, 84);
MV_ASSERT_LAYOUT(RecordCtrlInfo, RecordBeginTimeStruct, 92);
MV_ASSERT_LAYOUT(RecordCtrlInfo, RecordEndTime, 116);
MV_ASSERT_LAYOUT(RecordCtrlInfo, RecordEndTimeStruct, 120);
MV_ASSERT_LAYOUT(RecordCtrlInfo, LockFile, 144);
MV_ASSERT_LAYOUT(RecordCtrlInfo, Operation, 148);

typedef struct ROIInfoParamInfo {
    char Name[32];
    int32_t StreamID;
    int32_t IndexID;
    // One byte at 40 with three bytes of padding behind it, so ROILevel starts at 44.
    uint8_t EnableFlag;
    int32_t ROILevel;
    int32_t TopX;
    int32_t TopY;
    int32_t Width;
    int32_t Height;
} ROIInfoParamInfo;
MV_ASSERT_SIZE(ROIInfoParamInfo, 64);
MV_ASSERT_LAYOUT(ROIInfoParamInfo, EnableFlag, 40);
MV_ASSERT_LAYOUT(ROIInfoParamInfo, ROILevel, 44);

// Passed by value when regions are set and by pointer when they are read. The whole 644 bytes, 4 +
// 10 × 64, are copied for a set even if Count is 1.
typedef struct ROIInfoListInfo {
    int32_t Count;
    ROIInfoParamInfo Regions[10];
} ROIInfoListInfo;
MV_ASSERT_SIZE(ROIInfoListInfo, 644);

/* One frame of a record-by-date playback, and the audio controller's frame. */
typedef struct RecordFrameInfo {
    int32_t FrameTag;
    int32_t MediaType;
    int32_t Codec;
    int32_t SubType;
    int32_t SequenceNo;
    int32_t FrameType;
    int64_t TimeStamp; /* microseconds */
    // Holds offsets 32 to 39, where AVFrameInfo has its SecondTime. The two frame structs agree up
    // to offset 32 and differ from 40 on, so a pointer to one must not be cast to the other.
    uint8_t NotWritten[8];
    // A RecordFrameInfo passed by value still shares this memory with the caller: the pointer is
    // copied, the payload is not.
    unsigned char *Data;
    int32_t DataLength;
    int32_t FrameRate;
    int32_t InfoWord;
    int32_t InfoByte;
    int32_t Width;
    int32_t Height;
    int32_t ChannelFlag;
    int32_t DataCapacity;
    int32_t Reserved;
    int32_t HeaderValue1;
    // Ends at 92. Four bytes of padding bring the struct to 96, because the pointer and the 64-bit
    // time in it need a multiple of 8.
    int32_t HeaderValue2;
} RecordFrameInfo;
MV_ASSERT_SIZE(RecordFrameInfo, 96);
MV_ASSERT_LAYOUT(RecordFrameInfo, TimeStamp, 24);
MV_ASSERT_LAYOUT(RecordFrameInfo, Data, 40);
MV_ASSERT_LAYOUT(RecordFrameInfo, DataLength, 48);
MV_ASSERT_LAYOUT(RecordFrameInfo, ChannelFlag, 72);
MV_ASSERT_LAYOUT(RecordFrameInfo, DataCapacity, 76);
MV_ASSERT_LAYOUT(RecordFrameInfo, HeaderValue1, 84);
MV_ASSERT_LAYOUT(RecordFrameInfo, HeaderValue2, 88);

typedef struct HostNetworkInfo {
    int32_t DHCP;
    int32_t NetId;
    int32_t WorkingType;
    int32_t IPProtoVer;
    // The longest text form of an IPv6 address needs 46 bytes with its zero, so either IP version
    // fits in each of these 49-byte fields.
    char LocalIp[49];
    char LocalSubnetMask[49];
    char Gateway[49];
    char PrimaryDNSIp[49];
    char SpareDNSIp[49];
} HostNetworkInfo;
// 16 + 4 × 49 = 212, so this one check covers the length of every field before it.
MV_ASSERT_LAYOUT(HostNetworkInfo, SpareDNSIp, 212);

/* ------------------------------------------- device control structs
   Counts name the valid entries of the array that follows them. The library
   limits every count it writes to its array, and reads at most that many
   entries of a count the caller gives (a negative count reads none). A text
   the library writes is cut to its field and always ends with a zero byte. */

typedef struct BlindAreaParamInfo {
    int32_t ChannelId;
    int32_t AreaId;
    // A single byte at 8; the compiler leaves three more, and the colour values start at 12.
    uint8_t EnableFlag;
    int32_t Red;
    int32_t Green;
    int32_t Blue;
    int32_t Alpha;
    int32_t TopX;
    int32_t TopY;
    int32_t Width;
    int32_t Height;
    char AreaName[32];
    int32_t MirrorValue;
    int32_t Type;
} BlindAreaParamInfo;
MV_ASSERT_SIZE(BlindAreaParamInfo, 84);
MV_ASSERT_LAYOUT(BlindAreaParamInfo, Red, 12);
MV_ASSERT_LAYOUT(BlindAreaParamInfo, TopX, 28);
MV_ASSERT_LAYOUT(BlindAreaParamInfo, AreaName, 44);
MV_ASSERT_LAYOUT(BlindAreaParamInfo, MirrorValue, 76);
MV_ASSERT_LAYOUT(BlindAreaParamInfo, Type, 80);

typedef struct BlindAreaListInfo {
    int32_t Count; /* 0 to 16 */
    BlindAreaParamInfo Areas[16];
} BlindAreaListInfo;
// 4 + 16 × 84 = 1348, with the count directly in front of the first area.
MV_ASSERT_SIZE(BlindAreaListInfo, 1348);

/* ------------------------------------ intelligent-analysis rule structs */

typedef struct ScheduleTimeInfo {
    int32_t WeekDay;
    int32_t StartTime;
    int32_t EndTime;
} ScheduleTimeInfo;
MV_ASSERT_SIZE(ScheduleTimeInfo, 12);

typedef struct AlarmLinkageInfo {
    int32_t ActionType;
    int32_t ActionID;
} AlarmLinkageInfo;
MV_ASSERT_SIZE(AlarmLinkageInfo, 8);

typedef struct PTZActionInfo {
    int32_t PTZActionType;
    int32_t PTZActionID;
    int32_t PTZChannelID;
} PTZActionInfo;
MV_ASSERT_SIZE(PTZActionInfo, 12);

typedef struct AlarmOutActionInfo {
    char DeviceId[32];
    int32_t AlarmOutId;
    int32_t AlarmOutFlag;
    int32_t EventTypeId;
    int32_t AlarmTime;
} AlarmOutActionInfo;
MV_ASSERT_SIZE(AlarmOutActionInfo, 48);

// The flag is followed by three bytes of padding, so the struct has 8 bytes and not 5. Clear it as
// a whole if its bytes are to be compared.
typedef struct RecordActionInfo {
    uint8_t PreRecordFlag;
    int32_t DelayRecordTime;
} RecordActionInfo;
MV_ASSERT_SIZE(RecordActionInfo, 8);

/* The head of every rule struct. */
typedef struct IntelligentEventInfo {
    int32_t SourceType;
    int32_t SourceID;
    char SourceName[32];
    uint8_t EnableFlag;
    int32_t AlarmInterval;
    // Says how many entries of the list behind it are valid. The list keeps its full length, so
    // the fields after it stay at fixed offsets: 52 + 168 × 12 = 2068, or 0x814, for LinkageCount.
    int32_t ScheduleCount; /* 0 to 168 */
    ScheduleTimeInfo ScheduleTimeList[168];
    int32_t LinkageCount; /* 0 to 10 */
    AlarmLinkageInfo AlarmLinkageParamList[10];
    // Follows ten linkage entries of 8 bytes: 0x818 + 80 = 0x868. An empty list, with LinkageCount
    // 0, does not move it.
    int32_t PTZActionCount; /* 0 to 10 */
    PTZActionInfo PTZActionParamList[10];
    int32_t AlarmOutCount; /* 0 to 10 */
    AlarmOutActionInfo AlarmOutActionList[10];
    // Comes after ten alarm outputs of 48 bytes each: 0x8E8 + 480 = 0xAC8.
    int32_t RecordActionCount; /* 0 to 10 */
    RecordActionInfo RecordActionParamList[10];
} IntelligentEventInfo;
// The record actions start at 0xACC, which is 2764, and take 10 × 8 bytes, giving 2844. In the
// rule structs below this number is the offset of the first field after the head, so a longer head
// moves them too.
MV_ASSERT_SIZE(IntelligentEventInfo, 2844);
MV_ASSERT_LAYOUT(IntelligentEventInfo, EnableFlag, 0x28);
MV_ASSERT_LAYOUT(IntelligentEventInfo, ScheduleCount, 0x30);
MV_ASSERT_LAYOUT(IntelligentEventInfo, ScheduleTimeList, 0x34);
MV_ASSERT_LAYOUT(IntelligentEventInfo, LinkageCount, 0x814);
MV_ASSERT_LAYOUT(IntelligentEventInfo, AlarmLinkageParamList, 0x818);
MV_ASSERT_LAYOUT(IntelligentEventInfo, PTZActionCount, 0x868);
MV_ASSERT_LAYOUT(IntelligentEventInfo, PTZActionParamList, 0x86C);
MV_ASSERT_LAYOUT(IntelligentEventInfo, AlarmOutCount, 0x8E4);
MV_ASSERT_LAYOUT(IntelligentEventInfo, AlarmOutActionList, 0x8E8);
MV_ASSERT_LAYOUT(IntelligentEventInfo, RecordActionCount, 0xAC8);
MV_ASSERT_LAYOUT(IntelligentEventInfo, RecordActionParamList, 0xACC);

// Two floats, 8 bytes in total. It has no size check of its own, but the check on PolygonAreaInfo
// would catch a change: 4 + 10 × 8 = 84.
typedef struct AnalysisPointInfo {
    float Xval;
    float Yval;
} AnalysisPointInfo;

typedef struct PolygonAreaInfo {
    // Entries of Points from this index on are not part of the polygon.
    int32_t PointCount; /* 0 to 10 */
    AnalysisPointInfo Points[10];
} PolygonAreaInfo;
MV_ASSERT_SIZE(PolygonAreaInfo, 84);

typedef struct LineCrossInfo {
    float LineCrossStartX;
    float LineCrossStartY;
    float LineCrossEndX;
    float LineCrossEndY;
} LineCrossInfo;
MV_ASSERT_SIZE(LineCrossInfo, 16);

/* Cell data: DataLength (0 to 20480) valid bytes of Data, zero bytes included. */
typedef struct DetectionAreaV2Info {
    int32_t WidthCellNumber;
    int32_t HighCellNumber;
    char Data[20480];
    // Stands after the bytes it counts, unlike the counts of the other lists. It is the only way
    // to find the end of Data, because strlen would stop at the first zero cell.
    int32_t DataLength;
} DetectionAreaV2Info;
MV_ASSERT_SIZE(DetectionAreaV2Info, 20492);

typedef struct PerimeterRegionInfo {
    int32_t Sensitivity;
    // Takes one byte and leaves three unused, as does TargetSizeConstrain below, so TargetType
    // starts at 8 and MinTargetSize at 16.
    uint8_t TargetTypeConstrain;
    int32_t TargetType;
    uint8_t TargetSizeConstrain;
    int32_t MinTargetSize;
    int32_t MaxTargetSize;
    PolygonAreaInfo Region;
    DetectionAreaV2Info DetectionAreaV2;
} PerimeterRegionInfo;
// 24 + 84 + 20492 = 20600. The cell data is nearly all of it, which makes this by far the largest
// region type.
MV_ASSERT_SIZE(PerimeterRegionInfo, 20600);
MV_ASSERT_LAYOUT(PerimeterRegionInfo, Region, 24);
MV_ASSERT_LAYOUT(PerimeterRegionInfo, DetectionAreaV2, 108);

typedef struct TripWireRegionInfo {
    uint8_t TargetTypeConstrain;
    int32_t TargetType;
    uint8_t TargetSizeConstrain;
    int32_t MinTargetSize;
    int32_t MaxTargetSize;
    // Separate from TriggerDirection: this is a one-byte flag at 20, and the direction is a number
    // at 24.
    uint8_t IsBidirection;
    int32_t TriggerDirection;
    LineCrossInfo TripWireLine;
} TripWireRegionInfo;
MV_ASSERT_SIZE(TripWireRegionInfo, 44);
MV_ASSERT_LAYOUT(TripWireRegionInfo, TriggerDirection, 24);

typedef struct MultiTripWireRegionInfo {
    uint8_t TargetTypeConstrain;
    int32_t TargetType;
    uint8_t TargetSizeConstrain;
    int32_t MinTargetSize;
    int32_t MaxTargetSize;
    int32_t TimeInterval;
    // The two directions stand together and the two lines follow in the same order, so direction 1
    // and LineCross1 have to be filled as a pair.
    int32_t TriggerDirection1;
    int32_t TriggerDirection2;
    LineCrossInfo LineCross1;
    LineCrossInfo LineCross2;
} MultiTripWireRegionInfo;
MV_ASSERT_SIZE(MultiTripWireRegionInfo, 64);
MV_ASSERT_LAYOUT(MultiTripWireRegionInfo, LineCross2, 48);

typedef struct LoiterRegionInfo {
    uint8_t TargetTypeConstrain;
    int32_t TargetType;
    uint8_t TargetSizeConstrain;
    int32_t MinTargetSize;
    int32_t MaxTargetSize;
    int32_t MinTime;
    uint8_t IsAnalysisPath;
    PolygonAreaInfo Region;
} LoiterRegionInfo;
// 28 bytes of limits and flags, then the 84-byte polygon.
MV_ASSERT_SIZE(LoiterRegionInfo, 112);
MV_ASSERT_LAYOUT(LoiterRegionInfo, Region, 28);

typedef struct MultiLoiterRegionInfo {
    uint8_t TargetSizeConstrain;
    int32_t MinTargetSize;
    int32_t MaxTargetSize;
    int32_t MinTime;
    uint8_t AnalysisPath;
    uint8_t ForbiddenType;
    int32_t Minimum;
    int32_t Maximum;
    PolygonAreaInfo Region;
} MultiLoiterRegionInfo;
// Has the same size as LoiterRegionInfo and the polygon at the same offset, yet the fields in
// between differ. A size check would not notice one being used for the other.
MV_ASSERT_SIZE(MultiLoiterRegionInfo, 112);
// Two flags share one 4-byte slot here, at 16 and 17, so this check catches a reordering that the
// struct's size would not show.
MV_ASSERT_LAYOUT(MultiLoiterRegionInfo, ForbiddenType, 17);
MV_ASSERT_LAYOUT(MultiLoiterRegionInfo, Region, 28);

/* The one layout of the left-object, moved-object and no-parking regions. */
typedef struct ObjLeftRegionInfo {
    int32_t MinTargetSize;
    int32_t MaxTargetSize;
    int32_t MinTime;
    PolygonAreaInfo Region;
} ObjLeftRegionInfo;
MV_ASSERT_SIZE(ObjLeftRegionInfo, 96);
// Plain aliases, not new types: the compiler accepts a moved-object region where a left-object one
// is expected, and C++ cannot overload on them.
typedef ObjLeftRegionInfo ObjMovedRegionInfo;
typedef ObjLeftRegionInfo NoParkingRegionInfo;

typedef struct AbnormalSpeedRegionInfo {
    uint8_t TargetTypeConstrain;
    int32_t TargetType;
    uint8_t TargetSizeConstrain;
    int32_t MinTargetSize;
    int32_t MaxTargetSize;
    int32_t RateLimitingType;
    int32_t MinRate;
    int32_t MaxRate;
    PolygonAreaInfo Region;
} AbnormalSpeedRegionInfo;
MV_ASSERT_SIZE(AbnormalSpeedRegionInfo, 116);

typedef struct ConverseRegionInfo {
    uint8_t TargetTypeConstrain;
    int32_t TargetType;
    uint8_t TargetSizeConstrain;
    int32_t MinTargetSize;
    int32_t MaxTargetSize;
    // A float among whole numbers, so a value such as 45.5 keeps its fraction.
    float ConverseAngle;
    PolygonAreaInfo Region;
} ConverseRegionInfo;
MV_ASSERT_SIZE(ConverseRegionInfo, 108);

typedef struct HCNTRegionInfo {
    int32_t TriggerDirection;
    LineCrossInfo TripWireLine;
} HCNTRegionInfo;
MV_ASSERT_SIZE(HCNTRegionInfo, 20);

/* Rules with regions: the head, IsGetDetail, then up to 32 regions. */
#define MV_REGION_RULE(Name, Region)       \
    typedef struct Name {                  \
        IntelligentEventInfo Event;        \
        uint8_t IsGetDetail;               \
        int32_t RegionCount; /* 0 to 32 */ \
        Region Regions[32];                \
    } Name
// The region type sets the size of the rule, because 32 regions are present whatever RegionCount
// says. This first one is the largest, at more than 640 KB, so a local variable of it takes a
// large part of a thread's stack.
MV_REGION_RULE(PerimeterParamInfo, PerimeterRegionInfo);
MV_REGION_RULE(TripWireParamInfo, TripWireRegionInfo);
MV_REGION_RULE(MultiTripWireParamInfo, MultiTripWireRegionInfo);
MV_REGION_RULE(LoiterParamInfo, LoiterRegionInfo);
MV_REGION_RULE(MultiLoiterParamInfo, MultiLoiterRegionInfo);
MV_REGION_RULE(ObjLeftParamInfo, ObjLeftRegionInfo);
// A separate struct from ObjLeftParamInfo even though the region type is the same, so passing one
// for the other needs a cast or a void pointer.
MV_REGION_RULE(ObjMovedParamInfo, ObjMovedRegionInfo);
MV_REGION_RULE(AbnormalSpeedParamInfo, AbnormalSpeedRegionInfo);
MV_REGION_RULE(ConverseParamInfo, ConverseRegionInfo);
MV_REGION_RULE(NoParkingParamInfo, NoParkingRegionInfo);
#undef MV_REGION_RULE
// 2852 + 32 × 20600 = 662052. The 2852 is the same for every rule made by the macro: the 2844-byte
// head, IsGetDetail with its padding, and the count.
MV_ASSERT_SIZE(PerimeterParamInfo, 662052);
MV_ASSERT_LAYOUT(PerimeterParamInfo, IsGetDetail, 0xB1C);
MV_ASSERT_LAYOUT(PerimeterParamInfo, RegionCount, 0xB20);
MV_ASSERT_LAYOUT(PerimeterParamInfo, Regions, 0xB24);
// 2852 + 32 × 44 = 4260.
MV_ASSERT_SIZE(TripWireParamInfo, 4260);
MV_ASSERT_SIZE(MultiTripWireParamInfo, 4900);
MV_ASSERT_SIZE(LoiterParamInfo, 6436);
MV_ASSERT_SIZE(MultiLoiterParamInfo, 6436);
MV_ASSERT_SIZE(ObjLeftParamInfo, 5924);
MV_ASSERT_SIZE(ObjMovedParamInfo, 5924);
MV_ASSERT_SIZE(AbnormalSpeedParamInfo, 6564);
MV_ASSERT_SIZE(ConverseParamInfo, 6308);
MV_ASSERT_SIZE(NoParkingParamInfo, 5924);

// Has no regions, so the head is followed by a single flag. Three bytes of padding round the 2845
// bytes up to 2848.
typedef struct SignalBadParamInfo {
    IntelligentEventInfo Event;
    uint8_t IsGetDetail;
} SignalBadParamInfo;
MV_ASSERT_SIZE(SignalBadParamInfo, 2848);

typedef struct CameraTamperParamInfo {
    IntelligentEventInfo Event;
    int32_t MinTime;
} CameraTamperParamInfo;
// As large as SignalBadParamInfo, but offset 2844 holds a 4-byte number here and a one-byte flag
// there, so the two cannot stand in for each other.
MV_ASSERT_SIZE(CameraTamperParamInfo, 2848);

/* People counting (set only). The library reads at most 32 regions. */
typedef struct HCNTParamInfo {
    IntelligentEventInfo Event;
    // This and MAXHCount stand between the head and IsGetDetail, which the macro above has no
    // place for. IsGetDetail is therefore at 2852 and not at 2844.
    int32_t SaveInterval;
    int32_t MAXHCount;
    uint8_t IsGetDetail;
    int32_t RegionCount; /* 0 to 32 */
    HCNTRegionInfo Regions[32];
} HCNTParamInfo;
// Written as a sum: 2860 bytes before the regions and 32 regions of 20 bytes, 3500 in all.
MV_ASSERT_SIZE(HCNTParamInfo, 2860 + 20 * 32);
MV_ASSERT_LAYOUT(HCNTParamInfo, IsGetDetail, 2852);
MV_ASSERT_LAYOUT(HCNTParamInfo, Regions, 2860);

/* ---------------- analysis abilities, library, advanced parameters and
   people counting. Field X.a of an ability is named XA here (unit: XUnit). */

typedef struct PerimeterAbilityInfo {
    int32_t LibId;
    uint8_t DetailGetEnable;
    int32_t RegionEdgeNum;
    // The switch for the whole ability has a small first letter, while a flag that ends in Enable
    // belongs to the one field its name starts with.
    uint8_t enable;
    int32_t RegionMaxRegionNum;
    uint8_t MaxTargetSizeEnable;
    // Max stands before Min in this struct. Some of the abilities below have the opposite order,
    // so fill and read these by name and not by position.
    int32_t MaxTargetSizeMax;
    int32_t MaxTargetSizeMin;
    uint8_t MinTargetSizeEnable;
    int32_t MinTargetSizeMax;
    int32_t MinTargetSizeMin;
    uint8_t RegionEnable;
    uint8_t SensitivityEnable;
    int32_t SensitivityMax;
    int32_t SensitivityMin;
    uint8_t TargetSizeConstrainEnable;
    int32_t TargetSizeConstrainMax;
    int32_t TargetSizeConstrainMin;
    uint8_t TargetTypeConstrainEnable;
    int32_t TargetTypeConstrainMax;
    int32_t TargetTypeConstrainMin;
    uint8_t TargetTypeEnable;
    int32_t TargetTypeMax;
    int32_t TargetTypeMin;
    // The unit texts are gathered at the end. Each has room for 9 characters and the zero byte.
    char MaxTargetSizeUnit[10];
    char MinTargetSizeUnit[10];
    char TargetSizeConstrainUnit[10];
    char TargetTypeConstrainUnit[10];
    char TargetTypeUnit[10];
} PerimeterAbilityInfo;
// RegionEnable and SensitivityEnable share one 4-byte slot, at 44 and 45. The checks in this group
// sit at such places, where a moved flag would shift few or no other fields.
MV_ASSERT_LAYOUT(PerimeterAbilityInfo, SensitivityEnable, 45);
MV_ASSERT_LAYOUT(PerimeterAbilityInfo, TargetTypeMin, 88);
MV_ASSERT_LAYOUT(PerimeterAbilityInfo, MaxTargetSizeUnit, 92);
MV_ASSERT_LAYOUT(PerimeterAbilityInfo, TargetTypeUnit, 132);

typedef struct TripWireAbilityInfo {
    int32_t LibId;
    uint8_t RegionEnable;
    int32_t RegionEdgeNum;
    int32_t RegionMaxRegionNum;
    uint8_t BidirectionEnable;
    uint8_t DetailGetEnable;
    uint8_t enable;
    // The fourth of four flags in a row, from 16 to 19. They fill a 4-byte slot exactly, and the
    // next number starts at 20 without padding.
    uint8_t MaxTargetSizeEnable;
    int32_t MaxTargetSizeMax;
    int32_t MaxTargetSizeMin;
    uint8_t MinTargetSizeEnable;
    int32_t MinTargetSizeMax;
    int32_t MinTargetSizeMin;
    uint8_t TargetSizeConstrainEnable;
    int32_t TargetSizeConstrainMax;
    int32_t TargetSizeConstrainMin;
    uint8_t TargetTypeConstrainEnable;
    int32_t TargetTypeConstrainMax;
    int32_t TargetTypeConstrainMin;
    uint8_t TargetTypeEnable;
    int32_t TargetTypeMax;
    int32_t TargetTypeMin;
    uint8_t TriggerDirectionEnable;
    char MaxTargetSizeUnit[10];
    char MinTargetSizeUnit[10];
    char TargetSizeConstrainUnit[10];
    char TargetTypeConstrainUnit[10];
    char TargetTypeUnit[10];
} TripWireAbilityInfo;
MV_ASSERT_LAYOUT(TripWireAbilityInfo, MaxTargetSizeEnable, 19);
MV_ASSERT_LAYOUT(TripWireAbilityInfo, TriggerDirectionEnable, 76);
// The unit text follows the flag at 76 directly, since characters may start at any offset.
MV_ASSERT_LAYOUT(TripWireAbilityInfo, MaxTargetSizeUnit, 77);
MV_ASSERT_LAYOUT(TripWireAbilityInfo, TargetTypeUnit, 117);

typedef struct MultiTripWireAbilityInfo {
    int32_t LibId;
    uint8_t RegionEnable;
    int32_t RegionEdgeNum;
    int32_t RegionMaxRegionNum;
    uint8_t DetailGetEnable;
    uint8_t enable;
    uint8_t MaxTargetSizeEnable;
    int32_t MaxTargetSizeMax;
    int32_t MaxTargetSizeMin;
    uint8_t MinTargetSizeEnable;
    int32_t MinTargetSizeMax;
    int32_t MinTargetSizeMin;
    uint8_t TargetSizeConstrainEnable;
    int32_t TargetSizeConstrainMax;
    int32_t TargetSizeConstrainMin;
    uint8_t TargetTypeConstrainEnable;
    int32_t TargetTypeConstrainMax;
    int32_t TargetTypeConstrainMin;
    uint8_t TargetTypeEnable;
    int32_t TargetTypeMax;
    int32_t TargetTypeMin;
    uint8_t TimeIntervalEnable;
    // Min comes before Max for this field alone; the size and type limits above have Max first.
    int32_t TimeIntervalMin;
    int32_t TimeIntervalMax;
    // One flag, although a MultiTripWireRegionInfo has two trigger directions.
    uint8_t TriggerDirectionEnable;
    char MaxTargetSizeUnit[10];
    char MinTargetSizeUnit[10];
    char TargetSizeConstrainUnit[10];
    char TargetTypeConstrainUnit[10];
    char TargetTypeUnit[10];
    char TimeIntervalUnit[10];
} MultiTripWireAbilityInfo;
MV_ASSERT_LAYOUT(MultiTripWireAbilityInfo, TimeIntervalMin, 80);
MV_ASSERT_LAYOUT(MultiTripWireAbilityInfo, TriggerDirectionEnable, 88);
// Units start at 89, right after the last flag; five texts of 10 bytes come before this one, so 89
// + 50 = 139.
MV_ASSERT_LAYOUT(MultiTripWireAbilityInfo, TimeIntervalUnit, 139);

typedef struct LoiterAbilityInfo {
    int32_t LibId;
    uint8_t AnalysisPathEnable;
    int32_t AnalysisPathMax;
    int32_t AnalysisPathMin;
    uint8_t DetailGetEnable;
    int32_t RegionEdgeNum;
    uint8_t enable;
    int32_t RegionMaxRegionNum;
    uint8_t MaxTargetSizeEnable;
    int32_t MaxTargetSizeMax;
    int32_t MaxTargetSizeMin;
    uint8_t MinTargetSizeEnable;
    int32_t MinTargetSizeMax;
    int32_t MinTargetSizeMin;
    uint8_t MinTimeEnable;
    int32_t MinTimeMax;
    int32_t MinTimeMin;
    uint8_t RegionEnable;
    uint8_t TargetSizeConstrainEnable;
    int32_t TargetSizeConstrainMax;
    int32_t TargetSizeConstrainMin;
    uint8_t TargetTypeConstrainEnable;
    int32_t TargetTypeConstrainMax;
    int32_t TargetTypeConstrainMin;
    uint8_t TargetTypeEnable;
    int32_t TargetTypeMax;
    int32_t TargetTypeMin;
    char AnalysisPathUnit[10];
    char MaxTargetSizeUnit[10];
    char MinTargetSizeUnit[10];
    char MinTimeUnit[10];
    char TargetSizeConstrainUnit[10];
    char TargetTypeConstrainUnit[10];
    char TargetTypeUnit[10];
} LoiterAbilityInfo;
MV_ASSERT_LAYOUT(LoiterAbilityInfo, TargetSizeConstrainEnable, 69);
MV_ASSERT_LAYOUT(LoiterAbilityInfo, AnalysisPathUnit, 104);
// The seventh unit text: 104 + 6 × 10 = 164.
MV_ASSERT_LAYOUT(LoiterAbilityInfo, TargetTypeUnit, 164);

typedef struct MultiLoiterAbilityInfo {
    int32_t LibId;
    uint8_t AnalysisPathEnable;
    int32_t AnalysisPathMax;
    int32_t AnalysisPathMin;
    uint8_t DetailGetEnable;
    int32_t RegionEdgeNum;
    uint8_t enable;
    uint8_t ForbiddenTypeEnable;
    int32_t RegionMaxRegionNum;
    uint8_t MaxTargetSizeEnable;
    int32_t MaxTargetSizeMax;
    int32_t MaxTargetSizeMin;
    // Maximum is the name of the rule's field here, so MaximumMax and MaximumMin are the upper and
    // lower limit of that field. The same goes for Minimum below.
    uint8_t MaximumEnable;
    int32_t MaximumMax;
    int32_t MaximumMin;
    uint8_t MinTargetSizeEnable;
    int32_t MinTargetSizeMax;
    int32_t MinTargetSizeMin;
    uint8_t MinTimeEnable;
    int32_t MinTimeMax;
    int32_t MinTimeMin;
    uint8_t MinimumEnable;
    int32_t MinimumMax;
    int32_t MinimumMin;
    uint8_t RegionEnable;
    uint8_t TargetSizeConstrainEnable;
    int32_t TargetSizeConstrainMax;
    int32_t TargetSizeConstrainMin;
    char AnalysisPathUnit[10];
    char MaxTargetSizeUnit[10];
    char MaximumUnit[10];
    char MinTargetSizeUnit[10];
    char MinTimeUnit[10];
    char MinimumUnit[10];
    char TargetSizeConstrainUnit[10];
} MultiLoiterAbilityInfo;
// Shares the slot of the flag before it, at 24 and 25; the next number follows at 28.
MV_ASSERT_LAYOUT(MultiLoiterAbilityInfo, ForbiddenTypeEnable, 25);
MV_ASSERT_LAYOUT(MultiLoiterAbilityInfo, TargetSizeConstrainEnable, 93);
MV_ASSERT_LAYOUT(MultiLoiterAbilityInfo, AnalysisPathUnit, 104);
MV_ASSERT_LAYOUT(MultiLoiterAbilityInfo, TargetSizeConstrainUnit, 164);

/* The one layout of the left-object, moved-object and no-parking abilities. */
typedef struct ObjLeftAbilityInfo {
    int32_t LibId;
    uint8_t DetailGetEnable;
    int32_t RegionEdgeNum;
    uint8_t enable;
    int32_t RegionMaxRegionNum;
    uint8_t MaxTargetSizeEnable;
    int32_t MaxTargetSizeMax;
    int32_t MaxTargetSizeMin;
    uint8_t MinTargetSizeEnable;
    int32_t MinTargetSizeMax;
    int32_t MinTargetSizeMin;
    uint8_t MinTimeEnable;
    int32_t MinTimeMax;
    int32_t MinTimeMin;
    uint8_t RegionEnable;
    char MaxTargetSizeUnit[10];
    char MinTargetSizeUnit[10];
    char MinTimeUnit[10];
} ObjLeftAbilityInfo;
MV_ASSERT_LAYOUT(ObjLeftAbilityInfo, RegionEnable, 56);
MV_ASSERT_LAYOUT(ObjLeftAbilityInfo, MaxTargetSizeUnit, 57);
MV_ASSERT_LAYOUT(ObjLeftAbilityInfo, MinTimeUnit, 77);
// As with the region types, these names are aliases of one struct, so the compiler does not tell
// the three abilities apart.
typedef ObjLeftAbilityInfo ObjMovedAbilityInfo;
typedef ObjLeftAbilityInfo NoParkingAbilityInfo;

typedef struct AbnormalSpeedAbilityInfo {
    // Here enable comes first and LibId second, the reverse of the perimeter ability. Code that
    // reads LibId from the start of any ability struct would get this flag and its padding
    // instead.
    uint8_t enable;
    int32_t LibId;
    uint8_t RegionEnable;
    int32_t RegionEdgeNum;
    int32_t RegionMaxRegionNum;
    uint8_t DetailGetEnable;
    uint8_t TargetTypeConstrainEnable;
    // In this struct each Min comes before its Max.
    int32_t TargetTypeConstrainMin;
    int32_t TargetTypeConstrainMax;
    uint8_t TargetTypeEnable;
    int32_t TargetTypeMin;
    int32_t TargetTypeMax;
    uint8_t TargetSizeConstrainEnable;
    int32_t TargetSizeConstrainMin;
    int32_t TargetSizeConstrainMax;
    uint8_t MinTargetSizeEnable;
    int32_t MinTargetSizeMin;
    int32_t MinTargetSizeMax;
    uint8_t MaxTargetSizeEnable;
    int32_t MaxTargetSizeMin;
    int32_t MaxTargetSizeMax;
    uint8_t RateLimitingTypeEnable;
    int32_t RateLimitingTypeMin;
    int32_t RateLimitingTypeMax;
    // MinRate is the field and the next two are its limits: MinRateMin the lowest and MinRateMax
    // the highest value it may have.
    uint8_t MinRateEnable;
    int32_t MinRateMin;
    int32_t MinRateMax;
    uint8_t MaxRateEnable;
    int32_t MaxRateMin;
    int32_t MaxRateMax;
    char TargetTypeConstrainUnit[10];
    char TargetTypeUnit[10];
    char TargetSizeConstrainUnit[10];
    char MinTargetSizeUnit[10];
    char MaxTargetSizeUnit[10];
    char RateLimitingTypeUnit[10];
    char MinRateUnit[10];
    char MaxRateUnit[10];
} AbnormalSpeedAbilityInfo;
MV_ASSERT_LAYOUT(AbnormalSpeedAbilityInfo, TargetTypeConstrainEnable, 21);
MV_ASSERT_LAYOUT(AbnormalSpeedAbilityInfo, MaxRateMax, 112);
MV_ASSERT_LAYOUT(AbnormalSpeedAbilityInfo, TargetTypeConstrainUnit, 116);
// The last of eight unit texts: 116 + 7 × 10 = 186. It ends at 196, a multiple of 4, so no padding
// follows.
MV_ASSERT_LAYOUT(AbnormalSpeedAbilityInfo, MaxRateUnit, 186);

typedef struct ConverseAbilityInfo {
    int32_t LibId;
    uint8_t ConverseAngleEnable;
    // Float limits, to match the float ConverseAngle of the region.
    float ConverseAngleMax;
    float ConverseAngleMin;
    uint8_t DetailGetEnable;
    int32_t RegionEdgeNum;
    uint8_t enable;
    int32_t RegionMaxRegionNum;
    uint8_t MaxTargetSizeEnable;
    int32_t MaxTargetSizeMax;
    int32_t MaxTargetSizeMin;
    uint8_t MinTargetSizeEnable;
    int32_t MinTargetSizeMax;
    int32_t MinTargetSizeMin;
    uint8_t RegionEnable;
    uint8_t TargetSizeConstrainEnable;
    int32_t TargetSizeConstrainMax;
    int32_t TargetSizeConstrainMin;
    uint8_t TargetTypeConstrainEnable;
    int32_t TargetTypeConstrainMax;
    int32_t TargetTypeConstrainMin;
    uint8_t TargetTypeEnable;
    int32_t TargetTypeMax;
    int32_t TargetTypeMin;
    char ConverseAngleUnit[10];
    char MaxTargetSizeUnit[10];
    char MinTargetSizeUnit[10];
    char TargetSizeConstrainUnit[10];
    char TargetTypeConstrainUnit[10];
    char TargetTypeUnit[10];
} ConverseAbilityInfo;
MV_ASSERT_LAYOUT(ConverseAbilityInfo, TargetSizeConstrainEnable, 57);
MV_ASSERT_LAYOUT(ConverseAbilityInfo, ConverseAngleUnit, 92);
MV_ASSERT_LAYOUT(ConverseAbilityInfo, TargetTypeUnit, 142);

typedef struct AdvancedAbilityInfo {
    uint8_t enable;
    int32_t LibId;
    uint8_t SceneEnable;
    int32_t SceneMin;
    int32_t SceneMax;
    // The first of eight flags in a row, from 20 to 27, which fill two 4-byte slots. These first
    // seven have no limits of their own; CameraShake, the eighth, does.
    uint8_t HightEnable;
    uint8_t AngleEnable;
    uint8_t FOVEnable;
    uint8_t PixelToRealSizeEnable;
    uint8_t RealSizeEnable;
    uint8_t SegmentLayTypeEnable;
    uint8_t SegmentEnable;
    uint8_t CameraShakeEnable;
    int32_t CameraShakeMin;
    int32_t CameraShakeMax;
    uint8_t HighNoiseEnable;
    int32_t HighNoiseMin;
    int32_t HighNoiseMax;
    uint8_t LowContrastEnable;
    int32_t LowContrastMin;
    int32_t LowContrastMax;
    uint8_t PeriodMotionEnable;
    int32_t PeriodMotionMin;
    int32_t PeriodMotionMax;
    uint8_t PeriodMotionTimeEnable;
    int32_t PeriodMotionTimeMin;
    int32_t PeriodMotionTimeMax;
    // Six texts, although more fields than that have a flag: CameraShake, HighNoise, LowContrast
    // and PeriodMotion, for example, have limits and no unit.
    char SceneUnit[10];
    char HightUnit[10];
    char AngleUnit[10];
    char FOVUnit[10];
    char RealSizeUnit[10];
    char PeriodMotionTimeUnit[10];
} AdvancedAbilityInfo;
MV_ASSERT_LAYOUT(AdvancedAbilityInfo, CameraShakeEnable, 27);
MV_ASSERT_LAYOUT(AdvancedAbilityInfo, PeriodMotionTimeMax, 80);
MV_ASSERT_LAYOUT(AdvancedAbilityInfo, SceneUnit, 84);
MV_ASSERT_LAYOUT(AdvancedAbilityInfo, PeriodMotionTimeUnit, 134);

typedef struct SignalBadAbilityInfo {
    int32_t LibId;
    uint8_t enable;
    uint8_t DetailGetEnable;
} SignalBadAbilityInfo;
// Both flags follow LibId directly, at 4 and 5. Two bytes of padding complete the struct to 8.
MV_ASSERT_LAYOUT(SignalBadAbilityInfo, DetailGetEnable, 5);

typedef struct CameraTamperAbilityInfo {
    // Comes before LibId, as in the abnormal-speed and advanced abilities.
    uint8_t enable;
    int32_t LibId;
    uint8_t MinTimeEnable;
    int32_t MinTimeMax;
    int32_t MinTimeMin;
    char MinTimeUnit[10];
} CameraTamperAbilityInfo;
MV_ASSERT_LAYOUT(CameraTamperAbilityInfo, MinTimeUnit, 20);

typedef struct HCNTAbilityInfo {
    int32_t LibId;
    uint8_t RegionEnable;
    int32_t RegionEdgeNum;
    int32_t RegionMaxRegionNum;
    uint8_t DetailGetEnable;
    uint8_t enable;
    uint8_t TriggerDirectionEnable;
    uint8_t MaxHCNTEnable;
    int32_t MaxHCNTMax;
    int32_t MaxHCNTMin;
} HCNTAbilityInfo;
// Four flags fill the slot from 16 to 19, so MaxHCNTMax starts at 20 and MaxHCNTMin at 24.
MV_ASSERT_LAYOUT(HCNTAbilityInfo, MaxHCNTEnable, 19);
MV_ASSERT_LAYOUT(HCNTAbilityInfo, MaxHCNTMin, 24);

typedef struct LibCommonAbilityInfo {
    int32_t ID;
    uint8_t enable;
    int32_t videoWidth;
    int32_t videoHeight;
    int32_t totalAnalyseRegionNum;
    int32_t MaxEnableFunsNum;
} LibCommonAbilityInfo;
MV_ASSERT_SIZE(LibCommonAbilityInfo, 24);

typedef struct IntelligenceLibInfoData {
    int32_t Version;
    int32_t LibCount; /* 0 to 32 */
    LibCommonAbilityInfo Libs[32];
} IntelligenceLibInfoData;
// 8 + 32 × 24 = 776. Only the first LibCount entries are valid.
MV_ASSERT_SIZE(IntelligenceLibInfoData, 776);

typedef struct PixelToRealSizeInfo {
    int32_t RealSize;
    int32_t SegmentLayType;
    LineCrossInfo Segment;
} PixelToRealSizeInfo;
MV_ASSERT_SIZE(PixelToRealSizeInfo, 24);

typedef struct AdvancedParamInfo {
    int32_t Scene;
    int32_t Hight;
    // Angle and FOV are floats while the fields around them are whole numbers. All are 4 bytes
    // wide, so a mix-up of types would not show in the size check.
    float Angle;
    float FOV;
    int32_t CameraShake;
    int32_t HighNoise;
    int32_t LowContrast;
    int32_t PeriodMotion;
    int32_t PeriodMotionTime;
    int32_t CalibrationCount; /* 0 to 10 */
    PixelToRealSizeInfo PixelToRealSizeList[10];
} AdvancedParamInfo;
// Nine 4-byte settings and the count take 40 bytes, and ten calibration entries of 24 bytes
// follow: 40 + 240 = 280.
MV_ASSERT_SIZE(AdvancedParamInfo, 280);
MV_ASSERT_LAYOUT(AdvancedParamInfo, PixelToRealSizeList, 40);

typedef struct HCNTQueryConditionInfo {
    int32_t Type;
    int32_t Interval;
    char DeviceId[33];
    char DeviceIp[51];
    int32_t CameraId;
    // A 64-bit number and not a TimeInfo, unlike the times in QueryConditionInfo. It starts at 96,
    // a multiple of 8, so no padding comes before it.
    int64_t BeginTime;
    int64_t EndTime;
} HCNTQueryConditionInfo;
MV_ASSERT_SIZE(HCNTQueryConditionInfo, 112);
MV_ASSERT_LAYOUT(HCNTQueryConditionInfo, DeviceIp, 41);
MV_ASSERT_LAYOUT(HCNTQueryConditionInfo, CameraId, 92);
MV_ASSERT_LAYOUT(HCNTQueryConditionInfo, BeginTime, 96);

typedef struct HCNTItemInfo {
    // Being 64 bits wide, it makes the item aligned to 8 and is the reason for the gap after
    // ItemCount in the result struct.
    int64_t Time;
    int32_t NumIn;
    int32_t NumOut;
    char DeviceId[33];
    char DeviceIp[51];
    int32_t CameraId;
} HCNTItemInfo;
MV_ASSERT_SIZE(HCNTItemInfo, 104);
MV_ASSERT_LAYOUT(HCNTItemInfo, DeviceIp, 49);
MV_ASSERT_LAYOUT(HCNTItemInfo, CameraId, 100);

typedef struct HCNTQueryResultInfo {
    int32_t ItemCount; /* 0 to 32 */
    HCNTItemInfo Items[32];
} HCNTQueryResultInfo;
// 4 bytes of count, 4 of padding and 32 items of 104 bytes: 8 + 3328 = 3336.
MV_ASSERT_SIZE(HCNTQueryResultInfo, 3336);
MV_ASSERT_LAYOUT(HCNTQueryResultInfo, Items, 8);

/* ================================================================ exports */

/* Frame: library start-up and shut-down, version, error texts. */
MORVANE_API int SDK_Init(void);
MORVANE_API int SDK_UnInit(void);
/* Writes 0x00020007 and returns the pointer (null: returns null). */
MORVANE_API int *SDK_GetVersion(int *version);
/* Always zero-terminated within size bytes; nothing for a null buffer or size 0. */
MORVANE_API void SDK_FormatMessage(int code, char *buffer, unsigned int size);

/* Login, logout and connection state. timeout: reply time-out in ms. */
MORVANE_API int SDK_Login(int *handle, LoginInfo *info, int timeout);
// The handle is gone once it has been found, whatever the device answers. A device that stays
// silent past the time limit still gives 0, and so does a nonzero handle for which the lookup says
// -4.
MORVANE_API int SDK_Logout(int handle);
// A null callback or a zero user word leaves the stored one as it is. Passing null therefore does
// not switch the reports off, and a callback set before stays in use.
MORVANE_API int SDK_SetDeviceConnectStateClk(int handle, DeviceConnectStateCallback callback, SDKUserData user);

/* Live player. */
MORVANE_API int SDK_RemoteLivePlayer_Open(int loginHandle, LivePlayerParam param, int *handle);
MORVANE_API int SDK_RemoteLivePlayer_Play(int handle);
MORVANE_API int SDK_RemoteLivePlayer_Pause(int handle);
// The handle is checked before the pointer, so -4 for a null status appears only when the handle
// itself is good.
MORVANE_API int SDK_RemoteLivePlayer_GetPlayStatus(int handle, int *status);
// Later calls on the handle fail at once, while the stream session is taken down in the
// background. A draw callback still running is waited for up to 100 ms. Two threads that close the
// same player can both get 0.
MORVANE_API int SDK_RemoteLivePlayer_Close(int handle);
MORVANE_API int SDK_RemoteLivePlayer_PlaySound(int handle);
MORVANE_API int SDK_RemoteLivePlayer_StopSound(int handle);
MORVANE_API int SDK_RemoteLivePlayer_IsOnSound(int handle, uint8_t *on);
MORVANE_API int SDK_RemoteLivePlayer_SetVolume(int handle, int volume);
MORVANE_API int SDK_RemoteLivePlayer_GetVolume(int handle, int *volume);
MORVANE_API int SDK_RemoteLivePlayer_SetVideoEffect(int handle, int brightness, int contrast, int hue, int saturation);
// Needs all four pointers: if one is null the call gives -4 and the player is not asked.
MORVANE_API int SDK_RemoteLivePlayer_GetVideoEffect(int handle, int *brightness, int *contrast, int *hue,
                                                    int *saturation);
MORVANE_API int SDK_RemoteLivePlayer_ZoomInVideo(int handle);
MORVANE_API int SDK_RemoteLivePlayer_ZoomOutVideo(int handle);
MORVANE_API int SDK_RemoteLivePlayer_ZoomInVideoEx(int handle, int left, int top, int right, int bottom);
// For a valid handle the result is 0, because the player's operation reports nothing back. The
// same holds for the draw mode, draw flag, real-time mode and notify window calls.
MORVANE_API int SDK_RemoteLivePlayer_RestoreVideo(int handle);
MORVANE_API int SDK_RemoteLivePlayer_Refresh(int handle);
MORVANE_API int SDK_RemoteLivePlayer_SetDrawVideoMode(int handle, int mode);
// Taken as a yes or no: any nonzero flag is passed on as true.
MORVANE_API int SDK_RemoteLivePlayer_SetDrawVideoFlag(int handle, uint8_t flag);
MORVANE_API int SDK_RemoteLivePlayer_SetRealtimeMode(int handle, int mode);
// Callback and user word are replaced together, and a null callback ends the calls. The old
// callback can still be running on another thread when this returns, so its data must outlive that
// draw.
MORVANE_API int SDK_RemoteLivePlayer_SetDrawCallback(int handle, LivePlayerDrawCallback callback, SDKUserData user);
MORVANE_API int SDK_RemoteLivePlayer_SetNotifyWindow(int handle, SDKWindow window, unsigned int message, int lParam);
// Both pointers are needed; with one of them null the result is -4.
MORVANE_API int SDK_RemoteLivePlayer_GetPictureSize(int handle, int *width, int *height);
MORVANE_API int SDK_RemoteLivePlayer_GetCurrentEncodeType(int handle, int *codec);
MORVANE_API int SDK_RemoteLivePlayer_GetCurrentBitRate(int handle, int *bitRate);
MORVANE_API int SDK_RemoteLivePlayer_GetCurrentFrameRate(int handle, int *frameRate);
MORVANE_API int SDK_RemoteLivePlayer_GetCurrentStreamId(int handle, int *streamId);
MORVANE_API int SDK_RemoteLivePlayer_MakeKeyFrame(int handle);
// Gives -503 while the stream is broken or its reconnection has failed, so an old picture is not
// saved as a new one. A null file name or format gives -4.
MORVANE_API int SDK_RemoteLivePlayer_SnapShot(int handle, const char *fileName, const char *format);
// Refuses a null name with -4 and a path of more than 511 bytes with -8. This is a separate step
// from SDK_RemoteLivePlayer_StartRecord, which takes no file name.
MORVANE_API int SDK_RemoteLivePlayer_SetRecordFile(int handle, const char *fileName, int format);
MORVANE_API int SDK_RemoteLivePlayer_StartRecord(int handle);
// Gives 0 for a valid handle, so the result does not say whether a recording was under way.
MORVANE_API int SDK_RemoteLivePlayer_StopRecord(int handle);
MORVANE_API int SDK_RemoteLivePlayer_GetRecordStatus(int handle, int *status);

/* Video controller (raw frames of one channel) and PTZ. */
MORVANE_API int SDK_VideoController_Open(int loginHandle, int channel, int stream, int readMode, int *handle);
MORVANE_API int SDK_VideoController_StartVideo(int handle);
MORVANE_API int SDK_VideoController_StopVideo(int handle);
MORVANE_API int SDK_VideoController_Close(int handle);
MORVANE_API int SDK_VideoController_Ctrl(int handle, int code);
MORVANE_API int SDK_VideoController_SetMessageCallback(int handle, AVMessageCallback callback, SDKUserData user);
MORVANE_API int SDK_VideoController_SetAVDataCallback(int handle, AVDataCallback callback, SDKUserData user);
MORVANE_API int SDK_PTZController_OpenPTZ(int loginHandle, int channel, int *handle);
MORVANE_API int SDK_PTZController_ClosePTZ(int handle);
// The compiler cannot check data against command, because a void pointer takes any struct.
MORVANE_API int SDK_PTZController_Ctrl(int handle, int command, int parameter, void *data);

/* Device, recorder, camera and remote-sensor controllers. */
MORVANE_API int SDK_DeviceController_Open(int loginHandle, int *handle);
MORVANE_API int SDK_DeviceController_Close(int handle);
/* Raw binary commands: the reply's leading 32-bit value, or a code. Reply bytes that do not fit
   replySize give -10 with *replyLength untouched; no buffer or size 0 gives length 0. A negative
   length or size gives -8 and nothing is sent. */
MORVANE_API int SDK_DeviceController_Ctrl(int handle, int value, int commandId, const unsigned char *request,
                                          int requestLength, unsigned char *reply, int replySize, int *replyLength);
MORVANE_API int SDK_DeviceController_GetConfig(int handle, int value, int commandId, unsigned char *reply,
                                               int replySize, int *replyLength);
MORVANE_API int SDK_DeviceController_SetConfig(int handle, int value, int commandId, const unsigned char *request,
                                               int requestLength);
MORVANE_API int SDK_DeviceController_Restart(int handle);
MORVANE_API int SDK_DeviceController_Reset(int handle, unsigned int *items);
// The struct goes by value, so all 152 bytes are copied and the call cannot write anything back
// into the caller's record.
MORVANE_API int SDK_DeviceController_RecordCtrl(int handle, RecordCtrlInfo info);
MORVANE_API int SDK_DeviceController_BlindCtrl(int handle, int code, int channel, int value, void *area);
/* length: a value above 0 on entry is the buffer's size, and a picture larger than that gives
   -10 with nothing copied; 0 or less trusts the buffer to hold any picture of the device. On
   success the picture's size in bytes. A null buffer gives -3. */
MORVANE_API int SDK_SnapshotPicture(int handle, int channel, int value, int timeout, unsigned char *buffer,
                                    int *length);
MORVANE_API int SDK_NVRDeviceController_Open(int loginHandle, int *handle);
MORVANE_API int SDK_NVRDeviceController_Close(int handle);
// This exact spelling is the exported symbol. Programs look the function up by it, so a rename
// would break those already built.
MORVANE_API int SDK_NVRDeviceController_GetChanenlInfo(int handle, ChannelInfoList *channels);
MORVANE_API int SDK_IPCDeviceController_Open(int loginHandle, int *handle);
MORVANE_API int SDK_IPCDeviceController_Close(int handle);
// Neither the type nor the size of out is visible to the compiler. The rule structs run from 2848
// to 662052 bytes, so the caller has to supply the struct that belongs to the code.
MORVANE_API int SDK_IPCDeviceController_GetIntelligenceAnalysisParam(int handle, int code, void *out,
                                                                     void *condition);
MORVANE_API int SDK_IPCDeviceController_SetIntelligenceAnalysisParam(int handle, int code, void *in);
// Takes the region list by value, while the matching Get takes a pointer because it has to fill
// the list.
MORVANE_API int SDK_IPCDeviceController_SetROIInfoParam(int handle, int first, int second, ROIInfoListInfo info);
MORVANE_API int SDK_IPCDeviceController_GetROIInfoParam(int handle, int first, int second, ROIInfoListInfo *info);
MORVANE_API int SDK_RemoteSensorContrller_Open(int loginHandle, int channel, int *handle);
MORVANE_API int SDK_RemoteSensorContrller_Close(int handle);
MORVANE_API int SDK_RemoteSensorContrller_SetConfig(int handle, int key, int value);
MORVANE_API int SDK_RemoteSensorContrller_GetConfig(int handle, int key, int *value);

/* Record, log and alarm queries; record playback by time. */
MORVANE_API int SDK_RecordQuery_Open(int loginHandle, QueryConditionInfo condition, int *handle, int *count);
// Used between the Open, which gives the handle and the number of results, and the Close. Items
// are fetched one at a time by index.
MORVANE_API int SDK_RecordQuery_Query(int handle, int index, RecordTimeSegmentData *item);
MORVANE_API int SDK_RecordQuery_Close(int handle);
MORVANE_API int SDK_LogInfoQuery_Open(int loginHandle, QueryConditionInfo condition, int *handle, int *count);
MORVANE_API int SDK_LogInfoQuery_Query(int handle, int index, LogInfoData *item);
MORVANE_API int SDK_LogInfoQuery_Close(int handle);
MORVANE_API int SDK_AlarmInfoQuery_Open(int loginHandle, QueryConditionInfo condition, int *handle, int *count);
MORVANE_API int SDK_AlarmInfoQuery_Query(int handle, int index, AlarmInfoData *item);
MORVANE_API int SDK_AlarmInfoQuery_Close(int handle);
MORVANE_API int SDK_RecordDateController_Open(int loginHandle, int channel, RecordTimeSegmentData segment,
                                              int *handle);
MORVANE_API int SDK_RecordDateController_Ctrl(int handle, int code, int value);
MORVANE_API int SDK_RecordDateController_ReadFrame(int handle, RecordFrameInfo *frame);
MORVANE_API int SDK_RecordDateController_Read(int handle, unsigned char *buffer, int size);
MORVANE_API int SDK_RecordDateController_Close(int handle);

/* Message center, alarm center, discovery and network settings. */
MORVANE_API int SDK_MessageCenter_Init(int *handle);
MORVANE_API int SDK_MessageCenter_AddDevice(int handle, LoginInfo *info);
// Only Address, Port and IPProtoVer are read, so the other fields need not match those used when
// the device was added.
MORVANE_API int SDK_MessageCenter_RemoveDevice(int handle, LoginInfo *info);
MORVANE_API int SDK_MessageCenter_RemoveAllDevice(int handle);
MORVANE_API int SDK_MessageCenter_SetChannelInfoListener(int handle, ChannelInfoCallback callback, SDKUserData user);
MORVANE_API int SDK_MessageCenter_SetUserParamListener(int handle, UserParamCallback callback, SDKUserData user);
MORVANE_API int SDK_MessageCenter_SetAlarmSourceListener(int handle, AlarmSourceCallback callback, SDKUserData user);
MORVANE_API int SDK_MessageCenter_Open(int handle);
// Ends the center but leaves its handle in place; SDK_MessageCenter_Uninit is still needed to
// release it.
MORVANE_API void SDK_MessageCenter_Close(int handle);
// The listeners are shut before this returns, and what must still be told to the devices is sent
// in the background. A handle that is not known is ignored without a sign, as there is no result.
MORVANE_API void SDK_MessageCenter_Uninit(int handle);
MORVANE_API int CMS_Init(int *handle);
MORVANE_API int CMS_UnInit(int handle);
MORVANE_API int CMS_AlarmCenter_Open(int handle);
MORVANE_API int CMS_AlarmCenter_Close(int handle);
MORVANE_API int CMS_AlarmCenter_AddDeviceInfo(int handle, LoginInfo *info);
MORVANE_API int CMS_AlarmCenter_RemoveDeviceInfo(int handle, LoginInfo *info);
MORVANE_API int CMS_AlarmCenter_RemoveAll(int handle);
MORVANE_API int CMS_AlarmCenter_SetAlarmCallback(int handle, AlarmSourceCallback callback, SDKUserData user);
MORVANE_API int CMS_AlarmCenter_SetMessageCallback(int handle, AlarmCenterMessageCallback callback, SDKUserData user);
MORVANE_API int CMS_DeviceDiscovery_Init(int *handle, LoginInfo *address, unsigned int *deviceTypes,
                                         uint8_t reportOnce, int searchInterval);
MORVANE_API int CMS_DeviceDiscovery_SetDeviceCallback(int handle, DeviceDiscoveryCallback callback, SDKUserData user);
MORVANE_API int CMS_DeviceDiscovery_SetSearchFlag(int handle, uint8_t flag);
MORVANE_API int CMS_DeviceDiscovery_Start(int handle);
MORVANE_API int CMS_DeviceDiscovery_Stop(int handle);
// Takes no handle: the device is described by target in this one call, so no login handle is
// passed.
MORVANE_API int CMS_DeviceModifyer_SetHostNetwork(LoginInfo *target, HostNetworkInfo *network, const char *userName,
                                                  const char *password, const char *deviceId);

/* Audio controller and talk. The payload (Data) of a frame SDK_AudioController_Read hands out
   belongs to the controller: it stays valid until that controller's next Read or its CloseAudio. */
MORVANE_API int SDK_AudioController_OpenAudio(int loginHandle, int channel, int codec, int *handle);
MORVANE_API int SDK_AudioController_Read(int handle, RecordFrameInfo *frame);
MORVANE_API int SDK_AudioController_CloseAudio(int handle);
MORVANE_API int SDK_AudioController_OpenPlayer(int handle, int channel, int codec);
// The frame struct is copied but its Data pointer still refers to the caller's bytes, so they have
// to stay in place for the whole call.
MORVANE_API int SDK_AudioController_Write(int handle, RecordFrameInfo frame);
MORVANE_API int SDK_AudioController_ClosePlayer(int handle);
MORVANE_API int SDK_RemoteInterPhone_Start(int loginHandle, int codec, int transferType, int *handle);
MORVANE_API int SDK_RemoteInterPhone_Stop(int handle);

// An exported C++ class (the IP tools class).
#define MORVANE_CLASS MORVANE_VISIBLE

#ifdef __cplusplus
#if defined(__has_include) && __has_include("domain/records/CoreDeviceIdentityRecords.h")
// Inside the library's source tree: the record itself.
#include "domain/records/CoreDeviceIdentityRecords.h"
#else
#include <string>

// A network address as the address tools fill it: the library's address record, in its layout.
// Construction, copies, destruction and comparison are the library's own.
class MORVANE_CLASS InetAddr
{
public:
    // Only declared here and defined in the library, which lets the library set the private record
    // type. A program cannot make an address with a different type number.
    InetAddr();
    InetAddr(const InetAddr &other);
    InetAddr &operator=(const InetAddr &other);
    // Being virtual, it adds a hidden pointer at the start of the object. Removing the word would
    // shift every field away from where the library expects it.
    virtual ~InetAddr();
    // Same record type, then the texts byte for byte, the port and the protocol version.
    bool operator==(const InetAddr &other) const;

    // Returns a reference into the object, so copy the text if it is needed after the address is
    // changed or destroyed.
    const std::string &getIP() const { return IP; }
    void setIP(const std::string &value) { IP = value; }
    uint16_t getPORT() const { return PORT; }
    void setPORT(uint16_t value) { PORT = value; }
    int32_t getIPProtoVer() const { return IPProtoVer; }
    void setIPProtoVer(int32_t value) { IPProtoVer = value; }

private:
    int32_t m_typeId; // the record type (144), set by the library's constructors

public:
    // A std::string is part of the shared layout, so the program has to be built with a standard
    // library whose string is laid out like the one the library uses.
    std::string IP;         // dotted IPv4 text, IPv6 text or a host name
    // Convert it with htons before storing it in a socket address, which wants network byte order.
    uint16_t PORT;          // host byte order
    int32_t IPProtoVer;     // 1 IPv4, 2 IPv6
};
#endif

// Address tools: classifies IPv4/IPv6 texts, turns an address or host name
// into an InetAddr, and lists the local addresses of one IP version.
class MORVANE_CLASS IPTool
{
public:
    IPTool();
    ~IPTool();
    IPTool &operator=(const IPTool &other);

    // version: 1 IPv4, 2 IPv6; left unchanged when the text is neither.
    bool checkIPAddress(const char *text, int &version);
    // Lists the local addresses of version 1 (IPv4) or 2 (IPv6), at most 30, in the order the
    // system gives them. The IPv6 list leaves out ::1; the IPv4 list keeps 127.0.0.1, so the
    // first IPv4 entry may be the loopback address.
    bool enumIPList(int version);
    int getEnumIPNum();
    // out must hold 49 bytes.
    bool getEnumIP(int index, char *out);
    bool getInetAddr(const char *text, InetAddr &out);
    bool getIPbyHostname(const char *name, InetAddr &out);
    // out must hold 16 bytes.
    bool getLocalIP(int unused, char *out);
    bool get3GIP(int unused, char *out);
    bool getAdslIP(int unused, char *out);
    bool getEthIP(int unused, char *out);
    bool getIpv6Mask(int &mask);
    bool getMacAddr(char *mac);

private:
    // Grants access to the private members without adding any data, so it has no effect on the
    // object's layout.
    friend struct IPToolTestAccess;

    bool checkIPv4Address(const char *text);
    bool checkIPv6Address(const char *text);
    int dtob(int value, char *out);

    // Thirty rows of 49 bytes, the same two numbers as the limit of enumIPList and the buffer size
    // getEnumIP asks for. The array lies inside the object, so another size would change the class
    // for programs already compiled.
    char ipList[30][49];
    // Kept with the list inside each object and not guarded by a lock member, so threads that
    // share one IPTool need a lock of their own.
    int ipCount;
};
#endif

#endif  // MORVANE_H
