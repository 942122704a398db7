// A fake H264Play of the Partizan family (tests only): ports opened and played into a window
// (filled with its colour, yellow), stopped, and the data each port received counted.
// FAKE_OMIT_INPUT leaves H264_PLAY_InputData out.
#include "FakeVendor.h"

#include <cstdint>

using fake::Note;

namespace {
struct Init
{
    Init() { fake::State().Colour = 0xE0C020; }
} init;
} // namespace

FAKE_EXPORT int H264_PLAY_OpenStream(int32_t port, const unsigned char *header, uint32_t size, uint32_t buffer)
{
    Note("H264_PLAY_OpenStream " + std::to_string(port) + " " + (header ? std::to_string(header[0]) : "null") + " " +
         std::to_string(size) + " " + std::to_string(buffer));
    return fake::State().Refused("H264_PLAY_OpenStream") ? 0 : 1;
}
FAKE_EXPORT int H264_PLAY_Play(int32_t port, uint64_t window)
{
    Note("H264_PLAY_Play " + std::to_string(port) + (window ? " window" : " no-window"));
    if (fake::State().Refused("H264_PLAY_Play"))
        return 0;
    fake::FillWindow(window);
    return 1;
}
FAKE_EXPORT int H264_PLAY_Stop(int32_t port)
{
    Note("H264_PLAY_Stop " + std::to_string(port));
    return 1;
}
#ifndef FAKE_OMIT_INPUT
FAKE_EXPORT int H264_PLAY_InputData(int32_t port, unsigned char *data, uint32_t size)
{
    if (fake::State().CopyOnly.load(std::memory_order_relaxed)) {
        fake::CopyFrame(data, size);
        return 1;
    }
    FakeVendorState &s = fake::State();
    std::lock_guard<std::mutex> g(s.Lock);
    ++s.Frames;
    ++s.FramesByPort[port];
    if (s.LogFrames)
        s.Calls.push_back("H264_PLAY_InputData " + std::to_string(port) + " " + std::to_string(size) +
                          (data ? "" : " null"));
    return 1;
}
#endif
FAKE_EXPORT void FakeVendor_Fire(const char *, int, int) {}
FAKE_EXPORT void FakeVendor_Rate(int) {}
