// The map builder on the processor: the three map kernels' formulas in float32,
// for machines without an OpenCL runtime. Rows of the launch grid are split
// among callers (the worker pool).
#ifndef MORVANE_MEDIA_FISHEYECPUBUILDER_H
#define MORVANE_MEDIA_FISHEYECPUBUILDER_H

#include "media/FisheyeMath.h"

// Writes the entries of launch rows [rowBegin, rowEnd) of the job into map
// (pairs of int32, job.stride entries a row).
void buildMapRows(const MapJob &job, int32_t *map, int rowBegin, int rowEnd);

#endif
