// Writing MPEG-TS: the TS recorder's work per frame (the frame copy the producer hands over, the
// information block, TSPackager, write(2) of the packets) into a file on tmpfs, beside FFmpeg's
// mpegts muxer (what "ffmpeg -c copy -f mpegts" runs, without its input demuxing) writing the same
// access units to tmpfs. Same run, same thread; bytes/s count the payload. Goal: at least
// FFmpeg's throughput and 300 MB/s.
#include "domain/records/AVData.h"
#include "media/Mepg2TSRecorder.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Clip
{
    std::vector<AVData> frames;
    AVCodecParameters *parameters = nullptr;
    int64_t payload = 0;
};

// 250 frames of 1280x720 H.264 at a high bit rate (about 60 KiB a frame).
const Clip &clip()
{
    static Clip c = [] {
        Clip out;
        const std::string path = "/tmp/vm_bench_tswrite_" + std::to_string(getpid()) + ".h264";
        const std::string command = "ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=1280x720:rate=25 -frames:v 250 "
                                    "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -b:v 12M "
                                    "-x264-params keyint=25:repeat-headers=1:log-level=error -y " + path;
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("ffmpeg failed");
        AVFormatContext *fc = nullptr;
        if (avformat_open_input(&fc, path.c_str(), nullptr, nullptr) < 0)
            throw std::runtime_error("cannot open the clip");
        avformat_find_stream_info(fc, nullptr);
        out.parameters = avcodec_parameters_alloc();
        avcodec_parameters_copy(out.parameters, fc->streams[0]->codecpar);
        AVPacket *p = av_packet_alloc();
        int i = 0;
        while (av_read_frame(fc, p) >= 0) {
            AVData f;
            f.setMediaType(1);
            f.setEncoderType(1);
            f.setFrameType((p->flags & AV_PKT_FLAG_KEY) ? 1 : 2);
            f.setTimeStamp(int64_t(i) * 40000);
            f.setSequenceId(i++);
            f.setWidth(1280);
            f.setHeight(720);
            f.allocData(p->size);
            f.setData(p->data, p->size);
            out.payload += p->size;
            out.frames.push_back(f);
            av_packet_unref(p);
        }
        av_packet_free(&p);
        avformat_close_input(&fc);
        std::remove(path.c_str());
        return out;
    }();
    return c;
}

std::string tmpfsPath(const char *name)
{
    return "/dev/shm/vm_bench_" + std::to_string(getpid()) + "_" + name + ".ts";
}

void BM_TSRecorderToTmpfs(benchmark::State &state)
{
    const Clip &c = clip();
    const std::string path = tmpfsPath("ours");
    std::vector<uint8_t> out;
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Mepg2TSRecorder recorder; // fresh streams and counters, never started
        for (const AVData &f : c.frames) {
            AVData copy = f; // the copy pushFrame makes
            const int64_t bytes = recorder.packageFrame(copy, out);
            if (bytes > 0 && ::write(fd, out.data(), size_t(bytes)) != bytes)
                state.SkipWithError("short write");
        }
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * c.payload);
    std::remove(path.c_str());
}

void BM_FFmpegMpegtsMuxerToTmpfs(benchmark::State &state)
{
    const Clip &c = clip();
    const std::string path = tmpfsPath("ffmpeg");
    for (auto _ : state) {
        AVFormatContext *oc = nullptr;
        avformat_alloc_output_context2(&oc, nullptr, "mpegts", path.c_str());
        AVStream *st = avformat_new_stream(oc, nullptr);
        avcodec_parameters_copy(st->codecpar, c.parameters);
        st->time_base = AVRational{1, 90000};
        if (avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(oc, nullptr) < 0) {
            state.SkipWithError("muxer did not open");
            break;
        }
        AVPacket *p = av_packet_alloc();
        int64_t i = 0;
        for (const AVData &f : c.frames) {
            p->data = f.getData();
            p->size = f.getDataLength();
            p->pts = p->dts = av_rescale_q(i++ * 3600, AVRational{1, 90000}, st->time_base);
            p->flags = f.getFrameType() == 1 ? AV_PKT_FLAG_KEY : 0;
            p->stream_index = 0;
            av_write_frame(oc, p);
        }
        av_write_trailer(oc);
        av_packet_free(&p);
        avio_closep(&oc->pb);
        avformat_free_context(oc);
    }
    state.SetBytesProcessed(state.iterations() * c.payload);
    std::remove(path.c_str());
}

BENCHMARK(BM_TSRecorderToTmpfs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FFmpegMpegtsMuxerToTmpfs)->Unit(benchmark::kMillisecond);

} // namespace
