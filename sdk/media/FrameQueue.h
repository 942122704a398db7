// The player's input queue: its own copies of the frames waiting to be decoded,
// with a maximum size and a limit, and the bytes they hold. Every operation holds the
// queue lock.
#ifndef MORVANE_MEDIA_FRAMEQUEUE_H
#define MORVANE_MEDIA_FRAMEQUEUE_H

#include "domain/records/AVData.h"

#include <cstdint>
#include <deque>
#include <mutex>

class FrameQueue
{
public:
    static constexpr int32_t kMaxSize = 300000;

    FrameQueue() = default;
    ~FrameQueue();
    FrameQueue(const FrameQueue &) = delete;
    FrameQueue &operator=(const FrameQueue &) = delete;

    // Takes ownership; a null frame is ignored.
    void append(AVData *frame);
    // Removes and deletes every frame.
    void clear();
    // Clamps to 300000 and sets both the maximum and the limit.
    void setSize(int32_t size);
    int32_t size() const;
    int32_t limit() const;
    int32_t count() const;
    bool empty() const { return count() == 0; }
    // Head frame handed to the caller (owned by it from now on); null when empty.
    AVData *takeHead();
    // Time stamp of the first key frame (frame type 1) / first video frame
    // (media type 1); false when there is none.
    bool firstKeyFrame(int64_t *timeStamp) const;
    bool firstVideoFrame(int64_t *timeStamp) const;
    bool hasKeyFrame() const { return firstKeyFrame(nullptr); }
    // Deletes the frames in front of the first key frame; how many (0 when the
    // head is a key frame or there is none).
    int dropToKeyFrame();
    // Deletes the head's group of pictures: the head and every frame after it up to, not
    // including, the next key frame (the whole queue when there is none); how many.
    int dropHeadGroup();
    // Second time value of the head frame (the engine stamps each copy with its arrival
    // there); false when empty.
    bool headArrival(int64_t *systemTime) const;
    // Bytes of the queued frames' buffers.
    int64_t bytes() const;

private:
    mutable std::mutex m_lock;
    std::deque<AVData *> m_frames;
    int64_t m_bytes = 0;
    int32_t m_maxSize = kMaxSize;
    int32_t m_limit = kMaxSize;
};

#endif
