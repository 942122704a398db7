#pragma once

// The value records of maps, map object settings, cameras and the looks of grids and panels.

#include "foundation/UDataType.h"

#include <QList>
#include <QString>
#include <QVector>

#include <array>
#include <memory>

class QFont;

// A shared font of a style.
using TFontRef = std::shared_ptr<QFont>;

enum TCameraType : quint8 {
    F613 = 0,
    FHTX = 1,
    cUSBCamera = 2,
    GSView = 3,
    VHttp = 4,
    JBN = 5,
    ONVIF = 6,
    DaHua = 7,
    RSTP = 8,
    Surveillance = 9,
    VVarnu = 10,
    vide1 = 11,
    vide2 = 12,
    Hikv = 13,
    Partizan = 14,
    Oskel = 15,
};

enum TCameraConnectType : quint8 { UDP = 0, Tcp = 1, Http = 2 };

enum TPC_ACT : quint8 {
    P_OpenDoor = 0,
    P_CloseDoor = 1,
    P_OpenLong = 2,
    P_LockDoor = 3,
    P_UnLock = 4,
    P_Alarm = 5,
    P_CloseAlarm = 6,
    P_Fire = 7,
    P_CloseFire = 8,
};

enum TFilterObj : quint8 {
    FlEmp = 0,
    flDoor = 1,
    FlControl = 2,
    FlVideo = 3,
    FlDept = 4,
    FlJob = 5,
    FlEventType = 6,
    FlArea = 7,
};

enum TRzVisualStyle : quint8 { vsClassic = 0, vsWinXP = 1, vsGradient = 2 };

enum TGradientDirection : quint8 {
    gdDiagonalUp = 0,
    gdDiagonalDown = 1,
    gdHorizontalEnd = 2,
    gdHorizontalCenter = 3,
    gdHorizontalBox = 4,
    gdVerticalEnd = 5,
    gdVerticalCenter = 6,
    gdVerticalBox = 7,
    gdSquareBox = 8,
    gdBigSquareBox = 9,
};

// Maps and map items

struct RMapData
{
    qint32 MapID = 0;
    QString MapName;
    QString MapfileName;
    qint32 left = 0;
    qint32 Top = 0;
    bool ShowImage = false;
    TColor Color = 0;
    bool operator==(const RMapData &) const = default;
};

struct RMapMain
{
    qint32 Width = 0;
    qint32 Height = 0;
    qint32 left = 0;
    qint32 Top = 0;
    qint32 Mode = 0;
    bool operator==(const RMapMain &) const = default;
};

struct RMapItemData
{
    qint32 MapItemID = 0;
    qint32 FormType = 0;
    qint32 DevType = 0;
    qint32 MapID = 0;
    qint32 ObjID = 0;
    QString Caption;
    bool operator==(const RMapItemData &) const = default;
};

class TSelectedMapItemData : public QList<RMapItemData>
{
};

struct RFilterItem
{
    qint32 ObjectID = 0;
    bool operator==(const RFilterItem &) const = default;
};

class TSelectedFilterS : public QList<RFilterItem>
{
};

struct RFilterOption
{
    bool FilterAndOr = false;
    bool MCOpen = false;
    bool McClose = false;
};

// Settings of map objects

struct RMapEmpOption
{
    QString OutDoorImagefile;
    bool OutDisableImage = false;
};

struct RAlarmObject
{
    QString Name;
    QString AlarmSoundFile;
    bool SoundFilefrmEventType = false;
    bool TigAlarm = false;
    QString GifFile0;
    QString GifFile1;
    QString ImageFile1;
    QString ImageFile2;
    QString ImageFile3;
    bool PlaybyTimes = false;
    qint32 PlayTimes = 0;
    qint32 PlayTime = 0;
    qint32 ImageFlashTime = 0;
    bool AlarmPutOut = false;
};

struct RAlarmToItem
{
    qint32 ObjectType = 0;
    qint32 ObjectID = 0;
    QString ObjectName;
};

struct RAlarmTo
{
    QString Name;
    bool Enable = false;
    TPC_ACT Command = P_OpenDoor;
    QVector<RAlarmToItem> Items;
};

struct REventFirmObject
{
    QString Name;
    QString AlarmSoundFile;
    QString AlarmSoundFile1;
    QString GifFile0;
    QString GifFile1;
    bool PlayHintSound = false;
    bool PlayTTS = false;
    bool NeedPsw = false;
    qint32 TimeDelay = 0;
    qint32 BeforePlay = 0;
};

struct RMapCardVildate
{
    QString Name;
    bool OutSound = false;
    bool UseTTS = false;
    qint32 Days = 0;
    qint32 CheckTimer = 0;
    QString AlarmSoundFile;
};

struct REmailObject
{
    QString Name;
    QString ToEmail;
    QString Smtp;
    QString User;
    QString PassWord; // never logged or shown
    qint32 num = 0;
};

struct RWSDLDataChina
{
    QString Name;
    QString ImageFile1;
    QString scddm;
    QString gfid;
    QString User;
    QString PassWord; // never logged or shown
    bool AutoSend = false;
    qint32 BTSeconds = 0;
    qint32 SourceID = 0;
};

struct RLEDValueItem
{
    qint32 ObjectType = 0;
    qint32 ObjectID = 0;
    QString ObjectName;
    QString TypeName;
    QString LEDValueName;
};

using TLEDItems = QVector<RLEDValueItem>;

struct RLEDMap
{
    QString Name;
    QString IP;
    qint32 Port = 0;
    bool Enable = false;
    qint32 Speed = 0;
    qint32 LEDType = 0;
    TLEDItems Items;
};

struct RLabelRec
{
    qint32 EventLink = 0;
    QString DateTimeFormat;
    qint32 AlarmID = 0;
    bool isPrevRec = false;
};

struct RLabelRec2
{
    qint32 EventLink = 0;
    qint32 EventLink2 = 0;
    QString DateTimeFormat;
    QString DateTimeFormat2;
    QString Caption2;
    qint32 Delay = 0;
    bool DelayChange = false;
    bool ChangeFrmDelay = false;
};

struct RLabelCal
{
    qint32 A1ID = 0;
    qint32 A2ID = 0;
    QString Cal;
    QString DateTimeFormat;
    bool AllCal = false;
    QString AllItem;
};

struct RVideoLabel
{
    QString Caption;
    qint32 EventLink = 0;
    QString DateTimeFormat;
};

struct RVideoLabelS
{
    std::array<RVideoLabel, 6> Items;
    QString ImageFileName;
    qint32 ImageFrom = 0;
    bool DelayClear = false;
    qint32 DelayTime = 0;
    QString IP;
    qint32 Port = 0;
};

struct RTotallTZ
{
    qint32 index = 0;
    QString Name;
    TDateTime FrmTime = 0;
    TDateTime ToTime = 0;
    TDateTime ToClearTime = 0;
};

// Looks of grids and panels

struct RStypte
{
    QString StypeName;
};

struct RVTVStyle
{
    TFontRef Font;
    TFontRef HeadFont;
    TColor HeadColor = 0;
    TColor Background = 0;
    TColor GridLineColor = 0;
    TColor Color = 0;
    TColor BorderColor = 0;
    TColor FocusedSelectionColor = 0;
    TColor FocusedSelectionBorderColor = 0;
    TColor UnfocusedSelectionColor = 0;
    TColor UnfocusedSelectionBorderColor = 0;
    bool ShowFrame = false;
    qint32 BorderWidth = 0;
    qint32 CaptionAlignment = 0;
    qint32 Alignment = 0;
};

struct RPanelStyle
{
    TFontRef Font;
    TRzVisualStyle VisualStyle = vsClassic;
    TGradientDirection GradientDirection = gdDiagonalUp;
    TColor GradientColorStart = 0;
    TColor GradientColorStop = 0;
    qint32 Height = 0;
};

struct RTableListStyle
{
    RVTVStyle VTVStyle;
    RPanelStyle PanelStyle;
    QString EventTimeFormat;
};

struct REmplistObject
{
    RTableListStyle TableListStyle;
    qint32 Range = 0;
    bool EveryDay = false;
    TDateTime StartTime = 0;
    qint32 BeginValue = 0;
    TDateTime BeginDate = 0;
    bool TigerAlarm = false;
    qint32 alarmObjectID = 0;
    qint32 TigerTimeValue = 0;
    qint32 RepeatTime = 0;
    bool SectionEnabled = false;
    qint32 SectionNo = 0;
    bool useBorder = false;
    bool IsBorder = false;
    qint32 LifeTime = 0;
};

struct REventLiveObject
{
    RTableListStyle TableListStyle;
    qint32 MaxNum = 0;
};

struct REventlistObject
{
    TColor VTVColor = 0;
    bool isOut = false;
    QString EventTimeFormat;
    bool ShowVideoCapture = false;
};

// Cameras and video

struct RCameraInfo
{
    qint32 index = 0;
    qint32 VideoID = 0;
    bool Enable = false;
    QString UserName;
    QString PassWord; // never logged or shown
    QString IP;
    qint32 Port = 0;
    QString subnet;
    QString gateway;
    QString mac;
    QString Location;
    QString FileName;
    QString VideoName;
    TCameraType VideoType = F613;
    TCameraConnectType ConnectType = UDP;
};

struct RVideoLink
{
    qint32 index = 0;
    qint32 ID = 0;
    qint32 VideoID = 0;
    qint32 LocType = 0;
    qint32 OwnerID = 0;
    bool LivePhoto = false;
};

struct RVideoOption
{
    QString SoundFileSaveOK;
    QString SoundFileSaveErr;
    QString ID;
    qint32 RecTime = 0;
    bool RecVideo = false;
    bool UseMainStream = false;
};

extern const std::array<const char *, 9> DoorActionText;
extern const std::array<const char *, 21> EventLinkText;
extern const std::array<const char *, 1> LEDTypeText;
extern const std::array<const char *, 8> FilterObjName;
