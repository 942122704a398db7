// Frame callbacks of 64 live cameras (32 ONVIF-family, 32 Partizan) on 8 threads, through the
// families' plain C data callbacks and handle tables to the fake players, which copy each 4 KiB
// frame; against the same frames handed to the same player functions directly, in the same
// run. Goal: within 1.5x of the direct calls and at least 1 M frames/s.
// The fake libraries come from the test build (build/tests/client/video, or VM_FAKE_DIR).
#include "platform/ProgramPath.h"
#include "video/THDCameraControl.h"
#include "video/TVPartizan.h"
#include "video/TVideoONVIF.h"
#include "video/TVideoPartizan.h"
#include "video/VendorLibrary.h"

#include "client/video/fakes/FakeVendor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The benchmarks index the handle lists by thread without a bounds check, so these two constants
// belong together: 64 cameras give 32 per family, and 8 threads taking 4 of each use them exactly.
constexpr int Cameras = 64;
constexpr int Threads = 8;
constexpr unsigned FrameSize = 4096;

// Members are destroyed in reverse order, so the devices go while the application object and the
// temporary folder still exist. Keep devices declared after both.
struct Fleet
{
    Fleet()
    {
        // QCoreApplication keeps references to argc and argv, so they are static to outlive the
        // constructor.
        static int argc = 1;
        static char name[] = "bench_VendorFrame";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        ProgramPath::SetFolder(folder.path());
        // The empty rule ignores its argument, so a pause made through it returns at once. It is
        // set before the first device is made.
        VendorPauseRule() = [](int) {};
        QString fakes = qEnvironmentVariable("VM_FAKE_DIR");
        if (fakes.isEmpty())
            fakes = QCoreApplication::applicationDirPath() + QStringLiteral("/../tests/client/video");
        // Pairs each fake's file name with the path at which the camera classes expect the real
        // library; the copy makes them load the fake.
        const struct
        {
            const char *Name;
            const char *Path;
        } libs[] = {{"libvm_fake_netsdkdll.so", THDCameraControl::NetSdkPath},
                    {"libvm_fake_dllplayer.so", THDCameraControl::PlayerPath},
                    {"libvm_fake_netsdk.so", TVPartizan::NetSdkPath},
                    {"libvm_fake_h264play.so", TVPartizan::PlayerPath}};
        for (const auto &l : libs) {
            const QString target = ProgramPath::File(QString::fromLatin1(l.Path));
            QDir().mkpath(QFileInfo(target).path());
            if (!QFile::copy(fakes + QLatin1Char('/') + QString::fromLatin1(l.Name), target)) {
                std::fprintf(stderr, "bench: %s not found in %s (build the tests first)\n", l.Name, qPrintable(fakes));
                std::exit(2);
            }
        }
        // Even i makes an ONVIF camera and odd i a Partizan one, so each list holds every second
        // camera: i = 5 gets VideoID 6 and becomes partizan[2].
        for (int i = 0; i < Cameras; ++i) {
            RCameraInfo info;
            info.VideoID = i + 1;
            info.IP = QStringLiteral("10.0.2.%1").arg(i + 1);
            info.Enable = true;
            if (i % 2 == 0) {
                auto *d = TVideoBase::Make<TVideoONVIF>(nullptr, info);
                d->Connect();
                // The status event is raised by hand, and processEvents then runs what was posted
                // to this thread, before the stream handle is read below.
                THDCameraControl::DoStatusEventCallBack(d->HDCameraControl->LoginChannel, 4, nullptr, nullptr);
                QCoreApplication::processEvents();
                onvif.push_back(d->HDCameraControl->HsdVideoStream.load());
                devices.emplace_back(d);
            } else {
                auto *d = TVideoBase::Make<TVideoPartizan>(nullptr, info);
                d->Connect();
                partizan.push_back(d->RealHandle());
                // Runs parallel to partizan: the same index is the same camera, known to the
                // callback by its real handle and to the player by this port.
                ports.push_back(d->PlayPort.load());
                devices.emplace_back(d);
            }
        }
        // RTLD_NOLOAD only finds a library that is already loaded, so this is the very instance
        // the devices use, with its state. It yields null when no device loaded it.
        player = dlopen(QFile::encodeName(ProgramPath::File(QString::fromLatin1(THDCameraControl::PlayerPath))).constData(),
                        RTLD_NOW | RTLD_NOLOAD);
        h264 = dlopen(QFile::encodeName(ProgramPath::File(QString::fromLatin1(TVPartizan::PlayerPath))).constData(),
                      RTLD_NOW | RTLD_NOLOAD);
        if (!player || !h264) {
            std::fprintf(stderr, "bench: the players were not loaded\n");
            std::exit(2);
        }
        InputVideoData = reinterpret_cast<decltype(InputVideoData)>(dlsym(player, "IP_TPS_InputVideoData"));
        InputData = reinterpret_cast<decltype(InputData)>(dlsym(h264, "H264_PLAY_InputData"));
        // Set in the shared instances, so both benchmarks meet the same player work.
        for (void *lib : {player, h264})
            reinterpret_cast<FakeVendorState *(*)()>(dlsym(lib, "FakeVendor_State"))()->CopyOnly = true;
        // A handle of zero or below means a camera did not get its stream; the run ends rather
        // than time frames that go nowhere.
        for (qint32 h : onvif)
            if (h <= 0)
                std::exit(3);
        for (qint32 h : partizan)
            if (h <= 0)
                std::exit(3);
    }

    QTemporaryDir folder;
    std::unique_ptr<QCoreApplication> app;
    std::vector<std::unique_ptr<TVideoBase>> devices;
    std::vector<qint32> onvif, partizan, ports;
    void *player = nullptr, *h264 = nullptr;
    int (*InputVideoData)(qint32, unsigned char *, quint32, qint32, qint32) = nullptr;
    int (*InputData)(qint32, unsigned char *, quint32) = nullptr;
};

Fleet &TheFleet()
{
    static Fleet fleet;
    return fleet;
}
// Made on the main thread before the benchmarks start, which run on threads of their own: the
// devices and their timers belong to the main thread.
const bool FleetReady = (TheFleet(), true);

// Each thread feeds its own 8 cameras: 4 of each family.
void BM_ThroughCallbacks(benchmark::State &state)
{
    Fleet &f = TheFleet();
    std::vector<unsigned char> frame(FrameSize, 0x5A);
    TLpframe_ExtData ext{1, 7, 0, nullptr};
    // Thread 7 starts at 28 and ends at 31, the last index of each family.
    const size_t base = size_t(state.thread_index()) * 4;
    for (auto _ : state) {
        for (size_t i = 0; i < 4; ++i) {
            THDCameraControl::DoRealDataCallBack(f.onvif[base + i], 0, frame.data(), FrameSize, &ext);
            TVPartizan::fRealDataCallBack(f.partizan[base + i], 0, frame.data(), qint32(FrameSize), 0);
        }
    }
    // One iteration feeds 4 cameras of 2 families, hence 8 frames.
    state.SetItemsProcessed(state.iterations() * 8);
}

// The baseline: same frame size, cameras and thread split, but no callback or handle table in
// between.
void BM_Direct(benchmark::State &state)
{
    Fleet &f = TheFleet();
    std::vector<unsigned char> frame(FrameSize, 0x5A);
    const size_t base = size_t(state.thread_index()) * 4;
    for (auto _ : state) {
        for (size_t i = 0; i < 4; ++i) {
            f.InputVideoData(f.onvif[base + i], frame.data(), FrameSize, 1, 7);
            f.InputData(f.ports[base + i], frame.data(), FrameSize);
        }
    }
    state.SetItemsProcessed(state.iterations() * 8);
}

} // namespace

// Real time makes the rate frames per wall-clock second over all threads together.
BENCHMARK(BM_Direct)->Threads(Threads)->UseRealTime();
BENCHMARK(BM_ThroughCallbacks)->Threads(Threads)->UseRealTime();
