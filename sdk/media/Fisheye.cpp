// Fisheye parameters, region maps and the per-picture composite.
#include "media/Fisheye.h"

#include "media/FisheyeCpuBuilder.h"
#include "media/FisheyeProgram.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Turns dewarp parameters into one lookup map per region, then composes output pictures from those
// maps. init picks OpenCL or the processor builder; with OpenCL, bindEntryPoints must follow
// before genVertex or setRegion, because runKernel refuses to work without the bound functions.
// Both build into m_spare and swap with m_slots on success, so dewarp reads only finished maps.
// dewarp scales or remaps the regions, on the calling thread or in row bands on m_pool. genVertex,
// setRegion, dewarp and release hold m_mutex throughout, and the private helpers and pool tasks
// rely on that lock.
constexpr int kCpuRowsPerJob = 16;

} // namespace

Fisheye::Fisheye() : m_cl(new OpenCL(m_libraryName.c_str())) {}

Fisheye::~Fisheye()
{
    release();
}

void Fisheye::setLibraryName(const std::string &name)
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    // Once init has succeeded the name is ignored until release clears m_ready, since the kernels
    // and buffers in use belong to the current m_cl.
    if (m_ready)
        return;
    m_libraryName = name;
    m_cl.reset(new OpenCL(m_libraryName.c_str()));
}

// Tries OpenCL first and needs the program and all three kernels from it. If a step fails,
// whatever was created is released and the processor builder takes over, which still returns 0.
int Fisheye::init()
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    m_cpuBuilder = false;
    if (!m_forceCpu) {
        if (!m_cl)
            m_cl.reset(new OpenCL(m_libraryName.c_str()));
        if (m_cl->init() == 0) {
            m_program = m_cl->createProgram(kFisheyeProgram);
            if (m_program) {
                const struct {
                    const char *name;
                    int id;
                } kernels[] = {{"fisheye_panorama", KernelPanorama}, {"fisheye_sub", KernelSub}, {"fisheye_wall", KernelWall}};
                bool all = true;
                for (const auto &k : kernels) {
                    cl_kernel kernel = m_cl->createKernel(m_program, k.name);
                    if (!kernel) {
                        fisheyeDiag("Fisheye::addKernel", "createProgram failed!\n");
                        all = false;
                        continue;
                    }
                    m_kernels[k.id] = kernel;
                }
                if (all) {
                    m_ready = true;
                    return 0;
                }
            }
        }
        for (auto &k : m_kernels)
            m_cl->releaseKernel(k.second);
        m_kernels.clear();
        m_cl->releaseProgram(m_program);
        m_program = nullptr;
        m_cl->releaseObjects();
        fisheyeDiag("Fisheye::init", "no OpenCL device, maps are built by the CPU builder\n");
    } else {
        fisheyeDiag("Fisheye::init", "maps are built by the CPU builder\n");
    }
    m_cpuBuilder = true;
    m_ready = true;
    return 0;
}

// Looks the functions up in the library m_cl has loaded, so it has to run after init. Pointers
// found before a missing symbol stay set.
int Fisheye::bindEntryPoints()
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    if (m_cpuBuilder)
        return 0;
    if (!m_cl || !m_cl->module())
        return -1;
    if (!(m_clFinish = reinterpret_cast<decltype(m_clFinish)>(m_cl->symbol("clFinish"))))
        return -2;
    if (!(m_clEnqueueNDRangeKernel =
              reinterpret_cast<decltype(m_clEnqueueNDRangeKernel)>(m_cl->symbol("clEnqueueNDRangeKernel"))))
        return -3;
    if (!(m_clSetKernelArg = reinterpret_cast<decltype(m_clSetKernelArg)>(m_cl->symbol("clSetKernelArg"))))
        return -4;
    if (!(m_clGetEventProfilingInfo =
              reinterpret_cast<decltype(m_clGetEventProfilingInfo)>(m_cl->symbol("clGetEventProfilingInfo"))))
        return -5;
    return 0;
}

int Fisheye::startWorkers()
{
    return m_pool.init(m_workerCount);
}

void Fisheye::setLens(int32_t radius, int32_t centreX, int32_t centreY, int32_t width, int32_t height)
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    // The radius is stored in 16 bits, so it is clamped first: 40000 becomes 32767 and -5 becomes
    // 0. Maps already built keep the old lens until genVertex or setRegion builds them again.
    m_lens.radius = int16_t(std::clamp(radius, 0, 32767));
    m_lens.centreX = centreX, m_lens.centreY = centreY;
    m_lens.width = width, m_lens.height = height;
}

FisheyeLens Fisheye::lens()
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    return m_lens;
}

DewarpParam Fisheye::currentParam()
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    return m_param;
}

// The buffer goes before the memory because allocSlot created it with a pointer to slot.map. The
// kernel is only forgotten here, since m_kernels owns it.
void Fisheye::releaseSlot(RegionSlot &slot)
{
    if (slot.buffer)
        slot.buffer->release();
    slot.buffer.reset();
    std::free(slot.map);
    slot.map = nullptr;
    slot.bytes = 0;
    slot.mapWidth = slot.mapHeight = 0;
    slot.kernel = nullptr;
}

int Fisheye::allocSlot(RegionSlot &slot, int mapWidth, int height)
{
    const size_t need = size_t(std::max(mapWidth, 0)) * size_t(std::max(height, 0)) * 8;
    // Reallocated whenever the bytes held are fewer than this region needs.
    if (slot.bytes < need || (!m_cpuBuilder && need > 0 && !slot.buffer)) {
        // Also reached when the memory would be enough but OpenCL is in use and the slot has no
        // buffer.
        releaseSlot(slot);
        // aligned_alloc expects a size that is a multiple of the alignment, hence the rounding up
        // to 128.
        slot.map = static_cast<int32_t *>(std::aligned_alloc(128, (need + 127) / 128 * 128));
        if (!slot.map)
            return -1;
        slot.bytes = need;
        if (!m_cpuBuilder) {
            slot.buffer.reset(new oclBufffer);
            if (slot.buffer->create(*m_cl, need, slot.map) != 0) {
                releaseSlot(slot);
                return -1;
            }
        }
    }
    slot.mapWidth = mapWidth;
    slot.mapHeight = height;
    if (need > 0)
        std::memset(slot.map, 0xff, need); // -1: nothing written
    return 0;
}

// Picks the kernel, sizes the map, derives the arguments and runs the job on the device or the
// processor. On failure the slot may be left half changed, so callers pass a spare one.
int Fisheye::buildRegion(int mountMode, const DewarpRegion &region, RegionSlot &slot)
{
    const int kernel = kernelFor(region.mode, mountMode);
    if (kernel < 0)
        return -1;
    const int width = std::max(region.outWidth, 0), height = std::max(region.outHeight, 0);
    // Rows are padded to a multiple of 16 entries: a width of 1000 gives 1008. The padded width is
    // also the row stride of the map.
    const int mapWidth = (width + 15) / 16 * 16;
    if (allocSlot(slot, mapWidth, height) != 0) {
        fisheyeDiag("Fisheye::genVertex", "allocVectex failed!\n");
        return -1;
    }
    slot.region = region;
    slot.rotation = mountMode == 1 ? 1 : 0;
    slot.kernel = m_kernels.count(kernel) ? m_kernels[kernel] : nullptr;
    // Regions without a kernel need no map, and stopping at empty sizes keeps prepareMapJob from
    // dividing by zero. The map keeps its -1 fill.
    if (kernel == KernelNone || mapWidth == 0 || height == 0)
        return 0;
    MapJob job;
    if (!prepareMapJob(m_lens, mountMode, region, kernel, mapWidth, slot.rotation, &job)) {
        fisheyeDiag("Fisheye::buildMap", "buildMap rgn failed!\n");
        return -1;
    }
    if (m_cpuBuilder) {
        buildOnPool(job, slot);
        return 0;
    }
    if (runKernel(job, slot) != 0) {
        fisheyeDiag("Fisheye::buildMap", "buildMap rgn failed!\n");
        return -1;
    }
    return 0;
}

void Fisheye::buildOnPool(const MapJob &job, RegionSlot &slot)
{
    int32_t *map = slot.map;
    if (m_pool.threadCount() <= 1 || job.globalHeight <= kCpuRowsPerJob) {
        buildMapRows(job, map, 0, job.globalHeight);
        return;
    }
    // One part per thread, but no more than there are blocks of 16 rows, rounded up: 40 rows on 8
    // threads give 3 parts starting at rows 0, 13 and 26. The parts do not overlap, so the tasks
    // share the map without locking.
    const int parts = std::min(m_pool.threadCount(), (job.globalHeight + kCpuRowsPerJob - 1) / kCpuRowsPerJob);
    std::vector<function<int>> jobs;
    for (int i = 0; i < parts; ++i) {
        const int begin = int(int64_t(job.globalHeight) * i / parts);
        const int end = int(int64_t(job.globalHeight) * (i + 1) / parts);
        const MapJob *j = &job;
        jobs.emplace_back([j, map, begin, end]() {
            buildMapRows(*j, map, begin, end);
            return 0;
        });
    }
    // If the pool reports a failure the whole map is built here; rows a task did finish are
    // written again with the same values.
    if (m_pool.execute(jobs) != 0)
        buildMapRows(job, map, 0, job.globalHeight);
}

// Sets the arguments, launches the kernel over the grid, waits, and reads the result into
// slot.map, where remap expects it. Regions share kernel objects, so every argument is set again
// on each run.
int Fisheye::runKernel(const MapJob &job, RegionSlot &slot)
{
    if (!slot.kernel || !slot.buffer || !m_clSetKernelArg || !m_clEnqueueNDRangeKernel || !m_clFinish)
        return -1;
    cl_kernel k = slot.kernel;
    cl_mem mem = slot.buffer->buffer();
    const cl_int stride = job.stride;
    const cl_float2 centre = {{job.centre[0], job.centre[1]}};
    cl_int e = CL_SUCCESS;
    // CL_SUCCESS is 0, so or-ing the results leaves e at 0 only if every call succeeded, and one
    // test after the branches is enough.
    e |= m_clSetKernelArg(k, 0, sizeof mem, &mem);
    e |= m_clSetKernelArg(k, 1, sizeof stride, &stride);
    e |= m_clSetKernelArg(k, 2, sizeof centre, &centre);
    if (job.kernel == KernelPanorama) {
        const struct {
            cl_float pan, titl, zoom;
        } ptz = {job.ptz[0], job.ptz[1], job.ptz[2]};
        const cl_int4 quad = {{job.k[0], job.k[1], job.k[2], job.k[3]}};
        e |= m_clSetKernelArg(k, 3, sizeof(cl_float), &job.dt);
        e |= m_clSetKernelArg(k, 4, sizeof(cl_float), &job.dp);
        e |= m_clSetKernelArg(k, 5, sizeof ptz, &ptz);
        e |= m_clSetKernelArg(k, 6, sizeof quad, &quad);
    } else if (job.kernel == KernelSub) {
        const cl_float4 tl = {{job.topLeft[0], job.topLeft[1], job.topLeft[2], 0}};
        const cl_float4 du = {{job.du[0], job.du[1], job.du[2], 0}};
        const cl_float4 dv = {{job.dv[0], job.dv[1], job.dv[2], 0}};
        const cl_int4 quad = {{job.k[0], job.k[1], job.k[2], job.k[3]}};
        e |= m_clSetKernelArg(k, 3, sizeof(cl_float), &job.f);
        e |= m_clSetKernelArg(k, 4, sizeof tl, &tl);
        e |= m_clSetKernelArg(k, 5, sizeof du, &du);
        e |= m_clSetKernelArg(k, 6, sizeof dv, &dv);
        e |= m_clSetKernelArg(k, 7, sizeof quad, &quad);
    } else {
        const cl_float2 tl = {{job.topLeft[0], job.topLeft[1]}};
        const cl_float2 d = {{job.d[0], job.d[1]}};
        const cl_int2 offset = {{job.offset[0], job.offset[1]}};
        e |= m_clSetKernelArg(k, 3, sizeof(cl_float), &job.f);
        e |= m_clSetKernelArg(k, 4, sizeof tl, &tl);
        e |= m_clSetKernelArg(k, 5, sizeof d, &d);
        e |= m_clSetKernelArg(k, 6, sizeof offset, &offset);
    }
    if (e != CL_SUCCESS)
        return -1;
    if (job.globalWidth > 0 && job.globalHeight > 0) {
        const size_t global[2] = {size_t(job.globalWidth), size_t(job.globalHeight)};
        if (m_clEnqueueNDRangeKernel(m_cl->queue(), k, 2, nullptr, global, nullptr, 0, nullptr, nullptr) != CL_SUCCESS)
            return -1;
        if (m_clFinish(m_cl->queue()) != CL_SUCCESS)
            return -1;
    }
    const size_t bytes = size_t(slot.mapWidth) * size_t(slot.mapHeight) * 8;
    if (slot.buffer->read(slot.map, bytes) != 0) {
        fisheyeDiag("Fisheye::buildMap", "get mapp data failed!\n");
        return -1;
    }
    return 0;
}

// Checks every region before building the first, so refused parameters cost no map work. A count
// of 0 is accepted and leaves dewarp with nothing to draw.
int Fisheye::genVertex(const DewarpParam &param)
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    if (!m_ready)
        return -1;
    // Only the low 16 bits hold the count: 0x10004 means 4 regions. The mask also rules out a
    // negative value.
    const int count = param.regionCount & 0xffff;
    if (count >= 10)
        return -1;
    for (int i = 0; i < count; ++i)
        if (checkParam(m_lens, param.mountMode, param.regions[i]) != 0)
            return -1;
    // Built into the spare slots; swapped in only when every region succeeded.
    for (int i = 0; i < count; ++i)
        if (buildRegion(param.mountMode, param.regions[i], m_spare[i]) != 0)
            return -1;
    // The swap hands the former maps to m_spare, where a later build can reuse their memory if it
    // is large enough.
    for (int i = 0; i < count; ++i)
        std::swap(m_slots[i], m_spare[i]);
    m_param = param;
    return 0;
}

void Fisheye::getRegion(int number, DewarpRegion *region)
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    if (number >= 1 && number <= kFisheyeMaxRegions && region)
        *region = m_param.regions[number - 1];
}

// Uses the current mount mode and leaves regionCount alone, so a region beyond the count is built
// and stored but not drawn.
int Fisheye::setRegion(int number, const DewarpRegion &region)
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    if (!m_ready || number < 1 || number > kFisheyeMaxRegions)
        return -1;
    if (checkParam(m_lens, m_param.mountMode, region) != 0)
        return -1;
    RegionSlot &spare = m_spare[number - 1];
    if (buildRegion(m_param.mountMode, region, spare) != 0)
        return -1;
    std::swap(m_slots[number - 1], spare);
    m_param.regions[number - 1] = region;
    return 0;
}

std::vector<int32_t> Fisheye::regionMap(int number, int *mapWidth, int *mapHeight)
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    *mapWidth = *mapHeight = 0;
    // Slots past the current count may still hold a map from earlier parameters, so they are
    // reported as empty.
    if (number < 1 || number > kFisheyeMaxRegions || (m_param.regionCount & 0xffff) < number)
        return {};
    const RegionSlot &s = m_slots[number - 1];
    *mapWidth = s.mapWidth, *mapHeight = s.mapHeight;
    if (!s.map)
        return {};
    return std::vector<int32_t>(s.map, s.map + size_t(s.mapWidth) * size_t(s.mapHeight) * 2);
}

std::vector<int> Fisheye::lastOrder()
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    return m_order;
}

// Holds the lock for the whole composite, so no map or parameter changes under the pool tasks.
// Output pixels outside the regions are not written.
int Fisheye::dewarp(const FisheyePicture &source, const FisheyePicture &output)
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    m_order.clear();
    const int count = std::min(m_param.regionCount & 0xffff, kFisheyeMaxRegions);
    // Regions are clipped to the picture actually given as well as to the
    // parameters' output size.
    const int32_t outW = std::min(m_param.outWidth, output.width), outH = std::min(m_param.outHeight, output.height);
    std::vector<FilterParam> params;
    for (int i = 0; i < count; ++i)
        params.push_back({&source, source.width, source.height, &output, outW, outH, &m_slots[i]});
    // This path draws in region order on the calling thread, and it alone fills m_order; with
    // several workers lastOrder returns an empty list.
    if (m_pool.threadCount() <= 1 || m_pool.workerNumbers().empty()) {
        for (int i = 0; i < count; ++i) {
            m_order.push_back(i + 1);
            filter(params[size_t(i)]);
        }
        return 0;
    }
    // Remapped regions are cut into bands of rows, one per worker, so that a
    // layout of one large region uses every worker too.
    const int workers = m_pool.threadCount();
    std::vector<function<int>> jobs;
    for (int i = 0; i < count; ++i) {
        // Scaled regions are drawn whole on this thread before the bands are handed to the pool,
        // so where rectangles overlap the remapped regions end up on top.
        if (m_slots[i].region.mode == DewarpFisheye) {
            resize(params[size_t(i)]);
            continue;
        }
        const int32_t rows = std::max(m_slots[i].region.outHeight, 0);
        // Splitting needs at least 16 rows per band: 40 rows give 2 bands, 0-20 and 20-40, and 10
        // rows stay in one.
        const int bands = std::max(1, std::min(workers, rows / 16));
        for (int b = 0; b < bands; ++b) {
            FilterParam band = params[size_t(i)];
            band.rowBegin = int32_t(int64_t(rows) * b / bands);
            band.rowEnd = int32_t(int64_t(rows) * (b + 1) / bands);
            jobs.emplace_back(bind_funcobj(&Fisheye::filter, this, band));
        }
    }
    if (!jobs.empty())
        m_pool.execute(jobs);
    return 0;
}

// The argument comes by value, so each task has its own band. resize ignores the band, so a
// fisheye region should come through here once per picture.
int Fisheye::filter(FilterParam p)
{
    if (p.slot->region.mode == DewarpFisheye)
        resize(p);
    else
        remap(p);
    return 0;
}

// Scales the entire source into the rectangle. Clipping shrinks the target, so a region past the
// edge shows the full source squeezed into the visible part, not cropped.
void Fisheye::resize(const FilterParam &p)
{
    const DewarpRegion &r = p.slot->region;
    int w = r.outWidth, h = r.outHeight;
    if (r.outX < 0 || r.outY < 0 || p.sourceWidth < 1 || p.sourceHeight < 1)
        return;
    if (r.outX + int64_t(w) > p.outputWidth)
        w = p.outputWidth - r.outX;
    if (r.outY + int64_t(h) > p.outputHeight)
        h = p.outputHeight - r.outY;
    if (w <= 0 || h <= 0)
        return;
    SwsContext *ctx = sws_getContext(p.sourceWidth, p.sourceHeight, AV_PIX_FMT_YUV420P, w, h, AV_PIX_FMT_YUV420P,
                                     SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!ctx) {
        fisheyeDiag("Fisheye::resizer", "sws_getContext failed!\n");
        return;
    }
    const FisheyePicture &s = *p.source, &o = *p.output;
    const uint8_t *src[4] = {s.y, s.u, s.v, nullptr};
    const int srcStride[4] = {s.yStride, s.uvStride, s.uvStride, 0};
    // Chroma planes have half the resolution both ways, so a region at (640, 360) starts at (320,
    // 180) in u and v.
    uint8_t *dst[4] = {o.y + size_t(r.outY) * size_t(o.yStride) + size_t(r.outX),
                       o.u + size_t(r.outY / 2) * size_t(o.uvStride) + size_t(r.outX / 2),
                       o.v + size_t(r.outY / 2) * size_t(o.uvStride) + size_t(r.outX / 2), nullptr};
    const int dstStride[4] = {o.yStride, o.uvStride, o.uvStride, 0};
    sws_scale(ctx, src, srcStride, 0, p.sourceHeight, dst, dstStride);
    sws_freeContext(ctx);
}

// Each output pixel looks up its source position in the map and blends the four pixels around it.
// Pixels without a usable position keep what the output held.
void Fisheye::remap(const FilterParam &p)
{
    const RegionSlot &slot = *p.slot;
    const DewarpRegion &r = slot.region;
    if (!slot.map || r.outX < 0 || r.outY < 0)
        return;
    int w = std::min(r.outWidth, slot.mapWidth), h = std::min(r.outHeight, slot.mapHeight);
    if (r.outX + int64_t(w) > p.outputWidth)
        w = p.outputWidth - r.outX;
    if (r.outY + int64_t(h) > p.outputHeight)
        h = p.outputHeight - r.outY;
    if (w <= 0 || h <= 0)
        return;
    const FisheyePicture &s = *p.source, &o = *p.output;
    // The blend also reads the pixel to the right and the one below, so the last usable column and
    // row are the size minus 2.
    const int32_t maxU = p.sourceWidth - 2, maxV = p.sourceHeight - 2;
    const size_t ys = size_t(s.yStride), cs = size_t(s.uvStride);
    for (int i = std::max(p.rowBegin, 0); i < std::min(h, p.rowEnd); ++i) {
        const int32_t *row = slot.map + size_t(i) * size_t(slot.mapWidth) * 2;
        uint8_t *outY = o.y + size_t(r.outY + i) * size_t(o.yStride) + size_t(r.outX);
        // Each chroma row is written by one even luma row, so it has a single writer even when a
        // band starts on an odd row.
        const bool chromaRow = (i & 1) == 0;
        const size_t outC = (size_t(r.outY / 2) + size_t(i / 2)) * size_t(o.uvStride) + size_t(r.outX / 2);
        for (int j = 0; j < w; ++j) {
            const int32_t X = row[2 * j], Y = row[2 * j + 1];
            // Catches the -1 fill as well as positions left of or above the source.
            if (X < 0 || Y < 0)
                continue;
            // The low 11 bits are the fraction: X = 20992 is 10.25 pixels, so u = 10 and fx = 512.
            const int32_t u = X >> 11, v = Y >> 11;
            if (u > maxU || v > maxV)
                continue;
            const uint32_t fx = uint32_t(X & 2047), fy = uint32_t(Y & 2047);
            // The weights add up to 2048 x 2048 = 2^22, which the shift by 22 divides out; with
            // samples of 255 the sum still fits 32 bits. For fx = 512 and fy = 0, neighbours 100
            // and 200 give 125.
            const uint32_t w00 = (2048 - fx) * (2048 - fy), w01 = fx * (2048 - fy), w10 = (2048 - fx) * fy, w11 = fx * fy;
            const uint8_t *P = s.y + size_t(v) * ys + size_t(u);
            outY[j] = uint8_t((w00 * P[0] + w01 * P[1] + w10 * P[ys] + w11 * P[ys + 1]) >> 22);
            if (chromaRow && (j & 1) == 0) {
                const size_t base = size_t(v >> 1) * cs + size_t(u >> 1);
                // Two luma columns share one chroma sample, so the right neighbour differs only
                // for odd u: u = 10 uses sample 5 twice, u = 11 uses 5 and 6. Rows work alike.
                const size_t right = base + size_t(u & 1), down = base + size_t(v & 1) * cs, diag = down + size_t(u & 1);
                const size_t at = outC + size_t(j / 2);
                o.u[at] = uint8_t((w00 * s.u[base] + w01 * s.u[right] + w10 * s.u[down] + w11 * s.u[diag]) >> 22);
                o.v[at] = uint8_t((w00 * s.v[base] + w01 * s.v[right] + w10 * s.v[down] + w11 * s.v[diag]) >> 22);
            }
        }
    }
}

// Workers stop before the maps are freed, and buffers and kernels go before the OpenCL objects
// behind them. The lens and the settings stay, but init has to run again before genVertex.
void Fisheye::release()
{
    ScopedMutexLock lock(&m_mutex, __FILE__, __LINE__);
    m_clFinish = nullptr;
    m_clEnqueueNDRangeKernel = nullptr;
    m_clSetKernelArg = nullptr;
    m_clGetEventProfilingInfo = nullptr;
    m_pool.stopAll();
    for (RegionSlot &s : m_slots)
        releaseSlot(s);
    for (RegionSlot &s : m_spare)
        releaseSlot(s);
    if (m_cl) {
        for (auto &k : m_kernels)
            m_cl->releaseKernel(k.second);
        m_cl->releaseProgram(m_program);
        m_cl->releaseObjects();
    }
    m_kernels.clear();
    m_program = nullptr;
    m_param = DewarpParam{};
    m_ready = false;
    m_cpuBuilder = false;
}
