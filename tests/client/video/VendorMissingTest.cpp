// A vendor family whose library cannot be used: absent, lacking one name the client calls, or
// failing its initialisation. Each case: the video area shows the unavailable line, one log
// line per process names the family and the file, nothing else of the library is called,
// Connect is false; a camera of another family, and an HTTP camera, in the same process work on.
#include "HttpCam.h"
#include "VendorFakes.h"
#include "VideoTestEnv.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "video/CreateVideoDev.h"
#include "video/TDahuaDll.h"
#include "video/THDCameraControl.h"
#include "video/THikvision.h"
#include "video/TVPartizan.h"
#include "video/TVideoBase.h"
#include "video/VendorLibrary.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList Logged;
void Capture(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    Logged << msg;
}

struct RLib
{
    const char *Env; // null: the file is absent
    const char *Path;
};

struct RCase
{
    const char *What;
    TCameraType Type;
    const char *Family;
    std::vector<RLib> Libs;
    const char *RefuseInit;       // a call refused before loading, or null
    const char *LoggedFile;       // the file the log line names
    std::vector<std::string> Calls; // what the libraries saw, all together
};

void ReleaseAll()
{
    THikvision::Release();
    TDahuaDll::Release();
    TVPartizan::Release();
    ForgetVendorLog();
}

class VendorMissingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ticks are called by the tests, never by a timer firing inside Connect.
        PendingMessagesRule() = [] {};
        ReleaseAll();
        VendorPauseRule() = [](int) {};
        panel.resize(320, 240);
        Logged.clear();
        qInstallMessageHandler(&Capture);
    }
    void TearDown() override
    {
        PendingMessagesRule() = [] { QCoreApplication::processEvents(); };
        qInstallMessageHandler(nullptr);
        ReleaseAll();
        FreeConfig();
    }
    TRzPanel panel;
};

TEST_F(VendorMissingTest, AnUnusableLibraryShowsTheLineLogsOnceAndIsNeverCalled)
{
    const char *hc = THikvision::LibraryPath, *dh = TDahuaDll::LibraryPath, *on = THDCameraControl::NetSdkPath,
               *op = THDCameraControl::PlayerPath, *pn = TVPartizan::NetSdkPath, *pp = TVPartizan::PlayerPath;
    const std::vector<RCase> cases{
        {"Hikvision absent", Hikv, "Hikvision", {{nullptr, hc}}, nullptr, hc, {}},
        {"Hikvision without NET_DVR_Login", Hikv, "Hikvision", {{"VM_FAKE_HCNETSDK_NOLOGIN", hc}}, nullptr, hc, {}},
        {"Hikvision init failing", Hikv, "Hikvision", {{"VM_FAKE_HCNETSDK", hc}}, "NET_DVR_Init", hc, {"NET_DVR_Init"}},
        {"Dahua absent", DaHua, "Dahua", {{nullptr, dh}}, nullptr, dh, {}},
        {"Dahua without CLIENT_Login", DaHua, "Dahua", {{"VM_FAKE_DHNETSDK_NOLOGIN", dh}}, nullptr, dh, {}},
        {"Dahua init failing", DaHua, "Dahua", {{"VM_FAKE_DHNETSDK", dh}}, "CLIENT_Init", dh,
         {"CLIENT_Init callback 0"}},
        {"ONVIF absent", ONVIF, "ONVIF", {{nullptr, on}, {"VM_FAKE_DLLPLAYER", op}}, nullptr, on, {}},
        {"ONVIF without IP_NET_DVR_Login", ONVIF, "ONVIF",
         {{"VM_FAKE_NETSDKDLL_NOLOGIN", on}, {"VM_FAKE_DLLPLAYER", op}}, nullptr, on, {}},
        // Each new device tries the initialisation again; the log line comes once.
        {"ONVIF init failing", ONVIF, "ONVIF", {{"VM_FAKE_NETSDKDLL", on}, {"VM_FAKE_DLLPLAYER", op}},
         "IP_NET_DVR_Init", on, {"IP_NET_DVR_Init", "IP_NET_DVR_Init"}},
        {"Partizan absent", Partizan, "Partizan", {{nullptr, pn}, {"VM_FAKE_H264PLAY", pp}}, nullptr, pn, {}},
        {"Partizan without H264_DVR_Login", Partizan, "Partizan",
         {{"VM_FAKE_NETSDK_NOLOGIN", pn}, {"VM_FAKE_H264PLAY", pp}}, nullptr, pn, {}},
        {"Partizan player absent", Partizan, "Partizan", {{"VM_FAKE_NETSDK", pn}, {nullptr, pp}}, nullptr, pp, {}},
        {"Partizan player without H264_PLAY_InputData", Partizan, "Partizan",
         {{"VM_FAKE_NETSDK", pn}, {"VM_FAKE_H264PLAY_NOINPUT", pp}}, nullptr, pp, {}},
        {"Partizan init failing", Partizan, "Partizan", {{"VM_FAKE_NETSDK", pn}, {"VM_FAKE_H264PLAY", pp}},
         "H264_DVR_Init", pn, {"H264_DVR_Init 0 1"}},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.What);
        ReleaseAll();
        Logged.clear();
        vmtest::VideoFolder folder;
        std::vector<std::unique_ptr<vmtest::FakeLibrary>> libs;
        for (const RLib &l : c.Libs) {
            if (!l.Env)
                continue;
            libs.push_back(std::make_unique<vmtest::FakeLibrary>());
            const QString why = libs.back()->Install(l.Env, folder.Path(QString::fromLatin1(l.Path)));
            ASSERT_TRUE(why.isEmpty()) << why.toStdString();
            if (c.RefuseInit)
                libs.back()->Refuse(c.RefuseInit);
        }
        RCameraInfo info;
        info.VideoType = c.Type;
        info.IP = QStringLiteral("10.0.0.1");
        info.Enable = true;
        std::unique_ptr<TVideoBase> first(CreateVideoDev(&panel, info));
        std::unique_ptr<TVideoBase> second(CreateVideoDev(&panel, info));
        for (TVideoBase *d : {first.get(), second.get()}) {
            EXPECT_FALSE(d->Connect());
            EXPECT_FALSE(d->Connected());
            EXPECT_FALSE(d->GetImage(folder.Path(QStringLiteral("x"))));
            ASSERT_NE(d->UnavailableLabel(), nullptr);
            EXPECT_FALSE(d->UnavailableLabel()->isHidden());
            EXPECT_EQ(d->UnavailableLabel()->text(), QStringLiteral("此类摄像机在本机不可用"));
        }
        std::vector<std::string> calls;
        for (auto &l : libs)
            for (const std::string &s : l->Calls())
                calls.push_back(s);
        EXPECT_EQ(calls, c.Calls);
        const QStringList lines = Logged.filter(QStringLiteral("camera library"));
        ASSERT_EQ(lines.size(), 1) << Logged.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines[0].contains(QString::fromLatin1(c.Family)));
        EXPECT_TRUE(lines[0].contains(folder.Path(QString::fromLatin1(c.LoggedFile)))) << lines[0].toStdString();
        first.reset();
        second.reset();
        ReleaseAll();
    }
}

// A map frame makes its device before any layout has sized the video area: the line must
// follow the area as it grows, for every family whose library is absent.
TEST_F(VendorMissingTest, TheLineFillsTheVideoAreaAsItGrows)
{
    vmtest::VideoFolder folder; // no library at all below this program folder
    for (TCameraType type : {Oskel, Hikv, DaHua, ONVIF, Partizan}) {
        SCOPED_TRACE(int(type));
        ReleaseAll();
        QWidget window;
        auto *area = new TRzPanel(&window);
        area->resize(40, 30); // a child's size before the first layout
        RCameraInfo info;
        info.VideoType = type;
        info.IP = QStringLiteral("10.0.0.1");
        std::unique_ptr<TVideoBase> d(CreateVideoDev(area, info));
        ASSERT_NE(d->UnavailableLabel(), nullptr);
        window.resize(500, 400);
        area->setGeometry(5, 5, 480, 360);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        EXPECT_EQ(d->UnavailableLabel()->geometry(), area->rect());
        EXPECT_TRUE(d->UnavailableLabel()->isVisible());
        d.reset();
    }
    ReleaseAll();
}

TEST_F(VendorMissingTest, AnotherFamilyWorksOnAndAConfigKeyNamesAnotherFile)
{
    vmtest::VideoFolder folder;
    // An HTTP camera on loopback, answering an ffmpeg-made picture.
    const QString jpeg = folder.Path(QStringLiteral("camera.jpg"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=96x64",
                                            "-frames:v", "1", jpeg});
    ASSERT_TRUE(ffmpeg.waitForFinished(30000) && QFile::exists(jpeg)) << "ffmpeg made no picture";
    vmtest::HttpCam cam(jpeg);
    ASSERT_GT(cam.Port(), 0) << "the HTTP camera did not start";
    // Dahua's library under another name, which Config.ini's section "VideoDll" gives.
    vmtest::FakeLibrary dh;
    const QString other = folder.Path(QStringLiteral("VideoDll/Dahua/libdhnetsdk.so.3"));
    ASSERT_TRUE(dh.Install("VM_FAKE_DHNETSDK", other).isEmpty());
    QFile ini(folder.Path(QStringLiteral("Config.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[VideoDll]\ndhnetsdk=VideoDll/Dahua/libdhnetsdk.so.3\n");
    ini.close();

    RCameraInfo hik;
    hik.VideoType = Hikv;
    RCameraInfo dahua;
    dahua.VideoType = DaHua;
    dahua.IP = QStringLiteral("10.0.0.2");
    RCameraInfo http;
    http.VideoType = VHttp;
    http.IP = cam.Address();
    http.UserName = QStringLiteral("admin");
    http.PassWord = QStringLiteral("secret");
    TRzPanel httpPanel;
    httpPanel.resize(320, 240);
    std::unique_ptr<TVideoBase> missing(CreateVideoDev(&panel, hik));
    std::unique_ptr<TVideoBase> working(CreateVideoDev(&panel, dahua));
    std::unique_ptr<TVideoBase> web(CreateVideoDev(&httpPanel, http));
    EXPECT_FALSE(missing->Connect());
    EXPECT_TRUE(working->Connect());
    EXPECT_TRUE(working->Connected());
    EXPECT_TRUE(working->UnavailableLabel() == nullptr || working->UnavailableLabel()->isHidden());
    EXPECT_EQ(dh.Count("CLIENT_Login 10.0.0.2"), 1);
    EXPECT_EQ(Logged.filter(QStringLiteral("camera library")).size(), 1);
    // The HTTP camera fetches its picture while the missing one shows its line.
    EXPECT_TRUE(web->Connect());
    EXPECT_TRUE(web->UnavailableLabel() == nullptr || web->UnavailableLabel()->isHidden());
    const QString shot = folder.Path(QStringLiteral("web.jpg"));
    ASSERT_TRUE(web->CaptureJPG(shot));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(shot); }, 10000)) << "no picture from the HTTP camera";
    EXPECT_EQ(vmtest::ProbeSize(shot), QStringLiteral("mjpeg,96,64"));
    // A slow machine may see the first request time out and the bounded retry fetch the picture.
    ASSERT_GE(cam.Requests().size(), 1);
    for (const auto &request : cam.Requests())
        EXPECT_EQ(request[QStringLiteral("path")].toString(), QStringLiteral("/cgi-bin/image.cgi"));
    ASSERT_NE(missing->UnavailableLabel(), nullptr);
    EXPECT_FALSE(missing->UnavailableLabel()->isHidden());
    EXPECT_EQ(missing->UnavailableLabel()->text(), QStringLiteral("此类摄像机在本机不可用"));
    EXPECT_EQ(Logged.filter(QStringLiteral("camera library")).size(), 1);
    missing.reset();
    working.reset();
    web.reset();
    TDahuaDll::Release();
}

} // namespace
