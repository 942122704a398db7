// Arbitrary payloads into every audio decoder: the first byte picks the codec (101, 102, 103,
// 107, 108, 110), the next two the output capacity (their value, or 102400 as the player
// gives when the top bit is set), the rest is the payload. The AAC decoder gets the payload
// twice: its first call only initialises. Outputs are checked to stay inside the capacity.
#include "media/AudioCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int codes[] = {101, 102, 103, 107, 108, 110};
    if (size < 3)
        return 0;
    const int code = codes[data[0] % 6];
    const int word = data[1] | (data[2] << 8);
    const int capacity = (word & 0x8000) ? 102400 : (word & 0x7FFF);
    const char *payload = reinterpret_cast<const char *>(data + 3);
    const int length = static_cast<int>(size - 3);

    SafePointer<IAudioDecoder> decoder;
    if (!createAudioDecoder(code, decoder))
        abort();
    decoder->init();
    decoder->open();
    // One guard byte past the capacity catches a write beyond it even without ASan.
    std::vector<char> out(static_cast<size_t>(capacity) + 1, '\x5A');
    for (int pass = 0; pass < (code == 110 ? 2 : 1); ++pass) {
        int n = -1;
        if (decoder->decode(payload, length, out.data(), capacity, &n) && (n < 0 || n > capacity))
            abort();
        if (out[static_cast<size_t>(capacity)] != '\x5A')
            abort();
    }
    decoder->close();
    return 0;
}
