// LivePlayerCore: the player settings a caller may change at any time; kept
// until the player starts, applied at its start, forwarded at once afterwards.
#ifndef MORVANE_MEDIA_LIVEPLAYERCORE_H
#define MORVANE_MEDIA_LIVEPLAYERCORE_H

#include "media/LiveAVPlayer.h"

class LivePlayerCore
{
public:
    static constexpr int NotStarted = 0, Started = 2;

    // Reads a window's client rectangle (left, top, right, bottom): the X11
    // window's by default; with a null reader the rectangle is empty.
    using ClientRectReader = bool (*)(uint64_t window, int32_t rect[4]);
    static void setClientRectReader(ClientRectReader reader);

    LivePlayerCore();
    ~LivePlayerCore();
    LivePlayerCore(const LivePlayerCore &) = delete;
    LivePlayerCore &operator=(const LivePlayerCore &) = delete;

    void setDrawMode(int32_t mode);
    void setRealtimeMode(int32_t mode);
    void setStretch(bool flag);
    void setAutoResize(bool flag);
    void setDrawVideoFlag(bool flag);
    void setDrawCallback(int32_t handle, RenderDrawCallback callback, uintptr_t userWord);
    void setWindow(uint64_t window);

    int start();
    int play();
    int pause();
    int stop();
    int soundOn();
    int soundOff();
    int setVolume(int32_t volume);
    int getVolume(int32_t *volume);
    int setBrightness(int32_t value);
    int getBrightness(int32_t *value);
    int setContrast(int32_t value);
    int getContrast(int32_t *value);
    int setHue(int32_t value);
    int getHue(int32_t *value);
    int setSaturation(int32_t value);
    int getSaturation(int32_t *value);
    // The path is code page 936 text.
    int snapShot(const char *path, const char *type);
    int zoomIn();
    int zoomInEx(int32_t x, int32_t y, int32_t width, int32_t height);
    int zoomOut();
    int restore();
    void refresh();
    int closePlayer();

    int state() const { return m_state; }
    LiveAVPlayer &livePlayer() { return *m_live; }

private:
    bool started() const { return m_state == Started; }
    IVideoPlayer &video() { return *m_live->avPlayer().videoPlayer(); }
    int setEffect(int32_t value, int (AVPlayer::*set)(int32_t));
    int getEffect(int32_t *value, int (AVPlayer::*get)(int32_t *));

    int m_state = NotStarted;
    LiveAVPlayer *m_live;
    int32_t m_drawMode = 3;
    int32_t m_realtimeMode = 2;
    bool m_stretch = false;
    bool m_autoResize = false;
    bool m_drawVideo = true;
    bool m_useTimestamp = false;
    uint64_t m_window = 0;
    int32_t m_rect[4] = {0, 0, 0, 0}; // left, top, width, height
    int32_t m_drawHandle = 0;
    RenderDrawCallback m_drawCallback = nullptr;
    uintptr_t m_drawUser = 0;
};

#endif
