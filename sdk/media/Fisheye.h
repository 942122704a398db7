// Fisheye dewarping: the dewarp parameters, one coordinate map per region
// (source positions in 1/2048 pixel, built by the OpenCL kernels or by the
// processor builder), and the per-picture composite: plain fisheye regions
// scaled, the others remapped bilinearly, spread over the worker pool.
#ifndef MORVANE_MEDIA_FISHEYE_H
#define MORVANE_MEDIA_FISHEYE_H

#include "base/Function.h"
#include "base/ThreadManager.h"
#include "base/ZQMutex.h"
#include "media/FisheyeMath.h"
#include "media/FisheyeTypes.h"
#include "media/OpenCL.h"
#include "media/oclBufffer.h"

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One region's map and what built it.
struct RegionSlot
{
    DewarpRegion region{};
    int mapWidth = 0, mapHeight = 0;
    int32_t *map = nullptr; // mapWidth x mapHeight pairs (x, y) x 2048
    size_t bytes = 0;
    std::unique_ptr<oclBufffer> buffer;
    cl_kernel kernel = nullptr;
    int rotation = 0;
};

// The argument of one region task on the worker pool.
struct FilterParam
{
    const FisheyePicture *source;
    int32_t sourceWidth, sourceHeight;
    const FisheyePicture *output;
    int32_t outputWidth, outputHeight;
    const RegionSlot *slot;
    int32_t rowBegin = 0, rowEnd = INT32_MAX; // the band of the region's rows this task writes
};

class Fisheye
{
public:
    Fisheye();
    ~Fisheye();
    Fisheye(const Fisheye &) = delete;
    Fisheye &operator=(const Fisheye &) = delete;

    // OpenCL runtime, program and the three kernels; where OpenCL cannot be set
    // up (or the processor builder is forced) the processor builder takes
    // over. 0; -1 only when neither can serve.
    int init();
    // Binds clFinish, clEnqueueNDRangeKernel, clSetKernelArg and
    // clGetEventProfilingInfo: 0, -1 without module, -2 to -5 the first missing
    // one. With the processor builder nothing is bound: 0.
    int bindEntryPoints();
    // Starts the worker pool (the configured worker count, 0: one per processor).
    int startWorkers();
    // Checks and builds every region's map; on success the parameters and maps
    // become current together, on failure nothing changes. 0 or -1.
    int genVertex(const DewarpParam &param);
    // Region number 1 to 9; other numbers leave *region untouched.
    void getRegion(int number, DewarpRegion *region);
    // Checks and rebuilds one region; on failure nothing changes. 0 or -1.
    int setRegion(int number, const DewarpRegion &region);
    // Composes the output from the source picture; 0.
    int dewarp(const FisheyePicture &source, const FisheyePicture &output);
    // Entry points cleared, workers stopped, maps, kernels, queue and context released.
    void release();

    // One region task (also called in order with a single worker).
    int filter(FilterParam param);

    void setLens(int32_t radius, int32_t centreX, int32_t centreY, int32_t width, int32_t height);
    FisheyeLens lens();
    DewarpParam currentParam();

    // Settings: the OpenCL library name (tests name a missing one), forcing
    // the processor builder, and the worker count.
    void setLibraryName(const std::string &name);
    void setForceCpuBuilder(bool force) { m_forceCpu = force; }
    void setWorkerCount(int count) { m_workerCount = count; }
    bool usesCpuBuilder() const { return m_cpuBuilder; }
    int workerCount() { return m_pool.threadCount(); }
    // A copy of region n's map (1 to 9) with its width and height; empty when none.
    std::vector<int32_t> regionMap(int number, int *mapWidth, int *mapHeight);
    // The regions a single-worker dewarp handled, in order (cleared per call).
    std::vector<int> lastOrder();

private:
    void releaseSlot(RegionSlot &slot);
    int allocSlot(RegionSlot &slot, int mapWidth, int height);
    int buildRegion(int mountMode, const DewarpRegion &region, RegionSlot &slot);
    int runKernel(const MapJob &job, RegionSlot &slot);
    void buildOnPool(const MapJob &job, RegionSlot &slot);
    void resize(const FilterParam &p);
    void remap(const FilterParam &p);

    ZQMutex m_mutex;
    FisheyeLens m_lens;
    DewarpParam m_param{};
    RegionSlot m_slots[kFisheyeMaxRegions];
    RegionSlot m_spare[kFisheyeMaxRegions];
    ThreadManager m_pool;
    int m_workerCount = 0;
    std::string m_libraryName = OpenCL::kDefaultLibrary;
    std::unique_ptr<OpenCL> m_cl;
    cl_program m_program = nullptr;
    std::map<int, cl_kernel> m_kernels;
    bool m_forceCpu = false;
    bool m_cpuBuilder = false;
    bool m_ready = false;
    std::vector<int> m_order;

    decltype(&::clFinish) m_clFinish = nullptr;
    decltype(&::clEnqueueNDRangeKernel) m_clEnqueueNDRangeKernel = nullptr;
    decltype(&::clSetKernelArg) m_clSetKernelArg = nullptr;
    decltype(&::clGetEventProfilingInfo) m_clGetEventProfilingInfo = nullptr;
};

#endif
