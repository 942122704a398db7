// The four vendor families against their fakes on an Xvfb of the test's own, Qt on xcb: each
// fake fills the window id it was handed with its colour, so the screenshot shows red, green,
// blue and yellow in the panels of the Hikvision, Dahua, ONVIF-family and Partizan cameras,
// and the unavailable line in the panel of a camera whose library is missing. The screenshot is
// saved as vendor-panels.png beside the test.
#include "VendorFakes.h"
#include "VideoTestEnv.h"
#include "support/TestEnv.h"

#include "foundation/TConfig.h"
#include "video/CreateVideoDev.h"
#include "video/TDahuaDll.h"
#include "video/THDCameraControl.h"
#include "video/THikvision.h"
#include "video/TVPartizan.h"
#include "video/TVideoFrame.h"
#include "video/TVideoONVIF.h"
#include "video/VendorLibrary.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include "XcbTest.h"
#include "sdk/media/XDisplays.h"

namespace {

// The share (0 to 1) of the rectangle's pixels within 12 of the colour on every channel.
double Share(const QImage &shot, const QRect &r, QRgb colour)
{
    int hit = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            ++all;
            if (std::abs(qRed(p) - qRed(colour)) <= 12 && std::abs(qGreen(p) - qGreen(colour)) <= 12 &&
                std::abs(qBlue(p) - qBlue(colour)) <= 12)
                ++hit;
        }
    return all ? double(hit) / all : 0;
}

void WriteConfig(const QString &AFile, const char *AText)
{
    QFile f(AFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(AText);
}

TEST(VendorScreenTest, EachFakeFillsItsPanelAndAMissingLibraryShowsTheLine)
{
    vmtest::VideoFolder folder;
    VendorPauseRule() = [](int) {};
    ForgetVendorLog();
    struct RFake
    {
        const char *Env;
        const char *Path;
    };
    const RFake fakes[] = {
        {"VM_FAKE_HCNETSDK", THikvision::LibraryPath},    {"VM_FAKE_DHNETSDK", TDahuaDll::LibraryPath},
        {"VM_FAKE_NETSDKDLL", THDCameraControl::NetSdkPath}, {"VM_FAKE_DLLPLAYER", THDCameraControl::PlayerPath},
        {"VM_FAKE_NETSDK", TVPartizan::NetSdkPath},       {"VM_FAKE_H264PLAY", TVPartizan::PlayerPath},
    };
    std::vector<std::unique_ptr<vmtest::FakeLibrary>> libs;
    for (const RFake &f : fakes) {
        libs.push_back(std::make_unique<vmtest::FakeLibrary>());
        const QString why = libs.back()->Install(f.Env, folder.Path(QString::fromLatin1(f.Path)));
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    }
    vmtest::FakeLibrary &onvif = *libs[2];

    QWidget window;
    window.setObjectName(QStringLiteral("VendorPanels"));
    window.setStyleSheet(QStringLiteral("background: #808080;"));
    auto *row = new QHBoxLayout(&window);
    std::vector<TVideoPanel *> panels;
    for (int i = 0; i < 5; ++i) {
        auto *p = new TVideoPanel(&window);
        p->setFixedSize(150, 110);
        row->addWidget(p);
        panels.push_back(p);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const TCameraType types[] = {Hikv, DaHua, ONVIF, Partizan};
    std::vector<std::unique_ptr<TVideoBase>> devices;
    // The fifth camera's library file, named in Config.ini, does not exist.
    WriteConfig(folder.Path(QStringLiteral("Config.ini")), "[VideoDll]\nNetSDKDLL=VideoDll/ONVIF/libGone.so\n");
    RCameraInfo gone;
    gone.VideoType = ONVIF;
    devices.emplace_back(CreateVideoDev(panels[4], gone));
    WriteConfig(folder.Path(QStringLiteral("Config.ini")), "[VideoDll]\n");
    {
        std::lock_guard<std::mutex> g(onvif.State().Lock);
        onvif.State().AutoStatus = true;
    }
    for (int i = 0; i < 4; ++i) {
        RCameraInfo info;
        info.VideoID = i + 1;
        info.VideoType = types[i];
        info.IP = QStringLiteral("10.0.0.%1").arg(i + 1);
        info.Enable = true;
        devices.emplace_back(CreateVideoDev(panels[size_t(i)], info));
        devices.back()->Connect();
    }
    auto *onvifDevice = qobject_cast<TVideoONVIF *>(devices[3].get());
    ASSERT_NE(onvifDevice, nullptr);
    // Status 4 arrives from the library's thread; then the stream's parameters, after which the
    // player draws into the cached window and area.
    ASSERT_TRUE(QTest::qWaitFor([&] { return onvifDevice->Connected(); }, 5000));
    onvif.Fire("params", onvifDevice->HDCameraControl->HsdVideoStream.load(), 1);
    EXPECT_FALSE(devices[0]->Connect());

    const QRgb colours[] = {qRgb(0xD0, 0x30, 0x30), qRgb(0x30, 0xB0, 0x40), qRgb(0x30, 0x50, 0xD0),
                            qRgb(0xE0, 0xC0, 0x20)};
    QImage shot;
    bool filled = false;
    // The fills go straight to the X server; the wait only lets Qt settle its own painting.
    for (int attempt = 0; attempt < 50 && !filled; ++attempt) {
        QTest::qWait(20);
        shot = Screenshot(&window);
        filled = !shot.isNull();
        for (int i = 0; i < 4 && filled; ++i)
            filled = Share(shot, panels[size_t(i)]->geometry().adjusted(4, 4, -4, -4), colours[i]) > 0.95;
    }
    ASSERT_FALSE(shot.isNull());
    const QString file = QString::fromStdString(vmtest::outputFolder()) + QStringLiteral("/vendor-panels.png");
    shot.save(file);
    std::printf("screenshot: %s\n", qPrintable(file));
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(Share(shot, panels[size_t(i)]->geometry().adjusted(4, 4, -4, -4), colours[i]), 0.95)
            << "panel " << i;
    // The fifth panel: none of the fakes' colours, and the unavailable line drawn in it (text
    // pixels darker than the background).
    const QRect fifth = panels[4]->geometry();
    for (QRgb c : colours)
        EXPECT_LT(Share(shot, fifth, c), 0.01);
    ASSERT_NE(devices[0]->UnavailableLabel(), nullptr);
    EXPECT_TRUE(devices[0]->UnavailableLabel()->isVisible());
    // The label paints the window's grey background and dark text over the whole panel.
    EXPECT_GT(Share(shot, fifth, qRgb(0x80, 0x80, 0x80)), 0.5) << "the line's label is not drawn";
    int dark = 0;
    for (int y = fifth.top(); y <= fifth.bottom(); ++y)
        for (int x = fifth.left(); x <= fifth.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 60;
    EXPECT_GT(dark, 40) << "no text in the missing library's panel";

    devices.clear();
    THikvision::Release();
    TDahuaDll::Release();
    TVPartizan::Release();
    FreeConfig();
}

} // namespace

int main(int argc, char **argv)
{
    return RunOnPrivateXvfb(argc, argv, "900x300x24");
}
