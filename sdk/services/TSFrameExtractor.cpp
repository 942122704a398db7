// The live frame extractor: one pack-format-2 frame in, one plain frame out.
#include "services/TSFrameExtractor.h"

#include "mpeg/PayloadUnit_Parser.h"
#include "mpeg/PrivateInfoBlock.h"

void TSFrameExtractor::reserve(int bytes)
{
    if (bytes > PayloadUnit_Parser::kMaxBufferSize)
        bytes = PayloadUnit_Parser::kMaxBufferSize;
    if (m_unpacker.getPayloadBufferSize() < bytes)
        m_unpacker.setPayloadBufferSize(bytes);
}

int TSFrameExtractor::extract(const AVData &in, AVFrameData &out, bool copy)
{
    const uint8_t *bytes = in.getData();
    const int length = bytes != nullptr && in.getDataLength() > 0 ? in.getDataLength() : 0;
    int consumed = 0;
    int pid = length > 0 ? m_unpacker.searchPrivateData(bytes, length, consumed, m_frame) : 0;
    if (pid == 0)
        pid = m_unpacker.endOfData(m_frame);
    if (pid == 0)
        return -213;

    uint8_t *payload = m_frame.getData();
    const int32_t size = m_frame.getDataLength();
    if (copy) {
        if (!out.getOwnsData() || !out.setData(payload, size))
            return -2;
    } else {
        if (payload != nullptr)
            out.setDataPointer(payload, size);
        out.setDataLength(size);
    }
    out.setAuxValue1(in.getAuxValue1()); // channel id
    out.setAuxValue3(in.getAuxValue3()); // attribute A
    out.setPackType(m_frame.getPackType());
    out.setMediaType(m_frame.getMediaType());
    out.setEncoderType(m_frame.getEncoderType());
    out.setFrameType(m_frame.getFrameType());
    out.setTimeStamp(m_frame.getTimeStamp() * 100 / 9);
    if (m_frame.getPrivateData() != nullptr && m_frame.getPrivateDataLength() >= kPrivateInfoBlockSize) {
        PrivateInfoBlock info;
        readInfoBlock(m_frame.getPrivateData(), info);
        out.setSequenceId(int32_t(info.SequenceNo));
        out.setAuxValue2(info.InfoByte); // attribute D
        out.setBitRate(info.InfoWord);
        out.setFrameRate(info.FrameRate);
    } else {
        out.setSequenceId(in.getSequenceId());
        out.setAuxValue2(in.getAuxValue2());
        out.setBitRate(in.getBitRate());
        out.setFrameRate(in.getFrameRate());
    }
    return 0;
}
