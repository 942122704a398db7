// Arbitrary bytes as video frames through both decoder classes in both modes and
// through the engine. Input: one selector byte (codec = selector % 3: H.264,
// H.265, MJPEG; road = selector / 3 % 4: realtime, smooth, the H.265 kit, the
// engine), then frames of [2-byte big-endian length][frame type][bytes].
#include "domain/records/AVData.h"
#include "media/H264Decoder.h"
#include "media/H264VideoPlayer.h"
#include "media/HisiDecoder.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct Frame
{
    const uint8_t *data;
    int32_t size;
    bool key;
};

// The frames hold pointers into the input, not copies, so it must outlive the returned list. At
// most 64 frames are cut, and one or two bytes left at the end are dropped.
std::vector<Frame> split(const uint8_t *data, size_t size)
{
    std::vector<Frame> frames;
    size_t at = 0;
    while (at + 3 <= size && frames.size() < 64) {
        const size_t length = size_t(data[at]) << 8 | data[at + 1];
        const bool key = data[at + 2] & 1;
        at += 3;
        // A length beyond the input is cut to what is left: for 00 05 01 AA BB it says 5, two
        // bytes remain, so the frame has size 2 with key set. A length of 0 gives an empty frame.
        const size_t n = length < size - at ? length : size - at;
        frames.push_back({data + at, int32_t(n), key});
        at += n;
    }
    return frames;
}

// The first frame serves as sample for inputData and open, then is decoded again as the first of
// the loop, so an empty list must return early. The mode and codec flags are set before open.
void throughDecoder(IDecoder &d, const std::vector<Frame> &frames, int mode, bool mjpeg)
{
    if (frames.empty())
        return;
    d.inputData(frames[0].data, frames[0].size);
    d.setOpenMode(mode);
    d.setMjpeg(mjpeg);
    d.setPictureSize(1920, 1088);
    if (d.open(frames[0].data, frames[0].size, false) != 0)
        return;
    for (const Frame &f : frames) {
        DecodedPicture *p = nullptr;
        // Sizes must be positive, since a height of 0 would turn the row index below into a huge
        // size_t.
        if (d.decode(f.data, f.size, &p) >= 0 && p && d.getWidth() > 0 && d.getHeight() > 0) {
            // touch the picture's corners: the planes must be as large as said
            const uint8_t last = p->y[size_t(d.getHeight() - 1) * size_t(p->yStride) + size_t(d.getWidth() - 1)];
            // The chroma plane has half the width and height: 1920x1088 reads row 543, column 959.
            // A side of 1 halves to 0 and would index before the plane, hence the test.
            const uint8_t chroma = d.getWidth() > 1 && d.getHeight() > 1
                                       ? p->v[size_t(d.getHeight() / 2 - 1) * size_t(p->vStride) + size_t(d.getWidth() / 2 - 1)]
                                       : 0;
            // The volatile store keeps the compiler from dropping the plane reads.
            volatile uint8_t sink = uint8_t(p->y[0] ^ last ^ chroma);
            (void)sink;
        }
    }
    d.close();
}

void callback(uintptr_t, const uint8_t *buffer, int32_t length, const DecodeFrameInfo *, uintptr_t)
{
    volatile uint8_t sink = length > 0 ? buffer[length - 1] : 0;
    (void)sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
    if (size < 1)
        return 0;
    static const int codes[] = {1, 7, 2};
    const int codec = codes[data[0] % 3];
    // Selector 10 gives 10 % 3 = 1, codec 7, and 10 / 3 % 4 = 3, the engine.
    const int road = data[0] / 3 % 4;
    const auto frames = split(data + 1, size - 1);
    // Pairs that the smooth and kit roads do not take run in realtime mode instead: selector 5
    // (codec 2, road 1) lands here with the MJPEG flag on.
    if (road == 0 || (road == 1 && codec == 2) || (road == 2 && codec != 7)) {
        H264Decoder realtime(0);
        throughDecoder(realtime, frames, RealtimeMode, codec == 2);
        return 0;
    }
    if (road == 1) {
        H264Decoder smooth(0);
        throughDecoder(smooth, frames, SmoothMode, false);
        return 0;
    }
    if (road == 2) {
        HisiDecoder hisi;
        throughDecoder(hisi, frames, RealtimeMode, false);
        return 0;
    }
    H264VideoPlayer player;
    player.open();
    player.setMaxDelayTime(0);
    player.setDecodeCallBack(0, callback, 0);
    int sequence = 0;
    for (const Frame &f : frames) {
        AVData frame;
        frame.setPackType(1);
        frame.setMediaType(1);
        frame.setEncoderType(codec);
        frame.setFrameType(f.key ? 1 : 2);
        frame.setSequenceId(++sequence);
        frame.setWidth(160);
        frame.setHeight(120);
        // An empty frame is still pushed, as a record whose data pointer was never set.
        if (f.size > 0)
            frame.setDataPointer(const_cast<uint8_t *>(f.data), f.size);
        player.pushVideoFrame(&frame);
        player.decodeOneFrame();
    }
    player.close();
    return 0;
}
