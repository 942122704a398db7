#pragma once
// The 19-byte PES header the library writes and reads: start code, stream id, packet length,
// PTS and DTS. readHeader delimits a joined PES unit's payload; buildHeader writes the header
// for a frame.

#include <cstdint>

class PESHeader
{
public:
    static constexpr int kSize = 19;
    // Above this PES_packet_length is written as 0 (unbounded).
    static constexpr int kMaxPacketLength = 65520;

    // The payload behind the 19-byte header of a PES unit, or null when the unit does not
    // start with 00 00 01, is shorter than its length field says, longer than a non-zero
    // length field says, or too short to hold the header.
    const uint8_t *readHeader(const uint8_t *unit, int unitLength, int &payloadLength);

    // Writes the header for a frame of dataLength bytes into out (19 bytes): flags 0x8B for an
    // I frame, 0x83 otherwise; PTS and DTS both the low 33 bits of timeStamp. Returns 19.
    int buildHeader(uint8_t *out, uint8_t streamId, int dataLength, bool iFrame, uint64_t timeStamp);

    uint32_t startCodePrefix = 0;
    uint8_t streamId = 0;
    uint16_t packetLength = 0;
    uint8_t ptsDtsFlags = 0;
    uint8_t headerDataLength = 0;
    uint64_t pts = 0;
    uint64_t dts = 0;
};
