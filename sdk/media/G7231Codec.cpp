// G.723.1 over libavcodec: the codec object's framing around one context.
#include "media/G7231Codec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cstring>

namespace {
constexpr int kCodedFrame = 24; // 6.3 kbit/s active frame
}

int g7231FrameLength(uint8_t first)
{
    static const int lengths[4] = {24, 20, 4, 1};
    return lengths[first & 3];
}

G7231Codec::~G7231Codec()
{
    release();
    freeOutput();
}

void G7231Codec::release()
{
    avcodec_free_context(&m_context);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
}

bool G7231Codec::initCoder()
{
    release();
    m_mode = kCoding;
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_G723_1);
    if (!codec || !(m_context = avcodec_alloc_context3(codec)))
        return false;
    m_context->sample_rate = 8000;
    m_context->sample_fmt = AV_SAMPLE_FMT_S16;
    m_context->bit_rate = 6300;
    av_channel_layout_default(&m_context->ch_layout, 1);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_frame || !m_packet || avcodec_open2(m_context, codec, nullptr) < 0) {
        release();
        return false;
    }
    return true;
}

bool G7231Codec::initDecoder()
{
    release();
    m_mode = kDecoding;
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_G723_1);
    if (!codec || !(m_context = avcodec_alloc_context3(codec)))
        return false;
    m_context->sample_rate = 8000;
    av_channel_layout_default(&m_context->ch_layout, 1);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    AVDictionary *options = nullptr;
    av_dict_set(&options, "postfilter", "1", 0);
    const int rc = avcodec_open2(m_context, codec, &options);
    av_dict_free(&options);
    if (!m_frame || !m_packet || rc < 0) {
        release();
        return false;
    }
    return true;
}

void G7231Codec::allocOutput(int bytes)
{
    freeOutput();
    m_output = new uint8_t[static_cast<size_t>(bytes)]();
}

void G7231Codec::freeOutput()
{
    delete[] m_output;
    m_output = nullptr;
}

bool G7231Codec::codeFrame(const uint8_t *frame, int length)
{
    if (!frame || !m_output || !m_context)
        return false;
    if (m_mode == kCoding) {
        if (length < kFrameBytes)
            return false;
        m_frame->nb_samples = 240;
        m_frame->format = AV_SAMPLE_FMT_S16;
        if (av_channel_layout_copy(&m_frame->ch_layout, &m_context->ch_layout) < 0)
            return false;
        if (av_frame_get_buffer(m_frame, 0) < 0)
            return false;
        std::memcpy(m_frame->data[0], frame, kFrameBytes);
        const int sent = avcodec_send_frame(m_context, m_frame);
        av_frame_unref(m_frame);
        if (sent < 0 || avcodec_receive_packet(m_context, m_packet) < 0)
            return false;
        std::memset(m_output, 0, kCodedFrame);
        const bool ok = m_packet->size > 0 && m_packet->size <= kCodedFrame;
        if (ok)
            std::memcpy(m_output, m_packet->data, static_cast<size_t>(m_packet->size));
        av_packet_unref(m_packet);
        return ok;
    }
    if (length < 1 || av_new_packet(m_packet, length) < 0)
        return false;
    std::memcpy(m_packet->data, frame, static_cast<size_t>(length));
    const int sent = avcodec_send_packet(m_context, m_packet);
    av_packet_unref(m_packet);
    if (sent < 0 || avcodec_receive_frame(m_context, m_frame) < 0)
        return false;
    const bool ok = m_frame->nb_samples == 240;
    if (ok)
        std::memcpy(m_output, m_frame->data[0], kFrameBytes);
    av_frame_unref(m_frame);
    return ok;
}

int G7231Codec::outputBytes() const
{
    if (!m_output)
        return 0;
    if (m_mode == kCoding)
        return g7231FrameLength(m_output[0]);
    return m_mode == kDecoding ? kFrameBytes : 0;
}

bool G7231Encoder::open()
{
    m_waiting = 0;
    m_open = m_codec.initCoder();
    m_codec.allocOutput(48);
    return true;
}

void G7231Encoder::close()
{
    m_codec.freeOutput();
    m_waiting = 0;
}

bool G7231Encoder::encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    if (!m_open || !in || inBytes <= 0 || !out || outCapacity <= 0 || !outBytes)
        return false;
    const int frameBytes = G7231Codec::kFrameBytes;
    if (outCapacity < ((m_waiting + inBytes) / frameBytes) * kCodedFrame)
        return false;
    const auto *src = reinterpret_cast<const uint8_t *>(in);
    int pos = 0, written = 0;
    auto emit = [&](const uint8_t *frame) {
        if (!m_codec.codeFrame(frame, frameBytes))
            return false;
        const int n = m_codec.outputBytes();
        std::memcpy(out + written, m_codec.output(), static_cast<size_t>(n));
        written += n;
        return true;
    };
    if (m_waiting > 0) {
        const int need = frameBytes - m_waiting;
        if (inBytes < need) {
            std::memcpy(m_carry + m_waiting, src, static_cast<size_t>(inBytes));
            m_waiting += inBytes;
            *outBytes = 0;
            return true;
        }
        std::memcpy(m_carry + m_waiting, src, static_cast<size_t>(need));
        pos = need;
        m_waiting = 0;
        if (!emit(m_carry))
            return false;
    }
    for (; inBytes - pos >= frameBytes; pos += frameBytes)
        if (!emit(src + pos))
            return false;
    m_waiting = inBytes - pos;
    std::memcpy(m_carry, src + pos, static_cast<size_t>(m_waiting));
    *outBytes = written;
    return true;
}

bool G7231Decoder::open()
{
    m_open = m_codec.initDecoder();
    m_codec.allocOutput(G7231Codec::kFrameBytes);
    return true;
}

void G7231Decoder::close()
{
    m_codec.freeOutput();
}

bool G7231Decoder::decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    if (!m_open || !in || inBytes <= 0 || !out || outCapacity <= 0 || !outBytes)
        return false;
    std::memset(out, 0, static_cast<size_t>(outCapacity));
    const auto *src = reinterpret_cast<const uint8_t *>(in);
    int pos = 0, written = 0;
    while (pos < inBytes) {
        const int length = g7231FrameLength(src[pos]);
        if (pos + length > inBytes || outCapacity - written < G7231Codec::kFrameBytes)
            return false;
        if (!m_codec.codeFrame(src + pos, length))
            return false;
        std::memcpy(out + written, m_codec.output(), G7231Codec::kFrameBytes);
        written += G7231Codec::kFrameBytes;
        pos += length;
    }
    *outBytes = written;
    return true;
}
