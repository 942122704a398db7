// Arbitrary bytes through Mpeg2TSBuffer::parseTSStream with a seek: the first 4 bytes give the
// seek target in milliseconds (0: none), the rest is the stream; then the same bytes loaded
// whole into the frame list and walked.
#include "domain/records/AVData.h"
#include "media/Mpeg2TSBuffer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const uint32_t seekMs = uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 | data[3];
    data += 4;
    size -= 4;
    Mpeg2TSBuffer buffer;
    if (seekMs != 0)
        buffer.setSeekTime(int64_t(seekMs) * 1000);
    int pos = 0;
    for (int round = 0; round < 10000 && int(size) - pos >= 188; ++round) {
        AVData record;
        int consumed = 0;
        const int r = buffer.parseTSStream(data + pos, int(size) - pos, consumed, record);
        pos += consumed;
        if (r != 0)
            break;
    }
    Mpeg2TSBuffer whole;
    if (whole.feed(data, int(size), true) == 0) {
        AVData *f = nullptr;
        while (whole.nextFrame(f) == 0) {
        }
        whole.previousIFrame(f, false);
        whole.findVideoFrameBySequence(whole.firstVideoSequence() + 1, f, 1);
    }
    return 0;
}
