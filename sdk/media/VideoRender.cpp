// The renderer seam's state: callback and overlay lists under their locks.
#include "media/VideoRender.h"

int VideoRenderRGB::open(int32_t, int32_t, int32_t, int32_t, uint64_t)
{
    return kAllModesRefused;
}

int VideoRenderRGB::draw(const DecodedPicture &, const int32_t *, const int32_t *, uint64_t, int32_t, int32_t)
{
    return kAllModesRefused;
}

void VideoRenderRGB::setDrawCallback(int32_t handle, RenderDrawCallback callback, uintptr_t userWord, uint8_t flag)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_callbackHandle = handle;
    m_callback = callback;
    m_callbackUser = userWord;
    m_callbackFlag = flag;
}

RenderDrawCallback VideoRenderRGB::drawCallback() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_callback;
}

void VideoRenderRGB::setOverlay(const std::vector<OverlayShape> &polylines, const std::vector<OverlayShape> &shapes)
{
    std::lock_guard<std::mutex> g(m_overlayLock);
    m_polylines = polylines;
    m_shapes = shapes;
}

void VideoRenderRGB::overlay(std::vector<OverlayShape> *polylines, std::vector<OverlayShape> *shapes) const
{
    std::lock_guard<std::mutex> g(m_overlayLock);
    *polylines = m_polylines;
    *shapes = m_shapes;
}
