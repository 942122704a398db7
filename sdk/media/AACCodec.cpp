// AAC: ADTS writing around libavcodec's encoder, ADTS search and FAAD2 decoding.
#include "media/AACCodec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}
#include <neaacdec.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kAdtsHeader = 7;
constexpr int kSampleRateIndex8000 = 11;

void writeAdtsHeader(uint8_t *h, int frameLength)
{
    h[0] = 0xFF;
    h[1] = 0xF1; // MPEG-4, no CRC
    h[2] = static_cast<uint8_t>((0 << 6) | (kSampleRateIndex8000 << 2)); // Main, 8000 Hz
    h[3] = static_cast<uint8_t>((1 << 6) | ((frameLength >> 11) & 3));  // one channel
    h[4] = static_cast<uint8_t>((frameLength >> 3) & 0xFF);
    h[5] = static_cast<uint8_t>(((frameLength & 7) << 5) | 0x1F);
    h[6] = 0xFC;
}

} // namespace

AACEncoder::~AACEncoder()
{
    avcodec_free_context(&m_context);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    delete[] m_carry;
}

bool AACEncoder::init()
{
    if (m_context)
        return true;
    const AVCodec *codec = avcodec_find_encoder_by_name("aac");
    if (!codec || !(m_context = avcodec_alloc_context3(codec)))
        return false;
    m_context->sample_rate = 8000;
    m_context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&m_context->ch_layout, 1);
    m_context->profile = FF_PROFILE_AAC_MAIN;
    m_context->cutoff = 3600;
    m_context->bit_rate = 32000;
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_frame || !m_packet || avcodec_open2(m_context, codec, nullptr) < 0) {
        std::printf("aac encoder open failed\n");
        avcodec_free_context(&m_context);
        return false;
    }
    m_carry = new uint8_t[kFrameBytes]();
    m_waiting = 0;
    return true;
}

bool AACEncoder::encodeFrame(const uint8_t *pcm, char *out, int outCapacity, int *written, const char *step)
{
    m_frame->nb_samples = 1024;
    m_frame->format = AV_SAMPLE_FMT_FLTP;
    m_frame->sample_rate = 8000;
    if (av_channel_layout_copy(&m_frame->ch_layout, &m_context->ch_layout) < 0 || av_frame_get_buffer(m_frame, 0) < 0) {
        std::printf("aac encode (%s) failed: no frame buffer\n", step);
        return false;
    }
    auto *samples = reinterpret_cast<float *>(m_frame->data[0]);
    for (int i = 0; i < 1024; ++i)
        samples[i] = static_cast<int16_t>(pcm[2 * i] | (pcm[2 * i + 1] << 8)) / 32768.0f;
    m_frame->pts = m_pts;
    m_pts += 1024;
    int rc = avcodec_send_frame(m_context, m_frame);
    av_frame_unref(m_frame);
    if (rc < 0) {
        std::printf("aac encode (%s) failed: %d\n", step, rc);
        return false;
    }
    while ((rc = avcodec_receive_packet(m_context, m_packet)) == 0) {
        const int length = m_packet->size + kAdtsHeader;
        if (length > kMaxOutput + kAdtsHeader || *written + length > outCapacity) {
            std::printf("aac encode (%s) failed: %d bytes do not fit\n", step, length);
            av_packet_unref(m_packet);
            return false;
        }
        auto *dst = reinterpret_cast<uint8_t *>(out) + *written;
        writeAdtsHeader(dst, length);
        std::memcpy(dst + kAdtsHeader, m_packet->data, static_cast<size_t>(m_packet->size));
        *written += length;
        av_packet_unref(m_packet);
    }
    return rc == AVERROR(EAGAIN);
}

bool AACEncoder::encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    if (!m_context || !in || inBytes < 0 || !out || !outBytes)
        return false;
    *outBytes = 0;
    const auto *src = reinterpret_cast<const uint8_t *>(in);
    if (m_waiting + inBytes < kFrameBytes) {
        std::memcpy(m_carry + m_waiting, src, static_cast<size_t>(inBytes));
        m_waiting += inBytes;
        return true;
    }
    // Each whole input frame may give one coded frame; refuse up front rather
    // than write past the caller's buffer.
    const int frames = (m_waiting + inBytes) / kFrameBytes;
    if (outCapacity < frames * kMaxOutput)
        return false;
    int pos = kFrameBytes - m_waiting;
    std::memcpy(m_carry + m_waiting, src, static_cast<size_t>(pos));
    m_waiting = 0;
    int written = 0;
    if (!encodeFrame(m_carry, out, outCapacity, &written, "first frame from the carry"))
        return false;
    for (; inBytes - pos > kFrameBytes; pos += kFrameBytes)
        if (!encodeFrame(src + pos, out, outCapacity, &written, "later frame"))
            return false;
    m_waiting = inBytes - pos;
    std::memcpy(m_carry, src + pos, static_cast<size_t>(m_waiting));
    *outBytes = written;
    return true;
}

bool findAdtsFrame(const uint8_t *data, int size, int &pos, int &length)
{
    while (size - pos > 6) {
        const uint8_t *p = data + pos;
        if (p[0] == 0xFF && p[1] >= 0xF0) {
            const int len = ((p[3] & 3) << 11) | (p[4] << 3) | (p[5] >> 5);
            if (len >= kAdtsHeader) {
                if (len > size - pos)
                    return false;
                length = len;
                return true;
            }
        }
        ++pos;
    }
    return false;
}

AACDecoder::~AACDecoder()
{
    close();
}

bool AACDecoder::open()
{
    close();
    m_handle = NeAACDecOpen();
    if (!m_handle) {
        std::printf("NeAACDecOpen() failed\n");
        close();
        return false;
    }
    NeAACDecConfigurationPtr config = NeAACDecGetCurrentConfiguration(m_handle);
    if (!config) {
        std::printf("NeAACDecGetCurrentConfiguration() failed");
        close();
        return false;
    }
    config->dontUpSampleImplicitSBR = 1;
    NeAACDecSetConfiguration(m_handle, config);
    return true;
}

void AACDecoder::close()
{
    if (m_handle)
        NeAACDecClose(m_handle);
    m_handle = nullptr;
    m_initialised = false;
}

bool AACDecoder::decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    if (!m_handle || !in || inBytes <= 0 || !out || outCapacity <= 0 || !outBytes)
        return false;
    *outBytes = 0;
    const auto *data = reinterpret_cast<const uint8_t *>(in);
    int pos = 0, length = 0;
    if (!m_initialised) {
        if (!findAdtsFrame(data, inBytes, pos, length))
            return false;
        std::memcpy(m_frame, data + pos, static_cast<size_t>(length));
        unsigned long rate = 0;
        unsigned char channels = 0;
        if (NeAACDecInit(m_handle, m_frame, static_cast<unsigned long>(length), &rate, &channels) < 0) {
            std::printf("NeAACDecInit failed!\n");
            // FAAD2 keeps what a failed initialisation allocated and loses it at the next one:
            // the next attempt starts from a fresh handle.
            open();
            return false;
        }
        m_initialised = true;
        return true;
    }
    int written = 0;
    while (findAdtsFrame(data, inBytes, pos, length)) {
        if (outCapacity - written < kFramePcmBytes) {
            if (!m_overflowLogged)
                std::printf("aac decode: output full, later frames dropped\n");
            m_overflowLogged = true;
            break;
        }
        std::memcpy(m_frame, data + pos, static_cast<size_t>(length));
        NeAACDecFrameInfo info;
        std::memset(&info, 0, sizeof info);
        auto *samples = static_cast<const int16_t *>(
            NeAACDecDecode(m_handle, &info, m_frame, static_cast<unsigned long>(length)));
        if (info.error > 0) {
            std::printf("%s\n", NeAACDecGetErrorMessage(info.error));
        } else if (samples && info.samples > 0 && info.channels > 0) {
            int count = static_cast<int>(info.samples / info.channels);
            if (count > 1024)
                count = 1024;
            for (int i = 0; i < count; ++i) {
                const int16_t s = samples[i * info.channels];
                out[written++] = static_cast<char>(s & 0xFF);
                out[written++] = static_cast<char>((s >> 8) & 0xFF);
            }
        }
        pos += length;
    }
    *outBytes = written;
    return true;
}
