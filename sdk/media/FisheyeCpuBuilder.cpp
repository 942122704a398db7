// The three map kernels on the processor, float32 as on the device.
#include "media/FisheyeCpuBuilder.h"

#include <cmath>

namespace {

// Evaluates the panorama, sub and wall projections on the calling thread and stores a source
// position for each launch point. buildMapRows picks the formula by job.kernel, and put finds the
// entry through job.stride. No state is shared beyond the map, so several threads may fill one map
// as long as their row ranges do not overlap.
inline void put(const MapJob &job, int32_t *map, int col, int row, float px, float py)
{
    int32_t *entry = map + (size_t(row) * size_t(job.stride) + size_t(col)) * 2;
    entry[0] = toFixed(px);
    entry[1] = toFixed(py);
}

} // namespace

void buildMapRows(const MapJob &job, int32_t *map, int rowBegin, int rowEnd)
{
    const int gw = job.globalWidth, gh = job.globalHeight;
    const int32_t *k = job.k;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const float fy = float(y);
        for (int x = 0; x < gw; ++x) {
            const float fx = float(x);
            switch (job.kernel) {
            case KernelPanorama: {
                const float theta = job.ptz[0] + job.dt * fx;
                const float phi = job.ptz[1] + job.dp * fy;
                // k can turn the grid: {0, 0, 1, 1} keeps column x, while {1, 1, -1, -1} stores it
                // at gw - 1 - x, so with gw = 640 column 0 lands in 639.
                put(job, map, k[0] * (gw - 1) + k[2] * x, k[1] * (gh - 1) + k[3] * y,
                    std::sin(theta) * phi + job.centre[0], std::cos(theta) * phi + job.centre[1]);
                break;
            }
            case KernelSub: {
                float p[3];
                for (int i = 0; i < 3; ++i)
                    p[i] = job.topLeft[i] - fx * job.du[i] - fy * job.dv[i];
                // The angle off the optical axis. atan2 stays valid when p[2] is zero or negative,
                // at 90 degrees and beyond.
                const float theta = std::atan2(std::hypot(p[0], p[1]), p[2]);
                const float phi = std::atan2(p[1], p[0]);
                const float r = job.f * theta;
                put(job, map, k[0] * (gw - 1) + k[2] * x, k[1] * (gh - 1) + k[3] * y,
                    std::sin(phi) * r + job.centre[0], std::cos(phi) * r + job.centre[1]);
                break;
            }
            case KernelWall: {
                const float phi = fx * job.d[0] + job.topLeft[0];
                const float theta = fy * job.d[1] + job.topLeft[1];
                const float st = std::sin(theta);
                const float sx = -std::cos(phi) * st, sy = std::cos(theta), sz = std::sin(phi) * st;
                const float phi2 = std::atan2(sy, sx);
                const float r = job.f * std::acos(sz);
                put(job, map, x + job.offset[0], y + job.offset[1], job.centre[0] + std::cos(phi2) * r,
                    job.centre[1] - std::sin(phi2) * r);
                break;
            }
            default:
                // Other kernel ids write nothing and leave the map as the caller filled it.
                return;
            }
        }
    }
}
