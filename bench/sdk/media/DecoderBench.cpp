// Decoding 1280x720 H.264 and H.265: a bare libavcodec send/receive loop over
// the same packets beside H264Decoder (realtime, smooth), HisiDecoder and the
// engine end to end (push, pool thread, callback, zero-buffer). Same run, same
// thread settings (FFmpeg's default thread count everywhere). Times are the process's CPU
// time, so the engine's pool thread counts and a loaded machine does not.
#include "domain/records/AVData.h"
#include "media/H264Decoder.h"
#include "media/H264VideoPlayer.h"
#include "media/HisiDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Unit
{
    std::vector<uint8_t> bytes;
    bool key;
};

constexpr int kFrames = 250;

const std::vector<Unit> &clip(const std::string &codec)
{
    static std::map<std::string, std::vector<Unit>> cache;
    auto &units = cache[codec];
    if (!units.empty())
        return units;
    const std::string path = "/tmp/vm_bench_720p_" + std::to_string(getpid()) + "." + codec;
    const std::string encoder = codec == "h264"
                                    ? "-c:v libx264 -preset veryfast -x264-params keyint=30:repeat-headers=1:log-level=error"
                                    : "-c:v libx265 -preset veryfast -x265-params keyint=30:repeat-headers=1:log-level=error";
    const std::string command = "ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=1280x720:rate=25 -frames:v " +
                                std::to_string(kFrames) + " -pix_fmt yuv420p " + encoder + " -y " + path;
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg failed");
    AVFormatContext *fc = nullptr;
    if (avformat_open_input(&fc, path.c_str(), nullptr, nullptr) < 0)
        throw std::runtime_error("cannot open clip");
    AVPacket *p = av_packet_alloc();
    while (av_read_frame(fc, p) >= 0) {
        units.push_back({std::vector<uint8_t>(p->data, p->data + p->size), (p->flags & AV_PKT_FLAG_KEY) != 0});
        av_packet_unref(p);
    }
    av_packet_free(&p);
    avformat_close_input(&fc);
    std::remove(path.c_str());
    return units;
}

void setFrames(benchmark::State &state, int64_t pictures)
{
    state.counters["frames/s"] = benchmark::Counter(double(pictures), benchmark::Counter::kIsRate);
}

void bareLibavcodec(benchmark::State &state, const std::string &codec)
{
    const auto &units = clip(codec);
    int64_t pictures = 0;
    for (auto _ : state) {
        const AVCodec *c = avcodec_find_decoder(codec == "h264" ? AV_CODEC_ID_H264 : AV_CODEC_ID_HEVC);
        AVCodecContext *ctx = avcodec_alloc_context3(c);
        avcodec_open2(ctx, c, nullptr);
        AVPacket *p = av_packet_alloc();
        AVFrame *f = av_frame_alloc();
        for (const Unit &u : units) {
            av_new_packet(p, int(u.bytes.size()));
            std::copy(u.bytes.begin(), u.bytes.end(), p->data);
            avcodec_send_packet(ctx, p);
            av_packet_unref(p);
            while (avcodec_receive_frame(ctx, f) == 0)
                ++pictures;
        }
        av_frame_free(&f);
        av_packet_free(&p);
        avcodec_free_context(&ctx);
    }
    setFrames(state, pictures);
}

void decoder(benchmark::State &state, const std::string &codec, int mode, bool hisi)
{
    const auto &units = clip(codec);
    int64_t pictures = 0;
    for (auto _ : state) {
        std::unique_ptr<IDecoder> d;
        if (hisi)
            d = std::make_unique<HisiDecoder>();
        else
            d = std::make_unique<H264Decoder>(0);
        d->inputData(units[0].bytes.data(), int32_t(units[0].bytes.size()));
        d->setOpenMode(mode);
        d->open(nullptr, 0, false);
        for (const Unit &u : units) {
            DecodedPicture *p = nullptr;
            d->decode(u.bytes.data(), int32_t(u.bytes.size()), &p);
            pictures += p != nullptr;
        }
        d->close();
    }
    setFrames(state, pictures);
}

struct Counter
{
    std::mutex lock;
    std::condition_variable done;
    int64_t pictures = 0;

    static void picture(uintptr_t user, const uint8_t *, int32_t, const DecodeFrameInfo *, uintptr_t)
    {
        auto *self = reinterpret_cast<Counter *>(user);
        std::lock_guard<std::mutex> g(self->lock);
        ++self->pictures;
        self->done.notify_all();
    }
};

void engine(benchmark::State &state, const std::string &codec)
{
    const auto &units = clip(codec);
    const int code = codec == "h264" ? 1 : 7;
    int64_t total = 0;
    for (auto _ : state) {
        H264VideoPlayer player;
        Counter counter;
        player.open();
        player.setLivePlayFlag(true);
        player.setAutoClearQueueFlag(false); // no catch-up: every frame is decoded
        player.setMaxDelayTime(0);
        player.setInputQueueMaxSize(kFrames * 2);
        player.setDecodeCallBack(reinterpret_cast<uintptr_t>(&counter), Counter::picture, 0);
        player.play();
        int64_t ts = 0;
        int sequence = 0;
        for (const Unit &u : units) {
            AVData f;
            f.setPackType(1);
            f.setMediaType(1);
            f.setEncoderType(code);
            f.setFrameType(u.key ? 1 : 2);
            f.setTimeStamp(ts += 40000);
            f.setSequenceId(++sequence);
            f.setWidth(1280);
            f.setHeight(720);
            f.setDataPointer(const_cast<uint8_t *>(u.bytes.data()), int32_t(u.bytes.size()));
            player.pushVideoFrame(&f);
        }
        // Every picture but those the decoder rightly holds back at the end.
        std::unique_lock<std::mutex> g(counter.lock);
        counter.done.wait_for(g, std::chrono::seconds(30), [&] { return counter.pictures >= kFrames - 4 && player.queueCount() == 0; });
        total += counter.pictures;
        g.unlock();
        player.close();
    }
    setFrames(state, total);
}

BENCHMARK_CAPTURE(bareLibavcodec, h264, std::string("h264"))->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(decoder, h264_realtime, std::string("h264"), int(RealtimeMode), false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(decoder, h264_smooth, std::string("h264"), int(SmoothMode), false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(engine, h264, std::string("h264"))->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(bareLibavcodec, h265, std::string("hevc"))->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(decoder, h265_realtime, std::string("hevc"), int(RealtimeMode), false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(decoder, h265_smooth, std::string("hevc"), int(SmoothMode), false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(decoder, h265_hisi, std::string("hevc"), int(RealtimeMode), true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(engine, h265, std::string("hevc"))->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
