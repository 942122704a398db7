#include "mpeg/PayloadUnit_Parser.h"

#include "mpeg/TSUnpackagerLog.h"

#include <cstring>
#include <string>

namespace {
constexpr int kPacket = TS_Packet::kSize;
constexpr int kSyncRun = 60;
constexpr int kSyncSpan = kSyncRun * kPacket; // 11,280 bytes

void log(const char *operation, const std::string &message)
{
    tsUnpackagerLog("PayloadUnit_Parser", operation, message);
}
} // namespace

void PayloadUnit_Parser::setBufferSize(int size)
{
    std::vector<uint8_t>().swap(m_buffer);
    m_buffer.resize(size > 0 ? size : 0);
    m_length = 0;
    m_inUnit = false;
}

bool PayloadUnit_Parser::fits(int more)
{
    const size_t needed = size_t(m_length) + size_t(more);
    if (needed <= m_buffer.size())
        return true;
    if (needed > size_t(kMaxBufferSize))
        return false;
    size_t grown = m_buffer.size() < 4096 ? 4096 : m_buffer.size();
    while (grown < needed)
        grown *= 2;
    if (grown > size_t(kMaxBufferSize))
        grown = kMaxBufferSize;
    m_buffer.resize(grown);
    return true;
}

int PayloadUnit_Parser::searchPayloadUnitHeader(const uint8_t *bytes, int length, int &consumed,
                                                uint16_t pidFilter)
{
    m_length = 0;
    consumed = 0;
    int result = 0;
    const int packets = length / kPacket;
    for (int i = 0; i < packets; ++i) {
        int n = 0;
        const uint8_t *p = m_packet.parse(bytes + i * kPacket, n);
        if (p == nullptr) {
            log("searchPayloadUnitHeader", "payload == 0");
            result = -1;
            break;
        }
        if (n < 0) {
            log("searchPayloadUnitHeader", "payload < 0");
            result = -1;
            break;
        }
        consumed += kPacket;
        if (!m_packet.payloadUnitStartIndicator)
            continue;
        if (pidFilter != kAnyPid && m_packet.pid != pidFilter)
            continue;
        m_first = m_packet;
        if (!fits(n))
            continue;
        std::memcpy(m_buffer.data(), p, n);
        m_length = n;
        m_continuity[m_packet.pid] = m_packet.continuityCounter;
        result = 1;
        break;
    }
    if (consumed == 0)
        log("searchPayloadUnitHeader", "consumed_DataSize == 0");
    return result;
}

int PayloadUnit_Parser::searchOtherPayloadUnitPart(const uint8_t *bytes, int length, int &consumed)
{
    consumed = 0;
    int result = 0;
    const int packets = length / kPacket;
    for (int i = 0; i < packets; ++i) {
        int n = 0;
        const uint8_t *p = m_packet.parse(bytes + i * kPacket, n);
        if (p == nullptr || n < 0) {
            log("searchOtherPayloadUnitPart", p == nullptr ? "payload==0" : "payload < 0");
            result = -1;
            m_inUnit = false;
            break;
        }
        if (m_packet.pid == m_first.pid &&
            m_packet.continuityCounter != ((m_continuity[m_packet.pid] + 1) & 0x0F)) {
            m_inUnit = false;
            break;
        }
        if (m_packet.payloadUnitStartIndicator) {
            result = 1;
            break;
        }
        consumed += kPacket;
        if (m_packet.pid != m_first.pid) {
            m_inUnit = false;
            break;
        }
        if (!fits(n)) {
            m_inUnit = false;
            break;
        }
        std::memcpy(m_buffer.data() + m_length, p, n);
        m_length += n;
        m_continuity[m_packet.pid] = m_packet.continuityCounter;
    }
    if (result == -1)
        log("searchOtherPayloadUnitPart", "found = " + std::to_string(result) + " ");
    return result;
}

int PayloadUnit_Parser::searchPayloadUnitEX(const uint8_t *bytes, int length, int &consumed,
                                            uint16_t pidFilter)
{
    int total = 0;
    if (!m_inUnit) {
        int n = 0;
        const int r = searchPayloadUnitHeader(bytes, length, n, pidFilter);
        total += n;
        if (r == -1) {
            log("searchPayloadUnitEX",
                "1) result == -1 and total_ConsumedDataSize = " + std::to_string(total));
            consumed = total;
            return -1;
        }
        if (r == 1)
            m_inUnit = true;
    }
    int result = 0;
    if (m_inUnit) {
        int n = 0;
        const int r = searchOtherPayloadUnitPart(bytes + total, length - total, n);
        total += n;
        if (r == -1) {
            log("searchPayloadUnitEX",
                "2) result == -1 and total_ConsumedDataSize = " + std::to_string(total));
            result = -1;
        } else if (r == 1) {
            m_inUnit = false;
            result = 1;
        }
    }
    consumed = total;
    return result;
}

bool PayloadUnit_Parser::searchPayloadUnit(const uint8_t *bytes, int length, int &consumed,
                                           uint16_t pidFilter)
{
    int pos = 0;
    int rounds = 0;
    bool found = false;
    while (pos < length) {
        ++rounds;
        int n = 0;
        const int r = searchPayloadUnitEX(bytes + pos, length - pos, n, pidFilter);
        pos += n;
        if (r == 1) {
            found = true;
            break;
        }
        if (r == 0)
            break;
        int offset = 0;
        bool synced = findSync(bytes + pos, length - pos, offset);
        if (!synced) {
            // Fewer than 60 packets left: a position whose sync bytes run to the end of the
            // data, so that damage near the end of a block loses only the units it touches.
            synced = findTailSync(bytes + pos, length - pos, offset);
        }
        pos += offset;
        if (!synced) {
            log("searchPayloadUnit", "total_consumedData = " + std::to_string(pos) +
                                         " and buf_size = " + std::to_string(length) + ", (repeat " +
                                         std::to_string(rounds) + " times)");
            pos = length;
            break;
        }
        if (offset == 0)
            pos += kPacket;
        if (rounds > 1001) {
            log("searchPayloadUnit", "while has run more than 1001 times");
            rounds = 0;
        }
    }
    consumed = pos > length ? length : pos;
    return found;
}

bool PayloadUnit_Parser::findSync(const uint8_t *bytes, int length, int &offset)
{
    int i = 0;
    for (; i + kSyncSpan < length; ++i) {
        bool sync = true;
        for (int k = 0; k < kSyncRun; ++k) {
            if (bytes[i + k * kPacket] != 0x47) {
                sync = false;
                break;
            }
        }
        if (sync) {
            offset = i;
            return true;
        }
    }
    offset = i;
    return false;
}

bool PayloadUnit_Parser::findTailSync(const uint8_t *bytes, int length, int &offset)
{
    for (int i = 0; i + kPacket <= length; ++i) {
        bool sync = true;
        for (int at = i; at < length && sync; at += kPacket)
            sync = bytes[at] == 0x47;
        if (sync) {
            offset = i;
            return true;
        }
    }
    offset = 0;
    return false;
}

bool PayloadUnit_Parser::completePendingUnit()
{
    if (!m_inUnit)
        return false;
    m_inUnit = false;
    return true;
}
