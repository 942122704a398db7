#pragma once
// Codec codes and the tables that turn them into MPEG stream identities: the codec stream table
// (code, PES stream id class, transport stream_type), looked up from its first row, and the
// codec names written into a program map table.

#include <cstdint>

namespace codectables {
// Stream id classes: the kind of elementary stream.
constexpr uint8_t kVideoIdClass = 0xE0;
constexpr uint8_t kAudioIdClass = 0xC0;
constexpr uint8_t kPrivateIdClass = 0xB0;
// codecOfStreamType's answer for a stream_type no row has.
constexpr int kUnknownCodec = 255;
} // namespace codectables

// The id class of the first row with the code; 0 when none.
uint8_t idClassOfCodec(int codec);
// The stream_type of the first row with the code; 0 when none.
uint8_t streamTypeOfCodec(int codec);
// The code of the first row with the stream_type; 255 when none.
int codecOfStreamType(uint8_t streamType);
// "Mpeg4", "H.264", ... ; "UNKNOWN" for a code the name table does not hold.
const char *codecName(int codec);
