// Kernel choice, parameter checks and the arguments of the three map kernels,
// computed once per region from the lens and the region; and the float to
// 1/2048-pixel conversion both map builders use.
#ifndef MORVANE_MEDIA_FISHEYEMATH_H
#define MORVANE_MEDIA_FISHEYEMATH_H

#include "media/FisheyeTypes.h"

#include <cmath>

// Kernel ids.
enum FisheyeKernel { KernelNone = 0, KernelPanorama = 2, KernelSub = 3, KernelWall = 4 };

// Arguments of one map build: the kernel, its launch size and its values.
struct MapJob
{
    int kernel = KernelNone;
    int globalWidth = 0, globalHeight = 0;
    int stride = 0;       // map row length in entries
    float centre[2] = {0, 0};
    float f = 0;          // sub, wall
    float dt = 0, dp = 0; // panorama
    float ptz[3] = {0, 0, 0};
    float topLeft[4] = {0, 0, 0, 0}; // sub: 3 used, wall: 2 used
    float du[4] = {0, 0, 0, 0};      // sub
    float dv[4] = {0, 0, 0, 0};      // sub
    float d[2] = {0, 0};             // wall
    int32_t k[4] = {0, 0, 1, 1};     // rotation quadruple
    int32_t offset[2] = {0, 0};      // wall
};

// The rotation quadruple of a rotation flag (1 turns by 180 degrees).
void rotationQuad(int flag, int32_t out[4]);

// Kernel for a dewarp mode under a mount mode: a kernel id, KernelNone, or -1
// (printed: an invalid dewarp or mount mode).
int kernelFor(int mode, int mountMode);

// 0 when the region's aim is usable under the mount mode, else -1 (printed).
int checkParam(const FisheyeLens &lens, int mountMode, const DewarpRegion &region);

// Fills the job for the region; false when the wall view leaves the lens.
bool prepareMapJob(const FisheyeLens &lens, int mountMode, const DewarpRegion &region, int kernel, int mapWidth,
                   int rotation, MapJob *job);

// Source position to 1/2048 pixel, truncated; NaN or out of int range gives -1.
inline int32_t toFixed(float position)
{
    const float s = position * 2048.0f;
    if (!(s > -2147483648.0f && s < 2147483648.0f))
        return -1;
    return static_cast<int32_t>(s);
}

#endif
