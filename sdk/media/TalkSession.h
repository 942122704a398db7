// Two-way talk with a device: the receive path (a thread reading the device's audio-in channel
// and playing it through a live player core) and the send path (a thread capturing the
// microphone, encoding and writing each frame to the talk channel). Stop joins both threads.
#ifndef MORVANE_MEDIA_TALKSESSION_H
#define MORVANE_MEDIA_TALKSESSION_H

#include "base/ZQMutex.h"
#include "base/ZQThread.h"
#include "domain/records/AVData.h"
#include "domain/records/StreamFormatRecords.h"
#include "media/AudioCaptureDevice.h"
#include "media/LivePlayerCore.h"
#include "services/SDK_AudioController.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class IAudioConsumer
{
public:
    virtual ~IAudioConsumer() = default;
    // 0 keeps the consumer registered; anything else makes the producer drop it.
    virtual int onAudio(AudioInfo *info, AVData *frame) = 0;
};

// Consumers by explicit key, delivered in ascending key order under the producer's lock.
class IAudioProducer
{
public:
    virtual ~IAudioProducer() = default;
    int addConsumer(int key, IAudioConsumer *consumer);
    IAudioConsumer *findConsumer(int key);
    IAudioConsumer *removeConsumer(int key);
    void deliver(AudioInfo *info, AVData *frame);

private:
    ZQMutex m_lock;
    std::map<int, IAudioConsumer *> m_consumers;
};

class IAudioListener
{
public:
    virtual ~IAudioListener() = default;
    virtual void onAudioFrame(const AVFrameData &frame) = 0;
};

// Writes captured frames to a talk channel; write errors are ignored.
class ESAudioListener : public IAudioListener
{
public:
    explicit ESAudioListener(SDK_AudioController *controller) : m_controller(controller) {}
    void onAudioFrame(const AVFrameData &frame) override;

private:
    SDK_AudioController *m_controller;
};

// The receive loop's timing: reconnect period, silence limit and connect attempts (the device
// defaults), and the clock and sleep it runs on (tests inject their own).
struct TalkTimings
{
    int64_t retryMs = 10000;
    int64_t gapMs = 3000;
    int attempts = 3;
    std::function<int64_t()> nowMs;
    std::function<void(int ms)> sleepMs;
    static TalkTimings defaults();
};

// The receive thread (no name): connects the audio-in channel, reads and delivers frames.
class RemoteAudioSession : public IAudioProducer, public ZQThread
{
public:
    RemoteAudioSession(int sessionId, int codec, int transferType, TalkTimings timings);
    ~RemoteAudioSession() override;
    // -11 running, -503 the login is gone, -12 the thread does not start; 0.
    int start();
    // Joins the thread, then closes the audio-in channel; its result.
    int stopSession();
    int run() override;

    bool connected() const { return m_connected.load(); }
    int lastNotifiedState() const { return m_lastState.load(); }
    int connectAttempts() const { return m_attemptsMade.load(); }
    bool running() { return isRunning() && !m_ended.load(); }
    SDK_AudioController &controller() { return m_controller; }

private:
    // One connect: 0 connected, 1 retry later, -1 give up.
    int connect();
    void notify(int state);

    SDK_AudioController m_controller;
    std::atomic<bool> m_stop{true};
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_ended{false};
    std::atomic<int> m_attemptsMade{0};
    int m_sessionId;
    int m_transferType;
    AudioInfo m_info;
    ZQMutex m_connectLock;
    std::atomic<int> m_lastState{0};
    TalkTimings m_timings;
};

// The capture thread (no name): reads the microphone and hands each frame to the listener.
class TalkCaptureThread : public ZQThread
{
public:
    explicit TalkCaptureThread(IAudioListener *listener) : m_listener(listener) {}
    ~TalkCaptureThread() override;
    void setCodec(int codec) { m_codec = codec; }
    // Capture bytes per frame: 480 for G.723.1, 640 for AMR, 320 otherwise.
    static int blockSizeOf(int codec);
    // -11 running, -603 the microphone does not open (closed again), -12 no thread; 0.
    int startCapture();
    // Sets the stop flag, joins, closes the microphone.
    void stopCapture();
    int run() override;
    AudioCaptureDevice &device() { return m_device; }

private:
    AudioCaptureDevice m_device;
    IAudioListener *m_listener;
    int m_codec = 101;
    int m_packFormat = 1;
    std::atomic<bool> m_stop{true};
};

// The talk object behind a talk handle; consumer key 1 of its receive session.
class RemoteInterPhoneIpml : public IAudioConsumer
{
public:
    static constexpr int kConsumerKey = 1;

    RemoteInterPhoneIpml();
    ~RemoteInterPhoneIpml() override;
    void setSessionId(int id) { m_sessionId = id; }
    void setCodec(int codec);
    void setTransferType(int type) { m_transferType = type; }
    void setTimings(TalkTimings timings) { m_timings = std::move(timings); }
    // -505 running, -2 no receive session, else the first failing step's code (a failed send
    // path undoes the receive path and leaves no thread or connection); 0.
    int start();
    void stop();
    int onAudio(AudioInfo *info, AVData *frame) override;

    bool running() const { return m_running.load(); }
    RemoteAudioSession *receiveSession() { return m_session.get(); }
    TalkCaptureThread &captureThread() { return *m_capture; }
    SDK_AudioController &talkController() { return m_talk; }

private:
    int m_transferType = 2;
    int m_sessionId = 0;
    std::unique_ptr<RemoteAudioSession> m_session;
    SDK_AudioController m_talk;
    ESAudioListener m_listener;
    std::unique_ptr<TalkCaptureThread> m_capture;
    LivePlayerCore m_player;
    bool m_playerStartPending = true;
    std::atomic<bool> m_running{false};
    int m_codec = 102;
    TalkTimings m_timings = TalkTimings::defaults();
};

#endif
