// Transport stream packaging: streams by codec, PAT and PMT sections, PES packets of a frame.
#include "media/TSPackager.h"

#include "domain/records/AVData.h"
#include "mpeg/CodecTables.h"
#include "mpeg/Mpeg2Crc.h"
#include "mpeg/PESHeader.h"

#include <cstring>

namespace {
constexpr int kPayloadRoom = 184;
constexpr int kPesHeader = PESHeader::kSize;

void putCrc(std::vector<uint8_t> &section)
{
    const uint32_t crc = mpeg2Crc32(section.data(), section.size());
    for (int i = 3; i >= 0; --i)
        section.push_back(uint8_t(crc >> (8 * i)));
}

void put16(std::vector<uint8_t> &s, unsigned v)
{
    s.push_back(uint8_t(v >> 8));
    s.push_back(uint8_t(v));
}

int privateLengthOf(const AVData &frame)
{
    const int n = frame.getPrivateData() ? frame.getPrivateDataLength() : 0;
    return n < 0 ? 0 : n > TS_Packet::kMaxPrivateData ? TS_Packet::kMaxPrivateData : n;
}
} // namespace

TSPackager::TSPackager(uint16_t transportStreamId) : m_transportStreamId(transportStreamId)
{
    // Video, audio and private data: PES id class and first PID of each kind.
    m_kinds[0].idClass = codectables::kVideoIdClass, m_kinds[0].firstPid = 0x1011;
    m_kinds[1].idClass = codectables::kAudioIdClass, m_kinds[1].firstPid = 0x1021;
    m_kinds[2].idClass = codectables::kPrivateIdClass, m_kinds[2].firstPid = 0x1031;
    m_writers[0] = std::make_unique<TS_Packet>(uint16_t(0));
}

TSPackager::~TSPackager() = default;

void TSPackager::setProgram(uint16_t programNumber, const char *name)
{
    m_programNumber = programNumber;
    m_pmtPid = kPmtPid;
    m_programInfo = name ? name : "";
    m_hasProgram = true;
    m_patChanged = m_pmtChanged = true;
    m_writers[m_pmtPid] = std::make_unique<TS_Packet>(m_pmtPid);
}

uint16_t TSPackager::pidForCodec(int codec)
{
    const uint8_t idClass = idClassOfCodec(codec);
    Kind *kind = nullptr;
    for (Kind &k : m_kinds)
        if (k.idClass == idClass)
            kind = &k;
    if (!kind || idClass == 0)
        return kNoPid;
    if (kind->counter != 0 && kind->codec == codec)
        return kind->pid;
    if (kind->counter != 0) {
        for (auto it = m_streams.begin(); it != m_streams.end(); ++it)
            if (it->pid == kind->pid) {
                m_streams.erase(it);
                break;
            }
        m_writers.erase(kind->pid);
    }
    // Every kind wraps after 15 changes, so stream ids stay inside their class (0xE0 | n < 0xF0,
    // 0xC0 | n < 0xD0) and PIDs inside 0x1011-0x101F, 0x1021-0x102F and 0x1031-0x103F.
    const int n = kind->counter;
    const uint8_t streamId = uint8_t(kind->idClass | n);
    const uint16_t pid = uint16_t(kind->firstPid + n % 15);
    kind->counter = n % 15 + 1;
    kind->codec = codec;
    kind->pid = pid;
    m_streams.push_back({streamId, streamTypeOfCodec(codec), pid, codecName(codec)});
    m_pmtChanged = true;
    m_writers[pid] = std::make_unique<TS_Packet>(pid);
    if (kind->idClass == codectables::kVideoIdClass)
        m_pcrPid = pid;
    return pid;
}

const std::vector<uint8_t> &TSPackager::patSection()
{
    if (!m_patChanged)
        return m_pat;
    m_patChanged = false;
    m_patVersion = (m_patVersion + 1) & 0x1F;
    const int programs = m_hasProgram ? 1 : 0;
    std::vector<uint8_t> &s = m_pat;
    s.clear();
    s.push_back(0x00);
    put16(s, 0xB000 | unsigned(9 + 4 * programs));
    put16(s, m_transportStreamId);
    s.push_back(uint8_t(0xC0 | m_patVersion << 1 | 1));
    s.push_back(0), s.push_back(0);
    if (programs) {
        put16(s, m_programNumber);
        put16(s, 0xE000 | m_pmtPid);
    }
    putCrc(s);
    return s;
}

const std::vector<uint8_t> &TSPackager::pmtSection()
{
    if (!m_pmtChanged)
        return m_pmt;
    m_pmtChanged = false;
    m_pmtVersion = (m_pmtVersion + 1) & 0x1F;
    size_t length = 9 + m_programInfo.size() + 4;
    for (const Stream &st : m_streams)
        length += 5 + st.info.size();
    std::vector<uint8_t> &s = m_pmt;
    s.clear();
    s.push_back(0x02);
    put16(s, 0xB000 | unsigned(length & 0xFFF));
    put16(s, m_programNumber);
    s.push_back(uint8_t(0xC0 | m_pmtVersion << 1 | 1));
    s.push_back(0), s.push_back(0);
    put16(s, 0xE000 | m_pcrPid);
    put16(s, 0xF000 | unsigned(m_programInfo.size()));
    s.insert(s.end(), m_programInfo.begin(), m_programInfo.end());
    for (const Stream &st : m_streams) {
        s.push_back(st.streamType);
        put16(s, 0xE000 | st.pid);
        put16(s, 0xF000 | unsigned(st.info.size()));
        s.insert(s.end(), st.info.begin(), st.info.end());
    }
    putCrc(s);
    return s;
}

int TSPackager::sectionPackets(size_t sectionLength)
{
    // The first packet holds the pointer field and 183 section bytes, later ones 184.
    return sectionLength <= 183 ? 1 : 1 + int((sectionLength - 183 + kPayloadRoom - 1) / kPayloadRoom);
}

int TSPackager::writeSection(uint16_t pid, const std::vector<uint8_t> &section, uint8_t *out)
{
    TS_Packet &w = *m_writers[pid];
    w.transportPriority = 1;
    int packets = 0;
    size_t at = 0;
    w.payloadUnitStartIndicator = 1;
    do {
        at += size_t(w.writePSI(out + TS_Packet::kSize * packets, section.data() + at, int(section.size() - at)));
        w.payloadUnitStartIndicator = 0;
        ++packets;
    } while (at < section.size());
    return packets;
}

int TSPackager::packetCount(const AVData &frame) const
{
    int count = 0;
    if (frame.getFrameType() == 1) {
        // Section sizes as they will be built.
        size_t pmt = 12 + m_programInfo.size() + 4;
        for (const Stream &st : m_streams)
            pmt += 5 + st.info.size();
        count += sectionPackets(12 + (m_hasProgram ? 4 : 0) + 4) + (m_hasProgram ? sectionPackets(pmt) : 0);
    }
    const int priv = privateLengthOf(frame);
    const int64_t total = kPesHeader + int64_t(frame.getDataLength() > 0 ? frame.getDataLength() : 0);
    const int64_t firstRoom = kPayloadRoom - 1 - (1 + 6 + (priv > 0 ? 1 + priv : 0));
    const int64_t rest = total > firstRoom ? total - firstRoom : 0;
    return count + 1 + int((rest + kPayloadRoom - 1) / kPayloadRoom);
}

int TSPackager::packFrame(uint16_t pid, uint8_t *out, int64_t capacity, const AVData &frame)
{
    auto found = m_writers.find(pid);
    const Stream *stream = nullptr;
    for (const Stream &st : m_streams)
        if (st.pid == pid)
            stream = &st;
    if (found == m_writers.end() || !stream)
        return kNoStream;
    if (!out || int64_t(packetCount(frame)) * TS_Packet::kSize > capacity)
        return kShortBuffer;
    const bool iFrame = frame.getFrameType() == 1;
    int packets = 0;
    if (iFrame) {
        packets += writeSection(0, patSection(), out);
        if (m_hasProgram)
            packets += writeSection(m_pmtPid, pmtSection(), out + TS_Packet::kSize * packets);
    }

    const int length = frame.getDataLength() > 0 && frame.getData() ? frame.getDataLength() : 0;
    const uint64_t time = uint64_t(frame.getTimeStamp()) & 0x1FFFFFFFFull;
    PESHeader header;
    header.buildHeader(m_scratch, stream->streamId, length, iFrame, time);
    const int copied = length < int(sizeof m_scratch) - kPesHeader - 12 ? length : int(sizeof m_scratch) - kPesHeader - 12;
    if (copied > 0)
        std::memcpy(m_scratch + kPesHeader, frame.getData(), size_t(copied));

    TS_Packet &w = *found->second;
    w.discontinuityIndicator = frame.getDiscontinuity() ? 1 : 0;
    w.randomAccessIndicator = w.transportPriority = w.esPriorityIndicator = iFrame ? 1 : 0;
    w.pcrFlag = 1;
    w.pcrBase = time;
    w.pcrExtension = 0;
    w.setPrivateData(frame.getPrivateData(), privateLengthOf(frame));
    w.payloadUnitStartIndicator = 1;
    const int took = w.writePES(out + TS_Packet::kSize * packets, m_scratch, kPesHeader + copied, true);
    ++packets;
    w.payloadUnitStartIndicator = 0;
    int at = took - kPesHeader;
    const uint8_t *data = frame.getData();
    while (at < length) {
        at += w.writePES(out + TS_Packet::kSize * packets, data + at, length - at, false);
        ++packets;
    }
    return packets;
}
