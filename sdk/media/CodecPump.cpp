// Send/receive pump of one decoder.
#include "media/CodecPump.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstring>

// Owns copies of the pushed packets in arrival order until the decoder takes them, and frees what
// is left on destruction.
CodecPump::~CodecPump()
{
    clear();
}

bool CodecPump::push(const uint8_t *data, int32_t size)
{
    if (!data || size <= 0 || m_waiting.size() >= kMaxWaiting)
        return false;
    AVPacket *p = av_packet_alloc();
    if (!p)
        return false;
    if (av_new_packet(p, size) < 0) {
        av_packet_free(&p);
        return false;
    }
    std::memcpy(p->data, data, size_t(size));
    m_waiting.push_back(p);
    return true;
}

int CodecPump::pump(AVCodecContext *ctx, AVFrame *frame)
{
    int error = 0;
    while (!m_waiting.empty()) {
        const int r = avcodec_send_packet(ctx, m_waiting.front());
        // The packet stays at the head and is sent again by the next pump, after the receive below
        // has made room in the decoder.
        if (r == AVERROR(EAGAIN))
            break;
        AVPacket *p = m_waiting.front();
        m_waiting.pop_front();
        av_packet_free(&p);
        if (r < 0)
            error = r;
    }
    const int r = avcodec_receive_frame(ctx, frame);
    if (r == 0)
        return 0;
    if (r != AVERROR(EAGAIN) && r != AVERROR_EOF)
        return r;
    // A rejected packet is freed and the loop goes on, so its error shows only when no picture
    // came out.
    return error < 0 ? error : AVERROR(EAGAIN);
}

void CodecPump::clear()
{
    for (AVPacket *p : m_waiting)
        av_packet_free(&p);
    m_waiting.clear();
}
