// The player's renderer seam: VideoRender holds one VideoRenderRGB with its open,
// draw and close, the running flag, the draw callback and the overlay shape
// lists. No renderer kind is built yet: open refuses every draw mode.
#ifndef MORVANE_MEDIA_VIDEORENDER_H
#define MORVANE_MEDIA_VIDEORENDER_H

#include "media/IDecoder.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

struct RenderPoint
{
    int32_t x = 0;
    int32_t y = 0;
};

// One overlay item: a closed box (four corners) or an open trail.
struct OverlayShape
{
    std::vector<RenderPoint> points;
    bool closed = false;
};

using RenderDrawCallback = void (*)(int32_t handle, uintptr_t hdc, uintptr_t userWord);

class VideoRenderRGB
{
public:
    static constexpr int kAllModesRefused = -552;

    virtual ~VideoRenderRGB() = default;
    // 0, or an error when the draw mode cannot draw into the window.
    virtual int open(int32_t drawMode, int32_t codec, int32_t width, int32_t height, uint64_t window);
    virtual int draw(const DecodedPicture &picture, const int32_t source[4], const int32_t target[4], uint64_t window,
                     int32_t width, int32_t height);
    virtual void close() {}

    void setRunning(bool running) { m_running = running; }
    bool running() const { return m_running; }
    void setDrawCallback(int32_t handle, RenderDrawCallback callback, uintptr_t userWord, uint8_t flag);
    void clearDrawCallback() { setDrawCallback(0, nullptr, 0, 0); }
    RenderDrawCallback drawCallback() const;
    void setRenderFlag(uint8_t flag) { m_renderFlag = flag; }
    void setPrivateDataFlag(uint8_t flag) { m_privateDataFlag = flag; }
    uint8_t renderFlag() const { return m_renderFlag; }
    uint8_t privateDataFlag() const { return m_privateDataFlag; }
    void setOverlay(const std::vector<OverlayShape> &polylines, const std::vector<OverlayShape> &shapes);
    void overlay(std::vector<OverlayShape> *polylines, std::vector<OverlayShape> *shapes) const;

private:
    mutable std::mutex m_lock;
    mutable std::mutex m_overlayLock;
    std::atomic<bool> m_running{false};
    int32_t m_callbackHandle = 0;
    RenderDrawCallback m_callback = nullptr;
    uintptr_t m_callbackUser = 0;
    uint8_t m_callbackFlag = 0;
    std::atomic<uint8_t> m_renderFlag{0};
    std::atomic<uint8_t> m_privateDataFlag{0};
    std::vector<OverlayShape> m_polylines;
    std::vector<OverlayShape> m_shapes;
};

class VideoRender
{
public:
    virtual ~VideoRender() = default;
    VideoRenderRGB &renderer() { return m_renderer; }

private:
    VideoRenderRGB m_renderer;
};

#endif
