#include "foundation/TConfig.h"
#include "foundation/AES.h"
#include "foundation/DateTimeValue.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

namespace {

class TConfigTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        ProgramPath::SetFolder(dir.path());
        FreeConfig();
    }
    void TearDown() override
    {
        FreeConfig();
        SetFrameKey(TAESKey128{});
    }
    QString iniPath() const { return dir.path() + "/Config.ini"; }
    void writeIni(const QByteArray &text)
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(TConfigTest, DefaultsWithoutConfigIni)
{
    TConfig *c = GetConfig();
    EXPECT_EQ(c, GetConfig());
    EXPECT_EQ(c->ExePath(), dir.path() + '/');
    const RRunConfig r = c->RunConfig();
    EXPECT_EQ(r.ServerHost, ".");
    EXPECT_EQ(r.ServerPort, 8002);
    EXPECT_EQ(r.RS485Delay, 20);
    EXPECT_EQ(r.LastLoginUser, "admin");
    EXPECT_EQ(r.BeforeAutoLogin, 5);
    EXPECT_EQ(r.UpTimeHour, 1);
    EXPECT_EQ(r.MinPinLen, 5);
    EXPECT_TRUE(r.Connect);
    EXPECT_TRUE(r.ShowEmpPhoto);
    EXPECT_FALSE(r.AutoLogin || r.PullCmd || r.UseAES_VN2 || r.SoftDoAcs);
    EXPECT_EQ(r.UseAES_VN, 0);
    EXPECT_LT(std::fabs(r.TryLoginTime - DateTimeValue::Now()), 1.0 / 24); // now
    EXPECT_EQ(c->ControlPanelHeigh(), 200);
    EXPECT_EQ(c->ReaderDataFormat(), 0);
    EXPECT_EQ(c->CardMast(), 0xFFFFFFu);
    EXPECT_TRUE(c->AutoGetEvent() && c->ShowArea() && c->EmpListShowPhoto() && c->ShowFullDeptName() &&
                c->AutoSendCard());
    EXPECT_EQ(c->MaxEventRecordNum(), 1000);
    EXPECT_EQ(c->EventBetweenPC(), 30);
    EXPECT_EQ(c->EventBetween(), 2);
    EXPECT_FALSE(c->PassSameEvent());
    EXPECT_FALSE(c->BeExit());
    const RFormShow f = c->FormShow();
    EXPECT_TRUE(f.ShowVideo && f.FormStyleConfig && f.ShowLockfun);
    EXPECT_FALSE(f.MainMinimize || f.EvenNote);
    EXPECT_EQ(f.DoorTimeName, "DoorTime");
    const RWMOption w = c->WMOption();
    EXPECT_EQ(w.StartBefore, 5);
    EXPECT_EQ(w.NodeHeight, 1);
    EXPECT_EQ(w.CardEvent2, 10);
    EXPECT_EQ(w.StopShow, 1);
    EXPECT_EQ(c->MainFormSize(), (RMainFormSize{0, 0, 800, 600, 0}));
    EXPECT_EQ(c->MapMain(), (RMapMain{800, 600, 0, 0, 0}));
    EXPECT_EQ(c->Event2FormSize().width, 1000);
    EXPECT_EQ(c->Event2FormSize().Height, 400);
    EXPECT_TRUE(c->MapColor().ShowMapObjBox);
    EXPECT_EQ(c->EmpPhotoDir(), (REmpPhotoDir{0, 1, dir.path() + "/Photo/"}));
    const ROEMConfig o = c->OEMConfig();
    EXPECT_EQ(o.PgChg_Delay, 5000);
    EXPECT_EQ(o.PgChg_From, 0);
    EXPECT_EQ(o.PgChg_To, 1);
    EXPECT_EQ(o.Map2_Delay, 3000);
    EXPECT_EQ(o.ST32AddMinute, 20);
    EXPECT_EQ(o.EmpEventMinute, 20);
    EXPECT_TRUE(o.ShowXM);
    EXPECT_FALSE(o.ShowDorvane);
    EXPECT_EQ(c->DataPasswordKeyText().size(), 20);
    EXPECT_FALSE(QFile::exists(iniPath())); // reading creates nothing
}

// The caption bars and message boxes name the program on a fresh install; an operator's own
// texts, an empty one included, are kept as written.
TEST_F(TConfigTest, SoftwareTextsNameTheProgramUnlessTheFileHasItsOwn)
{
    struct Case
    {
        const char *file;
        RSoftware expected;
    };
    const RSoftware shipped = RSoftware::Shipped();
    const Case cases[] = {
        {"", shipped},
        {"[CLIENT]\nSoftwareName=Gate desk\n",
         {"Gate desk", shipped.ver, shipped.FrmLoginStr1, shipped.FrmLoginCaption}},
        {"[client]\nsoftwarename=\nFrmLoginStr1=\nFrmLoginCaption=Desk\nver=2.1\n", {"", "2.1", "", "Desk"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        FreeConfig();
        QFile::remove(iniPath());
        if (*c.file)
            writeIni(c.file);
        EXPECT_EQ(GetConfig()->Software(), c.expected);
    }
    EXPECT_TRUE(shipped.SoftwareName.startsWith(QStringLiteral("Velmora")));
    EXPECT_FALSE(shipped.FrmLoginCaption.isEmpty());
    EXPECT_FALSE(shipped.FrmLoginStr1.isEmpty());
}

TEST_F(TConfigTest, ReadsTheFileWithoutRegardToCase)
{
    writeIni(
        "[runconfig]\nserverhost = 10.0.0.5\nSERVERPORT=9000\nSendFire=1\nPinBExit=1\nUseAESA=0\n"
        "TryLoginTime=2024-02-29 13:14:15\n"
        "[oem]\nPgChg_From=1\nPgChg_To=0\nMap2_From=3\nDorvane=1\nShowXM=0\n"
        "[Config]\nReaderDataFormat=1\nOEMCode=77\n[EmpPhotoDir]\nFileDir=/srv/photos/\nFileNameType=0\n");
    TConfig *c = GetConfig();
    const RRunConfig r = c->RunConfig();
    EXPECT_EQ(r.ServerHost, "10.0.0.5");
    EXPECT_EQ(r.ServerPort, 9000);
    EXPECT_TRUE(r.Sendfire);
    EXPECT_TRUE(r.PinBeforeExit);
    EXPECT_EQ(DateTimeValue::ToQt(r.TryLoginTime), QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15)));
    const ROEMConfig o = c->OEMConfig();
    EXPECT_EQ(o.PgChg_From, 0);
    EXPECT_EQ(o.PgChg_To, 0);
    EXPECT_EQ(o.Map2_From, 2);
    EXPECT_TRUE(o.ShowDorvane);
    EXPECT_FALSE(o.ShowXM);
    EXPECT_EQ(c->CardMast(), 0xFFFFFFFFu);
    EXPECT_EQ(c->OEMCode(), 77);
    EXPECT_EQ(c->EmpPhotoDir(), (REmpPhotoDir{0, 0, "/srv/photos/"}));
}

TEST_F(TConfigTest, UnreadableValuesGiveDefaults)
{
    writeIni("[RUNCONFIG]\nServerPort=abc\nTryLoginTime=yesterday\n[EmployeeColor]\nDisableEmpColor=red\n");
    const RRunConfig r = GetConfig()->RunConfig();
    EXPECT_EQ(r.ServerPort, 8002);
    EXPECT_LT(std::fabs(r.TryLoginTime - DateTimeValue::Now()), 1.0 / 24);
    EXPECT_EQ(GetConfig()->EmpColor().DisableEmpColor, 0);
}

TEST_F(TConfigTest, SetRunConfigWritesItsKeysOnly)
{
    writeIni("[RUNCONFIG]\nRS485Delay=7\nUpTimeHour=3\nUseAESA=0\nShowYwForm=1\n");
    TConfig *c = GetConfig();
    RRunConfig r = c->RunConfig();
    r.RS485Delay = 99;
    r.UpTimeHour = 99;
    r.UseAES_VN = 2;
    r.ServerHost = "host";
    r.PullCmd = true;
    r.TryLoginTime = DateTimeValue::FromQt(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    c->SetRunConfig(r);
    EXPECT_EQ(c->RunConfig(), r);
    IniFile ini(iniPath());
    EXPECT_EQ(
        ini.ReadSection("RUNCONFIG"),
        QStringList({"RS485Delay",     "UpTimeHour",    "UseAESA",      "ShowYwForm",   "DoorICO",
                     "ShowAllDoor",    "LastLoginUser", "AutoLogin",    "UnicodeData",  "BeforeAutoLogin",
                     "FormStypeIndex", "SoftDoAcs",     "PhotoFileDir", "VideoFileDir", "VideoFilePlayExe",
                     "TryLoginTimes",  "TryLoginTime",  "Logined",      "ServerPort",   "ServerHost",
                     "PullCmd"}));
    EXPECT_EQ(ini.ReadString("RUNCONFIG", "RS485Delay", ""), "7");
    EXPECT_EQ(ini.ReadString("RUNCONFIG", "UpTimeHour", ""), "3");
    EXPECT_EQ(ini.ReadString("RUNCONFIG", "UseAESA", ""), "0");
    EXPECT_EQ(ini.ReadString("RUNCONFIG", "PullCmd", ""), "1");
    FreeConfig();
    EXPECT_EQ(GetConfig()->RunConfig().TryLoginTime, r.TryLoginTime); // read back after a restart
    EXPECT_EQ(GetConfig()->RunConfig().ServerHost, "host");
}

TEST_F(TConfigTest, EachSetterWritesExactlyItsKeys)
{
    struct Case
    {
        const char *name;
        std::function<void(TConfig *)> set;
        QString section;
        QStringList keys;
    } cases[] = {
        {"EmpTimeStamp",
         [](TConfig *c) {
             RRunConfig r = c->RunConfig();
             r.EmpTimeStamp = {11, 22};
             c->SetEmpTimeStamp(r);
         },
         "RUNCONFIG",
         {"EmpTimeStamp1", "EmpTimeStamp2"}},
        {"Software",
         [](TConfig *c) {
             c->SetSoftware({"n", "v", "s", "cap"});
         },
         "CLIENT",
         {"FrmLoginCaption", "FrmLoginStr1", "SoftwareName", "ver"}},
        {"EmpColor",
         [](TConfig *c) {
             c->SetEmpColor({1, 2, 3, 4, 5, 6, 7});
         },
         "EmployeeColor",
         {"DisableEmpColor", "EmpLeaveColor", "OutTimeEmpColor", "ChangeEmpCardColor", "NoAccessEmpColor",
          "ChangeEmpAccessColor", "NoKQEmpColor"}},
        {"EmpBeforeColor",
         [](TConfig *c) {
             c->SetEmpBeforeColor({1, 2, 3, 4, 5, 6, 7});
         },
         "EmployeeColor",
         {"FontDisableEmpColor", "FontEmpLeaveColor", "FontOutTimeEmpColor", "FontChangeEmpCardColor",
          "FontNoAccessEmpColor", "FontChangeEmpAccessColor", "FontNoKQEmpColor"}},
        {"ConfigColor",
         [](TConfig *c) {
             c->SetConfigColor({1, 2, 3, 4});
         },
         "AcsColor",
         {"ControlDisable", "FontControlDisable", "ColorWeek6", "ColorWeek7"}},
        {"ColorLineSelect", [](TConfig *c) { c->SetColorLineSelect(5); }, "AcsColor", {"ColorLineSelect"}},
        {"LogRecColor",
         [](TConfig *c) {
             c->SetLogRecColor({1, 2});
         },
         "Log",
         {"ColorBefore", "ColoerBack"}},
        {"LogErrRecColor",
         [](TConfig *c) {
             c->SetLogErrRecColor({1, 2});
         },
         "Log",
         {"ErrColorBefore", "ErrColoerBack"}},
        {"KQColor",
         [](TConfig *c) {
             c->SetKQColor({{1, 2, 3, 4}});
         },
         "KQColor",
         {"ColorSc1", "ColorSc2", "ColorSc3", "ColorSc4"}},
        {"MapColor",
         [](TConfig *c) {
             c->SetMapColor({1, 2, false});
         },
         "MapColor",
         {"ColorMapObjBox", "ColoerMapFObjBox", "ShowMapObjBox"}},
        {"MainFormSize",
         [](TConfig *c) {
             c->SetMainFormSize({1, 2, 3, 4, 5});
         },
         "MainFormSize",
         {"left", "top", "width", "height", "Mode"}},
        {"MapMain",
         [](TConfig *c) {
             c->SetMapMain({1, 2, 3, 4, 5});
         },
         "Map",
         {"Width", "Height", "Left", "Top", "Mode"}},
        {"EmpPhotoDir",
         [](TConfig *c) {
             c->SetEmpPhotoDir({1, 2, "/p/"});
         },
         "EmpPhotoDir",
         {"SaveType", "FileNameType", "FileDir"}},
        {"ReaderDataFormat", [](TConfig *c) { c->SetReaderDataFormat(2); }, "CONFIG", {"ReaderDataFormat"}},
        {"AutoGetEvent", [](TConfig *c) { c->SetAutoGetEvent(false); }, "CONFIG", {"AutoGetEvent"}},
        {"AutoSendCard", [](TConfig *c) { c->SetAutoSendCard(false); }, "CONFIG", {"AutoSendCard"}},
        {"EmpListShowPhoto",
         [](TConfig *c) { c->SetEmpListShowPhoto(false); },
         "CONFIG",
         {"EmpListShowPhoto"}},
        {"EventBetween", [](TConfig *c) { c->SetEventBetween(9); }, "CONFIG", {"EventBetween"}},
        {"EventBetweenPC", [](TConfig *c) { c->SetEventBetweenPC(9); }, "CONFIG", {"EventBetweenPC"}},
        {"PassSameEvent", [](TConfig *c) { c->SetPassSameEvent(true); }, "CONFIG", {"PassSameEvent"}},
        {"MaxEventRecordNum",
         [](TConfig *c) { c->SetMaxEventRecordNum(9); },
         "CONFIG",
         {"MaxEventRecordNum"}},
        {"ShowArea", [](TConfig *c) { c->SetShowArea(false); }, "CONFIG", {"ShowArea"}},
        {"StartForm", [](TConfig *c) { c->SetStartForm(3); }, "CONFIG", {"StartForm"}},
    };
    for (const Case &c : cases) {
        QFile::remove(iniPath());
        FreeConfig();
        c.set(GetConfig());
        IniFile ini(iniPath());
        EXPECT_EQ(ini.ReadSections(), QStringList({c.section})) << c.name;
        EXPECT_EQ(ini.ReadSection(c.section), c.keys) << c.name;
    }
    // The values reach memory and the file.
    FreeConfig();
    TConfig *c = GetConfig();
    EXPECT_EQ(c->StartForm(), 3);
    EXPECT_EQ(c->ReaderDataFormat(), 0); // the file was removed before the last case
    c->SetReaderDataFormat(2);
    EXPECT_EQ(c->CardMast(), 0xFFFFu);
    c->SetMapMain({10, 20, 30, 40, 1});
    c->SetKQColor({{9, 8, 7, 6}});
    FreeConfig();
    EXPECT_EQ(GetConfig()->MapMain(), (RMapMain{10, 20, 30, 40, 1}));
    EXPECT_EQ(GetConfig()->KQColor().ColorSc[3], 6);
    EXPECT_EQ(GetConfig()->CardMast(), 0xFFFFu);
}

TEST_F(TConfigTest, CardNumberConversionsPerReaderFormat)
{
    struct Case
    {
        int format;
        const char *typed;
        std::optional<QString> stored;
    } save[] = {
        {0, "", "0"},
        {0, "16777215", "16777215"},
        {0, "16777217", "1"}, // above 24 bits: masked
        {0, "4294967297", "1"},
        {0, " 0012 ", "12"},
        {0, "12a", std::nullopt},
        {0, "-5", std::nullopt}, // a negative number is no card
        {0, " ", std::nullopt},
        {0, "99999999999999999999", std::nullopt}, // beyond 64 bits
        {1, "4294967295", "4294967295"},
        {1, "4294967296", "4294967296"}, // no mask under format 1
        {2, "65535", "65535"},
        {2, "65537", "1"},
        {3, "1200001", "786433"},    // 12 * 65536 + 1
        {3, "25565535", "16777215"}, // 255 * 65536 + 65535
        {3, "00001", "1"},
        {3, "9999", "9999"},
        {3, "1299999", "886431"}, // 12 * 65536 + 99999
        {3, "25600001", "1"},     // facility 256 is above the 24 bits
        {3, "25699999", "99999"},
        {3, "1a00001", std::nullopt},
        {3, "12x45", std::nullopt},
        {7, "anything", "anything"},
    };
    TConfig *c = GetConfig();
    for (const Case &k : save) {
        c->SetReaderDataFormat(k.format);
        EXPECT_EQ(c->SaveInputCard(k.typed), k.stored) << k.format << " " << k.typed;
    }
    struct Show
    {
        int format;
        const char *stored;
        std::optional<QString> shown;
    } show[] = {
        {0, "", "0"},
        {0, "16777217", "1"},
        {1, "4294967296", "4294967296"},
        {2, "65537", "1"},
        {3, "786433", "1200001"},
        {3, "65537", "100001"},
        {3, "0", ""},
        {3, "16777216", ""},
        {3, "4295032833", "100001"}, // low 32 bits
        {0, "x", std::nullopt},
        {9, "x", "x"},
    };
    for (const Show &k : show) {
        c->SetReaderDataFormat(k.format);
        EXPECT_EQ(c->MastInputCard(k.stored), k.shown) << k.format << " " << k.stored;
    }
    // A typed format-3 card of seven digits comes back as typed.
    c->SetReaderDataFormat(3);
    EXPECT_EQ(c->MastInputCard(*c->SaveInputCard("1234567")), "1234567");
}

TEST_F(TConfigTest, OemEditionsSetTheFrameKeyAndCode)
{
    quint8 zeroKeyFrame[16] = {1};
    SetFrameKey(TAESKey128{});
    AESEncryptFrame(zeroKeyFrame, 16);

    writeIni("[RUNCONFIG]\nUseAESA=1\n[AESKEY]\nFrameKey1=0123456789abcdef\n[CONFIG]\nOEMCode=5\n");
    EXPECT_EQ(GetConfig()->OEMCode(), TConfig::OEMEditionCode);
    quint8 a[16] = {1};
    AESEncryptFrame(a, 16);
    SetFrameKeyText("0123456789abcdef");
    quint8 b[16] = {1};
    AESEncryptFrame(b, 16);
    EXPECT_TRUE(std::equal(a, a + 16, b));

    FreeConfig();
    SetFrameKey(TAESKey128{});
    writeIni("[RUNCONFIG]\nUseAESA=2\n");
    GetConfig();
    quint8 c2[16] = {1};
    AESEncryptFrame(c2, 16);
    EXPECT_FALSE(std::equal(c2, c2 + 16, zeroKeyFrame)); // the built-in key of edition 2

    FreeConfig();
    SetFrameKey(TAESKey128{});
    writeIni("[RUNCONFIG]\nUseAESA=3\n[CONFIG]\nOEMCode=5\n");
    EXPECT_EQ(GetConfig()->OEMCode(), 5);
    EXPECT_EQ(GetConfig()->RunConfig().UseAES_VN, 3);
    quint8 d[16] = {1};
    AESEncryptFrame(d, 16);
    EXPECT_TRUE(std::equal(d, d + 16, zeroKeyFrame)); // logged as a configuration error, key stays zero
}

TEST_F(TConfigTest, WorkerThreadsReadWhileTheUiThreadWrites)
{
    TConfig *c = GetConfig();
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!stop) {
            const RRunConfig r = c->RunConfig();
            if (r.ServerHost != "." && !r.ServerHost.startsWith("host"))
                ++bad;
            if (!c->SaveInputCard("123").has_value())
                ++bad;
        }
    });
    for (int i = 0; i < 50; ++i) {
        RRunConfig r = c->RunConfig();
        r.ServerHost = QStringLiteral("host%1").arg(i);
        c->SetRunConfig(r);
        c->SetReaderDataFormat(i % 3);
    }
    stop = true;
    reader.join();
    EXPECT_EQ(bad, 0);
}

} // namespace
