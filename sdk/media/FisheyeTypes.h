// The fisheye's parameter records (kept at their stored sizes), the lens, a
// planar I420 picture view, and the "location: message" diagnostics.
#ifndef MORVANE_MEDIA_FISHEYETYPES_H
#define MORVANE_MEDIA_FISHEYETYPES_H

#include <cstdint>

// Dewarp modes of a region.
enum DewarpMode : int32_t { DewarpFisheye = 0, DewarpReserved = 1, DewarpPanorama = 2, DewarpPtz = 3 };

struct DewarpRegion
{
    int32_t mode;
    int32_t unused;
    int32_t aimX, aimY; // source pixels
    float pan, tilt, zoom;
    int32_t outX, outY, outWidth, outHeight; // pixels of the output picture
};
static_assert(sizeof(DewarpRegion) == 44, "region record size");

constexpr int kFisheyeMaxRegions = 9;

struct DewarpParam
{
    int32_t mountMode; // 0, 1 or 2
    int32_t outWidth, outHeight;
    int32_t regionCount; // low 16 bits used, at most 9
    DewarpRegion regions[kFisheyeMaxRegions];
};
static_assert(sizeof(DewarpParam) == 412, "parameter record size");

struct FisheyeLens
{
    int16_t fieldOfView = 180;
    int16_t radius = 1024;
    int32_t centreX = 1024, centreY = 1024;
    int32_t width = 2048, height = 2048;
};

// A planar YUV 4:2:0 picture; width and height bound every write.
struct FisheyePicture
{
    uint8_t *y = nullptr, *u = nullptr, *v = nullptr;
    int32_t yStride = 0, uvStride = 0;
    int32_t width = 0, height = 0;
};

// Writes "location: message" to standard error.
void fisheyeDiag(const char *location, const char *format, ...) __attribute__((format(printf, 2, 3)));

#endif
