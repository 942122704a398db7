#pragma once

// The value records the client hands between managers, data modules, dialogs, threads and map
// objects. Every record is a value type: a copy copies every field (texts included); the only
// shared parts are the fields documented as references (bitmaps, tree nodes).

#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>

class QImage;

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;
// Red, green and blue in the low three bytes; a high byte of 0xFF names a system colour.
using TColor = qint32;
// A shared bitmap (employee photo, event picture); empty when there is none.
using TBitmapRef = std::shared_ptr<QImage>;

enum TControlType : quint8 {
    KVDoor1 = 0,
    KVDoor2 = 1,
    KVDoor4 = 2,
    KVBus32A = 3,
    KVBus32B = 4,
    KVBus32C = 5,
    KVBus32D = 6,
    KVBus16 = 7,
    KVWire6 = 8,
    KVYW6100 = 9,
    KVGate1 = 10,
    KVFace = 11,
};

enum TIndefityType : quint8 {
    is_Card = 0,
    is_PIN = 1,
    is_CardPIN = 2,
    is_DCard = 3,
    is_Free = 4,
    is_CardOPIN = 5,
    is_DoorTimer = 6,
    is_alarmTimer = 7,
    is_BttnTime = 8,
    is_Client = 9,
};

enum TAcsType : quint8 { AsDoorTZ = 0, AsAccess = 1, AsSTDoor = 2, AsSTTZ = 3, AsReaderTZ = 4 };

using TChar2 = std::array<quint8, 2>;
using TChar3 = std::array<quint8, 3>;
using TChar4 = std::array<quint8, 4>;
using TChar10 = std::array<quint8, 10>;
using TInNodeNum = std::array<quint8, 16>;
using TOutNodeNum = std::array<quint8, 8>;
using TOutNodeMastNum = std::array<quint8, 8>;
using RST3Status = std::array<qint32, 8>;
using TAInteger = QVector<qint32>;

// Controller function flags; stored as one byte in the controller table ("FuntionMast").
struct RControlFun
{
    bool isUseFun = false;
    bool isOrPIN = false;
    bool isRX485 = false;
    bool isCard8 = false;
    bool isEndDate = false;
    bool isCardorPIN = false;
    bool isShowName = false;
    bool isXP = false;
    bool isTimes = false;
    bool isAdr16 = false;
    qint32 CardNumInPack = 0;
    bool operator==(const RControlFun &) const = default;
};

RControlFun ByteToControlFun(qint32 stored);
qint32 ControlFunToByte(const RControlFun &fun);

// Operators and rights

struct RUser
{
    qint32 index = 0;
    qint32 UserID = 0;
    QString UserCode;
    QString UserName;
    QString PassWord; // never logged or shown
    QString PowerStr;
};

struct RUserPower
{
    qint32 index = 0;
    qint32 Group = 0;
    bool Value = false;
    QString Key;
};

struct RPowerTree
{
    qint32 Group = 0;
    qint32 index = 0;
    bool isRoot = false;
    QString Caption;
    QString CaptionShow;
};

struct RUserArea
{
    qint32 AreaID = 0;
};

struct RUserDept
{
    qint32 DeptID = 0;
};

// Organisation

struct RAreaData
{
    qint32 index = 0;
    qint32 Level = 0;
    qint32 AreaID = 0;
    qint32 UpAreaID = 0;
    QString AreaName;
    QString AreaAddress;
    QString AreaNote;
    bool UserPower = false;
};

struct RDeptData
{
    qint32 index = 0;
    qint32 DeptLevel = 0;
    qint32 DeptID = 0;
    qint32 UpDeptID = 0;
    QString DeptName;
    QString DeptNote;
    bool UserPower = false;
};

struct RJobData
{
    qint32 index = 0;
    qint32 ID = 0;
    QString JobName;
};

struct RHoliday
{
    qint32 HolidayID = 0;
    QString HolidayNote;
    QString HolidayName;
    TDateTime FrmTime = 0;
    TDateTime ToTime = 0;
    qint32 Group = 0;
    bool operator==(const RHoliday &) const = default;
};

// Employees and cards

struct REmployee
{
    qint32 index = 0;
    qint32 EmployeeID = 0;
    QString EmployeeCode;
    QString EmployeeName;
    QString EnglishName;
    QString CardNo; // display form
    QString PIN;
    bool EmpEnable = false;
    bool Sex = false; // false male, true female
    TDateTime Birthday = 0;
    QString PersonCode;
    QString Home;
    QString Phone;
    QString Email;
    QString Car;
    QString Note1;
    QString note2;
    QString note3;
    QString note4;
    QString note5;
    qint32 JobID = 0;
    qint32 DeptID = 0;
    TDateTime RegDate = 0;
    TDateTime EndDate = 0;
    qint32 AccessID = 0;
    bool Deleted = false;
    bool Leave = false;
    TDateTime LeaveDate = 0;
    bool BeKQ = false;
    QString PassWord; // never logged or shown
    qint32 OwnerDoor = 0;
    qint32 LastEventID = 0;
    QString LastEventStr;
    qint32 Event2EmpID = 0;
    TDateTime TimeStamp = 0;
    TDateTime TimeStampx = 0;
};

struct REmpData
{
    REmployee Emp;
    TBitmapRef Image;
    TBitmapRef Image2;
    bool showp1 = false;
    bool showp2 = false;
};

struct RCardPIN
{
    QString Card;
    QString PIN;
    TDateTime EndDate = 0;
};

struct REmp2TCPData
{
    TChar4 Card{};
    TChar2 PIN{};
    TChar2 PIN2{};
    TChar4 PIN4{};
    qint32 EmpID = 0;
    qint32 vYear = 0;
    quint8 vMonth = 0;
    quint8 vDay = 0;
    quint8 vHour = 0;
    quint8 vMinute = 0;
    bool isOrPIN = false;
    bool isEndDate = false;
    bool isCardorPIN = false;
    bool isShowName = false;
    bool isCard8 = false;
    bool ClientFun = false;
    quint8 TZA = 0;
    quint8 TZB = 0;
    quint8 TZC = 0;
    quint8 TZD = 0;
    quint8 Status = 0;
    std::array<quint8, 32> STData{};
    QString MyName;
    quint8 AB = 0;
    quint8 ESDValue = 0;
};

struct RQuryEmp
{
    QString EmpCode;
    QString EmpName;
    QString EngName;
    QString CardNo;
    qint32 DeptID = 0;
    qint32 JobID = 0;
    quint8 Sex = 0;       // 0 and 1 select, other values mean any
    quint8 EmpEnable = 0; // likewise
};

// Houses and landlords

struct RHouseData
{
    qint32 index = 0;
    qint32 ID = 0;
    QString Name;
    qint32 builderID = 0;
    qint32 LandlordID = 0;
    qint32 HouseType = 0;
    QString HouseTy;
    double size = 0;
    QString RegName;
    TDateTime RegDate = 0;
    QString manager;
    QString HouseCode;
    QString Code;
    QString Address;
};

struct RLandlordData
{
    qint32 index = 0;
    qint32 ID = 0;
    QString Name;
    QString Phone;
    QString PerCode;
    QString Moble;
    QString Home;
};

// Controllers, doors, time zones and access levels

struct RControl
{
    qint32 index = 0;
    qint32 ControlID = 0;
    qint32 AreaID = 0;
    QString ControlName;
    QString SerialNo;
    QString DuressPIN;
    bool Enabled = false;
    bool ByIP = false;
    TControlType ControlType = KVDoor1;
    QString LocalSetup;
    QString www;
    QString IP;
    qint32 Port = 0;
    qint32 LockEach = 0;
    qint32 FireTime = 0;
    qint32 AlarmTime = 0;
    qint32 NetID = 0; // serial net, 0 for TCP/IP
    qint32 AlarmMast = 0;
    qint32 Group = 0;
    QString Output;
    QString Input;
    bool is16 = false;
    qint32 FloorDelay = 0;
    qint32 OpenTime = 0;
    qint32 CloseTime = 0;
    qint32 OtherFunction = 0;
    RControlFun ControlFun;
};

// The controller record a door shows. The doors of one controller share one copy: copying a
// door copies a reference, assigning a record gives this door a copy of its own, and Edit
// makes this door's copy its own before it changes (other doors keep theirs). An empty one
// reads as an empty record.
class RSharedControl
{
public:
    RSharedControl() = default;
    RSharedControl(const RControl &AData) : FData(std::make_shared<RControl>(AData)) {}
    RSharedControl &operator=(const RControl &AData)
    {
        FData = std::make_shared<RControl>(AData);
        return *this;
    }
    const RControl &operator*() const { return FData ? *FData : Empty(); }
    const RControl *operator->() const { return &**this; }
    operator const RControl &() const { return **this; }
    RControl &Edit();

private:
    static const RControl &Empty();
    std::shared_ptr<RControl> FData;
};

struct RDoor
{
    qint32 index = 0;
    qint32 DoorID = 0;
    qint32 ControlID = 0;
    qint32 OpenTime = 0;
    qint32 CloseOutTime = 0;
    QString DoorName;
    QString Serial;
    qint32 Address = 0;
    qint32 CardsOpen = 0;
    quint8 CardsOpenInOut = 0;
    bool TooLongAlarm = false;
    bool DoorVisible = false;
    bool DoorEnable = false;
    bool isKQ = false;
    bool isRepast = false;
    bool PassBack = false;
    qint32 MapID = 0;
    qint32 XPoint = 0;
    qint32 YPoint = 0;
    bool MapVisible = false;
    bool isMainDoor = false;
    qint32 AlarmMast = 0;
    qint32 AlarmTime = 0;
    QString ReaderIn;
    QString ReaderOut;
    RSharedControl ControlData4Show;
};

struct RCOM
{
    qint32 NetID = 0;
    qint32 Item = 0;
    bool Enable = false;
    bool Link = false;
    qint32 Rate = 0;
    QString COMName;
    QString NetName;
    bool Deleted = false;
    QString Computer;
};

struct RDoorTimer
{
    qint32 index = 0;
    qint32 ID = 0;
    qint32 DoorID = 0;
    qint32 Item = 0;
    QString AName;
    TDateTime FromTime = 0;
    TDateTime ToTime = 0;
    TDateTime EndDate = 0;
    bool Week1 = false;
    bool week2 = false;
    bool week3 = false;
    bool week4 = false;
    bool week5 = false;
    bool week6 = false;
    bool week7 = false;
    bool Holiday = false;
    bool Deleted = false;
    bool PassBack = false;
    qint32 month = 0;
    TIndefityType Indetify = is_Card;
    quint64 Group = 0;
};

struct RAccess
{
    qint32 index = 0;
    qint32 AccessID = 0;
    QString AccessName;
};

struct RAcsItem
{
    qint32 index = 0;
    qint32 AccessID = 0;
    qint32 AreaID = 0;
    qint32 ControlID = 0;
    qint32 DoorID = 0;
    qint32 TZItem = 0;
    qint32 DoorIndex = 0;
    qint32 AccessNID = 0;
    TAcsType AcsType = AsDoorTZ;
    qint32 Level = 0;
    QString STDoor;
};

struct RMReadAction
{
    qint32 index = 0;
    QString Name;
    quint8 Reader = 0;
    quint8 EventDoor = 0;
    qint32 TZList = 0;
    bool Path = false;
    quint8 Reader485 = 0;
    TInNodeNum InNode{};
    TOutNodeNum ONode{};
    TOutNodeNum OutNode{};
    quint16 OpenTime = 0;
    quint16 Wait = 0;
    quint8 Identify = 0;
    bool CheckCard = false;
    bool CheckAcs = false;
    bool PassBack = false;
    quint8 MCards = 0;
    bool CheckTimes = false;
    bool Record7 = false;
    quint8 EventType7 = 0;
    bool NextActEnble7 = false;
    quint8 NextActIndex7 = 0;
};

// A controller clock, plain numbers, year within the century.
struct Time_Struct
{
    quint8 Second = 0;
    quint8 Minute = 0;
    quint8 Hour = 0;
    quint8 Week = 0;
    quint8 Day = 0;
    quint8 month = 0;
    quint8 Year = 0;
    bool operator==(const Time_Struct &) const = default;
};

// Controller status

struct RBControlStatus
{
    TDateTime DevTime = 0;
    bool AEnable = false;
    bool Online = false;
    quint8 ControlStatus = 0;
    quint8 DoorStatus = 0;
    std::array<quint8, 6> In1wData{};
    quint8 In1wStatus = 0;
    quint8 Fun = 0;
    quint8 Ver = 0;
    qint32 OEMCode = 0;
    bool HasCardEvent = false;
    bool HasAlarmEvent = false;
    bool HasCardStatus = false;
};

struct RYWControlStatus
{
    TDateTime EventTime = 0;
    bool Online = false;
    qint32 Sensor = 0;
    qint32 InputNode = 0;
    qint32 OutNode = 0;
    qint32 OutLock = 0;
    quint8 Ver = 0;
    quint8 Fun = 0;
    qint32 EventCount = 0;
    qint32 CardStatusCount = 0;
    qint32 Adc1 = 0;
    qint32 Adc2 = 0;
    qint32 Adc3 = 0;
    qint32 Adc4 = 0;
    quint8 AdcStatus1 = 0;
    quint8 AdcStatus2 = 0;
    quint8 AdcStatus3 = 0;
    quint8 AdcStatus4 = 0;
};

struct RControlStatusDsp
{
    qint32 index = 0;
    RBControlStatus ControlStatus;
    RST3Status ST3Status{};
    RControl Control;
    RControlFun ControlFun;
    RYWControlStatus YWControlStatus;
    QString PhotoFileName;
};

struct RStatusShow
{
    RControlStatusDsp Data;
    bool hasdata = false;
};

struct RDowning
{
    qint32 ControlID = 0;
    qint32 step = 0;
    qint32 Max = 0;
    QString Msg;
    bool Return = false;
};

struct RDev
{
    qint32 Level = 0;
    qint32 DoorNum = 0;
    qint32 Obj = 0;
    RCOM COM;
    RControl ControlData;
    RBControlStatus CStatus;
    std::array<RDoor, 64> Doors;
    RDowning DownMsg;
};

// Events

struct REventType
{
    qint32 index = 0;
    qint32 EventID = 0;
    qint32 Level = 0;
    QString EventCH;
    bool Visible = false;
    bool affirm = false;
    bool Alarm = false;
    std::array<QString, 6> EventCN;
    qint32 BeforeColor = 0;
    qint32 BackColor = 0;
    bool TTS = false;
    bool SoundOut = false;
    QString SoundFile;
};

struct REventNote
{
    qint32 UserID = 0;
    QString UserName;
    TDateTime NoteTime = 0;
    QString Note;
    qint32 EventID = 0;
    bool IsAlarm = false;
};

struct RCardEBase
{
    TDateTime EventTime = 0;
    quint8 Reader = 0;
    quint8 Door = 0;
    QString Card;
    quint8 EventType = 0;
    quint8 Dir = 0;
    qint32 HappenTime = 0;
    REventNote EventNote;
    quint8 ESDCheck = 0;
    quint8 ESDResult = 0;
};

struct RAlarmEBase
{
    TDateTime EventTime = 0;
    quint8 Reader = 0;
    quint8 Door = 0;
    quint8 EventType = 0;
    REventNote EventNote;
};

struct REventDsp
{
    qint32 index = 0;
    qint32 EventID = 0;
    bool IsAlarm = false;
    qint32 CmdIndex = 0;
    bool isData = false;
    bool isSave = false;
    bool isLive = false;
    qint32 Level = 0;
    RAlarmEBase Alarm;
    RCardEBase Event;
    RControl Control;
    REmployee Emp;
    RDoor Door;
    REventType EventType;
    quint8 Modify = 0;
    qint32 UserID = 0;
    TDateTime ArformTime = 0;
    QString VideoFile1;
    QString VideoFile2;
    QString PhotoFileName;
    quint8 ESD = 0;
    quint8 ESDResult = 0;
    TBitmapRef EmpImage;
    TBitmapRef Image;
};

struct RAlarmQury
{
    qint32 index = 0;
    qint32 EventID = 0;
    bool IsAlarm = false;
    RAlarmEBase Alarm;
    RControl Control;
    QString AreaStr;
    RDoor Door;
    REventType EventType;
    quint8 Modify = 0;
    qint32 UserID = 0;
    TDateTime ArformTime = 0;
    QString VideoFile1;
    QString VideoFile2;
    QString PhotoFileName;
};

struct REventQury
{
    qint32 index = 0;
    bool IsAlarm = false;
    RCardEBase Event;
    RControl Control;
    RDoor Door;
    REmployee Emp;
    RDeptData Dept;
    RJobData Job;
    QString AreaStr;
    REventType EventType;
    qint32 EventID = 0;
    quint8 Modify = 0;
    qint32 UserID = 0;
    TDateTime ArformTime = 0;
    QString VideoFile1;
    QString VideoFile2;
    QString PhotoFileName;
    TBitmapRef EmpImage;
    QPersistentModelIndex Node; // the tree-grid row that shows it
    quint8 ESD = 0;
    qint32 ESDResult = 0;
};

struct RQury
{
    qint32 RecNum = 0;
    TDateTime FrmTime = 0;
    TDateTime ToTime = 0;
    QString Where;
    RQuryEmp QuryEmp;
    TAInteger DeptAry;
    TAInteger JobAry;
    qint32 CDNum = 0;
    qint32 CD = 0;
    qint32 ZTNum = 0;
    qint32 ZT = 0;
    qint32 KGNum = 0;
    qint32 KG = 0;
    qint32 JBNum = 0;
    qint32 JB = 0;
    bool AllNKQ = false;
};

struct RLogSQL
{
    QString SQLWhere;
    TDateTime FrmTime = 0;
    TDateTime ToTime = 0;
    qint32 RecNum = 0;
};

// Logs and small stores

struct RLog
{
    qint32 index = 0;
    qint32 LogID = 0;
    TDateTime LogTime = 0;
    QString UserCode;
    QString Title;
    QString Msg;
    QString Computer;
    bool Return = false;
    bool hasdata = false;
    bool isShow = false;
    bool save = false;
    bool Hand = false;
};

struct TConfigPair
{
    QString Page;
    QString Key;
    QString Value;
    bool operator==(const TConfigPair &) const = default;
};

struct RLanguageType
{
    qint32 index = 0;
    QString LangName;
    bool LeftToRight = false;
    bool operator==(const RLanguageType &) const = default;
};

struct RHeadData
{
    qint32 index = 0;
    QString Caption;
    bool Visible = false;
    qint32 Wide = 0;
    QString KeyCaption;
    QString Keyvisible;
    QString Keywide;
    QString Key;
};

struct TColorConfig
{
    TColor Elevate_Open = 0;
    TColor Elevate_Close = 0;
};

// Constant default texts of language keys.
extern const std::array<const char *, 2> SexText;
extern const std::array<const char *, 2> SexLetter;
extern const std::array<const char *, 2> YesNoText;
extern const std::array<const char *, 4> StartFormText;
extern const std::array<const char *, 3> InOutText;
extern const std::array<const char *, 7> WeekText;
extern const std::array<const char *, 10> IdentifyText;
extern const std::array<const char *, 2> MarkText;
