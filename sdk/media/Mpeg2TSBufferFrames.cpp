// Mpeg2TSBuffer's frame list: feeding a buffer one frame or whole at a time, moving through the
// list, searching it, the I-frame index of a file given block by block.
#include "media/Mpeg2TSBuffer.h"

#include "domain/records/AVData.h"
#include "domain/records/DataBuffer.h"
#include "media/FrameCopy.h"
#include "mpeg/TSUnpackagerLog.h"

#include <algorithm>
#include <string>

namespace {
constexpr int kMinimumWhole = 2 * TS_Packet::kSize;

bool isVideo(const AVData &f)
{
    return f.getMediaType() == 1;
}
bool isVideoI(const AVData &f)
{
    return f.getMediaType() == 1 && f.getFrameType() == 1;
}
} // namespace

int Mpeg2TSBuffer::feed(const uint8_t *bytes, int length, bool whole)
{
    m_whole = whole;
    return whole ? loadWhole(bytes, length) : parseOneFrame(bytes, length);
}

int Mpeg2TSBuffer::feedRecord(const DataBuffer &buffer, bool whole)
{
    return feed(buffer.getData(), buffer.getDataLength(), whole);
}

int Mpeg2TSBuffer::baseParse(const uint8_t *buffer, int length, int &consumed, AVData *&frame)
{
    if (buffer == nullptr || consumed >= length) {
        tsUnpackagerLog("Mpeg2TSBuffer", "baseParse",
                        "p_nConsumedLen >= p_nBufferLen : p_nConsumedLen = " +
                            std::to_string(consumed) + " p_nBufferLen = " + std::to_string(length));
        return -1;
    }
    AVData scratch;
    int n = 0;
    if (parseTSStream(buffer + consumed, length - consumed, n, scratch) != 0)
        return -1;
    consumed += n;
    m_frames.push_back(ownedFrameCopy(scratch));
    frame = m_frames.back().get();
    return 0;
}

int Mpeg2TSBuffer::parseOneFrame(const uint8_t *buffer, int length)
{
    if (m_cursor >= static_cast<int>(m_frames.size()) - 1)
        clear();
    m_source = buffer;
    m_sourceLength = length;
    m_sourceConsumed = 0;
    return parseFurther("parseOneFrame", isVideo);
}

int Mpeg2TSBuffer::parseFurther(const char *operation, bool (*wanted)(const AVData &))
{
    int rounds = 0;
    for (;;) {
        AVData *frame = nullptr;
        if (baseParse(m_source, m_sourceLength, m_sourceConsumed, frame) != 0)
            return -1;
        if (wanted(*frame))
            return 0;
        if (++rounds > 1001) {
            tsUnpackagerLog("Mpeg2TSBuffer", operation, "while has run more than 1001 times");
            rounds = 0;
        }
    }
}

int Mpeg2TSBuffer::loadWhole(const uint8_t *buffer, int length)
{
    clear();
    m_source = buffer;
    m_sourceLength = length;
    if (buffer == nullptr || length < kMinimumWhole)
        return -1;
    const int whole = length - length % TS_Packet::kSize;
    int pos = 0;
    int afterLastFrame = 0;
    while (whole - pos >= TS_Packet::kSize) {
        AVData record;
        int n = 0;
        const int rc = m_unpackager.searchPrivateData(buffer + pos, whole - pos, n, record);
        m_lastConsumed = n;
        pos += n;
        if (rc == 0) {
            if (n == 0)
                break;
            continue;
        }
        afterLastFrame = pos;
        if (m_seekPending && microsFrom90k(record.getTimeStamp()) < m_seekTarget)
            continue;
        m_seekPending = false;
        if (applyFrameRules(record, Pacing::Plain, false))
            m_frames.push_back(ownedFrameCopy(record));
    }
    m_sourceConsumed = pos;
    m_tail = length - pos;
    m_leftover = length - afterLastFrame;
    if (m_frames.empty())
        return -1;
    rewind();
    return 0;
}

int Mpeg2TSBuffer::buildIndex(const DataBuffer &buffer, std::vector<int64_t> &times,
                              std::vector<int64_t> &sequences, std::vector<int64_t> &positions)
{
    const uint8_t *bytes = buffer.getData();
    const int length = buffer.getDataLength();
    if (bytes == nullptr || length < kMinimumWhole)
        return -1;
    const int whole = length - length % TS_Packet::kSize;
    int pos = 0;
    while (whole - pos >= TS_Packet::kSize) {
        AVData record;
        int n = 0;
        const int start = pos;
        const int rc = m_unpackager.searchPrivateData(bytes + pos, whole - pos, n, record);
        pos += n;
        if (rc == 0) {
            if (n == 0)
                break;
            continue;
        }
        if (record.getMediaType() != 1)
            continue;
        if (m_seekPending && microsFrom90k(record.getTimeStamp()) < m_seekTarget)
            continue;
        if (record.getFrameType() == 1 && record.getPrivateDataLength() > 0) {
            uint8_t block[kPrivateInfoBlockSize] = {};
            const int k = record.getPrivateDataLength() < kPrivateInfoBlockSize
                              ? record.getPrivateDataLength()
                              : kPrivateInfoBlockSize;
            std::copy(record.getPrivateData(), record.getPrivateData() + k, block);
            m_info = PrivateInfoBlock();
            readInfoBlock(block, m_info);
            times.push_back(infoBlockMicros(m_info.Time));
            sequences.push_back(m_info.SequenceNo);
            positions.push_back(m_indexPosition + start);
        } else {
            m_info.SequenceNo += 1;
        }
    }
    m_indexPosition += pos;
    return 0;
}

bool Mpeg2TSBuffer::rewind()
{
    m_cursor = -1;
    return true;
}

bool Mpeg2TSBuffer::seekToEnd()
{
    m_cursor = static_cast<int>(m_frames.size());
    return true;
}

bool Mpeg2TSBuffer::restorePosition()
{
    if (m_cursor < 0)
        return false;
    m_cursor = m_rememberedCursor;
    return true;
}

int Mpeg2TSBuffer::nextFrame(AVData *&out)
{
    if (m_cursor + 1 >= static_cast<int>(m_frames.size())) {
        if (m_playMode == 2) {
            m_frames.clear();
            m_cursor = -1;
            return -1;
        }
        AVData *frame = nullptr;
        if (baseParse(m_source, m_sourceLength, m_sourceConsumed, frame) != 0)
            return -1;
    }
    m_rememberedCursor = m_cursor;
    out = m_frames[++m_cursor].get();
    return 0;
}

int Mpeg2TSBuffer::nextVideoFrame(AVData *&out)
{
    const int size = static_cast<int>(m_frames.size());
    int found = -1;
    for (int i = m_cursor + 1; i < size && found < 0; ++i)
        if (isVideo(*m_frames[i]))
            found = i;
    if (found < 0) {
        if (parseFurther("nextVideoFrame", isVideo) != 0)
            return -1;
        found = static_cast<int>(m_frames.size()) - 1;
    }
    m_rememberedCursor = m_cursor;
    m_cursor = found;
    out = m_frames[found].get();
    return 0;
}

int Mpeg2TSBuffer::previousVideoFrame(AVData *&out)
{
    const int size = static_cast<int>(m_frames.size());
    for (int i = (m_cursor > size ? size : m_cursor) - 1; i >= 0; --i) {
        if (isVideo(*m_frames[i])) {
            m_rememberedCursor = m_cursor;
            m_cursor = i;
            out = m_frames[i].get();
            return 0;
        }
    }
    return -1;
}

int Mpeg2TSBuffer::previousFrame(AVData *&out)
{
    m_rememberedCursor = m_cursor;
    if (m_cursor <= 0 || m_frames.empty()) {
        m_cursor = -1;
        return -1;
    }
    const int size = static_cast<int>(m_frames.size());
    m_cursor = (m_cursor > size ? size : m_cursor) - 1;
    out = m_frames[m_cursor].get();
    return 0;
}

int Mpeg2TSBuffer::nextIFrame(AVData *&out)
{
    const int size = static_cast<int>(m_frames.size());
    int found = -1;
    for (int i = m_cursor + 1; i < size && found < 0; ++i)
        if (isVideoI(*m_frames[i]))
            found = i;
    if (found < 0) {
        if (m_playMode == 2 || parseFurther("nextIFrame", isVideoI) != 0)
            return -1;
        found = static_cast<int>(m_frames.size()) - 1;
    }
    m_rememberedCursor = m_cursor;
    m_cursor = found;
    out = m_frames[found].get();
    return 0;
}

int Mpeg2TSBuffer::previousIFrame(AVData *&out, bool stay)
{
    const int size = static_cast<int>(m_frames.size());
    int start = stay ? m_cursor : m_cursor - 1;
    if (size == 1)
        start = 0;
    if (start >= size)
        start = size - 1;
    for (int i = start; i >= 0; --i) {
        if (isVideoI(*m_frames[i])) {
            m_rememberedCursor = m_cursor;
            m_cursor = i;
            out = m_frames[i].get();
            return 0;
        }
    }
    return -1;
}

int Mpeg2TSBuffer::findBy(int64_t value, AVData *&out, int direction, bool bySequence, bool iOnly,
                          bool equalRule)
{
    const int64_t first = bySequence ? firstVideoSequence() : firstVideoTime();
    const int64_t last = bySequence ? lastVideoSequence() : lastVideoTime();
    if (first == -1 || last == -1)
        return -1;
    bool inside;
    if (bySequence && first > last)
        inside = value >= first || value <= last;
    else
        inside = value >= first && value <= last;
    if (!inside || (equalRule && first == last && value != first))
        return -1;
    auto fits = [&](const AVData &f) { return iOnly ? isVideoI(f) : isVideo(f); };
    auto valueOf = [&](const AVData &f) { return bySequence ? int64_t(f.getSequenceId()) : f.getTimeStamp(); };
    const int size = static_cast<int>(m_frames.size());
    int found = -1;
    if (direction == 1) {
        for (int i = 0; i < size && found < 0; ++i)
            if (fits(*m_frames[i]) && valueOf(*m_frames[i]) >= value)
                found = i;
    } else {
        for (int i = size - 1; i >= 0 && found < 0; --i)
            if (fits(*m_frames[i]) && valueOf(*m_frames[i]) <= value)
                found = i;
    }
    if (found < 0)
        return -2;
    m_rememberedCursor = m_cursor;
    m_cursor = found;
    out = m_frames[found].get();
    return 0;
}

int Mpeg2TSBuffer::findIFrameBySequence(int64_t number, AVData *&out, int direction)
{
    return findBy(number, out, direction, true, true, false);
}

int Mpeg2TSBuffer::findVideoFrameBySequence(int64_t number, AVData *&out, int direction)
{
    return findBy(number, out, direction, true, false, true);
}

int Mpeg2TSBuffer::findVideoFrameByTime(int64_t time, AVData *&out, int direction)
{
    return findBy(time, out, direction, false, false, false);
}

int64_t Mpeg2TSBuffer::firstSequence() const
{
    return m_frames.empty() ? -1 : m_frames.front()->getSequenceId();
}

int64_t Mpeg2TSBuffer::lastSequence() const
{
    return m_frames.empty() ? -1 : m_frames.back()->getSequenceId();
}

int64_t Mpeg2TSBuffer::firstTime() const
{
    return m_frames.empty() ? -1 : m_frames.front()->getTimeStamp();
}

int64_t Mpeg2TSBuffer::lastTime() const
{
    return m_frames.empty() ? -1 : m_frames.back()->getTimeStamp();
}

int64_t Mpeg2TSBuffer::lastVideoTime() const
{
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
        if (isVideo(**it))
            return (*it)->getTimeStamp();
    return -1;
}

int64_t Mpeg2TSBuffer::firstVideoTime() const
{
    for (const auto &f : m_frames)
        if (isVideo(*f))
            return f->getTimeStamp();
    return -1;
}

int64_t Mpeg2TSBuffer::lastVideoSequence() const
{
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
        if (isVideo(**it))
            return (*it)->getSequenceId();
    return -1;
}

int64_t Mpeg2TSBuffer::firstVideoSequence() const
{
    for (const auto &f : m_frames)
        if (isVideo(*f))
            return f->getSequenceId();
    return -1;
}

int Mpeg2TSBuffer::videoFrameCount() const
{
    if (m_frames.empty())
        return -1;
    int n = 0;
    for (const auto &f : m_frames)
        n += isVideo(*f) ? 1 : 0;
    return n;
}

int Mpeg2TSBuffer::sourceLength() const
{
    return m_sourceLength;
}

int Mpeg2TSBuffer::unconsumedLength() const
{
    return m_whole ? m_leftover : m_sourceLength - m_sourceConsumed;
}

int Mpeg2TSBuffer::tailLength() const
{
    return m_tail;
}

bool Mpeg2TSBuffer::isEmpty() const
{
    return m_frames.empty();
}

int Mpeg2TSBuffer::firstHeight() const
{
    return m_firstHeight;
}

int Mpeg2TSBuffer::firstWidth() const
{
    return m_firstWidth;
}

int Mpeg2TSBuffer::lastInfoByte() const
{
    return m_lastInfoByte;
}

void Mpeg2TSBuffer::clear()
{
    m_frames.clear();
    m_source = nullptr;
    m_sourceLength = 0;
    m_sourceConsumed = 0;
    m_leftover = 0;
    m_tail = 0;
    m_lastConsumed = 0;
    m_firstHeight = 0;
    m_firstWidth = 0;
    m_lastInfoByte = 0;
    m_rememberedCursor = 0;
    m_cursor = -1;
}

int Mpeg2TSBuffer::lastConsumed() const
{
    return m_lastConsumed;
}

void Mpeg2TSBuffer::appendFrame(const AVData &record)
{
    m_frames.push_back(ownedFrameCopy(record));
}

void Mpeg2TSBuffer::setPlayMode(int mode)
{
    m_playMode = mode;
}
