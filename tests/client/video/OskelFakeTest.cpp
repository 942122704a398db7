// Oskel devices over a fake device library (the eleven functions, recording every argument):
// the LoginInfo and LivePlayerParam byte for byte, each failure road of login and live player,
// texts refused before any call, a missing library or function, captures and their names, the
// lost-login report (message 1124) by family and login, the reconnect request, and the frame
// logging out when freed.
#include "FakeMorvane.h"
#include "VideoTestEnv.h"

#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "maps/TAllMapObject.h"
#include "maps/TXMitemObject.h"
#include "platform/CodePage936.h"
#include "video/TAllVideoDev.h"
#include "video/TDeviceWorker.h"
#include "video/TMapBVideo.h"
#include "video/TVOskel.h"
#include "video/TVideoFrame.h"
#include "video/TVideoOskel.h"
#include "video/VideoSteps.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <vector>

namespace {

QStringList LoggedLines;
void CaptureLog(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    LoggedLines << msg;
}

std::vector<std::string> Strings(std::initializer_list<const char *> l)
{
    return std::vector<std::string>(l.begin(), l.end());
}

class OskelFakeTest : public ::testing::Test
{
protected:
    // Puts the library (fake by default) below the program folder and binds it afresh. A
    // fresh program folder gives a path never loaded before: the loader keeps a library that
    // cannot be unloaded under its old path.
    void Install(const char *env = "VM_FAKE_MORVANE", bool fresh = false)
    {
        TVOskel::Release();
        if (handle)
            dlclose(std::exchange(handle, nullptr));
        if (fresh)
            others.push_back(std::make_unique<vmtest::VideoFolder>());
        lib = (fresh ? others.back()->Path() : folder.Path()) + QString::fromLatin1(TVOskel::LibraryPath);
        QDir().mkpath(QFileInfo(lib).path());
        QFile::remove(lib);
        if (env) {
            const QString source = qEnvironmentVariable(env);
            ASSERT_FALSE(source.isEmpty()) << env << " is not set: run the tests through ctest";
            ASSERT_TRUE(QFile::copy(source, lib));
        }
    }
    // The fake's state once the binder has loaded it.
    FakeMorvaneState *State()
    {
        if (!handle)
            handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_NOLOAD);
        if (!handle)
            return nullptr;
        auto get = reinterpret_cast<FakeMorvaneState *(*)()>(dlsym(handle, "FakeMorvane_State"));
        return get ? get() : nullptr;
    }
    void SetUp() override
    {
        TVideoBase::ClockRule() = [] { return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); };
        TVideoBase::RandomRule() = [] { return 42; };
        Install();
        TVOskel::Get();
        ASSERT_NE(State(), nullptr);
        fake = State();
        *fake = FakeMorvaneState{};
        fake->InitCount = 1;
        panel.resize(320, 240);
    }
    void TearDown() override
    {
        FreeConfig();
        delete std::exchange(device, nullptr);
        TVOskel::Release();
        if (handle)
            dlclose(std::exchange(handle, nullptr));
        qInstallMessageHandler(nullptr);
    }
    TVideoOskel *Make(const RCameraInfo &info)
    {
        return TVideoBase::Make<TVideoOskel>(&panel, info);
    }
    static RCameraInfo Camera()
    {
        RCameraInfo c;
        c.VideoID = 3;
        c.VideoType = Oskel;
        c.IP = QStringLiteral("127.0.0.1");
        c.Port = 8000;
        c.UserName = QStringLiteral("admin");
        c.PassWord = QStringLiteral("secret");
        c.VideoName = QStringLiteral("Gate");
        return c;
    }

    vmtest::VideoFolder folder;
    std::vector<std::unique_ptr<vmtest::VideoFolder>> others;
    TRzPanel panel;
    QString lib;
    void *handle = nullptr;
    FakeMorvaneState *fake = nullptr;
    TVideoOskel *device = nullptr;
};

TEST_F(OskelFakeTest, ConnectSendsTheTablesValuesAndDisConnectClosesThenLogsOut)
{
    fake->Calls.clear();
    device = Make(Camera());
    EXPECT_EQ(device->CameraInfo().VideoType, Oskel);
    EXPECT_EQ(device->CameraInfo().ConnectType, Tcp);
    EXPECT_EQ(device->userid, -1);
    EXPECT_EQ(device->RealHandle(), -1);
    ASSERT_TRUE(device->Connect());
    EXPECT_EQ(fake->Calls, Strings({"Login", "Open 5", "Play 7"}));
    EXPECT_EQ(fake->LastTimeout, 1000);

    // LoginInfo: 240 bytes, zero except the camera's texts, port 8000, address type 1, type 1.
    unsigned char expected[240] = {};
    std::memcpy(expected + 0, "127.0.0.1", 9);
    expected[50] = 8000 & 0xFF;
    expected[51] = 8000 >> 8;
    expected[52] = 1;
    std::memcpy(expected + 56, "admin", 5);
    std::memcpy(expected + 89, "secret", 6);
    expected[176] = 1;
    EXPECT_EQ(0, std::memcmp(&fake->LastLogin, expected, 240));

    // LivePlayerParam: channel 1, stream 1, TCP, player flag 1, stream flag 0, bytes 1 and 0,
    // the window (0 offscreen).
    unsigned char param[sizeof(LivePlayerParam)] = {};
    param[0] = 1;
    param[4] = 1;
    param[8] = 2;
    param[12] = 1;
    param[13] = 0;
    param[14] = 1;
    param[15] = 0;
    EXPECT_EQ(0, std::memcmp(&fake->LastParam, param, sizeof param));
    EXPECT_EQ(device->userid, 5);
    EXPECT_EQ(device->RealHandle(), 7);
    EXPECT_TRUE(device->Connected());
    EXPECT_TRUE(device->SelfisLink);
    EXPECT_EQ(device->KeepState(), 2);
    EXPECT_EQ(device->strIp, QByteArray("127.0.0.1"));
    EXPECT_EQ(device->myPort, 8000);

    // Asked again while live: nothing new is sent.
    fake->Calls.clear();
    EXPECT_TRUE(device->Connect());
    EXPECT_TRUE(fake->Calls.empty());

    EXPECT_TRUE(device->DisConnect());
    EXPECT_EQ(fake->Calls, Strings({"Close 7", "StopVideo 7", "ControllerClose 7", "Logout 5"}));
    EXPECT_EQ(device->userid, -1);
    EXPECT_EQ(device->RealHandle(), -1);
    EXPECT_EQ(device->OnLineOutTimer(), 1);
    EXPECT_FALSE(device->Connected());
    // Nothing left to close: a second DisConnect sends nothing.
    fake->Calls.clear();
    device->DisConnect();
    EXPECT_TRUE(fake->Calls.empty());
}

TEST_F(OskelFakeTest, TwoCamerasShareOneLoadAndOneInit)
{
    device = Make(Camera());
    TVideoOskel *second = Make(Camera());
    EXPECT_EQ(device->OskelV, second->OskelV);
    EXPECT_TRUE(device->Connect());
    EXPECT_TRUE(second->Connect());
    EXPECT_EQ(fake->InitCount, 1);
    delete second;
}

TEST_F(OskelFakeTest, EachLivePlayerFailureClosesWhatItMustAndLeavesConnectFalse)
{
    struct Case
    {
        const char *what;
        int openResult, openHandle, playResult;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"open fails", -2, 7, 0, Strings({"Login", "Open 5"})},
        {"handle 0", 0, 0, 0, Strings({"Login", "Open 5", "Close 0"})},
        {"play fails", 0, 7, -503, Strings({"Login", "Open 5", "Play 7", "Close 7"})},
    };
    for (const Case &c : cases) {
        *fake = FakeMorvaneState{};
        fake->OpenResult = c.openResult;
        fake->OpenHandle = c.openHandle;
        fake->PlayResult = c.playResult;
        TVideoOskel *d = Make(Camera());
        EXPECT_FALSE(d->Connect()) << c.what;
        EXPECT_EQ(fake->Calls, c.calls) << c.what;
        EXPECT_EQ(d->RealHandle(), 0) << c.what;
        EXPECT_FALSE(d->Connected()) << c.what;
        // No snapshot is asked of handle 0; DisConnect logs out and closes no handle 0.
        fake->Calls.clear();
        EXPECT_FALSE(d->GetImage(folder.Path(QStringLiteral("x"))));
        d->DisConnect();
        EXPECT_EQ(fake->Calls, Strings({"Logout 5"})) << c.what;
        delete d;
        TDeviceWorker::DrainAll(10000); // its last close runs on its worker
    }
}

TEST_F(OskelFakeTest, ARefusedLoginKeepsItsCodeAndSendsNoLogout)
{
    for (int code : {-507, -508, -511, -512, -515, -516}) {
        *fake = FakeMorvaneState{};
        fake->LoginResult = code;
        TVideoOskel *d = Make(Camera());
        EXPECT_FALSE(d->Connect());
        EXPECT_EQ(d->userid, code);
        EXPECT_EQ(d->RealHandle(), -1);
        d->DisConnect();
        EXPECT_EQ(fake->Calls, Strings({"Login"})) << code;
        delete d;
        TDeviceWorker::DrainAll(10000); // its last close runs on its worker
    }
    // A login handle of 0 counts as failure: no player is opened.
    *fake = FakeMorvaneState{};
    fake->LoginHandle = 0;
    device = Make(Camera());
    EXPECT_FALSE(device->Connect());
    EXPECT_EQ(fake->Calls, Strings({"Login"}));
}

TEST_F(OskelFakeTest, TextsThatDoNotFitOrEncodeAreRefusedBeforeAnyCall)
{
    struct Case
    {
        QString ip, user, pwd;
        qint32 port;
        bool sent;
    };
    const QString gbUser = QStringLiteral("管理员");
    const Case cases[] = {
        {QString(49, u'a'), QString(32, u'u'), QString(20, u'p'), 8000, true},
        {QString(50, u'a'), QStringLiteral("u"), QStringLiteral("p"), 8000, false},
        {QStringLiteral("h"), QString(33, u'u'), QStringLiteral("p"), 8000, false},
        {QStringLiteral("h"), QStringLiteral("u"), QString(21, u'p'), 8000, false},
        {QStringLiteral("h"), QString(16, u'管'), QStringLiteral("p"), 8000, true},  // 32 bytes
        {QStringLiteral("h"), QString(17, u'管'), QStringLiteral("p"), 8000, false}, // 34 bytes
        {QStringLiteral("h"), gbUser, QStringLiteral("p\u00e9\U0001F600"), 8000, false},
        {QStringLiteral("h"), QStringLiteral("u"), QStringLiteral("p"), 70000, false},
    };
    for (const Case &c : cases) {
        *fake = FakeMorvaneState{};
        RCameraInfo info = Camera();
        info.IP = c.ip;
        info.UserName = c.user;
        info.PassWord = c.pwd;
        info.Port = c.port;
        TVideoOskel *d = Make(info);
        const bool ok = d->Connect();
        EXPECT_EQ(ok, c.sent) << c.user.toStdString() << " " << c.ip.size();
        EXPECT_EQ(!fake->Calls.empty(), c.sent) << c.user.toStdString();
        if (c.sent) {
            EXPECT_EQ(QByteArray(fake->LastLogin.UserName), CodePage936::encode(c.user));
            EXPECT_EQ(QByteArray(fake->LastLogin.Address), c.ip.toLatin1());
        } else {
            EXPECT_LT(d->userid, 0);
        }
        delete d;
        TDeviceWorker::DrainAll(10000); // its last close runs on its worker
    }
}

TEST_F(OskelFakeTest, AMissingLibraryOrFunctionLogsOnceShowsTheLineAndCallsNothing)
{
    struct Case
    {
        const char *env;
        const char *logged;
    };
    for (const Case &c : {Case{nullptr, "file not found"}, Case{"VM_FAKE_MORVANE_PARTIAL", "SDK_Logout"}}) {
        LoggedLines.clear();
        qInstallMessageHandler(CaptureLog);
        const QString calls = folder.Path(QStringLiteral("calls.txt"));
        qputenv("FAKE_MORVANE_CALLS", QFile::encodeName(calls));
        Install(c.env, true);
        TVideoOskel *d = Make(Camera());
        qInstallMessageHandler(nullptr);
        EXPECT_FALSE(d->OskelV->DllisOK);
        ASSERT_EQ(LoggedLines.size(), 1) << LoggedLines.join(u'\n').toStdString();
        EXPECT_TRUE(LoggedLines[0].contains(lib)) << LoggedLines[0].toStdString();
        EXPECT_TRUE(LoggedLines[0].contains(QLatin1String(c.logged))) << LoggedLines[0].toStdString();
        ASSERT_NE(d->UnavailableLabel(), nullptr);
        EXPECT_FALSE(d->UnavailableLabel()->isHidden());
        EXPECT_FALSE(d->UnavailableLabel()->text().isEmpty());
        EXPECT_FALSE(d->Connect());
        EXPECT_FALSE(d->GetImage(others.back()->Path(QStringLiteral("x"))));
        EXPECT_FALSE(d->GetImageTemp());
        EXPECT_TRUE(d->DisConnect());
        delete d;
        TDeviceWorker::DrainAll(10000); // its last close runs on its worker
        qunsetenv("FAKE_MORVANE_CALLS");
        // Not one function of the library ran, SDK_Init included.
        EXPECT_FALSE(QFile::exists(calls)) << c.env;
    }
    // The same record of a complete library shows its SDK_Init.
    const QString calls = folder.Path(QStringLiteral("calls.txt"));
    qputenv("FAKE_MORVANE_CALLS", QFile::encodeName(calls));
    Install("VM_FAKE_MORVANE", true);
    TVOskel::Get();
    qunsetenv("FAKE_MORVANE_CALLS");
    QFile f(calls);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Init\n"));
}

TEST_F(OskelFakeTest, CapturesFollowTheNamingRulesAndClipsAreNotRecorded)
{
    device = Make(Camera());
    // Not ready: no snapshot is asked.
    EXPECT_FALSE(device->GetImage(folder.Path(QStringLiteral("early"))));
    ASSERT_TRUE(device->Connect());
    fake->Calls.clear();

    const QString name = folder.Path(QStringLiteral("event1"));
    EXPECT_TRUE(device->GetImage(name));
    EXPECT_EQ(fake->LastSnapHandle, 7);
    EXPECT_EQ(fake->LastSnapFormat, "JPG");
    EXPECT_EQ(QString::fromStdString(fake->LastSnapName), name + QStringLiteral(".jpg"));
    // A snapshot reported done that wrote nothing is no capture.
    fake->SnapWrites = false;
    EXPECT_FALSE(device->GetImage(folder.Path(QStringLiteral("event2"))));
    fake->SnapWrites = true;
    fake->SnapResult = -503;
    EXPECT_FALSE(device->GetImage(folder.Path(QStringLiteral("event3"))));
    fake->SnapResult = 0;
    // A name code page 936 cannot hold is never sent.
    fake->Calls.clear();
    EXPECT_FALSE(device->GetImage(folder.Path(QStringLiteral("\U0001F600"))));
    EXPECT_TRUE(fake->Calls.empty());

    // Temporary capture: ".Jpg" under the video rule, default folder and a configured one.
    const QString temp = QStringLiteral("TempCapture20260304050607T-42.Jpg");
    ASSERT_TRUE(device->GetImageTemp());
    EXPECT_EQ(device->CapTureFile(), folder.Path(QStringLiteral("EventVideo/TempCapt/") + temp));
    EXPECT_TRUE(QFile::exists(device->CapTureFile()));
    RRunConfig run = GetConfig()->RunConfig();
    run.PhotoFileDir = folder.Path(QStringLiteral("Shots"));
    GetConfig()->SetRunConfig(run);
    ASSERT_TRUE(device->GetImageTemp());
    EXPECT_EQ(device->CapTureFile(), folder.Path(QStringLiteral("Shots/TempCapt/") + temp));
    fake->SnapResult = -4;
    EXPECT_FALSE(device->GetImageTemp());
    EXPECT_TRUE(device->CapTureFile().isEmpty());

    // Clips: false, and VTimer runs Seconds then switches itself off.
    EXPECT_FALSE(device->GetVideo(folder.Path(QStringLiteral("clip")), 3));
    EXPECT_TRUE(device->VTimer->isActive());
    EXPECT_EQ(device->VTimer->interval(), 3000);
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("clip.avi"))));
    EXPECT_FALSE(device->GetVideo(folder.Path(QStringLiteral("clip")), 0));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(device->VTimer->isActive());
}

TEST_F(OskelFakeTest, ALostLoginReportReachesOnlyItsFamilyAndLogin)
{
    RegisterVideoKinds();
    AllVideoDev = new TAllVideoDev;
    RCameraInfo enabled = Camera();
    enabled.Enable = true; // the list connects enabled cameras only
    AllVideoDev->List().append(new TVideoDev(enabled));
    TAllMapObject list({RMapItemData{21, 0, 8, 1, 3, QString()}});
    list.StartVideo(true, true);
    auto *obj = qobject_cast<TMapBVideo *>(list.Objects().value(0));
    ASSERT_NE(obj, nullptr);
    auto *oskel = qobject_cast<TVideoOskel *>(obj->Frame()->Video());
    ASSERT_TRUE(oskel && oskel->WaitLink(10000));
    EXPECT_EQ(obj->Frame()->LabelCaption->text(), QStringLiteral("Gate"));
    ASSERT_TRUE(obj->Frame()->Video()->Connected());
    AllMapObject = &list;
    fake->Calls.clear();
    TAllMapObject::PostDisConnect(5, Hikv); // another family's login 5
    TAllMapObject::PostDisConnect(6, Oskel); // another login
    QCoreApplication::sendPostedEvents(&list);
    EXPECT_TRUE(fake->Calls.empty());
    TAllMapObject::PostDisConnect(5, Oskel);
    QCoreApplication::sendPostedEvents(&list);
    EXPECT_TRUE(oskel->WaitLink(10000));
    EXPECT_EQ(fake->Calls, Strings({"Close 7", "StopVideo 7", "ControllerClose 7", "Logout 5"}));
    AllMapObject = nullptr;
    // Showing the map window asks every video device to reconnect: a healthy one plays on.
    list.StartVideo(true, true);
    EXPECT_TRUE(oskel->WaitLink(10000));
    fake->Calls.clear();
    fake->LaterPlays = {0};
    list.SetVideoReConnect();
    EXPECT_TRUE(oskel->WaitLink(10000));
    EXPECT_EQ(fake->Calls, Strings({"Play 7"}));
    EXPECT_TRUE(obj->Frame()->Video()->ReConnect());
    delete std::exchange(AllVideoDev, nullptr);
}

TEST_F(OskelFakeTest, AReconnectRequestReopensOnlyAPlayerWithoutStream)
{
    device = Make(Camera());
    ASSERT_TRUE(device->Connect());
    // Healthy: the probe plays on, nothing is closed.
    fake->Calls.clear();
    fake->LaterPlays = {0};
    device->SetVideoReConnect();
    EXPECT_TRUE(device->WaitLink(10000));
    EXPECT_EQ(fake->Calls, Strings({"Play 7"}));
    EXPECT_TRUE(device->ReConnect());
    // The player gave up: closed and opened again on the same login.
    fake->Calls.clear();
    fake->LaterPlays = {-503};
    fake->OpenHandle = 8;
    device->SetVideoReConnect();
    EXPECT_TRUE(device->WaitLink(10000));
    EXPECT_EQ(fake->Calls, Strings({"Play 7", "Close 7", "StopVideo 7", "ControllerClose 7", "Open 5", "Play 8"}));
    EXPECT_EQ(device->RealHandle(), 8);
    EXPECT_EQ(device->userid, 5);
    EXPECT_FALSE(device->ReConnect());
    EXPECT_TRUE(device->Connected());
    // Not connected: only the flag.
    device->DisConnect();
    fake->Calls.clear();
    device->SetVideoReConnect();
    EXPECT_TRUE(device->WaitLink(10000));
    EXPECT_TRUE(fake->Calls.empty());
    EXPECT_TRUE(device->ReConnect());
}

// The library may wait on the device: the frame goes at once and the device's worker closes the
// player and logs out after it.
TEST_F(OskelFakeTest, FreeingTheFrameClosesAndLogsOutOnTheDevicesWorker)
{
    RegisterVideoKinds();
    TMapBObject owner(RMapItemData{30, 0, 8, 1, 0, QString()});
    auto *frame = new TVideoFrame(owner.Panel(), RMapItemData{-1, 0, 8, 1, 0, QString()});
    frame->CreateVideo(Camera());
    EXPECT_EQ(frame->LabelCaption->text(), QStringLiteral("Gate"));
    ASSERT_TRUE(frame->Video()->Connect());
    fake->Calls.clear();
    delete frame;
    EXPECT_TRUE(TDeviceWorker::DrainAll(10000));
    EXPECT_EQ(fake->Calls, Strings({"Close 7", "StopVideo 7", "ControllerClose 7", "Logout 5"}));
}

} // namespace
