#include "foundation/TConfig.h"

#include "foundation/AES.h"
#include "foundation/DamagedFile.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TFormLang.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <mutex>
#include <shared_mutex>

#include <sys/utsname.h>

Q_LOGGING_CATEGORY(lcConfig, "velmora.config")

namespace {

const QString kConfig = QStringLiteral("CONFIG");
const QString kRun = QStringLiteral("RUNCONFIG");

// Key texts shared with existing installations: the stored database password and the frame keys
// of the two OEM editions (deployed controllers hold these). Each can be replaced in the section
// below; these are only the defaults.
const QString kKeySection = QStringLiteral("AESKEY");
const char *const kDefaultDataKey = "7A1C9F3E60B2D48E5C17";
const char *const kDefaultFrameKey1 = "RQAZO738261TKWVX";
const char *const kDefaultFrameKey2 = "RQAZO738261TKWDJ";

const char *const kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

TDateTime parseDateTime(const QString &text, bool &ok)
{
    ok = false;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    static const char *const formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd H:mm:ss", "yyyy/M/d H:mm:ss",
                                          "yyyy-M-d H:mm:ss",    "yyyy-MM-dd",         "yyyy/M/d"};
    for (const char *f : formats) {
        QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid()) {
            ok = true;
            return DateTimeValue::FromQt(dt);
        }
    }
    return 0;
}

qint32 pageFromFile(qint32 stored)
{
    return stored > 0 ? stored - 1 : stored;
}

bool parseCard(const QString &text, qint64 &n)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (QChar c : t) {
        if (c < '0' || c > '9')
            return false;
    }
    bool ok = false;
    n = t.toLongLong(&ok, 10);
    return ok;
}

} // namespace

RSoftware RSoftware::Shipped()
{
    RSoftware s;
    s.SoftwareName = QStringLiteral("Velmora 门禁管理系统");
    s.FrmLoginCaption = QStringLiteral("Velmora 门禁管理系统 - 登录");
    s.FrmLoginStr1 = QStringLiteral("Velmora 门禁管理系统 · 请输入用户帐号和密码");
    return s;
}

namespace {
QString g_shippedConfig;

// The settings file, kept aside first when it is not text: read as nonsense and written back
// transcoded, it would be lost; the program starts on the defaults and a new file instead. A
// missing file starts as the installation's shipped one.
std::unique_ptr<IniFile> OpenSettings()
{
    const QString path = ProgramPath::Folder() + QStringLiteral("Config.ini");
    DamagedFile::SetAsideAndTellIfNotText(path, [] {
        return GetAppLanguage()->LanguageStr(QStringLiteral("DamagedConfigDone"),
                                             QStringLiteral("程序以默认设置启动，并新建该文件。"));
    });
    if (!g_shippedConfig.isEmpty() && !QFileInfo::exists(path)) {
        QFile shipped(g_shippedConfig);
        QFile target(path);
        // NewOnly: a file that appeared meanwhile is the operator's and stays.
        if (shipped.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            target.write(shipped.readAll());
    }
    return std::make_unique<IniFile>(path);
}
} // namespace

void SetShippedConfigFile(const QString &AFile)
{
    g_shippedConfig = AFile;
}

TConfig::TConfig() : FINIFile(OpenSettings()), FExePath(ProgramPath::Folder())
{
    readAll();
}

TConfig::~TConfig() = default;

void TConfig::readAll()
{
    IniFile &ini = *FINIFile;
    std::unique_lock<std::shared_mutex> lock(m_lock);

    FControlPanelHeigh = ini.ReadInteger(kConfig, "ControlPanelHeigh", 200);
    FDebugLiveForm = ini.ReadInteger(kConfig, "DebugLiveForm", 0);

    const QString emp = QStringLiteral("EmployeeColor");
    auto readEmpColor = [&](const QString &prefix) {
        REmpColor c;
        c.DisableEmpColor = ini.ReadInteger(emp, prefix + "DisableEmpColor", 0);
        c.EmpLeaveColor = ini.ReadInteger(emp, prefix + "EmpLeaveColor", 0);
        c.OutTimeEmpColor = ini.ReadInteger(emp, prefix + "OutTimeEmpColor", 0);
        c.ChangeEmpCardColor = ini.ReadInteger(emp, prefix + "ChangeEmpCardColor", 0);
        c.NoAccessEmpColor = ini.ReadInteger(emp, prefix + "NoAccessEmpColor", 0);
        c.ChangeEmpAccessColor = ini.ReadInteger(emp, prefix + "ChangeEmpAccessColor", 0);
        c.NoKQEmpColor = ini.ReadInteger(emp, prefix + "NoKQEmpColor", 0);
        return c;
    };
    FEmpColor = readEmpColor(QString());
    FEmpBeforeColor = readEmpColor(QStringLiteral("Font"));

    RRunConfig &r = FRunConfig;
    r.RS485Delay = ini.ReadInteger(kRun, "RS485Delay", 20);
    r.DoorICO = ini.ReadInteger(kRun, "DoorICO", 0);
    r.ShowAllDoor = ini.ReadBool(kRun, "ShowAllDoor", false);
    r.LastLoginUser = ini.ReadString(kRun, "LastLoginUser", "admin");
    r.AutoLogin = ini.ReadBool(kRun, "AutoLogin", false);
    r.UnicodeData = ini.ReadBool(kRun, "UnicodeData", false);
    r.BeforeAutoLogin = ini.ReadInteger(kRun, "BeforeAutoLogin", 5);
    r.FormStypeIndex = ini.ReadInteger(kRun, "FormStypeIndex", 0);
    r.EmpTimeStamp.Date = ini.ReadInteger(kRun, "EmpTimeStamp1", 0);
    r.EmpTimeStamp.Time = ini.ReadInteger(kRun, "EmpTimeStamp2", 0);
    r.ShowYwForm = ini.ReadBool(kRun, "ShowYwForm", false);
    r.SoftDoAcs = ini.ReadBool(kRun, "SoftDoAcs", false);
    r.UpTimeHour = ini.ReadInteger(kRun, "UpTimeHour", 1);
    r.PhotoFileDir = ini.ReadString(kRun, "PhotoFileDir", "");
    r.VideoFileDir = ini.ReadString(kRun, "VideoFileDir", "");
    r.VideoFilePlayExe = ini.ReadString(kRun, "VideoFilePlayExe", "");
    r.Sendfire = ini.ReadBool(kRun, "SendFire", false);
    r.ShowChinaReader = ini.ReadBool(kRun, "ShowChinaReader", false);
    r.OnlyOneLang = ini.ReadBool(kRun, "OnlyOneLang", false);
    r.LargeImage = ini.ReadBool(kRun, "LargeImage", false);
    r.ShowEmpPhoto = ini.ReadBool(kRun, "ShowEmpPhoto", true);
    bool ok = false;
    r.TryLoginTime = parseDateTime(ini.ReadString(kRun, "TryLoginTime", ""), ok);
    if (!ok)
        r.TryLoginTime = DateTimeValue::Now();
    r.TryLoginTimes = ini.ReadInteger(kRun, "TryLoginTimes", 0);
    r.Logined = ini.ReadInteger(kRun, "Logined", 0);
    r.UseAES_VN = ini.ReadInteger(kRun, "UseAESA", 0);
    r.UseAES_VN2 = false;
    r.Connect = ini.ReadBool(kRun, "Connect", true);
    r.MinPinLen = ini.ReadInteger(kRun, "MinPinLen", 5);
    r.ServerHost = ini.ReadString(kRun, "ServerHost", ".");
    r.ServerPort = ini.ReadInteger(kRun, "ServerPort", 8002);
    r.PinBeforeExit = ini.ReadBool(kRun, "PinBExit", false);
    r.PullCmd = ini.ReadBool(kRun, "PullCmd", false);

    const QString form = QStringLiteral("FORM");
    FFormShow.MainMinimize = ini.ReadBool(form, "Minimize", false);
    FFormShow.ShowVideo = ini.ReadBool(form, "FormShowVideo", true);
    FFormShow.FormStyleConfig = ini.ReadBool(form, "FormStyleConfig", true);
    FFormShow.ShowLockfun = ini.ReadBool(form, "ShowLockfun", true);
    FFormShow.EvenNote = ini.ReadBool(form, "EvenNote", false);
    FFormShow.DoorTimeName = ini.ReadString(form, "DoorTimeName", "DoorTime");

    const QString mfs = QStringLiteral("MainFormSize");
    FMainFormSize.Left = ini.ReadInteger(mfs, "left", 0);
    FMainFormSize.Top = ini.ReadInteger(mfs, "top", 0);
    FMainFormSize.width = ini.ReadInteger(mfs, "width", 800);
    FMainFormSize.Height = ini.ReadInteger(mfs, "height", 600);
    FMainFormSize.Mode = ini.ReadInteger(mfs, "Mode", 0);
    const QString map = QStringLiteral("Map");
    FMapMain.left = ini.ReadInteger(map, "Left", 0);
    FMapMain.Top = ini.ReadInteger(map, "Top", 0);
    FMapMain.Width = ini.ReadInteger(map, "Width", 800);
    FMapMain.Height = ini.ReadInteger(map, "Height", 600);
    FMapMain.Mode = ini.ReadInteger(map, "Mode", 0);

    const QString e2 = QStringLiteral("Event2FormSize");
    FEvent2FormSize.Left = ini.ReadInteger(e2, "left", 0);
    FEvent2FormSize.Top = ini.ReadInteger(e2, "top", 0);
    FEvent2FormSize.width = ini.ReadInteger(e2, "width", 1000);
    FEvent2FormSize.Height = ini.ReadInteger(e2, "height", 400);
    FEvent2FormSize.Loc = ini.ReadBool(e2, "Loc", false);

    const QString log = QStringLiteral("Log");
    FLogRecColor.ColorBefore = ini.ReadInteger(log, "ColorBefore", 0);
    FLogRecColor.ColoerBack = ini.ReadInteger(log, "ColoerBack", 0);
    FLogErrRecColor.ColorBefore = ini.ReadInteger(log, "ErrColorBefore", 0);
    FLogErrRecColor.ColoerBack = ini.ReadInteger(log, "ErrColoerBack", 0);

    FReaderDataFormat = ini.ReadInteger(kConfig, "ReaderDataFormat", 0);
    FCardMast = CardMastOf(FReaderDataFormat);
    FOEMCode = ini.ReadInteger(kConfig, "OEMCode", 0);
    FOEMCode2 = ini.ReadInteger(kConfig, "OEMCode2", 0);
    FAutoGetEvent = ini.ReadBool(kConfig, "AutoGetEvent", true);
    FStartForm = ini.ReadInteger(kConfig, "StartForm", 0);
    FShowArea = ini.ReadBool(kConfig, "ShowArea", true);
    FEmpListShowPhoto = ini.ReadBool(kConfig, "EmpListShowPhoto", true);
    FShowFullDeptName = ini.ReadBool(kConfig, "ShowFullDeptName", true);
    FMaxEventRecordNum = ini.ReadInteger(kConfig, "MaxEventRecordNum", 1000);
    FAutoSendCard = ini.ReadBool(kConfig, "AutoSendCard", true);
    FEventBetweenPC = ini.ReadInteger(kConfig, "EventBetweenPC", 30);
    FPassSameEvent = ini.ReadBool(kConfig, "PassSameEvent", false);
    FEventBetween = ini.ReadInteger(kConfig, "EventBetween", 2);
    FChina2Port = ini.ReadInteger(kConfig, "China2Port", 0);
    FChina2Reader = ini.ReadInteger(kConfig, "China2Reader", 0);

    const QString kq = QStringLiteral("KQColor");
    for (int i = 0; i < 4; ++i)
        FKQColor.ColorSc[size_t(i)] = ini.ReadInteger(kq, QStringLiteral("ColorSc%1").arg(i + 1), 0);
    FKQConfig.CheckInOut = ini.ReadBool("KQConfig", "CheckInOut", false);

    const QString mc = QStringLiteral("MapColor");
    FMapColor.ColorMapObjBox = ini.ReadInteger(mc, "ColorMapObjBox", 0);
    FMapColor.ColoerMapFObjBox = ini.ReadInteger(mc, "ColoerMapFObjBox", 0);
    FMapColor.ShowMapObjBox = ini.ReadBool(mc, "ShowMapObjBox", true);

    const QString acs = QStringLiteral("AcsColor");
    FConfigColor.ControlDisable = ini.ReadInteger(acs, "ControlDisable", 0);
    FConfigColor.FontControlDisable = ini.ReadInteger(acs, "FontControlDisable", 0);
    FConfigColor.ColorWeek6 = ini.ReadInteger(acs, "ColorWeek6", 0);
    FConfigColor.ColorWeek7 = ini.ReadInteger(acs, "ColorWeek7", 0);
    FColorLineSelect = ini.ReadInteger(acs, "ColorLineSelect", 0);

    const QString client = QStringLiteral("CLIENT");
    const RSoftware shipped = RSoftware::Shipped();
    FSoftware.FrmLoginCaption = ini.ReadString(client, "FrmLoginCaption", shipped.FrmLoginCaption);
    FSoftware.FrmLoginStr1 = ini.ReadString(client, "FrmLoginStr1", shipped.FrmLoginStr1);
    FSoftware.SoftwareName = ini.ReadString(client, "SoftwareName", shipped.SoftwareName);
    FSoftware.ver = ini.ReadString(client, "ver", shipped.ver);

    const QString oem = QStringLiteral("OEM");
    ROEMConfig &o = FOEMConfig;
    o.AutoGetEmpDataFrmDB = ini.ReadBool(oem, "AutoGetEmpDataFrmDB", false);
    o.SH_GetEmpTime = ini.ReadBool(oem, "SH_GetEmpTime", false);
    o.CardAPIN = ini.ReadBool(oem, "CardAPIN", false);
    o.BQTN = ini.ReadBool(oem, "BQTN", false);
    o.DRZH = ini.ReadBool(oem, "DRZH", false);
    o.PgChg_Enable = ini.ReadBool(oem, "PgChg_Enable", false);
    o.PgChg_Delay = ini.ReadInteger(oem, "PgChg_Delay", 5000);
    o.PgChg_From = pageFromFile(ini.ReadInteger(oem, "PgChg_From", 1));
    o.PgChg_To = pageFromFile(ini.ReadInteger(oem, "PgChg_To", 2));
    o.Map2Change = ini.ReadBool(oem, "Map2Change", false);
    o.Map2_Delay = ini.ReadInteger(oem, "Map2_Delay", 3000);
    o.Map2_From = pageFromFile(ini.ReadInteger(oem, "Map2_From", 1));
    o.Map2_To = pageFromFile(ini.ReadInteger(oem, "Map2_To", 2));
    o.ST32Timer = ini.ReadBool(oem, "ST32Timer", false);
    o.ST32AddMinute = ini.ReadInteger(oem, "ST32AddMinute", 20);
    o.EmpEventCheck = ini.ReadBool(oem, "EmpEventCheck", false);
    o.EmpEventMinute = ini.ReadInteger(oem, "EmpEventMinute", 20);
    o.EmpEventDev = ini.ReadString(oem, "EmpEventDev", "");
    o.PYCTO = ini.ReadBool(oem, "PYCTO", false);
    o.CheckNation = ini.ReadBool(oem, "CheckNation", false);
    o.CheckBirthday = ini.ReadInteger(oem, "CheckBirthday", 0);
    o.UseESD = ini.ReadBool(oem, "UseESD", false);
    o.USEAREA = ini.ReadBool(oem, "USEAREA", false);
    o.USEIN32 = ini.ReadBool(oem, "USEIN32", false);
    o.ShowCopyright = ini.ReadBool(oem, "ShowCopyright", false);
    o.ShowDorvane = ini.ReadBool(oem, "Dorvane", false);
    o.ShowNation = ini.ReadBool(oem, "ShowNation", false);
    o.ShowXM = ini.ReadBool(oem, "ShowXM", true);
    o.GetEmpFromDB = ini.ReadBool(oem, "GetEmpFromDB", false);
    o.CodeFrmID = ini.ReadBool(oem, "CodeFrmID", false);

    const QString epd = QStringLiteral("EmpPhotoDir");
    FEmpPhotoDir.SaveType = quint8(ini.ReadInteger(epd, "SaveType", 0));
    FEmpPhotoDir.FileDir = ini.ReadString(epd, "FileDir", FExePath + QStringLiteral("Photo/"));
    FEmpPhotoDir.FileNameType = quint8(ini.ReadInteger(epd, "FileNameType", 1));

    const QString wm = QStringLiteral("WMCONFIG");
    FWMOption.StartBefore = ini.ReadInteger(wm, "StartBefore", 5);
    FWMOption.NodeHeight = ini.ReadInteger(wm, "NodeHeight", 1);
    FWMOption.CardEvent2 = ini.ReadInteger(wm, "CardEvent2", 10);
    FWMOption.StopShow = ini.ReadInteger(wm, "StopShow", 1);
    FWMOption.ShowWM = ini.ReadBool(wm, "ShowWM", false);

    FDataPasswordKeyText = ini.ReadString(kKeySection, "DataKey", QString::fromLatin1(kDefaultDataKey));

    // The frame cipher of the OEM editions.
    if (r.UseAES_VN == 1 || r.UseAES_VN == 2) {
        const QString key =
            r.UseAES_VN == 1
                ? ini.ReadString(kKeySection, "FrameKey1", QString::fromLatin1(kDefaultFrameKey1))
                : ini.ReadString(kKeySection, "FrameKey2", QString::fromLatin1(kDefaultFrameKey2));
        SetFrameKeyText(key);
        FOEMCode = OEMEditionCode;
    } else if (r.UseAES_VN != 0) {
        qCWarning(lcConfig).nospace() << "Config.ini: RUNCONFIG UseAESA=" << r.UseAES_VN
                                      << " is not 0, 1 or 2; controller frames are enciphered with the "
                                         "all-zero key";
    }
}

QString TConfig::ExePath() const
{
    return FExePath;
}

#define VM_GETTER(Type, Name)                                                                                \
    Type TConfig::Name() const                                                                               \
    {                                                                                                        \
        std::shared_lock<std::shared_mutex> lock(m_lock);                                                    \
        return F##Name;                                                                                      \
    }

VM_GETTER(RRunConfig, RunConfig)
VM_GETTER(RFormShow, FormShow)
VM_GETTER(RWMOption, WMOption)
VM_GETTER(ROEMConfig, OEMConfig)
VM_GETTER(RSoftware, Software)
VM_GETTER(REmpColor, EmpColor)
VM_GETTER(REmpColor, EmpBeforeColor)
VM_GETTER(RKQColor, KQColor)
VM_GETTER(RKQConfig, KQConfig)
VM_GETTER(RShowColor, LogRecColor)
VM_GETTER(RShowColor, LogErrRecColor)
VM_GETTER(RConfigColor, ConfigColor)
VM_GETTER(TColor, ColorLineSelect)
VM_GETTER(RMapColor, MapColor)
VM_GETTER(RMainFormSize, MainFormSize)
VM_GETTER(RMapMain, MapMain)
VM_GETTER(RFormLoc, Event2FormSize)
VM_GETTER(REmpPhotoDir, EmpPhotoDir)
VM_GETTER(quint64, CardMast)
VM_GETTER(bool, BeExit)
VM_GETTER(qint32, ControlPanelHeigh)
VM_GETTER(qint32, DebugLiveForm)
VM_GETTER(qint32, ReaderDataFormat)
VM_GETTER(qint32, OEMCode)
VM_GETTER(qint32, OEMCode2)
VM_GETTER(bool, AutoGetEvent)
VM_GETTER(qint32, StartForm)
VM_GETTER(bool, ShowArea)
VM_GETTER(bool, EmpListShowPhoto)
VM_GETTER(bool, ShowFullDeptName)
VM_GETTER(qint32, MaxEventRecordNum)
VM_GETTER(bool, AutoSendCard)
VM_GETTER(qint32, EventBetweenPC)
VM_GETTER(bool, PassSameEvent)
VM_GETTER(qint32, EventBetween)
VM_GETTER(qint32, China2Port)
VM_GETTER(qint32, China2Reader)
VM_GETTER(QString, DataPasswordKeyText)

#undef VM_GETTER

void TConfig::SetRunConfig(const RRunConfig &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FRunConfig = value;
    }
    IniFile &ini = *FINIFile;
    IniFile::Batch batch(ini);
    ini.WriteInteger(kRun, "DoorICO", value.DoorICO);
    ini.WriteBool(kRun, "ShowAllDoor", value.ShowAllDoor);
    ini.WriteString(kRun, "LastLoginUser", value.LastLoginUser);
    ini.WriteBool(kRun, "AutoLogin", value.AutoLogin);
    ini.WriteBool(kRun, "UnicodeData", value.UnicodeData);
    ini.WriteInteger(kRun, "BeforeAutoLogin", value.BeforeAutoLogin);
    ini.WriteInteger(kRun, "FormStypeIndex", value.FormStypeIndex);
    ini.WriteBool(kRun, "SoftDoAcs", value.SoftDoAcs);
    ini.WriteString(kRun, "PhotoFileDir", value.PhotoFileDir);
    ini.WriteString(kRun, "VideoFileDir", value.VideoFileDir);
    ini.WriteString(kRun, "VideoFilePlayExe", value.VideoFilePlayExe);
    ini.WriteInteger(kRun, "TryLoginTimes", value.TryLoginTimes);
    ini.WriteString(kRun, "TryLoginTime",
                    DateTimeValue::ToQt(value.TryLoginTime).toString(QString::fromLatin1(kDateTimeFormat)));
    ini.WriteInteger(kRun, "Logined", value.Logined);
    ini.WriteInteger(kRun, "ServerPort", value.ServerPort);
    ini.WriteString(kRun, "ServerHost", value.ServerHost);
    ini.WriteBool(kRun, "PullCmd", value.PullCmd);
}

void TConfig::SetEmpTimeStamp(const RRunConfig &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FRunConfig = value;
    }
    IniFile::Batch batch(*FINIFile);
    FINIFile->WriteInteger(kRun, "EmpTimeStamp1", value.EmpTimeStamp.Date);
    FINIFile->WriteInteger(kRun, "EmpTimeStamp2", value.EmpTimeStamp.Time);
}

void TConfig::SetSoftware(const RSoftware &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FSoftware = value;
    }
    const QString s = QStringLiteral("CLIENT");
    IniFile::Batch batch(*FINIFile);
    FINIFile->WriteString(s, "FrmLoginCaption", value.FrmLoginCaption);
    FINIFile->WriteString(s, "FrmLoginStr1", value.FrmLoginStr1);
    FINIFile->WriteString(s, "SoftwareName", value.SoftwareName);
    FINIFile->WriteString(s, "ver", value.ver);
}

static void writeEmpColor(IniFile &ini, const QString &prefix, const REmpColor &c)
{
    const QString s = QStringLiteral("EmployeeColor");
    IniFile::Batch batch(ini);
    ini.WriteInteger(s, prefix + "DisableEmpColor", c.DisableEmpColor);
    ini.WriteInteger(s, prefix + "EmpLeaveColor", c.EmpLeaveColor);
    ini.WriteInteger(s, prefix + "OutTimeEmpColor", c.OutTimeEmpColor);
    ini.WriteInteger(s, prefix + "ChangeEmpCardColor", c.ChangeEmpCardColor);
    ini.WriteInteger(s, prefix + "NoAccessEmpColor", c.NoAccessEmpColor);
    ini.WriteInteger(s, prefix + "ChangeEmpAccessColor", c.ChangeEmpAccessColor);
    ini.WriteInteger(s, prefix + "NoKQEmpColor", c.NoKQEmpColor);
}

void TConfig::SetEmpColor(const REmpColor &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FEmpColor = value;
    }
    writeEmpColor(*FINIFile, QString(), value);
}

void TConfig::SetEmpBeforeColor(const REmpColor &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FEmpBeforeColor = value;
    }
    writeEmpColor(*FINIFile, QStringLiteral("Font"), value);
}

void TConfig::SetConfigColor(const RConfigColor &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FConfigColor = value;
    }
    const QString s = QStringLiteral("AcsColor");
    IniFile::Batch batch(*FINIFile);
    FINIFile->WriteInteger(s, "ControlDisable", value.ControlDisable);
    FINIFile->WriteInteger(s, "FontControlDisable", value.FontControlDisable);
    FINIFile->WriteInteger(s, "ColorWeek6", value.ColorWeek6);
    FINIFile->WriteInteger(s, "ColorWeek7", value.ColorWeek7);
}

void TConfig::SetColorLineSelect(TColor value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FColorLineSelect = value;
    }
    FINIFile->WriteInteger("AcsColor", "ColorLineSelect", value);
}

void TConfig::SetLogRecColor(const RShowColor &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FLogRecColor = value;
    }
    IniFile::Batch batch(*FINIFile);
    FINIFile->WriteInteger("Log", "ColorBefore", value.ColorBefore);
    FINIFile->WriteInteger("Log", "ColoerBack", value.ColoerBack);
}

void TConfig::SetLogErrRecColor(const RShowColor &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FLogErrRecColor = value;
    }
    IniFile::Batch batch(*FINIFile);
    FINIFile->WriteInteger("Log", "ErrColorBefore", value.ColorBefore);
    FINIFile->WriteInteger("Log", "ErrColoerBack", value.ColoerBack);
}

void TConfig::SetKQColor(const RKQColor &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FKQColor = value;
    }
    IniFile::Batch batch(*FINIFile);
    for (int i = 0; i < 4; ++i)
        FINIFile->WriteInteger("KQColor", QStringLiteral("ColorSc%1").arg(i + 1), value.ColorSc[size_t(i)]);
}

void TConfig::SetMapColor(const RMapColor &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FMapColor = value;
    }
    IniFile::Batch batch(*FINIFile);
    FINIFile->WriteInteger("MapColor", "ColorMapObjBox", value.ColorMapObjBox);
    FINIFile->WriteInteger("MapColor", "ColoerMapFObjBox", value.ColoerMapFObjBox);
    FINIFile->WriteBool("MapColor", "ShowMapObjBox", value.ShowMapObjBox);
}

void TConfig::SetMainFormSize(const RMainFormSize &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FMainFormSize = value;
    }
    const QString s = QStringLiteral("MainFormSize");
    IniFile::Batch batch(*FINIFile);
    FINIFile->WriteInteger(s, "left", value.Left);
    FINIFile->WriteInteger(s, "top", value.Top);
    FINIFile->WriteInteger(s, "width", value.width);
    FINIFile->WriteInteger(s, "height", value.Height);
    FINIFile->WriteInteger(s, "Mode", value.Mode);
}

void TConfig::SetMapMain(const RMapMain &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FMapMain = value;
    }
    IniFile::Batch batch(*FINIFile);
    FINIFile->WriteInteger("Map", "Width", value.Width);
    FINIFile->WriteInteger("Map", "Height", value.Height);
    FINIFile->WriteInteger("Map", "Left", value.left);
    FINIFile->WriteInteger("Map", "Top", value.Top);
    FINIFile->WriteInteger("Map", "Mode", value.Mode);
}

void TConfig::SetEmpPhotoDir(const REmpPhotoDir &value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FEmpPhotoDir = value;
    }
    IniFile::Batch batch(*FINIFile);
    FINIFile->WriteInteger("EmpPhotoDir", "SaveType", value.SaveType);
    FINIFile->WriteInteger("EmpPhotoDir", "FileNameType", value.FileNameType);
    FINIFile->WriteString("EmpPhotoDir", "FileDir", value.FileDir);
}

void TConfig::SetReaderDataFormat(qint32 value)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        FReaderDataFormat = value;
        FCardMast = CardMastOf(value);
    }
    FINIFile->WriteInteger(kConfig, "ReaderDataFormat", value);
}

#define VM_CONFIG_SETTER(Name, Type, Write)                                                                  \
    void TConfig::Set##Name(Type value)                                                                      \
    {                                                                                                        \
        {                                                                                                    \
            std::unique_lock<std::shared_mutex> lock(m_lock);                                                \
            F##Name = value;                                                                                 \
        }                                                                                                    \
        FINIFile->Write(kConfig, QStringLiteral(#Name), value);                                              \
    }

VM_CONFIG_SETTER(AutoGetEvent, bool, WriteBool)
VM_CONFIG_SETTER(AutoSendCard, bool, WriteBool)
VM_CONFIG_SETTER(EmpListShowPhoto, bool, WriteBool)
VM_CONFIG_SETTER(EventBetween, qint32, WriteInteger)
VM_CONFIG_SETTER(EventBetweenPC, qint32, WriteInteger)
VM_CONFIG_SETTER(PassSameEvent, bool, WriteBool)
VM_CONFIG_SETTER(MaxEventRecordNum, qint32, WriteInteger)
VM_CONFIG_SETTER(ShowArea, bool, WriteBool)
VM_CONFIG_SETTER(StartForm, qint32, WriteInteger)

#undef VM_CONFIG_SETTER

quint64 TConfig::CardMastOf(qint32 readerDataFormat)
{
    switch (readerDataFormat) {
    case 1:
        return 0xFFFFFFFFULL;
    case 2:
        return 0xFFFFULL;
    default:
        return 0xFFFFFFULL;
    }
}

std::optional<QString> TConfig::SaveInputCard(const QString &text) const
{
    const qint32 format = ReaderDataFormat();
    if (text.isEmpty())
        return QStringLiteral("0");
    if (format < 0 || format > 3)
        return text;
    const QString t = text.trimmed();
    if (format == 3 && t.size() >= 5) {
        // Facility code before the last five digits; both are kept to the format's 24 bits,
        // so what is stored is what the reader can send and the display form gives back.
        const QString facilityText = t.left(t.size() - 5);
        qint64 facility = 0;
        qint64 number = 0;
        if ((!facilityText.isEmpty() && !parseCard(facilityText, facility)) || !parseCard(t.right(5), number))
            return std::nullopt;
        return QString::number((quint64(facility & 0xFF) * 65536 + quint64(number)) & CardMastOf(3));
    }
    qint64 n = 0;
    if (!parseCard(t, n))
        return std::nullopt;
    if (format == 1)
        return QString::number(n);
    const quint64 mask = format == 3 ? 0xFFFFULL : CardMastOf(format);
    return QString::number(quint64(n) & mask);
}

std::optional<QString> TConfig::MastInputCard(const QString &text) const
{
    return MastInputCard(text, ReaderDataFormat());
}

std::optional<QString> TConfig::MastInputCard(const QString &text, qint32 format)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    if (format < 0 || format > 3)
        return text;
    qint64 n = 0;
    if (!parseCard(text, n))
        return std::nullopt;
    switch (format) {
    case 0:
        return QString::number(n & 0xFFFFFF);
    case 1:
        return QString::number(n);
    case 2:
        return QString::number(n & 0xFFFF);
    default: {
        const quint32 v = quint32(quint64(n) & 0xFFFFFFFFULL);
        const quint32 facility = (v >> 16) & 0xFF;
        const quint32 number = v & 0xFFFF;
        if (facility == 0 && number == 0)
            return QString();
        return QString::number(facility) + QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
    }
    }
}

int TConfig::GetOSVer()
{
    struct utsname u;
    if (uname(&u) != 0)
        return 0;
    return QString::fromLatin1(u.release).section('.', 0, 0).toInt();
}

namespace {
std::mutex g_configMutex;
TConfig *g_config = nullptr;
} // namespace

TConfig *GetConfig()
{
    TConfig *config = nullptr;
    bool made = false;
    {
        std::lock_guard<std::mutex> lock(g_configMutex);
        if (g_config == nullptr) {
            g_config = new TConfig();
            made = true;
        }
        config = g_config;
    }
    // A damaged settings file is told once the settings exist (the box's caption needs them).
    if (made)
        DamagedFile::TellPending();
    return config;
}

void FreeConfig()
{
    std::lock_guard<std::mutex> lock(g_configMutex);
    TConfig *c = g_config;
    g_config = nullptr;
    delete c;
}
