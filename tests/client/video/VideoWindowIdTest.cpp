// A live camera whose video area changes its native window (the panel moved from a child to a
// top-level window and back, as docking re-creates native windows) reopens its live view on
// the new window and keeps its login: the Oskel family over the fake device library, and the
// Hikvision, Dahua and Partizan families over their fakes, which fill the window they are given
// with their colour (screenshots saved as window-id-<family>.png beside the test). An X server
// of the test's own, Qt on xcb.
#include "FakeMorvane.h"
#include "VendorFakes.h"
#include "VideoTestEnv.h"
#include "support/TestEnv.h"

#include "foundation/TConfig.h"
#include "video/CreateVideoDev.h"
#include "video/TDahuaDll.h"
#include "video/THikvision.h"
#include "video/TVOskel.h"
#include "video/TVPartizan.h"
#include "video/TVideoFrame.h"
#include "video/TVideoOskel.h"
#include "video/VendorLibrary.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include "XcbTest.h"
#include "sdk/media/XDisplays.h"

namespace {

// The share (0 to 1) of the picture's pixels within 12 of the colour on every channel.
double Share(const QImage &shot, QRgb colour)
{
    int hit = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            hit += std::abs(qRed(p) - qRed(colour)) <= 12 && std::abs(qGreen(p) - qGreen(colour)) <= 12 &&
                   std::abs(qBlue(p) - qBlue(colour)) <= 12;
        }
    return shot.isNull() ? 0 : double(hit) / (shot.width() * shot.height());
}

// Moves the panel to a top-level window of its own at (300, 20), then back into home at (10,
// 10), and runs ACheck after each move with the place's name.
void MoveAndBack(TVideoPanel *APanel, QWidget *AHome, const std::function<void(const char *)> &ACheck)
{
    APanel->setParent(nullptr);
    APanel->setGeometry(300, 20, 160, 120);
    APanel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(APanel));
    ACheck("top-level");
    APanel->setParent(AHome);
    APanel->setGeometry(10, 10, 160, 120);
    APanel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AHome));
    QTest::qWait(20);
    ACheck("child");
}

class VideoWindowIdTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VendorPauseRule() = [](int) {};
        home.setGeometry(0, 0, 280, 200);
        home.setStyleSheet(QStringLiteral("background: #808080;"));
        panel = new TVideoPanel(&home);
        panel->setGeometry(10, 10, 160, 120);
        home.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&home));
        ASSERT_NE(panel->winId(), 0u);
    }
    void TearDown() override
    {
        delete panel;
        FreeConfig();
    }

    vmtest::VideoFolder folder;
    QWidget home;
    TVideoPanel *panel = nullptr;
};

TEST_F(VideoWindowIdTest, AnOskelPlayerReopensOnTheNewWindowOnTheSameLogin)
{
    TVOskel::Release();
    const QString lib = folder.Path(QString::fromLatin1(TVOskel::LibraryPath));
    QDir().mkpath(QFileInfo(lib).path());
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VM_FAKE_MORVANE"), lib)) << "run the tests through ctest";
    TVOskel::Get();
    void *handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    FakeMorvaneState *fake = reinterpret_cast<FakeMorvaneState *(*)()>(dlsym(handle, "FakeMorvane_State"))();
    *fake = FakeMorvaneState{};

    RCameraInfo cam;
    cam.VideoID = 3;
    cam.VideoType = Oskel;
    cam.IP = QStringLiteral("127.0.0.1");
    cam.Port = 8000;
    cam.Enable = true;
    auto *device = qobject_cast<TVideoOskel *>(CreateVideoDev(panel, cam));
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->Connect());
    EXPECT_EQ(quint64(fake->LastParam.Window), quint64(panel->winId()));
    fake->Calls.clear();
    MoveAndBack(panel, &home, [&](const char *where) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(device->WaitLink(10000)); // the player moves on the device's worker
        const std::vector<std::string> expected = {"Close 7", "StopVideo 7", "ControllerClose 7", "Open 5",
                                                   "Play 7"};
        EXPECT_EQ(fake->Calls, expected);
        EXPECT_EQ(quint64(fake->LastParam.Window), quint64(panel->winId()));
        EXPECT_EQ(device->userid, 5);
        EXPECT_EQ(device->RealHandle(), 7);
        EXPECT_TRUE(device->Connected());
        fake->Calls.clear();
    });
    // A disconnected device opens nothing when the window changes again.
    device->DisConnect();
    fake->Calls.clear();
    MoveAndBack(panel, &home, [&](const char *where) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(fake->Calls.empty());
    });
    delete device;
    TVOskel::Release();
    dlclose(handle);
}

TEST_F(VideoWindowIdTest, VendorLiveViewsReopenOnTheNewWindowAndDrawThere)
{
    struct RLib
    {
        const char *Env;
        const char *Path;
    };
    struct Case
    {
        const char *Family;
        TCameraType Type;
        std::vector<RLib> Libs;
        const char *Stop, *Open; // call names: the live view closed, opened into a window
        const char *Login, *Logout;
        QRgb Colour;
    };
    const Case cases[] = {
        {"hikvision",
         Hikv,
         {{"VM_FAKE_HCNETSDK", THikvision::LibraryPath}},
         "NET_DVR_StopRealPlay",
         "NET_DVR_RealPlay",
         "NET_DVR_Login",
         "NET_DVR_Logout",
         qRgb(0xD0, 0x30, 0x30)},
        {"dahua",
         DaHua,
         {{"VM_FAKE_DHNETSDK", TDahuaDll::LibraryPath}},
         "CLIENT_StopRealPlay",
         "CLIENT_RealPlay",
         "CLIENT_Login",
         "CLIENT_Logout",
         qRgb(0x30, 0xB0, 0x40)},
        {"partizan",
         Partizan,
         {{"VM_FAKE_NETSDK", TVPartizan::NetSdkPath}, {"VM_FAKE_H264PLAY", TVPartizan::PlayerPath}},
         "H264_DVR_StopRealPlay",
         "H264_PLAY_Play",
         "H264_DVR_Login",
         "H264_DVR_Logout",
         qRgb(0xE0, 0xC0, 0x20)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Family);
        std::vector<std::unique_ptr<vmtest::FakeLibrary>> libs;
        for (const RLib &l : c.Libs) {
            libs.push_back(std::make_unique<vmtest::FakeLibrary>());
            const QString why = libs.back()->Install(l.Env, folder.Path(QString::fromLatin1(l.Path)));
            ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        }
        const auto calls = [&] {
            std::vector<std::string> all;
            for (auto &l : libs)
                for (const std::string &s : l->Calls())
                    all.push_back(s);
            return all;
        };
        const auto has = [](const std::vector<std::string> &all, const std::string &prefix,
                            const char *suffix) {
            return std::any_of(all.begin(), all.end(), [&](const std::string &s) {
                return s.rfind(prefix + " ", 0) == 0 &&
                       (!suffix ||
                        (s.size() >= std::strlen(suffix) &&
                         s.compare(s.size() - std::strlen(suffix), std::string::npos, suffix) == 0));
            });
        };
        RCameraInfo cam;
        cam.VideoID = 4;
        cam.VideoType = c.Type;
        cam.IP = QStringLiteral("10.0.0.4");
        cam.Enable = true;
        std::unique_ptr<TVideoBase> device(CreateVideoDev(panel, cam));
        ASSERT_TRUE(device->Connect());
        const qint32 handleBefore = device->RealHandle();
        for (auto &l : libs)
            l->State().Clear();
        MoveAndBack(panel, &home, [&](const char *where) {
            SCOPED_TRACE(where);
            const std::vector<std::string> all = calls();
            EXPECT_TRUE(has(all, c.Stop, nullptr));
            EXPECT_TRUE(has(all, c.Open, " window"));
            EXPECT_FALSE(has(all, c.Login, nullptr));
            EXPECT_FALSE(has(all, c.Logout, nullptr));
            EXPECT_TRUE(device->Connected());
            EXPECT_NE(device->RealHandle(), handleBefore);
            // The library's next frame goes into the window the panel shows now (the fill at
            // the open came before the new window was mapped).
            QImage shot;
            for (int i = 0; i < 50 && Share(shot, c.Colour) < 0.95; ++i) {
                QTest::qWait(20);
                for (auto &l : libs)
                    l->Redraw();
                shot = Screenshot(panel);
            }
            shot.save(QString::fromStdString(vmtest::outputFolder()) +
                      QStringLiteral("/window-id-%1-%2.png")
                          .arg(QLatin1String(c.Family))
                          .arg(QLatin1String(where)));
            EXPECT_GT(Share(shot, c.Colour), 0.95);
            for (auto &l : libs)
                l->State().Clear();
        });
        device.reset();
        THikvision::Release();
        TDahuaDll::Release();
        TVPartizan::Release();
    }
}

} // namespace

int main(int argc, char **argv)
{
    return RunOnPrivateXvfb(argc, argv, "640x400x24");
}
