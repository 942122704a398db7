// The fakes' own threads call the families' callbacks at a rate (Dahua and Partizan data,
// ONVIF-family status and frames, Dahua lost logins) while the UI thread connects devices,
// reconnects them, and frees them. Run under ThreadSanitizer (./test.sh --tsan -L client/video)
// this shows the handle tables free of data races and of use after free; here it shows every
// device leaving its family's table.
#include "VendorFakes.h"
#include "VideoTestEnv.h"

#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "maps/TAllMapObject.h"
#include "video/CreateVideoDev.h"
#include "video/TDahuaDll.h"
#include "video/TVideoDahua.h"
#include "video/THDCameraControl.h"
#include "video/TVPartizan.h"
#include "video/TVideoDahuaX.h"
#include "video/TVideoONVIF.h"
#include "video/TVideoPartizan.h"
#include "video/VendorLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(VendorThreadsTest, LibraryThreadsMeetDevicesConnectingReconnectingAndGoing)
{
    vmtest::VideoFolder folder;
    VendorPauseRule() = [](int) {};
    TDahuaDll::Release();
    TVPartizan::Release();
    vmtest::FakeLibrary dh, net, player, pnet, pplay;
    ASSERT_TRUE(dh.Install("VM_FAKE_DHNETSDK", folder.Path(TDahuaDll::LibraryPath)).isEmpty());
    ASSERT_TRUE(net.Install("VM_FAKE_NETSDKDLL", folder.Path(THDCameraControl::NetSdkPath)).isEmpty());
    ASSERT_TRUE(player.Install("VM_FAKE_DLLPLAYER", folder.Path(THDCameraControl::PlayerPath)).isEmpty());
    ASSERT_TRUE(pnet.Install("VM_FAKE_NETSDK", folder.Path(TVPartizan::NetSdkPath)).isEmpty());
    ASSERT_TRUE(pplay.Install("VM_FAKE_H264PLAY", folder.Path(TVPartizan::PlayerPath)).isEmpty());
    for (vmtest::FakeLibrary *l : {&dh, &net, &player, &pnet, &pplay}) {
        std::lock_guard<std::mutex> g(l->State().Lock);
        l->State().LogFrames = false;
        l->State().AutoStatus = true;
    }
    AllMapObject = new TAllMapObject(QList<RMapItemData>{});
    dh.Rate(2000);
    net.Rate(2000);
    pnet.Rate(2000);

    TRzPanel panel;
    std::vector<std::unique_ptr<TVideoBase>> devices;
    const TCameraType types[] = {DaHua, ONVIF, Partizan};
    QElapsedTimer clock;
    clock.start();
    int round = 0;
    // A number of rounds, not only a time: a loaded machine must still run them all.
    while (round < 60 || clock.elapsed() < 300) {
        ++round;
        RCameraInfo info;
        info.VideoID = round;
        info.VideoType = types[round % 3];
        info.IP = QStringLiteral("10.0.1.%1").arg(round % 250);
        info.Enable = true;
        devices.emplace_back(CreateVideoDev(&panel, info));
        devices.back()->Connect();
        // A reconnect of an older device: its live view handle changes under the callbacks.
        TVideoBase *old = devices[size_t(round * 7) % devices.size()].get();
        old->SetVideoReConnect();
        if (auto *d = qobject_cast<TVideoDahuaX *>(old)) {
            d->TimerTimer();
            if (round % 5 == 0)
                dh.Fire("disconnect", d->FVideoDahua->userid);
        } else if (auto *p = qobject_cast<TVideoPartizan *>(old)) {
            p->TimerTimer();
        } else if (auto *o = qobject_cast<TVideoONVIF *>(old)) {
            o->DisConnect();
            o->Connect();
        }
        if (devices.size() > 6)
            devices.erase(devices.begin());
        QCoreApplication::processEvents();
    }
    devices.clear();
    QCoreApplication::processEvents();
    delete AllMapObject.exchange(nullptr);
    dh.Rate(0);
    net.Rate(0);
    pnet.Rate(0);

    EXPECT_EQ(TDahuaDll::Streams().Count(), 0);
    EXPECT_EQ(TVPartizan::Streams().Count(), 0);
    EXPECT_EQ(THDCameraControl::LibraryUsers(), 0);
    long frames = 0;
    for (vmtest::FakeLibrary *l : {&player, &pplay}) {
        std::lock_guard<std::mutex> g(l->State().Lock);
        frames += l->State().Frames;
    }
    EXPECT_GT(frames, 0);
    TDahuaDll::Release();
    TVPartizan::Release();
    FreeConfig();
}

} // namespace
