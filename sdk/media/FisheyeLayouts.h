// The seven fisheye layouts as dewarp parameters for a W x H frame.
#ifndef MORVANE_MEDIA_FISHEYELAYOUTS_H
#define MORVANE_MEDIA_FISHEYELAYOUTS_H

#include "media/FisheyeTypes.h"

constexpr int kFisheyeLayoutCount = 7;

// Layout 0 to 6 over the current parameters (fields a layout does not set
// keep their values); false for other numbers.
bool fisheyeLayout(int layout, int32_t width, int32_t height, int32_t mountMode, DewarpParam *param);

#endif
