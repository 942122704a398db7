// The OpenCL program text of the three map kernels.
#ifndef MORVANE_MEDIA_FISHEYEPROGRAM_H
#define MORVANE_MEDIA_FISHEYEPROGRAM_H

extern const char *const kFisheyeProgram;

#endif
