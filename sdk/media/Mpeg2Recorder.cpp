// The shared file writer: frame queue with its bound, the writer thread, checked writes.
#include "media/Mpeg2Recorder.h"

#include "base/DebugPrint.h"
#include "domain/records/AVData.h"
#include "domain/records/StreamFormatRecords.h"
#include "media/NotifyPoster.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The frame fields a recording keeps, with a copy of the payload.
std::unique_ptr<AVData> copyFrame(const AVData &in)
{
    auto out = std::make_unique<AVData>();
    out->setPackType(in.getPackType());
    out->setMediaType(in.getMediaType());
    out->setEncoderType(in.getEncoderType());
    out->setSequenceId(in.getSequenceId());
    out->setFrameType(in.getFrameType());
    out->setTimeStamp(in.getTimeStamp());
    out->setTimeStamp2(in.getTimeStamp2());
    out->setAuxValue1(in.getAuxValue1());
    out->setBitRate(in.getBitRate());
    out->setAuxValue2(in.getAuxValue2());
    out->setWidth(in.getWidth());
    out->setHeight(in.getHeight());
    out->setAuxValue3(in.getAuxValue3());
    out->setFrameRate(in.getFrameRate());
    const int32_t length = in.getDataLength();
    // Without data, or when the allocation fails, the copy keeps its fields but has no payload.
    if (length > 0 && in.getData() && out->allocData(length))
        out->setData(in.getData(), length);
    return out;
}
} // namespace

Mpeg2FileWriter::Mpeg2FileWriter(const std::string &threadName) : ZQThread(threadName)
{
}

Mpeg2FileWriter::~Mpeg2FileWriter()
{
    // The derived writers already stop in their own destructors, because run() calls their
    // packageFrame() and needs their packager alive. Repeating stop() here does no harm.
    stop();
}

bool Mpeg2FileWriter::setFileName(const char *path)
{
    if (!path || std::strlen(path) > size_t(kMaxPathBytes))
        return false;
    m_path = path;
    return true;
}

void Mpeg2FileWriter::setHeader(const uint8_t *bytes, int length)
{
    // run() writes the header once at the start of the file, under this lock; a header set after
    // that takes effect with the next start().
    std::lock_guard<std::mutex> guard(m_headerLock);
    if (bytes && length > 0)
        m_header.assign(bytes, bytes + length);
    else
        m_header.clear();
}

void Mpeg2FileWriter::setVideoInfo(const VideoInfo &info)
{
    m_videoInfo = std::make_unique<VideoInfo>(info);
}

void Mpeg2FileWriter::setNotify(const uint64_t *window, const uint32_t *message, int64_t lParam)
{
    std::lock_guard<std::mutex> guard(m_notifyLock);
    // A null pointer is stored as 0, which failWrite() takes as no notification wanted.
    m_window = window ? *window : 0;
    m_message = message ? *message : 0;
    m_lParam = lParam;
}

// Refuses while the thread runs or no path is set. An existing file is emptied by O_TRUNC.
bool Mpeg2FileWriter::start()
{
    if (ZQThread::isRunning() || m_path.empty())
        return false;
    // Comes before the flags are reset, since a failing close sets m_failed and m_stop.
    closeFile();
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return false;
    m_fileLength = 0;
    m_failed = false;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_dropping = false;
        m_dropLogged = false;
        // Must be cleared before the thread starts, or run() would end after its first round; from
        // here on pushFrame() accepts frames.
        m_stop = false;
    }
    if (ZQThread::start() != 0) {
        m_stop = true;
        closeFile();
        return false;
    }
    return true;
}

bool Mpeg2FileWriter::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        // Set under the lock so that the writer cannot miss the wake-up between testing m_stop and
        // going to sleep. The lock is then released because run() needs it to take the last batch.
        m_stop = true;
    }
    m_wake.notify_all();
    ZQThread::stop();
    std::lock_guard<std::mutex> guard(m_queueLock);
    m_queue.clear();
    m_queueBytes = 0;
    return true;
}

// Returns 0 for a dropped frame too; only a stopped recording gives an error. The writer is not
// woken here but collects the queue about every 100 ms.
int Mpeg2FileWriter::pushFrame(const AVData &frame)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    if (m_stop)
        return kNotRecording;
    const int64_t size = frame.getDataLength() > 0 ? frame.getDataLength() : 0;
    const bool videoIFrame = frame.getMediaType() == 1 && frame.getFrameType() == 1;
    if (m_dropping && !videoIFrame) {
        ++m_dropped;
        return 0;
    }
    if (m_queueBytes + size > m_queueLimit) {
        m_dropping = true;
        ++m_dropped;
        if (!m_dropLogged) {
            m_dropLogged = true;
            printError("Mpeg2FileWriter::pushFrame", "%s: the disk is slower than the stream, frames dropped up to the next I frame\n",
                       name().c_str());
        }
        return 0;
    }
    m_dropping = false;
    m_queue.push_back(copyFrame(frame));
    m_queueBytes += size;
    return 0;
}

int64_t Mpeg2FileWriter::queuedBytes()
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    return m_queueBytes;
}

bool Mpeg2FileWriter::reserve(std::vector<uint8_t> &out, int64_t size)
{
    if (size > kMaxFrameSize + 1024 * 1024)
        return false;
    // The buffer only grows and is reused from frame to frame, so its size says nothing about the
    // current frame; the count returned by packageFrame() does.
    if (int64_t(out.size()) < size)
        out.resize(size_t(size));
    return true;
}

int Mpeg2FileWriter::run()
{
    notifyStarted();
    m_output.resize(kInitialBufferSize);
    bool ok;
    {
        std::lock_guard<std::mutex> guard(m_headerLock);
        ok = m_header.empty() || writeAll(m_header.data(), m_header.size());
    }
    std::deque<std::unique_ptr<AVData>> batch;
    while (ok) {
        bool ending;
        {
            std::unique_lock<std::mutex> lock(m_queueLock);
            m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop.load(); });
            // Read in the same locked step as the swap: pushFrame() refuses frames once m_stop is
            // set, so a batch taken with ending true is the last one and is still written.
            ending = m_stop;
            batch.swap(m_queue);
            // The batch being written no longer counts towards the queue limit.
            m_queueBytes = 0;
        }
        for (auto &frame : batch) {
            const int64_t bytes = packageFrame(*frame, m_output);
            // A result of 0 or below skips the frame and the recording goes on; only a failed
            // write ends it.
            if (bytes > 0 && !writeAll(m_output.data(), size_t(bytes))) {
                ok = false;
                break;
            }
        }
        batch.clear();
        if (ending)
            break;
    }
    closeFile();
    // After a write error this makes pushFrame() refuse frames instead of queueing them for a
    // thread that has ended.
    m_stop = true;
    return 0;
}

bool Mpeg2FileWriter::writeAll(const uint8_t *bytes, size_t count)
{
    const size_t whole = count;
    while (count > 0) {
        const ssize_t n = ::write(m_fd, bytes, count);
        if (n < 0 && errno == EINTR)
            continue;
        // The file is cut back to its last complete block: with m_fileLength at 1,000 and 300 of
        // 500 bytes written, it returns to 1,000. If nothing of the block was written there is
        // nothing to cut.
        if (n <= 0) {
            // Shrinking a file needs no free space; a file that cannot be cut (a device) is
            // left as it is.
            if (count != whole && ::ftruncate(m_fd, off_t(m_fileLength)) != 0)
                printError("Mpeg2FileWriter::writeAll", "%s: the part of a frame written to the full disk stays (%s)\n",
                           name().c_str(), std::strerror(errno));
            failWrite();
            return false;
        }
        bytes += n;
        count -= size_t(n);
    }
    m_fileLength += int64_t(whole);
    return true;
}

void Mpeg2FileWriter::failWrite()
{
    m_stop = true;
    // exchange lets only the first failure of a recording post a notification; start() clears the
    // flag again.
    if (m_failed.exchange(true))
        return;
    std::lock_guard<std::mutex> guard(m_notifyLock);
    if (m_window != 0 && m_message != 0)
        postNotify(m_window, m_message, kDiskFull, m_lParam);
}

void Mpeg2FileWriter::closeFile()
{
    if (m_fd < 0)
        return;
    const int rc = ::close(m_fd);
    // Forgotten whatever close returned, since the number may already belong to another file and
    // must not be closed twice.
    m_fd = -1;
    // Delayed write errors can surface only at close, so a failure here counts as a failed write.
    if (rc != 0 && errno != EINTR)
        failWrite();
}
