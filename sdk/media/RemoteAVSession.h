// The producer end of live view: a "RemoteAVSession" thread drives one live video controller on
// a logged-in device, hands every frame to its consumers, reconnects with a growing back-off,
// logs in again when the data path broke, and posts each change of its state once to the
// caller's notification window. Each connect goes over the login's current session: when the
// login's keep-alive logged in again on a new session, the stream follows it there. Its clock
// and short sleep can be replaced (tests).
#ifndef MORVANE_MEDIA_REMOTEAVSESSION_H
#define MORVANE_MEDIA_REMOTEAVSESSION_H

#include "base/ZQThread.h"
#include "domain/records/CoreDeviceRecords.h"
#include "media/IAVProducer.h"
#include "services/SDK_VideoControllerImpl.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// The session loop's time: whole seconds of the tick clock and the 10 ms idle sleep.
class AVSessionClock
{
public:
    virtual ~AVSessionClock() = default;
    virtual int64_t nowSeconds();
    virtual void sleepShort();
};

class RemoteAVSession : public IAVProducer, public ZQThread
{
public:
    // The notification states (wParam of the posted message).
    enum State {
        kStateOpened = 1,
        kStateConnectFailed = 3,
        kStateWrongUser = 7,
        kStateWrongPassword = 8,
        kStateStreamBroken = 9,
        kStateNotSupported = 11,
        kStateNoPrivilege = 13,
        kStateConnectionsMaxed = 14,
        kStateNoSecondLogin = 16,
        kStateUserLocked = 17,
        kStateFirstFrame = 18,
        // The player's own, posted on each change: its live view cannot keep up and drops
        // whole groups of pictures (19), or keeps up again (20).
        kStateDroppingFrames = 19,
        kStateKeepsUpAgain = 20,
    };
    // Seconds without a frame that still count as a running stream.
    static constexpr int kSilenceSeconds = 15;
    static constexpr int kBackOffStepSeconds = 2;
    static constexpr int kBackOffCapSeconds = 30;
    static constexpr int kReloginTimeoutMs = 10000;

    RemoteAVSession(int sessionId, int channel, int streamId, int protocol);
    ~RemoteAVSession() override;

    // 0; -11 while the thread runs, -503 when the controller cannot be bound to the login,
    // -12 when the thread cannot be started.
    int start();
    // Ends the thread, closes the data connection and logs out a session this object made.
    void stop();
    // From any thread, without waiting: the loop ends at its next turn and the data connection
    // is cut at once (a read under way wakes, the device sees it closed). stop() still follows.
    void requestStop();

    // Where states are posted; may change while the thread runs.
    void setNotifyTarget(uint64_t window, uint32_t message, int64_t lParam);
    // While *muted is true nothing is posted (the owner's Close returned); the flag outlives
    // this object.
    void setNotifyMute(const std::atomic<bool> *muted) { m_muted = muted; }
    // Replaces the clock (null: the system's); only while the thread is not running.
    void setClock(AVSessionClock *clock);

    // The owner's sound requests, on the owner's thread.
    int soundOn();
    int soundOff();

    // Taken from the last video frame.
    int bitRate() const { return m_bitRate; }
    int frameRate() const { return m_frameRate; }
    int codec() const { return m_codec; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The result of the last open or start of the data path (0: running or not yet tried).
    int lastControllerResult() const { return m_lastResult; }
    int sessionId() const { return m_sessionId; }
    int channel() const { return m_channel; }
    int streamId() const { return m_streamId; }
    bool connected() const { return m_connected; }
    int lastNotifiedState() const { return m_lastNotified; }
    SDK_VideoControllerImpl &controller() { return *m_controller; }

    void deliver(AVData *data) override;
    int run() override;
    // Posts a state of the player's own to the notification target (no repeat check: the
    // player posts each change once), unless notifications are muted; any thread.
    void postPlayerState(int state);

private:
    // One connect attempt: 0, -1 (retry after the back-off) or -2 (refused for good).
    int connectStream();
    // 0; -1 (retry after the back-off) or -2 (refused for the user or password too often).
    int relogin();
    static int refusalState(int code);
    // Moves the controller to the login's current session when the login moved; true if so.
    bool followLogin();
    void streamLoop();
    void readOne(int64_t &mark);
    void switchAudio();
    void notifyState(int state);
    void destroyOwnSession();

    std::unique_ptr<SDK_VideoControllerImpl> m_controller;
    std::atomic<bool> m_stop{true};
    std::atomic<int> m_sessionId;
    const int m_callerSessionId;
    // The login's session this object last followed (the caller's at first).
    std::atomic<int> m_loginSessionId;
    // A login this object made itself after a broken data path (0: none).
    std::atomic<int> m_ownSessionId{0};
    const int m_channel;
    const int m_streamId;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_audioOn{false};
    std::atomic<bool> m_audioWanted{false};
    std::atomic<bool> m_audioRestart{true};
    // The owner's sound requests and the thread's audio switching, one at a time.
    std::mutex m_audioLock;
    std::mutex m_targetLock;
    std::atomic<const std::atomic<bool> *> m_muted{nullptr};
    uint64_t m_window = 0;
    uint32_t m_message = 0;
    int64_t m_lParam = 0;
    std::atomic<int> m_lastNotified{0};
    std::atomic<int> m_bitRate{0};
    std::atomic<int> m_frameRate{0};
    std::atomic<int> m_codec{0};
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
    const int m_protocol;
    std::atomic<int> m_lastResult{0};
    DeviceInfoEx m_device;
    bool m_reloginNeeded = false;
    bool m_streamLost = true;
    // The stream went silent and is asked for again over the same login, which the device may
    // have dropped meanwhile: set until a connect or a new login succeeds.
    bool m_loginMayBeGone = false;
    int m_failures = 0;
    AVFrameData m_frame;
    AVSessionClock m_systemClock;
    AVSessionClock *m_clock = &m_systemClock;
};

#endif
