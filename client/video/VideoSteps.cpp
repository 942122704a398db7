// The video layer's hooks in the start-up and shut-down sequences.
#include "video/VideoSteps.h"

#include "video/TFrmCapture.h"

#include "data/TStartSteps.h"
#include "maps/TAllMapObject.h"
#include "platform/ProgramPath.h"
#include "video/TAllPlaySound.h"
#include "video/TAllVideoDev.h"
#include "video/TDeviceWorker.h"
#include "video/TEventCaptures.h"
#include "video/TMapBVideo.h"
#include "video/TVideoHandleTable.h"

namespace {
constexpr int DrainAllMs = 2500;
constexpr int CapturesCloseMs = 1000;
} // namespace

void RegisterVideoKinds()
{
    RegisterMapBVideo();
    TAllMapObject::SetVideoTimerRule([](qint32 RealHandle) { TVideoHandleTable::Instance().ResetVideoTimer(RealHandle); });
}

void RegisterVideoSteps(TStartSteps &Steps)
{
    RegisterVideoKinds();
    RegisterCaptureDialogs();
    Steps.Register(
        QStringLiteral("TAllVideoDev"), TStartStep::loadingController, 60,
        [] {
            TAllPlaySound::WriteDefaultDevice(ProgramPath::Folder());
            AllVideoDev = TBListClass<TVideoDev *>::Create<TAllVideoDev>();
        },
        TShutStep::Desvideo, 50,
        [] { delete std::exchange(AllVideoDev, nullptr); });
    // After the map objects (which play the capture sounds) are gone: sounds still playing
    // are cut and their threads joined.
    Steps.OnShutDown(TShutStep::Desvideo, 95, QStringLiteral("TAllPlaySound"), [] { FreeAllPlaySound(); });
    // The cameras' closes run on their workers: they all end before the program does, the
    // shut-down screen drawn meanwhile (a device that never answers is given up after a while).
    Steps.OnShutDown(TShutStep::Desvideo, 96, QStringLiteral("TDeviceWorker"),
                     [] { TDeviceWorker::DrainAll(DrainAllMs); });
    // Once no event comes and before the cameras close: the event pictures still waiting are
    // taken (for a moment) or dropped, and the software log says how many were not taken since
    // its last count.
    Steps.OnShutDown(TShutStep::StopVideo, -10, QStringLiteral("TEventCaptures"),
                     [] { TEventCaptures::Close(CapturesCloseMs); });
}
