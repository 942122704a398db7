// The MPEG-2 CRC-32 of PSI sections and program stream maps: polynomial 0x04C11DB7, initial value
// 0xFFFFFFFF, no reflection, no final inversion.
#ifndef MORVANE_MPEG_MPEG2CRC_H
#define MORVANE_MPEG_MPEG2CRC_H

#include <cstddef>
#include <cstdint>

uint32_t mpeg2Crc32(const uint8_t *bytes, size_t length);

#endif
