// Feeds packets to an FFmpeg decoder through send/receive and takes at most one
// picture per call; packets the decoder cannot take yet wait, none is dropped.
#ifndef MORVANE_MEDIA_CODECPUMP_H
#define MORVANE_MEDIA_CODECPUMP_H

#include <cstdint>
#include <cstddef>
#include <deque>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

class CodecPump
{
public:
    // Packets waiting beyond this count are refused (a peer sending many frames
    // in one block must not grow the queue without end).
    static constexpr size_t kMaxWaiting = 256;

    CodecPump() = default;
    ~CodecPump();
    CodecPump(const CodecPump &) = delete;
    CodecPump &operator=(const CodecPump &) = delete;

    // Copies the bytes into a padded packet at the tail; false when refused.
    bool push(const uint8_t *data, int32_t size);
    // Sends what the decoder takes and receives one picture into frame: 0 with a
    // picture, AVERROR(EAGAIN) without, or the last send/receive error.
    int pump(AVCodecContext *ctx, AVFrame *frame);
    void clear();

private:
    std::deque<AVPacket *> m_waiting;
};

#endif
