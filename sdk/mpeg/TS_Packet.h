#pragma once
// One 188-byte MPEG transport stream packet: reads a packet's header and adaptation field
// (sync, flags, PID, continuity, PCR, transport private data), and, as the packet writer of one
// PID, writes packets in PES mode (adaptation field and 0xFF stuffing) or PSI mode (pointer
// field, 0xFF fill) with a continuity counter running on across packets.

#include <cstdint>

class TS_Packet
{
public:
    static constexpr int kSize = 188;
    static constexpr int kMaxPrivateData = 128;

    // A packet to read into: every field 0, sync byte 0x47.
    TS_Packet();
    // A packet writer for pid: transport priority 1, continuity counter 0.
    explicit TS_Packet(uint16_t pid);

    // Every field 0, sync byte 0x47, private data zeroed.
    void init();

    // Reads one 188-byte packet; the payload inside it, or null when byte 0 is not 0x47.
    // payloadLength is 183 - adaptation field length (negative for a length above 183).
    const uint8_t *parse(const uint8_t *packet, int &payloadLength);

    // Writes one packet of PES data into out (188 bytes) and returns the payload bytes it
    // took (at most length). withAdaptation asks for the frame's first adaptation field:
    // the flags, the PCR and the private data as set, stuffed so that a short payload ends
    // at byte 188. Without it a short payload is padded by a stuffing adaptation field.
    int writePES(uint8_t *out, const uint8_t *payload, int length, bool withAdaptation);
    // Writes one packet of a section into out: a pointer field 0x00 first when the payload
    // unit start indicator is set, 0xFF after the end of the section. Returns section bytes taken.
    int writePSI(uint8_t *out, const uint8_t *section, int length);

    // Sets the transport private data (at most 128 bytes kept; the flag follows the length).
    void setPrivateData(const uint8_t *bytes, int length);

    uint8_t syncByte = 0x47;
    uint8_t transportErrorIndicator = 0;
    uint8_t payloadUnitStartIndicator = 0;
    uint8_t transportPriority = 0;
    uint16_t pid = 0;
    uint8_t scramblingControl = 0;
    uint8_t adaptationFieldControl = 0;
    uint8_t continuityCounter = 0;
    uint8_t adaptationFieldLength = 0;
    uint8_t discontinuityIndicator = 0;
    uint8_t randomAccessIndicator = 0;
    uint8_t esPriorityIndicator = 0;
    uint8_t pcrFlag = 0;
    uint8_t privateDataFlag = 0;
    uint64_t pcrBase = 0;
    uint16_t pcrExtension = 0;
    uint8_t privateDataLength = 0;
    uint8_t privateData[kMaxPrivateData] = {};
    // Stuffing bytes in the last adaptation field written.
    int stuffingCount = 0;

private:
    void writeHeader(uint8_t *out, bool adaptation);
    uint8_t flagsByte() const;
};
