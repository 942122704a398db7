#pragma once
// Joins the payloads of consecutive transport packets of one PID into one payload unit (a PES
// packet or a PSI section), from a unit start up to the next unit start, checking continuity
// and resynchronising on damaged input (60 sync bytes in a row confirm a position).

#include "mpeg/TS_Packet.h"

#include <cstdint>
#include <map>
#include <vector>

class PayloadUnit_Parser
{
public:
    // The buffer grows on demand up to this many bytes (the largest frame a recorder writes).
    static constexpr int kMaxBufferSize = 16 * 1024 * 1024;
    static constexpr uint16_t kAnyPid = 0xFFFF;

    // Replaces the payload buffer by one of size bytes.
    void setBufferSize(int size);
    int bufferSize() const { return static_cast<int>(m_buffer.size()); }

    const uint8_t *payload() const { return m_buffer.data(); }
    int payloadLength() const { return m_length; }
    const TS_Packet &firstPacket() const { return m_first; }

    // 1 a unit start was found (its first payload is in the buffer), 0 none, -1 bad packet.
    int searchPayloadUnitHeader(const uint8_t *bytes, int length, int &consumed, uint16_t pidFilter);
    // 1 the unit is complete, 0 not yet (or dropped), -1 bad packet.
    int searchOtherPayloadUnitPart(const uint8_t *bytes, int length, int &consumed);
    // 1 a unit is complete, 0 not yet, -1 bad packet.
    int searchPayloadUnitEX(const uint8_t *bytes, int length, int &consumed, uint16_t pidFilter);
    // True when a complete unit is in the buffer; consumed is always written.
    bool searchPayloadUnit(const uint8_t *bytes, int length, int &consumed, uint16_t pidFilter);
    // True when a position with 60 sync bytes 188 apart was found at offset.
    static bool findSync(const uint8_t *bytes, int length, int &offset);
    // With fewer than 60 packets: the first position whose sync bytes, 188 apart, run to the
    // end of the data (one whole packet at least).
    static bool findTailSync(const uint8_t *bytes, int length, int &offset);
    // The caller's data has ended and no later packet belongs to the unit begun: that unit is
    // complete as it stands. True when one was pending (it is then in the buffer).
    bool completePendingUnit();

private:
    bool fits(int more);

    TS_Packet m_first;
    TS_Packet m_packet;
    std::map<uint16_t, uint8_t> m_continuity;
    std::vector<uint8_t> m_buffer;
    int m_length = 0;
    bool m_inUnit = false;
};
