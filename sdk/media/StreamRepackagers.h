// The MPEG-TS and MPEG-PS repackagers of the video controller's stream modes 2 and 4, over
// TSPackager and PSPackager; installStreamRepackagers hands their maker to morvane_services.
#ifndef MORVANE_MEDIA_STREAMREPACKAGERS_H
#define MORVANE_MEDIA_STREAMREPACKAGERS_H

#include "services/StreamRepackager.h"

// Mode 2 or 4; null for any other mode.
std::unique_ptr<IStreamRepackager> makeMediaStreamRepackager(int streamMode);
void installStreamRepackagers();

#endif
