// Each audio codec against its bare library on the same 10 s of speech-band audio in the same
// run: G.711 against libavcodec's pcm_alaw/pcm_mulaw table coders, G.723.1 and the AAC encoder
// against bare libavcodec, AMR against bare opencore-amrnb, the AAC decoder against bare FAAD2.
// The "realtime" counter is seconds of audio coded per second of CPU (goal: at least 50x; each
// codec within 1.2x of its bare library, G.711's segment search within 2x).
#include "media/AudioCodec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}
#include <neaacdec.h>
#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kSeconds = 10;
constexpr int kSamples = 8000 * kSeconds;

// Two tones and a slow sweep: no codec gets a trivial input.
const std::string &pcm()
{
    static const std::string bytes = [] {
        std::string out(kSamples * 2, '\0');
        for (int i = 0; i < kSamples; ++i) {
            const double t = i / 8000.0;
            const double v = 6000 * std::sin(2 * M_PI * 440 * t) + 3000 * std::sin(2 * M_PI * (300 + 200 * t) * t);
            const auto s = static_cast<int16_t>(std::lround(v));
            out[2 * i] = static_cast<char>(s & 0xFF);
            out[2 * i + 1] = static_cast<char>((s >> 8) & 0xFF);
        }
        return out;
    }();
    return bytes;
}

void realtime(benchmark::State &state)
{
    state.counters["realtime"] =
        benchmark::Counter(static_cast<double>(kSeconds) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// Ours: the input in blocks the callers use; out of the whole run.
std::string encodeOurs(int code, int block)
{
    SafePointer<IAudioEncoder> enc;
    if (!createAudioEncoder(code, enc))
        throw std::runtime_error("no encoder");
    enc->init();
    enc->open();
    std::string out;
    std::vector<char> buf(8192);
    const std::string &in = pcm();
    for (size_t pos = 0; pos + block <= in.size(); pos += block) {
        int n = 0;
        if (!enc->encode(in.data() + pos, block, buf.data(), static_cast<int>(buf.size()), &n))
            throw std::runtime_error("encode failed");
        out.append(buf.data(), static_cast<size_t>(n));
    }
    return out;
}

void ourEncoder(benchmark::State &state, int code, int block)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeOurs(code, block));
    realtime(state);
}

void ourDecoder(benchmark::State &state, int code, int encodeBlock, int frameBytes)
{
    const std::string coded = encodeOurs(code, encodeBlock);
    std::vector<char> out(102400);
    for (auto _ : state) {
        SafePointer<IAudioDecoder> dec;
        createAudioDecoder(code, dec);
        dec->open();
        int n = 0;
        if (code == 110)
            dec->decode(coded.data(), static_cast<int>(coded.size()), out.data(), 102400, &n); // initialises
        for (size_t pos = 0; pos < coded.size();) {
            // frameBytes 0: one ADTS frame a call, its length from its header.
            const auto *p = reinterpret_cast<const unsigned char *>(coded.data()) + pos;
            const size_t want = frameBytes > 0 ? static_cast<size_t>(frameBytes)
                                               : static_cast<size_t>(((p[3] & 3) << 11) | (p[4] << 3) | (p[5] >> 5));
            const int len = static_cast<int>(std::min(want, coded.size() - pos));
            dec->decode(coded.data() + pos, len, out.data(), 102400, &n);
            benchmark::DoNotOptimize(n);
            pos += static_cast<size_t>(len);
        }
    }
    realtime(state);
}

// Bare libavcodec: one context, frames of the codec's size.
struct Lav
{
    AVCodecContext *ctx = nullptr;
    AVFrame *frame = av_frame_alloc();
    AVPacket *packet = av_packet_alloc();
    ~Lav()
    {
        avcodec_free_context(&ctx);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
};

void bareLavEncoder(benchmark::State &state, const char *name, AVSampleFormat format, int64_t bitRate)
{
    const std::string &in = pcm();
    for (auto _ : state) {
        Lav l;
        const AVCodec *codec = avcodec_find_encoder_by_name(name);
        l.ctx = avcodec_alloc_context3(codec);
        l.ctx->sample_rate = 8000;
        l.ctx->sample_fmt = format;
        l.ctx->bit_rate = bitRate;
        if (std::string(name) == "aac") {
            l.ctx->profile = FF_PROFILE_AAC_MAIN;
            l.ctx->cutoff = 3600;
        }
        av_channel_layout_default(&l.ctx->ch_layout, 1);
        if (avcodec_open2(l.ctx, codec, nullptr) < 0)
            throw std::runtime_error("bare encoder");
        const int frameSamples = l.ctx->frame_size > 0 ? l.ctx->frame_size : 160;
        for (int i = 0; i + frameSamples <= kSamples; i += frameSamples) {
            l.frame->nb_samples = frameSamples;
            l.frame->format = format;
            av_channel_layout_copy(&l.frame->ch_layout, &l.ctx->ch_layout);
            av_frame_get_buffer(l.frame, 0);
            const auto *src = reinterpret_cast<const int16_t *>(in.data()) + i;
            if (format == AV_SAMPLE_FMT_FLTP) {
                auto *dst = reinterpret_cast<float *>(l.frame->data[0]);
                for (int k = 0; k < frameSamples; ++k)
                    dst[k] = src[k] / 32768.0f;
            } else {
                std::memcpy(l.frame->data[0], src, static_cast<size_t>(frameSamples) * 2);
            }
            avcodec_send_frame(l.ctx, l.frame);
            av_frame_unref(l.frame);
            while (avcodec_receive_packet(l.ctx, l.packet) == 0)
                av_packet_unref(l.packet);
        }
    }
    realtime(state);
}

void bareLavDecoder(benchmark::State &state, const char *name, int code, int encodeBlock, int frameBytes)
{
    const std::string coded = encodeOurs(code, encodeBlock);
    for (auto _ : state) {
        Lav l;
        const AVCodec *codec = avcodec_find_decoder_by_name(name);
        l.ctx = avcodec_alloc_context3(codec);
        l.ctx->sample_rate = 8000;
        av_channel_layout_default(&l.ctx->ch_layout, 1);
        if (avcodec_open2(l.ctx, codec, nullptr) < 0)
            throw std::runtime_error("bare decoder");
        for (size_t pos = 0; pos < coded.size(); pos += static_cast<size_t>(frameBytes)) {
            const int len = static_cast<int>(std::min<size_t>(static_cast<size_t>(frameBytes), coded.size() - pos));
            av_new_packet(l.packet, len);
            std::memcpy(l.packet->data, coded.data() + pos, static_cast<size_t>(len));
            avcodec_send_packet(l.ctx, l.packet);
            av_packet_unref(l.packet);
            while (avcodec_receive_frame(l.ctx, l.frame) == 0)
                av_frame_unref(l.frame);
        }
    }
    realtime(state);
}

void bareAmrEncoder(benchmark::State &state)
{
    const auto *in = reinterpret_cast<const short *>(pcm().data());
    unsigned char out[64];
    for (auto _ : state) {
        void *s = Encoder_Interface_init(0);
        for (int i = 0; i + 160 <= kSamples; i += 160)
            benchmark::DoNotOptimize(Encoder_Interface_Encode(s, MR67, in + i, out, 0));
        Encoder_Interface_exit(s);
    }
    realtime(state);
}

void bareAmrDecoder(benchmark::State &state)
{
    const std::string coded = encodeOurs(107, 640);
    short out[160];
    for (auto _ : state) {
        void *s = Decoder_Interface_init();
        for (size_t pos = 0; pos + 18 <= coded.size(); pos += 18)
            Decoder_Interface_Decode(s, reinterpret_cast<const unsigned char *>(coded.data()) + pos, out, 0);
        benchmark::DoNotOptimize(out[0]);
        Decoder_Interface_exit(s);
    }
    realtime(state);
}

void bareFaadDecoder(benchmark::State &state)
{
    std::string coded = encodeOurs(110, 2048);
    auto *data = reinterpret_cast<unsigned char *>(coded.data());
    for (auto _ : state) {
        NeAACDecHandle h = NeAACDecOpen();
        NeAACDecConfigurationPtr config = NeAACDecGetCurrentConfiguration(h);
        config->dontUpSampleImplicitSBR = 1; // as the codec object configures it
        NeAACDecSetConfiguration(h, config);
        unsigned long rate = 0;
        unsigned char channels = 0;
        const int frame0 = ((data[3] & 3) << 11) | (data[4] << 3) | (data[5] >> 5);
        NeAACDecInit(h, data, static_cast<unsigned long>(frame0), &rate, &channels);
        for (size_t pos = 0; pos + 7 < coded.size();) {
            const unsigned char *p = data + pos;
            const int len = ((p[3] & 3) << 11) | (p[4] << 3) | (p[5] >> 5);
            NeAACDecFrameInfo info;
            benchmark::DoNotOptimize(NeAACDecDecode(h, &info, data + pos, static_cast<unsigned long>(len)));
            pos += static_cast<size_t>(len);
        }
        NeAACDecClose(h);
    }
    realtime(state);
}

} // namespace

BENCHMARK_CAPTURE(ourEncoder, g711a, 102, 320)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLavEncoder, pcm_alaw, "pcm_alaw", AV_SAMPLE_FMT_S16, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ourDecoder, g711a, 102, 320, 160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLavDecoder, pcm_alaw, "pcm_alaw", 102, 320, 160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ourEncoder, g711u, 103, 320)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLavEncoder, pcm_mulaw, "pcm_mulaw", AV_SAMPLE_FMT_S16, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ourDecoder, g711u, 103, 320, 160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLavDecoder, pcm_mulaw, "pcm_mulaw", 103, 320, 160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ourEncoder, g7231, 101, 480)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLavEncoder, g723_1, "g723_1", AV_SAMPLE_FMT_S16, 6300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ourDecoder, g7231, 101, 480, 24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLavDecoder, g723_1, "g723_1", 101, 480, 24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ourEncoder, amr, 107, 640)->Unit(benchmark::kMillisecond);
BENCHMARK(bareAmrEncoder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ourDecoder, amr, 107, 640, 36)->Unit(benchmark::kMillisecond);
BENCHMARK(bareAmrDecoder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ourEncoder, aac, 110, 2048)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLavEncoder, aac, "aac", AV_SAMPLE_FMT_FLTP, 32000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ourDecoder, aac, 110, 2048, 0)->Unit(benchmark::kMillisecond);
BENCHMARK(bareFaadDecoder)->Unit(benchmark::kMillisecond);
