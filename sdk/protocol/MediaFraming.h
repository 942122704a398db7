#pragma once
// The byte layouts of the media data connection: the packet head and frame information block of
// packet framing (big-endian), the slice head and slice frame header of slice framing
// (little-endian), and the codec byte table. The connector reads them, the sender writes them.

#include "domain/records/AVData.h"

#include <cstdint>

namespace mediaframing {
constexpr int kPacketHeadLength = 20;
// Bytes of a packet before the frame information fields: the head and the length word L.
constexpr int kPacketPrefixLength = 24;
// L as this library writes it; a packet then carries every field and is 74 + D bytes long.
constexpr int kFullFrameInfoLength = 50;
constexpr uint8_t kPacketMagic = 0xFF;
constexpr uint8_t kPacketVersion = 0x01;
// Outside lengths are capped before they size a buffer: a longer L or D is a broken head.
constexpr uint32_t kMaxFrameInfoLength = 1024;
constexpr uint32_t kMaxPayloadLength = 16 * 1024 * 1024;

constexpr int kSliceHeadLength = 8;
constexpr int kMaxSliceLength = 1572864;
constexpr int kFrameBufferCapacity = 1572864;
constexpr int kMaxSliceChannel = 128;
constexpr uint8_t kSliceStream2 = 0x20;
// The last slice kind a stream frame buffer starts with: no frame open.
constexpr int kSliceKindLast = 130;

// The frame information fields, in wire order.
enum FrameInfoField {
    kSequence,
    kTimeStamp,
    kTimeStamp2,
    kAttributeA,
    kStreamId,
    kHeight,
    kWidth,
    kPackFormat,
    kMediaType,
    kCodec,
    kBitRate,
    kFrameRate,
    kFrameType,
    kAttributeB,
    kAttributeC,
    kPayloadLength,
    kChannelId,
    kFrameInfoFieldCount
};

// Offset from the first byte of the length word L, width in bytes, signedness.
struct FrameInfoFieldRow
{
    int offset;
    int width;
    bool isSigned;
};

constexpr FrameInfoFieldRow kFrameInfoFields[kFrameInfoFieldCount] = {
    {4, 4, false},  {8, 8, false},  {16, 8, false}, {24, 1, false}, {25, 1, false}, {26, 2, false},
    {28, 2, false}, {30, 1, false}, {31, 1, false}, {32, 1, false}, {33, 2, false}, {35, 1, false},
    {36, 1, false}, {37, 1, true},  {38, 1, true},  {39, 4, false}, {43, 1, true},
};
constexpr int kTextOffset = 44;
constexpr int kTextLength = 10;

// The frame information of one packet; fields absent from a short block keep earlier values.
struct FrameInfo
{
    int64_t values[kFrameInfoFieldCount] = {};
    char text[kTextLength + 1] = {};
};

// Reads the fields present in a block of length L (a field is present when it starts within the
// L bytes after the length word). block points at the length word; available is how many bytes
// from there may be read: bytes past it read as zero, so nothing outside the buffer is touched.
void readFrameInfo(const uint8_t *block, int64_t available, uint32_t frameInfoLength, FrameInfo &info);
// Writes the length word (50) and the 50 bytes of a full block into out (54 bytes).
void writeFrameInfo(const FrameInfo &info, uint8_t *out);

// Frame information to and from the frame record.
void frameInfoToAVData(const FrameInfo &info, AVData &frame);
void frameInfoFromAVData(const AVData &frame, FrameInfo &info);

// The 20 head bytes of a packet: sequence, pack format and the length of what follows the head.
void writePacketHead(uint32_t sequence, uint8_t packFormat, uint32_t followingLength, uint8_t *out);

// Slice frame header kinds (bits 0-6 of its first byte) and header lengths.
constexpr int kSliceKindAudio = 1;
constexpr int kSliceKindVideo = 2;
constexpr int kSliceKindPrivate = 4;
constexpr int kSliceFrameHeaderLength = 20;
constexpr int kShortSliceFrameHeaderLength = 16;

struct SliceFrameHeader
{
    int kind = 0;
    bool keyFrame = false;
    int codecByte = 0;
    int width = 0;
    int height = 0;
    int64_t timeStamp = 0;
    int headerLength = 0;
};

// Parses the header at the start of a frame of length bytes; false for a frame under 20 bytes.
bool readSliceFrameHeader(const uint8_t *frame, int length, SliceFrameHeader &header);
// The codec code of a slice frame's codec byte (255 for bytes outside the table).
int sliceCodecCode(int codecByte);
// The codec byte of a codec code, for writers (0 when the code has no byte).
int sliceCodecByte(int codecCode);
// Media type of a slice frame kind: 2 video -> 1, 1 audio -> 2, 4 private -> 4, else 0.
int sliceMediaType(int kind);
} // namespace mediaframing
