#pragma once
// The thread "VideoControlThread" of one exported video controller: it owns the controller,
// keeps its data channel alive (13011 at the first turn and every 60 s) and, while a stream is
// started, reads frames and hands them to the listener. Five failed keep-alives in a row, a
// read error, or a started stream that brought no frame for 16 s (-213, the connection may
// well stay open) reach the listener's onMessage once and end the thread; the last two also
// close the data channel, so a stream never stops in silence. The thread lock guards the
// listener and is never held while the controller's lock is taken.

#include "base/GThread.h"
#include "base/SafePointer.h"
#include "base/TimeValue.h"
#include "base/ZQMutex.h"
#include "services/IAVDataListener.h"
#include "services/SDK_VideoControllerImpl.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class SDK_VideoControlThread
{
public:
    using Clock = std::function<TimeValue()>;
    static constexpr int kKeepAliveSeconds = 60;
    static constexpr int kKeepAliveFailureLimit = 3;
    // Whole seconds without a frame that still count as a running stream.
    static constexpr int kSilenceSeconds = 15;

    SDK_VideoControlThread();
    ~SDK_VideoControlThread();
    SDK_VideoControlThread(const SDK_VideoControlThread &) = delete;
    SDK_VideoControlThread &operator=(const SDK_VideoControlThread &) = delete;

    void setListener(IAVDataListener *listener);
    void getListener(IAVDataListener *&out);
    int open();
    // 0 when started or already running, -12 when it cannot start.
    int start();
    void stop();
    // Asks the thread to end after its current turn and to call the listener no more; waits for
    // nothing, so a listener may ask it for its own thread (stop() follows from another thread).
    void requestStop();
    bool isRunning();
    int startVideo();
    int stopVideo();
    int startFaceStream(int consumerType);
    int stopFaceStream();
    int notifyMessage(int code);

    // One turn of the thread (see the header comment).
    int run();
    int deliverFrames();

    SDK_VideoControllerImpl &controller() { return *m_controller; }
    void setStreamMode(int mode) { m_streamMode = mode; }
    int getStreamMode() const { return m_streamMode; }
    int getActiveStreamCount() const { return m_activeStreams; }
    // The current time of the keep-alive schedule (default TimeValue::now).
    void setClock(const Clock &clock);

private:
    // Lowers the count by one, never below 0.
    void lowerActiveStreams();
    // Waits a little on a turn that read nothing, cut short by stop().
    void idle();
    TimeValue now();

    std::atomic<int> m_activeStreams{0};
    int m_keepAliveFailures = 0;
    SafePointer<GThread> m_thread;
    ZQMutex m_threadLock;
    IAVDataListener *m_listener = nullptr;
    std::unique_ptr<SDK_VideoControllerImpl> m_controller;
    std::atomic<int> m_streamMode{1};
    TimeValue m_lastKeepAlive;
    bool m_keptAlive = false;
    // Since when a started stream waits for its next frame (only while m_watching).
    TimeValue m_lastFrame;
    bool m_watching = false;
    std::mutex m_clockLock;
    Clock m_clock;
    std::vector<AVFrameData> m_frames;
    std::vector<AVFrameExtras> m_extras; // one per frame of m_frames
    std::mutex m_idleLock;
    std::condition_variable m_idleWake;
    std::atomic<bool> m_stopping{false};
};
