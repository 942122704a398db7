#include "media/Mpeg2TSBuffer.h"

#include "base/MD5.h"
#include "domain/records/AVData.h"
#include "mpeg/TSUnpackagerLog.h"

#include <cstring>
#include <string>

namespace {
constexpr int64_t kPaceLimit = 3000000;

bool checkBytesMatch(const AVData &frame, const PrivateInfoBlock &info)
{
    MD5Context context;
    md5Init(context);
    if (frame.getData() != nullptr && frame.getDataLength() > 0)
        md5Update(context, frame.getData(), static_cast<unsigned>(frame.getDataLength()));
    unsigned char digest[16];
    md5Final(digest, context);
    return digest[14] == info.Check[0] && digest[15] == info.Check[1];
}
} // namespace

Mpeg2TSBuffer::Mpeg2TSBuffer()
{
    m_unpackager.setPayloadBufferSize(kPayloadBufferSize);
}

Mpeg2TSBuffer::~Mpeg2TSBuffer() = default;

void Mpeg2TSBuffer::setSeekTime(int64_t time)
{
    m_seekPending = true;
    m_seekTarget = time;
}

void Mpeg2TSBuffer::setIFrameCallback(void *user, IFrameCallback callback, void *argument)
{
    m_callbackUser = user;
    m_callback = callback;
    m_callbackArgument = argument;
}

bool Mpeg2TSBuffer::applyFrameRules(AVData &record, Pacing pacing, bool callCallback)
{
    const int64_t t = microsFrom90k(record.getTimeStamp());
    if (record.getMediaType() == 1) {
        const bool iFrame = record.getFrameType() == 1;
        int kind = 2;
        if (iFrame && record.getPrivateDataLength() > 0) {
            uint8_t block[kPrivateInfoBlockSize] = {};
            const int n = record.getPrivateDataLength() < kPrivateInfoBlockSize
                              ? record.getPrivateDataLength()
                              : kPrivateInfoBlockSize;
            std::memcpy(block, record.getPrivateData(), n);
            m_info = PrivateInfoBlock();
            readInfoBlock(block, m_info);
            record.setTimeStamp(infoBlockMicros(m_info.Time));
            record.setSequenceId(static_cast<int32_t>(m_info.SequenceNo));
            if (m_firstHeight == 0 || m_firstWidth == 0) {
                m_firstHeight = m_info.Height;
                m_firstWidth = m_info.Width;
            }
            m_lastInfoByte = m_info.InfoByte;
            m_started = true;
            m_previousVideoTime = t;
            kind = checkBytesMatch(record, m_info) ? 1 : 0;
        } else {
            m_info.SequenceNo += 1;
            record.setSequenceId(static_cast<int32_t>(m_info.SequenceNo));
            // Times come from the stream: every step is held to the 64-bit range.
            const int64_t d = saturatingSub(t, m_previousVideoTime);
            if (pacing == Pacing::Plain || (d >= 1 && d <= kPaceLimit))
                m_runningTime = saturatingAdd(m_runningTime, d);
            else
                m_runningTime = saturatingAdd(m_runningTime, 1000000 / (m_info.FrameRate == 0 ? 25 : m_info.FrameRate));
            record.setTimeStamp(m_runningTime);
            m_previousVideoTime = t;
        }
        record.setAuxValue2(m_info.InfoByte);
        record.setBitRate(m_info.InfoWord);
        record.setFrameRate(m_info.FrameRate);
        record.setHeight(m_info.Height);
        record.setWidth(m_info.Width);
        if (iFrame && callCallback && m_callback != nullptr)
            m_callback(m_callbackUser, m_callbackArgument, kind);
    } else {
        record.setTimeStamp(m_runningTime);
    }
    if (m_runningTime > record.getTimeStamp())
        record.setTimeStamp(saturatingAdd(m_runningTime, 1));
    m_runningTime = record.getTimeStamp();
    return m_started;
}

int Mpeg2TSBuffer::endTSStream(AVData &record)
{
    if (m_unpackager.endOfData(record) == 0)
        return -1;
    if (m_seekPending && microsFrom90k(record.getTimeStamp()) < m_seekTarget)
        return -1;
    m_seekPending = false;
    return applyFrameRules(record, Pacing::Capped, true) ? 0 : -1;
}

int Mpeg2TSBuffer::parseTSStream(const uint8_t *bytes, int length, int &consumed, AVData &record)
{
    int pos = 0;
    int loops = 0;
    int idle = 0;
    while (length - pos >= TS_Packet::kSize) {
        ++loops;
        int n = 0;
        const int rc = m_unpackager.searchPrivateData(bytes + pos, length - pos, n, record);
        m_lastConsumed = n;
        pos += n;
        if (rc == 0) {
            if (n == 0) {
                tsUnpackagerLog("Mpeg2TSBuffer", "parseTSStream",
                                "stream_id == 0 and nCurrConsumedData = 0, (repeat " +
                                    std::to_string(loops) + " times)");
                // A dropped unit consumes nothing once; twice in a row nothing moves any more.
                if (++idle > 1)
                    break;
            } else {
                idle = 0;
                if (pos == length)
                    break;
            }
            continue;
        }
        idle = 0;
        const int64_t t = microsFrom90k(record.getTimeStamp());
        if (m_seekPending && t < m_seekTarget)
            continue;
        m_seekPending = false;
        if (applyFrameRules(record, Pacing::Capped, true)) {
            consumed = pos;
            return 0;
        }
        if (loops > 1001) {
            tsUnpackagerLog("Mpeg2TSBuffer", "parseTSStream", "while has been run more than 1001 times");
            loops = 0;
        }
    }
    m_tail = length - pos;
    consumed = pos;
    if (pos == 0)
        tsUnpackagerLog("Mpeg2TSBuffer", "parseTSStream", "pos == 0");
    return -1;
}
