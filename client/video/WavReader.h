#pragma once

// The WAV file reader of the sound player: walks the RIFF chunks of a "RIFF"/"WAVE" file for its
// "fmt " and "data" chunks (pad bytes honoured, every size bounded by the bytes the file has)
// and keeps the first 18 bytes of the format chunk as the format record.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// The format chunk's first 18 bytes (WAVEFORMATEX), and the sub-format code of an extensible
// one, read beside the record.
struct RWavFormat
{
    uint16_t wFormatTag = 0;
    uint16_t nChannels = 0;
    uint32_t nSamplesPerSec = 0;
    uint32_t nAvgBytesPerSec = 0;
    uint16_t nBlockAlign = 0;
    uint16_t wBitsPerSample = 0;
    uint16_t cbSize = 0;
    uint16_t SubFormat = 0; // the first two bytes of an extensible format's sub-format GUID

    static constexpr uint16_t PCM = 1, Extensible = 0xFFFE;
    // Plain PCM, or extensible with the PCM sub-format.
    bool IsPCM() const { return wFormatTag == PCM || (wFormatTag == Extensible && SubFormat == PCM); }
};

namespace WavReader {
// Reads the format chunk; false when the bytes are not a RIFF/WAVE file with a whole "fmt "
// chunk.
bool GetWaveFmt(const uint8_t *AData, size_t ASize, RWavFormat &AFmt);
// Copies the "data" chunk; false when there is none or it is cut short.
bool GetWaveData(const uint8_t *AData, size_t ASize, std::vector<uint8_t> &AOut);
// Both from a file (read at most MaxFileBytes); false when it cannot be read.
bool ReadFile(const QString &APath, RWavFormat &AFmt, std::vector<uint8_t> &AData);
// A larger file is not read: no alarm sound is that long.
constexpr size_t MaxFileBytes = size_t(256) << 20;
} // namespace WavReader
