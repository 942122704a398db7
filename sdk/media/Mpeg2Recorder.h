// The file writers of live recordings: Mpeg2Recorder is their interface; Mpeg2FileWriter is the
// part both formats share: frame copies queued by the producer (bounded: when full, frames are
// dropped up to the next video I frame) and written in batches by a thread of its own into a file
// opened at start, behind the caller's header bytes. A failed write posts -108 once and ends it.
#ifndef MORVANE_MEDIA_MPEG2RECORDER_H
#define MORVANE_MEDIA_MPEG2RECORDER_H

#include "base/ZQThread.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AVData;
class VideoInfo;

class Mpeg2Recorder
{
public:
    virtual ~Mpeg2Recorder() = default;
    // False (the old path kept) for a null path or one over 511 bytes.
    virtual bool setFileName(const char *path) = 0;
    virtual void setHeader(const uint8_t *bytes, int length) = 0;
    virtual bool start() = 0;
    virtual bool stop() = 0;
    virtual void setVideoInfo(const VideoInfo &info) = 0;
    // 0 queued (or dropped while the queue is full), -105 when not recording.
    virtual int pushFrame(const AVData &frame) = 0;
    virtual void setNotify(const uint64_t *window, const uint32_t *message, int64_t lParam) = 0;
    virtual bool isRunning() = 0;
};

class Mpeg2FileWriter : public Mpeg2Recorder, public ZQThread
{
public:
    static constexpr int kMaxPathBytes = 511;
    static constexpr int kInitialBufferSize = 2073600;
    // Frames above this size are refused (the media connection's own frame limit).
    static constexpr int64_t kMaxFrameSize = 16 * 1024 * 1024;
    static constexpr int64_t kDefaultQueueLimit = 64 * 1024 * 1024;
    static constexpr int kDiskFull = -108;
    static constexpr int kNotRecording = -105;

    explicit Mpeg2FileWriter(const std::string &threadName);
    ~Mpeg2FileWriter() override;

    bool setFileName(const char *path) override;
    void setHeader(const uint8_t *bytes, int length) override;
    // Opens (creating or truncating) the file and starts the thread; false when it runs already,
    // the file does not open or the thread does not start.
    bool start() override;
    // Ends the thread after it wrote what was queued, then closes the file.
    bool stop() override;
    void setVideoInfo(const VideoInfo &info) override;
    int pushFrame(const AVData &frame) override;
    void setNotify(const uint64_t *window, const uint32_t *message, int64_t lParam) override;
    bool isRunning() override { return ZQThread::isRunning(); }

    // Payload bytes the queue may hold (tests make it small).
    void setQueueLimit(int64_t bytes) { m_queueLimit = bytes; }
    // Payload bytes waiting in the queue.
    int64_t queuedBytes();
    // Frames dropped because the queue was full.
    int64_t droppedFrames() const { return m_dropped.load(); }
    const std::string &fileName() const { return m_path; }

protected:
    // Packages one frame into out (growing it as needed); the bytes to write, 0 for none, or an
    // error (the frame is skipped).
    virtual int64_t packageFrame(AVData &frame, std::vector<uint8_t> &out) = 0;
    // Grows out to hold at least size bytes; false above the frame limit.
    static bool reserve(std::vector<uint8_t> &out, int64_t size);

private:
    int run() override;
    // Writes every byte of one whole piece (the header, a frame's packets); false (after one
    // notification) when the file takes fewer, and the file is then cut back to the end of the
    // last whole piece, so that a full disk never leaves a part of a packet or of a frame.
    bool writeAll(const uint8_t *bytes, size_t count);
    void failWrite();
    void closeFile();

    std::string m_path;
    int m_fd = -1;
    // Bytes of the whole pieces written to the file so far.
    int64_t m_fileLength = 0;
    std::atomic<bool> m_stop{true};
    std::atomic<bool> m_failed{false};
    std::atomic<int64_t> m_dropped{0};

    std::mutex m_queueLock;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<AVData>> m_queue;
    int64_t m_queueBytes = 0;
    int64_t m_queueLimit = kDefaultQueueLimit;
    bool m_dropping = false;
    bool m_dropLogged = false;

    std::mutex m_headerLock;
    std::vector<uint8_t> m_header;

    std::mutex m_notifyLock;
    uint64_t m_window = 0;
    uint32_t m_message = 0;
    int64_t m_lParam = 0;

    std::unique_ptr<VideoInfo> m_videoInfo;
    std::vector<uint8_t> m_output;
};

#endif
