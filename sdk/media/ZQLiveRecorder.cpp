// The recording front: writer creation by format, start, stop and frames.
#include "media/ZQLiveRecorder.h"

#include "media/Mepg2PSRecorder.h"
#include "media/Mepg2TSRecorder.h"

#include <cstring>

namespace {
std::unique_ptr<Mpeg2FileWriter> writerForFormat(int format)
{
    if (format == 1)
        return std::make_unique<Mepg2TSRecorder>();
    if (format == 4)
        return std::make_unique<Mepg2PSRecorder>();
    return nullptr;
}
} // namespace

ZQLiveRecorder::ZQLiveRecorder() = default;

ZQLiveRecorder::~ZQLiveRecorder()
{
    stop();
}

bool ZQLiveRecorder::setFileName(const char *path)
{
    if (!path || std::strlen(path) > size_t(Mpeg2FileWriter::kMaxPathBytes))
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    m_path = path;
    return true;
}

void ZQLiveRecorder::setHeader(const uint8_t *bytes, int length)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (bytes && length > 0)
        m_header.assign(bytes, bytes + length);
    else
        m_header.clear();
}

void ZQLiveRecorder::setFormat(int format)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_format = format;
}

void ZQLiveRecorder::setNotify(const uint64_t *window, const uint32_t *message, int64_t lParam)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_window = window ? *window : 0;
    m_message = message ? *message : 0;
    m_lParam = lParam;
}

bool ZQLiveRecorder::start()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_writer && m_writer->isRunning())
        return false;
    // A fresh writer for every recording, so each starts with fresh streams and time base.
    m_writer.reset();
    m_writer = writerForFormat(m_format);
    if (!m_writer)
        return false;
    m_writerFormat = m_format;
    if (!m_writer->setFileName(m_path.c_str()))
        return false;
    m_writer->setHeader(m_header.data(), int(m_header.size()));
    m_writer->setNotify(&m_window, &m_message, m_lParam);
    return m_writer->start();
}

bool ZQLiveRecorder::stop()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_writer) {
        m_writer->stop();
        m_writer.reset();
    }
    return true;
}

int ZQLiveRecorder::write(const AVData &frame)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_writer)
        return -4;
    return m_writer->pushFrame(frame);
}

int ZQLiveRecorder::recordState()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_state = m_writer && m_writer->isRunning() ? kRecording : kNotRecording;
    return m_state;
}
