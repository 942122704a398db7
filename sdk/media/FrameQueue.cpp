// The player's input queue of owned frames.
#include "media/FrameQueue.h"

#include <algorithm>

namespace {

int64_t bytesOf(const AVData *f)
{
    return f->getBufferSize() > 0 ? f->getBufferSize() : f->getDataLength();
}

} // namespace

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
    m_bytes += bytesOf(frame);
}

void FrameQueue::clear()
{
    std::deque<AVData *> gone;
    {
        std::lock_guard<std::mutex> g(m_lock);
        gone.swap(m_frames);
        m_bytes = 0;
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
    m_bytes -= bytesOf(f);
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
        for (const AVData *f : gone)
            m_bytes -= bytesOf(f);
    }
    for (AVData *f : gone)
        delete f;
    return int(gone.size());
}

int FrameQueue::dropHeadGroup()
{
    std::deque<AVData *> gone;
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_frames.empty())
            return 0;
        auto next = std::find_if(m_frames.begin() + 1, m_frames.end(),
                                 [](const AVData *f) { return f->getFrameType() == 1; });
        gone.assign(m_frames.begin(), next);
        m_frames.erase(m_frames.begin(), next);
        for (const AVData *f : gone)
            m_bytes -= bytesOf(f);
    }
    for (AVData *f : gone)
        delete f;
    return int(gone.size());
}

bool FrameQueue::headArrival(int64_t *systemTime) const
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_frames.empty())
        return false;
    *systemTime = m_frames.front()->getTimeStamp2();
    return true;
}

int64_t FrameQueue::bytes() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_bytes;
}
