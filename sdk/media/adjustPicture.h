// Colour adjustment of an I420 picture (brightness, contrast, hue, saturation,
// gamma, or a luma threshold) through 256-entry tables.
#ifndef MORVANE_MEDIA_ADJUSTPICTURE_H
#define MORVANE_MEDIA_ADJUSTPICTURE_H

#include <cstdint>

struct PictureAdjustParams
{
    double contrast = 1.0;
    double brightness = 1.0;
    int32_t hue = 0; // degrees
    double saturation = 1.0;
    double gamma = 1.0;
    int32_t mode = 0; // 1 = threshold
};

struct PicturePlane
{
    uint8_t *data;
    int32_t stride;
    int32_t rows;
    int32_t columns;
};

// Planes in the order Y, V, U for both source and destination.
void adjustPicture(const PictureAdjustParams &params, const PicturePlane source[3], const PicturePlane destination[3]);

#endif
