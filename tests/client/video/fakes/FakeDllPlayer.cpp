// A fake DllPlayer of the ONVIF family (tests only): streams opened with their parameter
// blocks, frames counted, the drawing area filled with its colour (blue), JPEG captures.
#include "FakeVendor.h"

#include <cstdint>
#include <cstring>

using fake::Note;
using fake::Str;

namespace {
// The static instance is built when the library loads, so the colour is set before a caller can
// reach an export that paints a window or writes a picture.
struct Init
{
    Init() { fake::State().Colour = 0x3050D0; }
} init;
} // namespace

FAKE_EXPORT int IP_TPS_OpenStream(int32_t stream, unsigned char *param, uint32_t size, int32_t index, int32_t buffers)
{
    int32_t width = 0;
    // The width is the four bytes at offset 256. They are copied out because the block is raw
    // bytes with no promised alignment. A null block, or one of 200 bytes, is logged as width=0.
    if (param && size >= 264)
        std::memcpy(&width, param + 256, 4);
    Note("IP_TPS_OpenStream " + std::to_string(stream) + " " + std::to_string(size) + " " + std::to_string(index) +
         " " + std::to_string(buffers) + " width=" + std::to_string(width));
    return 0;
}
FAKE_EXPORT int IP_TPS_InputVideoData(int32_t stream, unsigned char *data, uint32_t size, int32_t w1, int32_t w2)
{
    // Copy-only mode returns before the lock is taken, so such frames reach neither the counters
    // nor the call log.
    if (fake::State().CopyOnly.load(std::memory_order_relaxed)) {
        fake::CopyFrame(data, size);
        return 0;
    }
    FakeVendorState &s = fake::State();
    // One lock covers counters and log entry, so they change together. Two frames on stream 3 and
    // one on 5 add 3 to Frames, 2 and 1 to FramesByPort.
    std::lock_guard<std::mutex> g(s.Lock);
    ++s.Frames;
    ++s.FramesByPort[stream];
    if (s.LogFrames)
        s.Calls.push_back("IP_TPS_InputVideoData " + std::to_string(stream) + " " + std::to_string(size) + " " +
                          std::to_string(w1) + " " + std::to_string(w2) + (data ? "" : " null"));
    return 0;
}
FAKE_EXPORT int IP_TPS_PlayByArea(int32_t stream, uint64_t window, int32_t l, int32_t t, int32_t r, int32_t b)
{
    Note("IP_TPS_PlayByArea " + std::to_string(stream) + (window ? " window " : " no-window ") + std::to_string(l) +
         " " + std::to_string(t) + " " + std::to_string(r) + " " + std::to_string(b));
    fake::FillWindow(window, l, t, r, b);
    return 0;
}
FAKE_EXPORT int IP_TPS_CatchPicByFileName(int32_t stream, const char *file, int32_t kind)
{
    Note("IP_TPS_CatchPicByFileName " + std::to_string(stream) + " " + Str(file) + " " + std::to_string(kind));
    // A refused capture is already noted but writes no file.
    if (fake::State().Refused("IP_TPS_CatchPicByFileName"))
        return -1;
    return fake::WritePicture(file, "JPG") ? 0 : -1;
}
FAKE_EXPORT int IP_TPS_Play() { Note("IP_TPS_Play"); return 0; }
FAKE_EXPORT int IP_TPS_Stop() { Note("IP_TPS_Stop"); return 0; }
FAKE_EXPORT int IP_TPS_ReleaseAll() { Note("IP_TPS_ReleaseAll"); return 0; }
FAKE_EXPORT void FakeVendor_Fire(const char *, int, int) {}
FAKE_EXPORT void FakeVendor_Rate(int) {}
