#pragma once

#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

#include <QString>
#include <shared_mutex>

#include <array>
#include <memory>
#include <optional>

class IniFile;

struct RShowColor
{
    TColor ColorBefore = 0;
    TColor ColoerBack = 0;
    bool operator==(const RShowColor &) const = default;
};

struct RMapColor
{
    TColor ColorMapObjBox = 0;
    TColor ColoerMapFObjBox = 0;
    bool ShowMapObjBox = false;
    bool operator==(const RMapColor &) const = default;
};

struct REmpColor
{
    TColor DisableEmpColor = 0;
    TColor EmpLeaveColor = 0;
    TColor OutTimeEmpColor = 0;
    TColor ChangeEmpCardColor = 0;
    TColor NoAccessEmpColor = 0;
    TColor ChangeEmpAccessColor = 0;
    TColor NoKQEmpColor = 0;
    bool operator==(const REmpColor &) const = default;
};

struct RKQColor
{
    std::array<TColor, 4> ColorSc{};
    bool operator==(const RKQColor &) const = default;
};

struct RConfigColor
{
    TColor ControlDisable = 0;
    TColor FontControlDisable = 0;
    TColor ColorWeek6 = 0;
    TColor ColorWeek7 = 0;
    bool operator==(const RConfigColor &) const = default;
};

struct RSoftware
{
    QString SoftwareName;
    QString ver;
    QString FrmLoginStr1;
    QString FrmLoginCaption;
    bool operator==(const RSoftware &) const = default;
    // The program's own texts, read where Config.ini has no key of its own (an operator's
    // value, even an empty one, stays), so caption bars and message boxes name the program.
    static RSoftware Shipped();
};

struct RTimeStamp
{
    qint32 Date = 0;
    qint32 Time = 0;
    bool operator==(const RTimeStamp &) const = default;
};

struct RRunConfig
{
    qint32 DoorICO = 0;
    bool ShowAllDoor = false;
    bool ShowYwForm = false;
    QString LastLoginUser;
    qint32 RS485Delay = 0;
    bool AutoLogin = false;
    bool UnicodeData = false;
    qint32 BeforeAutoLogin = 0;
    qint32 FormStypeIndex = 0;
    RTimeStamp EmpTimeStamp;
    bool SoftDoAcs = false;
    qint32 UpTimeHour = 0;
    QString PhotoFileDir;
    QString VideoFileDir;
    QString VideoFilePlayExe;
    bool Sendfire = false;
    bool ShowChinaReader = false;
    bool OnlyOneLang = false;
    bool LargeImage = false;
    bool ShowEmpPhoto = false;
    TDateTime TryLoginTime = 0;
    qint32 TryLoginTimes = 0;
    qint32 Logined = 0;
    qint32 UseAES_VN = 0;
    bool UseAES_VN2 = false;
    bool Connect = false;
    qint32 MinPinLen = 0;
    QString ServerHost;
    qint32 ServerPort = 0;
    bool PinBeforeExit = false;
    bool PullCmd = false;
    bool operator==(const RRunConfig &) const = default;
};

struct RFormShow
{
    bool MainMinimize = false;
    bool ShowVideo = false;
    bool FormStyleConfig = false;
    bool ShowLockfun = false;
    bool EvenNote = false;
    QString DoorTimeName;
};

struct RFormLoc
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 width = 0;
    qint32 Height = 0;
    bool Loc = false;
};

struct REmpPhotoDir
{
    quint8 SaveType = 0;     // 0 photos in the database, 1 in a folder
    quint8 FileNameType = 0; // 0 ID, 1 code, 2 name, 3 card number, 4 identity card number
    QString FileDir;
    bool operator==(const REmpPhotoDir &) const = default;
};

struct RKQConfig
{
    bool CheckInOut = false;
};

struct RMainFormSize
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 width = 0;
    qint32 Height = 0;
    qint32 Mode = 0;
    bool operator==(const RMainFormSize &) const = default;
};

struct ROEMConfig
{
    bool AutoGetEmpDataFrmDB = false;
    bool SH_GetEmpTime = false;
    bool CardAPIN = false;
    bool PgChg_Enable = false;
    qint32 PgChg_Delay = 0;
    qint32 PgChg_From = 0; // counted from 0 (the file counts from 1)
    qint32 PgChg_To = 0;
    bool Map2Change = false;
    qint32 Map2_Delay = 0;
    qint32 Map2_From = 0;
    qint32 Map2_To = 0;
    bool ST32Timer = false;
    qint32 ST32AddMinute = 0;
    bool EmpEventCheck = false;
    qint32 EmpEventMinute = 0;
    QString EmpEventDev;
    bool BQTN = false;
    bool DRZH = false;
    bool PYCTO = false;
    bool CheckNation = false;
    qint32 CheckBirthday = 0;
    bool UseESD = false;
    bool USEAREA = false;
    bool USEIN32 = false;
    bool ShowCopyright = false;
    bool ShowDorvane = false;
    bool ShowNation = false;
    bool ShowXM = false;
    bool GetEmpFromDB = false;
    bool CodeFrmID = false;
};

struct RWMOption
{
    bool ShowWM = false;
    qint32 StartBefore = 0;
    qint32 NodeHeight = 0;
    qint32 CardEvent2 = 0;
    qint32 StopShow = 0;
};

// The program settings from "Config.ini" in the program folder, read once when first asked for
// and written back key by key whenever a setter assigns a value.
//
// Reading is safe from any thread (every getter returns a copy under a read lock); the setters
// run on the user-interface thread.
class TConfig
{
public:
    // The fixed code the OEM editions (UseAESA 1 and 2) carry in place of OEMCode.
    static constexpr qint32 OEMEditionCode = 1;

    TConfig();
    ~TConfig();
    TConfig(const TConfig &) = delete;
    TConfig &operator=(const TConfig &) = delete;

    QString ExePath() const;

    RRunConfig RunConfig() const;
    RFormShow FormShow() const;
    RWMOption WMOption() const;
    ROEMConfig OEMConfig() const;
    RSoftware Software() const;
    REmpColor EmpColor() const;
    REmpColor EmpBeforeColor() const;
    RKQColor KQColor() const;
    RKQConfig KQConfig() const;
    RShowColor LogRecColor() const;
    RShowColor LogErrRecColor() const;
    RConfigColor ConfigColor() const;
    TColor ColorLineSelect() const;
    RMapColor MapColor() const;
    RMainFormSize MainFormSize() const;
    RMapMain MapMain() const;
    RFormLoc Event2FormSize() const;
    REmpPhotoDir EmpPhotoDir() const;
    quint64 CardMast() const;
    bool BeExit() const;

    qint32 ControlPanelHeigh() const;
    qint32 DebugLiveForm() const;
    qint32 ReaderDataFormat() const;
    qint32 OEMCode() const;
    qint32 OEMCode2() const;
    bool AutoGetEvent() const;
    qint32 StartForm() const;
    bool ShowArea() const;
    bool EmpListShowPhoto() const;
    bool ShowFullDeptName() const;
    qint32 MaxEventRecordNum() const;
    bool AutoSendCard() const;
    qint32 EventBetweenPC() const;
    bool PassSameEvent() const;
    qint32 EventBetween() const;
    qint32 China2Port() const;
    qint32 China2Reader() const;

    // The key text of the stored database password (never logged or shown).
    QString DataPasswordKeyText() const;

    void SetRunConfig(const RRunConfig &value);
    void SetEmpTimeStamp(const RRunConfig &value);
    void SetSoftware(const RSoftware &value);
    void SetEmpColor(const REmpColor &value);
    void SetEmpBeforeColor(const REmpColor &value);
    void SetConfigColor(const RConfigColor &value);
    void SetColorLineSelect(TColor value);
    void SetLogRecColor(const RShowColor &value);
    void SetLogErrRecColor(const RShowColor &value);
    void SetKQColor(const RKQColor &value);
    void SetMapColor(const RMapColor &value);
    void SetMainFormSize(const RMainFormSize &value);
    void SetMapMain(const RMapMain &value);
    void SetEmpPhotoDir(const REmpPhotoDir &value);
    void SetReaderDataFormat(qint32 value);
    void SetAutoGetEvent(bool value);
    void SetAutoSendCard(bool value);
    void SetEmpListShowPhoto(bool value);
    void SetEventBetween(qint32 value);
    void SetEventBetweenPC(qint32 value);
    void SetPassSameEvent(bool value);
    void SetMaxEventRecordNum(qint32 value);
    void SetShowArea(bool value);
    void SetStartForm(qint32 value);

    // Card number, typed form to stored form by the reader data format: kept to the format's
    // mask (24 bits for formats 0 and 3, 16 for format 2, none for format 1; format 3 reads a
    // facility code before the last five digits). No value for a text that is not a number
    // (a negative number included): the caller reports it and stores nothing.
    std::optional<QString> SaveInputCard(const QString &text) const;
    // Card number, stored form to display form. Gives no value for a text that is not a number.
    std::optional<QString> MastInputCard(const QString &text) const;
    // The same for a given reader data format (a bulk load reads the format once).
    static std::optional<QString> MastInputCard(const QString &text, qint32 format);

    // The major version of the running operating system kernel.
    static int GetOSVer();

    // The card mask of a reader data format.
    static quint64 CardMastOf(qint32 readerDataFormat);

private:
    void readAll();

    std::unique_ptr<IniFile> FINIFile;
    QString FExePath;
    mutable std::shared_mutex m_lock;

    RRunConfig FRunConfig;
    RFormShow FFormShow;
    RWMOption FWMOption;
    ROEMConfig FOEMConfig;
    RSoftware FSoftware;
    REmpColor FEmpColor;
    REmpColor FEmpBeforeColor;
    RKQColor FKQColor;
    RKQConfig FKQConfig;
    RShowColor FLogRecColor;
    RShowColor FLogErrRecColor;
    RConfigColor FConfigColor;
    TColor FColorLineSelect = 0;
    RMapColor FMapColor;
    RMainFormSize FMainFormSize;
    RMapMain FMapMain;
    RFormLoc FEvent2FormSize;
    REmpPhotoDir FEmpPhotoDir;
    quint64 FCardMast = 0xFFFFFF;
    bool FBeExit = false;

    qint32 FControlPanelHeigh = 200;
    qint32 FDebugLiveForm = 0;
    qint32 FReaderDataFormat = 0;
    qint32 FOEMCode = 0;
    qint32 FOEMCode2 = 0;
    bool FAutoGetEvent = true;
    qint32 FStartForm = 0;
    bool FShowArea = true;
    bool FEmpListShowPhoto = true;
    bool FShowFullDeptName = true;
    qint32 FMaxEventRecordNum = 1000;
    bool FAutoSendCard = true;
    qint32 FEventBetweenPC = 30;
    bool FPassSameEvent = false;
    qint32 FEventBetween = 2;
    qint32 FChina2Port = 0;
    qint32 FChina2Reader = 0;

    QString FDataPasswordKeyText;
};

// The program-wide settings, created on first use.
TConfig *GetConfig();
// Frees the program-wide settings (the shut-down sequence; tests that change the program folder).
void FreeConfig();
// The settings the installation ships (readable colours where a key's default is black): a
// missing "Config.ini" is made from this file when the settings are first read; an existing one
// is never written over. Empty (the default): none.
void SetShippedConfigFile(const QString &AFile);
