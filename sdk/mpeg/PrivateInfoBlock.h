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
// Microseconds of a 90 kHz time: trunc(t / 90000 x 1000000) in floating point, held to the
// signed 64-bit range (a block's time is any 64-bit value a file or a device wrote).
int64_t microsFrom90k(int64_t t);
// A block's time in microseconds: below twenty 365-day years in microseconds it counts as 90 kHz
// ticks and is converted, else it is taken as microseconds already.
int64_t infoBlockMicros(int64_t time);
// a + b and a - b held to the signed 64-bit range.
int64_t saturatingAdd(int64_t a, int64_t b);
int64_t saturatingSub(int64_t a, int64_t b);
// The writers' form of a frame: its numbering and picture fields, time90k as the time.
PrivateInfoBlock infoBlockOfFrame(const AVData &frame, int64_t time90k);

#endif
