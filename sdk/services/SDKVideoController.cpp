// Forwarding of the exported video-controller operations, with the control-number table.
#include "services/SDKVideoController.h"

#include "base/DebugPrint.h"
#include "services/StreamRepackager.h"

#include <cstdio>

namespace {
using Operation = int (*)(SDKVideoController &);

// Control number -> operation; numbers 11 to 13 start the face stream with consumer types
// 4, 5 and 7.
constexpr Operation kControls[] = {
    nullptr,
    [](SDKVideoController &c) { return c.startAudio(); },
    [](SDKVideoController &c) { return c.stopAudio(); },
    [](SDKVideoController &c) { return c.makeKeyFrame(0, 0); },
    [](SDKVideoController &c) { return c.controlVideo(3, 0, 0); },
    [](SDKVideoController &c) { return c.controlVideo(2, 0, 0); },
    [](SDKVideoController &c) { return c.keepAliveDataChannel(); },
    [](SDKVideoController &c) { return c.controlVideo(4, 0, 0); },
    [](SDKVideoController &c) { return c.controlVideo(5, 0, 0); },
    [](SDKVideoController &c) { return c.startAnalysisStream(); },
    [](SDKVideoController &c) { return c.stopAnalysisStream(); },
    [](SDKVideoController &c) { return c.startFaceStream(4); },
    [](SDKVideoController &c) { return c.startFaceStream(5); },
    [](SDKVideoController &c) { return c.startFaceStream(7); },
    [](SDKVideoController &c) { return c.stopFaceStream(); },
};
constexpr int kControlCount = int(sizeof kControls / sizeof kControls[0]);
} // namespace

SDKVideoController::SDKVideoController() : m_thread(new SDK_VideoControlThread)
{
}

SDKVideoController::~SDKVideoController() = default;

bool SDKVideoController::attachSession(int sessionId)
{
    return m_thread->controller().attachSession(sessionId);
}

bool SDKVideoController::getSessionId(int &out)
{
    return m_thread->controller().getSessionId(out);
}

void SDKVideoController::setChannelId(int id)
{
    m_thread->controller().setChannelId(id);
}

void SDKVideoController::setStreamId(int id)
{
    m_thread->controller().setStreamId(id);
}

void SDKVideoController::setStreamMode(int mode)
{
    m_thread->setStreamMode(mode);
}

void SDKVideoController::setListener(IAVDataListener *listener)
{
    m_thread->setListener(listener);
}

void SDKVideoController::getListener(IAVDataListener *&out)
{
    m_thread->getListener(out);
}

int SDKVideoController::open()
{
    const int mode = m_thread->getStreamMode();
    // MPEG-TS/PS repackaging needs the packagers installed (SDK_Init does).
    if ((mode == 2 || mode == 4) && !makeStreamRepackager(mode)) {
        debugPrint(1, "SDKVideoController", "stream mode %d (MPEG-TS/PS): no repackager installed\n", mode);
        return -6;
    }
    const int result = m_thread->open();
    if (result != 0)
        return result;
    return m_thread->start();
}

int SDKVideoController::close()
{
    m_thread->stop();
    m_thread->controller().close();
    return 0;
}

int SDKVideoController::startVideo()
{
    return m_thread->startVideo();
}

int SDKVideoController::stopVideo()
{
    return m_thread->stopVideo();
}

int SDKVideoController::startAudio()
{
    return m_thread->controller().startAudio();
}

int SDKVideoController::stopAudio()
{
    return m_thread->controller().stopAudio();
}

int SDKVideoController::makeKeyFrame(int cameraId, int streamId)
{
    if (cameraId <= 0 || streamId <= 0)
        cameraId = streamId = 0;
    return m_thread->controller().makeKeyFrame(cameraId, streamId);
}

int SDKVideoController::controlVideo(int mode, int cameraId, int streamId)
{
    if (cameraId <= 0 || streamId <= 0)
        cameraId = streamId = 0;
    return m_thread->controller().setVideoControl(mode, cameraId, streamId);
}

int SDKVideoController::keepAliveDataChannel()
{
    return m_thread->controller().keepAliveDataChannel();
}

int SDKVideoController::startAnalysisStream()
{
    return m_thread->controller().startAnalysisStream();
}

int SDKVideoController::stopAnalysisStream()
{
    return m_thread->controller().stopAnalysisStream();
}

int SDKVideoController::startFaceStream(int consumerType)
{
    return m_thread->startFaceStream(consumerType);
}

int SDKVideoController::stopFaceStream()
{
    return m_thread->stopFaceStream();
}

int SDKVideoController::control(int number)
{
    if (number < 1 || number >= kControlCount) {
        std::printf("unknown ctrl!\n");
        return -8;
    }
    return kControls[number](*this);
}
