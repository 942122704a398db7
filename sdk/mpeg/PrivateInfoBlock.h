// The 28-byte private information block that rides with every video I frame in the transport
// private data of its first TS packet: sequence number, picture size, frame rate, info word and
// byte, and the frame time in 90 kHz units, all least significant byte first.
#ifndef MORVANE_MPEG_PRIVATEINFOBLOCK_H
#define MORVANE_MPEG_PRIVATEINFOBLOCK_H

#include <cstdint>

class AVData;

constexpr int kPrivateInfoBlockSize = 28;

// The unpacked form of the block.
struct PrivateInfoBlock
{
    uint16_t Reserved = 0;
    uint32_t SequenceNo = 0;
    uint8_t InfoByte = 0;
    uint16_t Height = 0;
    uint16_t Width = 0;
    uint8_t FrameRate = 0;
    uint16_t InfoWord = 0;
    uint8_t Reserved2[4] = {};
    int64_t Time = 0; // 90 kHz units
    uint8_t Check[2] = {};
};

void buildInfoBlock(const PrivateInfoBlock &info, uint8_t *block);
// Fills every field from the 28 bytes; the block has no check of its own.
void readInfoBlock(const uint8_t *block, PrivateInfoBlock &info);
// The writers' form of a frame: its numbering and picture fields, time90k as the time.
PrivateInfoBlock infoBlockOfFrame(const AVData &frame, int64_t time90k);

#endif
