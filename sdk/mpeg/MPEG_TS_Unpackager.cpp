#include "mpeg/MPEG_TS_Unpackager.h"

#include "domain/records/AVData.h"
#include "mpeg/CodecTables.h"
#include "mpeg/TSUnpackagerLog.h"

int MPEG_TS_Unpackager::searchPrivateData(const uint8_t *bytes, int length, int &consumed,
                                          AVData &record)
{
    int pos = 0;
    int result = 0;
    int rounds = 0;
    while (pos <= length - TS_Packet::kSize) {
        ++rounds;
        int n = 0;
        const bool unit = m_parser.searchPayloadUnit(bytes + pos, length - pos, n,
                                                     PayloadUnit_Parser::kAnyPid);
        pos += n;
        if (!unit)
            break;
        const int pid = readUnit(record);
        if (pid > 0) {
            result = pid;
            break;
        }
        if (pid == 0)
            continue;
        if (rounds > 1001) {
            tsUnpackagerLog("MPEG_TS_Unpackager", "searchPrivateData",
                            "while has run more than 1001 times");
            rounds = 0;
        }
    }
    consumed = pos;
    return result;
}

int MPEG_TS_Unpackager::endOfData(AVData &record)
{
    if (!m_parser.completePendingUnit())
        return 0;
    const int pid = readUnit(record);
    return pid > 0 ? pid : 0;
}

int MPEG_TS_Unpackager::readUnit(AVData &record)
{
    const uint8_t *data = m_parser.payload();
    const int size = m_parser.payloadLength();
    const uint16_t pid = m_parser.firstPacket().pid;
    if (pid == 0) {
        m_pat.read(data, size);
        return 0;
    }
    const uint16_t pmtPid = m_pat.programs.empty() ? 0 : m_pat.programs.front().pid;
    if (pid == pmtPid) {
        if (!m_pmt.read(data, size) && m_text.read(data, size) && !m_text.text.empty())
            m_hasText = true;
        return 0;
    }
    const ProgramMapSection::Stream *stream = m_pmt.find(pid);
    if (stream == nullptr)
        return -1;
    int payloadLength = 0;
    const uint8_t *payload = m_pes.readHeader(data, size, payloadLength);
    if (payload == nullptr)
        return 0;
    m_first = m_parser.firstPacket();
    const uint8_t id = m_pes.streamId;
    record.setPackType(1);
    if ((id & 0xF0) == 0xE0)
        record.setMediaType(1);
    else if ((id & 0xF0) == 0xC0)
        record.setMediaType(2);
    else if ((id & 0xB0) == 0xB0)
        record.setMediaType(4);
    else
        record.setMediaType(0);
    record.setEncoderType(codecOfStreamType(stream->streamType));
    record.setDataPointer(const_cast<uint8_t *>(payload), payloadLength);
    record.setDiscontinuity(m_first.discontinuityIndicator != 0);
    record.setPrivateData(m_first.privateDataLength > 0 ? m_first.privateData : nullptr,
                          m_first.privateDataLength);
    record.setFrameType(m_first.randomAccessIndicator ? 1 : 2);
    record.setTimeStamp(m_first.pcrFlag ? int64_t(m_first.pcrBase) : 0);
    return pid;
}
