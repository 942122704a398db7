// The sound player's RIFF reader over any bytes: it never reads outside them, never takes more
// data than the bytes hold, and a data chunk it finds is a copy of bytes of the input.
#include "video/WavReader.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RWavFormat fmt;
    const bool hasFmt = WavReader::GetWaveFmt(data, size, fmt);
    std::vector<uint8_t> body;
    const bool hasData = WavReader::GetWaveData(data, size, body);
    if (hasData) {
        if (body.size() + 20 > size)
            std::abort(); // header, form and chunk head take at least 20 bytes
        if (!body.empty() && !memmem(data, size, body.data(), body.size()))
            std::abort();
    } else if (!body.empty()) {
        std::abort();
    }
    if (!hasFmt && (fmt.wFormatTag || fmt.nChannels || fmt.SubFormat))
        std::abort(); // a failed read leaves a zero record
    (void)fmt.IsPCM();
    return 0;
}
