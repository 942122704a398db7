// The player's input queue of owned frames.
#include "media/FrameQueue.h"

#include <algorithm>

FrameQueue::~FrameQueue()
{
    clear();
}

void FrameQueue::append(AVData *frame)
{
    if (!frame)
        return;
    std::lock_guard<std::mutex> g(m_lock);
    m_frames.push_back(frame);
}

void FrameQueue::clear()
{
    std::deque<AVData *> gone;
    {
        std::lock_guard<std::mutex> g(m_lock);
        gone.swap(m_frames);
    }
    for (AVData *f : gone)
        delete f;
}

void FrameQueue::setSize(int32_t size)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_maxSize = m_limit = std::min(size, kMaxSize);
}

int32_t FrameQueue::size() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_maxSize;
}

int32_t FrameQueue::limit() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_limit;
}

int32_t FrameQueue::count() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return int32_t(m_frames.size());
}

AVData *FrameQueue::takeHead()
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_frames.empty())
        return nullptr;
    AVData *f = m_frames.front();
    m_frames.pop_front();
    return f;
}

bool FrameQueue::firstKeyFrame(int64_t *timeStamp) const
{
    std::lock_guard<std::mutex> g(m_lock);
    for (const AVData *f : m_frames) {
        if (f->getFrameType() == 1) {
            if (timeStamp)
                *timeStamp = f->getTimeStamp();
            return true;
        }
    }
    return false;
}

bool FrameQueue::firstVideoFrame(int64_t *timeStamp) const
{
    std::lock_guard<std::mutex> g(m_lock);
    for (const AVData *f : m_frames) {
        if (f->getMediaType() == 1) {
            if (timeStamp)
                *timeStamp = f->getTimeStamp();
            return true;
        }
    }
    return false;
}

int FrameQueue::dropToKeyFrame()
{
    std::deque<AVData *> gone;
    {
        std::lock_guard<std::mutex> g(m_lock);
        auto key = std::find_if(m_frames.begin(), m_frames.end(), [](const AVData *f) { return f->getFrameType() == 1; });
        if (key == m_frames.end())
            return 0;
        gone.assign(m_frames.begin(), key);
        m_frames.erase(m_frames.begin(), key);
    }
    for (AVData *f : gone)
        delete f;
    return int(gone.size());
}
