// Fisheye costs at 1920x1080: the per-picture composite on the worker pool
// (one worker, two, one per processor) beside a plain single-threaded loop
// over the same maps, and the map building of a layout change by the
// processor builder beside OpenCL under PoCL (program build excluded).
//   build/bench/bench_FisheyeBench
#include "media/Fisheye.h"
#include "media/FisheyeLayouts.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int32_t W = 1920, H = 1080;

struct Planes
{
    std::vector<uint8_t> bytes = std::vector<uint8_t>(size_t(W) * H * 3 / 2, 0);
    FisheyePicture view()
    {
        FisheyePicture p;
        p.y = bytes.data();
        p.u = p.y + size_t(W) * H;
        p.v = p.u + size_t(W / 2) * (H / 2);
        p.yStride = W, p.uvStride = W / 2, p.width = W, p.height = H;
        return p;
    }
};

Planes &source()
{
    static Planes s = [] {
        Planes p;
        for (size_t i = 0; i < p.bytes.size(); ++i)
            p.bytes[i] = uint8_t((i * 7 + i / W * 3) & 255);
        return p;
    }();
    return s;
}

void pocLCache()
{
    const auto d = std::filesystem::temp_directory_path() / "vm_pocl_cache_bench";
    std::filesystem::create_directories(d);
    setenv("POCL_CACHE_DIR", d.c_str(), 1);
}

std::unique_ptr<Fisheye> started(int workers, bool cpu, int layout)
{
    pocLCache();
    auto f = std::make_unique<Fisheye>();
    f->setForceCpuBuilder(cpu);
    f->setWorkerCount(workers);
    f->init();
    f->startWorkers();
    f->bindEntryPoints();
    f->setLens(H / 2, W / 2, H / 2, W, H);
    DewarpParam p{};
    fisheyeLayout(layout, W, H, 1, &p);
    f->genVertex(p);
    return f;
}

// Workers: 1, 2, 0 (one per processor).
void BM_DewarpPool(benchmark::State &state)
{
    auto f = started(int(state.range(1)), true, int(state.range(0)));
    Planes out;
    FisheyePicture src = source().view(), dst = out.view();
    for (auto _ : state)
        f->dewarp(src, dst);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DewarpPool)->ArgsProduct({{1, 5}, {1, 2, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain loop: every region in order on this thread, the same integer
// remap and the same scaler for plain regions.
void plainRemap(const FisheyePicture &s, const FisheyePicture &o, const DewarpRegion &r, const std::vector<int32_t> &map,
                int mapW)
{
    for (int i = 0; i < r.outHeight; ++i)
        for (int j = 0; j < r.outWidth; ++j) {
            const int32_t X = map[(size_t(i) * size_t(mapW) + size_t(j)) * 2], Y = map[(size_t(i) * size_t(mapW) + size_t(j)) * 2 + 1];
            if (X < 0 || Y < 0 || X / 2048 > W - 2 || Y / 2048 > H - 2)
                continue;
            const int u = X >> 11, v = Y >> 11, fx = X & 2047, fy = Y & 2047;
            const int w00 = (2048 - fx) * (2048 - fy), w01 = fx * (2048 - fy), w10 = (2048 - fx) * fy, w11 = fx * fy;
            const uint8_t *P = s.y + v * s.yStride + u;
            o.y[(r.outY + i) * o.yStride + r.outX + j] =
                uint8_t((w00 * P[0] + w01 * P[1] + w10 * P[s.yStride] + w11 * P[s.yStride + 1]) >> 22);
            if ((i & 1) == 0 && (j & 1) == 0) {
                const int base = (v >> 1) * s.uvStride + (u >> 1), right = base + (u & 1);
                const int down = base + (v & 1) * s.uvStride, diag = down + (u & 1);
                const int at = (r.outY / 2 + i / 2) * o.uvStride + r.outX / 2 + j / 2;
                o.u[at] = uint8_t((w00 * s.u[base] + w01 * s.u[right] + w10 * s.u[down] + w11 * s.u[diag]) >> 22);
                o.v[at] = uint8_t((w00 * s.v[base] + w01 * s.v[right] + w10 * s.v[down] + w11 * s.v[diag]) >> 22);
            }
        }
}

void plainScale(const FisheyePicture &s, const FisheyePicture &o, const DewarpRegion &r)
{
    SwsContext *c = sws_getContext(W, H, AV_PIX_FMT_YUV420P, r.outWidth, r.outHeight, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                   nullptr, nullptr, nullptr);
    const uint8_t *src[4] = {s.y, s.u, s.v, nullptr};
    const int ss[4] = {s.yStride, s.uvStride, s.uvStride, 0};
    uint8_t *dst[4] = {o.y + r.outY * o.yStride + r.outX, o.u + r.outY / 2 * o.uvStride + r.outX / 2,
                       o.v + r.outY / 2 * o.uvStride + r.outX / 2, nullptr};
    const int ds[4] = {o.yStride, o.uvStride, o.uvStride, 0};
    sws_scale(c, src, ss, 0, H, dst, ds);
    sws_freeContext(c);
}

void BM_DewarpPlainLoop(benchmark::State &state)
{
    auto f = started(1, true, int(state.range(0)));
    const DewarpParam p = f->currentParam();
    std::vector<std::vector<int32_t>> maps;
    std::vector<int> widths;
    for (int n = 1; n <= p.regionCount; ++n) {
        int mw = 0, mh = 0;
        maps.push_back(f->regionMap(n, &mw, &mh));
        widths.push_back(mw);
    }
    Planes out;
    FisheyePicture src = source().view(), dst = out.view();
    for (auto _ : state)
        for (int n = 0; n < p.regionCount; ++n) {
            if (p.regions[n].mode == DewarpFisheye)
                plainScale(src, dst, p.regions[n]);
            else
                plainRemap(src, dst, p.regions[n], maps[size_t(n)], widths[size_t(n)]);
        }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DewarpPlainLoop)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// All maps of one layout change (layout 1 and back to 5 alternately, so every
// round rebuilds). Argument: 1 the processor builder (two workers), 0 OpenCL.
void BM_LayoutMaps(benchmark::State &state)
{
    const bool cpu = state.range(0) == 1;
    auto f = started(2, cpu, 5);
    if (f->usesCpuBuilder() != cpu) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    DewarpParam one{}, five{};
    fisheyeLayout(1, W, H, 1, &one);
    fisheyeLayout(5, W, H, 1, &five);
    for (auto _ : state) {
        if (f->genVertex(one) != 0)
            state.SkipWithError("layout 1 refused");
        state.PauseTiming();
        f->genVertex(five);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LayoutMaps)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
