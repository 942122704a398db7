// The live player: one channel of a logged-in device shown in a caller's window. It owns the
// live AV session (the producer), its video consumer and its recorder; operations marked
// "checked" answer -503 while the session has no running data path.
#ifndef MORVANE_MEDIA_REMOTELIVEPLAYER_H
#define MORVANE_MEDIA_REMOTELIVEPLAYER_H

#include "media/LiveRecorder.h"
#include "media/TSLivePlayer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class AVSessionClock;

// The open parameters of a live player.
struct RemotePlayerParam
{
    int32_t channel = 1;
    int32_t streamId = 1;
    int32_t protocol = 2; // transfer type of the data connection (2 TCP)
    bool stretch = false; // fill the window instead of keeping the aspect ratio
    uint8_t reserved = 0;
    uint64_t window = 0; // X window id, 0 for none
};

class RemoteLivePlayer
{
public:
    static constexpr int kStopped = 1, kPaused = 2, kPlaying = 3;

    RemoteLivePlayer();
    ~RemoteLivePlayer();
    RemoteLivePlayer(const RemoteLivePlayer &) = delete;
    RemoteLivePlayer &operator=(const RemoteLivePlayer &) = delete;

    // What the exported open does before open(): the login, channel, stream, protocol, the
    // stretch flag, window-size following and the display window.
    void setup(int sessionId, const RemotePlayerParam &param);
    // 0; -505 when open, -2, the session start codes (-11, -503, -12), -4 and the player core's
    // start codes. A failed open leaves no session, thread or consumer behind.
    int open();
    void close();

    int play();                 // checked
    int pause();                // checked
    int getPlayStatus(int32_t *status);
    int playSound();            // checked
    int stopSound();            // checked
    int isOnSound(uint8_t *on);
    int setVolume(int32_t volume);   // checked
    int getVolume(int32_t *volume);  // checked
    int setVideoEffect(int32_t brightness, int32_t contrast, int32_t hue, int32_t saturation);
    int getVideoEffect(int32_t *brightness, int32_t *contrast, int32_t *hue, int32_t *saturation);
    // The path is code page 936 text; type "JPG" or "BMP".
    int snapShot(const char *path, const char *type);
    int zoomInVideo();
    int zoomOutVideo();
    int restoreVideo();
    int zoomInVideoEx(int32_t x, int32_t y, int32_t width, int32_t height);
    int refresh();
    int makeKeyFrame();
    int getCurrentBitRate(int32_t *value);
    int getCurrentFrameRate(int32_t *value);
    int getCurrentEncodeType(int32_t *value);
    int getPictureSize(int32_t *width, int32_t *height);
    int getCurrentStreamId(int32_t *value);
    int setDrawVideoMode(int32_t mode);
    int setDrawVideoFlag(bool flag);
    int setRealtimeMode(int32_t mode);
    int setDrawCallback(int32_t handle, RenderDrawCallback callback, uintptr_t userWord);
    // Stored, and handed to a running session at once.
    int setNotifyWindow(uint64_t window, uint32_t message, int64_t lParam);
    // Posts no more states to the window (the Close returned; its stop follows later). Takes no
    // lock, so a call waiting for the device does not hold it up.
    void muteNotifications() { m_notifyMuted = true; }
    // Ends the stream at once (the Close returned; close() follows later): its data connection is
    // cut and its thread ends at its next turn. Takes no lock, like muteNotifications.
    void haltStream();
    int setRecordFile(const char *path, int format);
    int startRecord();
    int stopRecord();
    // The recorder's status: 1 recording, 2 not recording, or 3 when a recording runs while the
    // stream is lost (broken, refused or reconnecting): its file is open and grows again once the
    // stream is back.
    int getRecordStatus(int32_t *status);
    static constexpr int kRecordWaitingForStream = 3;
    // Frames the live view left out because it could not keep up (states 19 and 20 on the
    // notification window tell when it starts and stops dropping).
    int64_t droppedFrames();

    // For tests: the session's clock (before open), the parts.
    void setSessionClock(AVSessionClock *clock) { m_clock = clock; }
    RemoteAVSession *session() const { return m_cell ? m_cell->session : nullptr; }
    TSLivePlayer &player() { return *m_player; }
    LiveRecorder &recorder() { return *m_recorderObject; }
    bool isOpened() const { return m_opened; }

private:
    // The session when its data path runs, else null (-503 for the caller).
    RemoteAVSession *checkedSession() const;
    void closeLocked();
    H264VideoPlayer &engine();

    std::mutex m_lock;
    LiveRecorder *m_recorderObject;
    ILiveRecorder *m_recorder;
    TSLivePlayer *m_player;
    std::shared_ptr<LiveSessionCell> m_cell;
    // The open session, for haltStream (set by open, cleared by close before it goes).
    std::atomic<RemoteAVSession *> m_haltTarget{nullptr};
    uint64_t m_notifyWindow = 0;
    std::atomic<bool> m_notifyMuted{false};
    uint32_t m_notifyMessage = 0;
    int64_t m_notifyWord = 0;
    uint64_t m_displayWindow = 0;
    int m_playStatus = kStopped;
    bool m_sound = false;
    int m_protocol = 2;
    int m_sessionId = 0;
    int m_channel = 1;
    int m_streamId = 1;
    int32_t m_drawHandle = 0;
    RenderDrawCallback m_drawCallback = nullptr;
    uintptr_t m_drawUser = 0;
    int32_t m_volume = 100;
    bool m_opened = false;
    AVSessionClock *m_clock = nullptr;
};

#endif
