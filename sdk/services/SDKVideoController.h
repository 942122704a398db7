#pragma once
// The object behind one handle of the exported video-controller functions: it owns one control
// thread and forwards every operation to it or to its controller. Control numbers 1 to 14 of the
// exported control function map to the operations below (control() does the mapping).

#include "services/IAVDataListener.h"
#include "services/SDK_VideoControlThread.h"

#include <memory>

class SDKVideoController
{
public:
    SDKVideoController();
    ~SDKVideoController();
    SDKVideoController(const SDKVideoController &) = delete;
    SDKVideoController &operator=(const SDKVideoController &) = delete;

    bool attachSession(int sessionId);
    bool getSessionId(int &out);
    void setChannelId(int id);
    void setStreamId(int id);
    void setStreamMode(int mode);
    void setListener(IAVDataListener *listener);
    void getListener(IAVDataListener *&out);

    // Opens the data channel and starts the thread; stream modes 2 and 4 answer -6 before
    // connecting (MPEG-TS/PS repackaging is not available yet).
    int open();
    // Stops the thread, then closes the data channel; 0.
    int close();
    int startVideo();
    int stopVideo();

    int startAudio();
    int stopAudio();
    int makeKeyFrame(int cameraId, int streamId);
    int controlVideo(int mode, int cameraId, int streamId);
    int keepAliveDataChannel();
    int startAnalysisStream();
    int stopAnalysisStream();
    int startFaceStream(int consumerType);
    int stopFaceStream();

    // Control numbers 1 to 14; -8 (after printing "unknown ctrl!") for any other number.
    int control(int number);

    SDK_VideoControlThread &thread() { return *m_thread; }

private:
    std::unique_ptr<SDK_VideoControlThread> m_thread;
};
