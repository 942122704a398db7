// The repackaging behind the video controller's stream modes 2 (MPEG-TS) and 4 (MPEG-PS): the
// packagers live in morvane_media, above this library, which installs the maker at start-up
// (SDK_Init). Without a maker the two modes answer -6.
#ifndef MORVANE_SERVICES_STREAMREPACKAGER_H
#define MORVANE_SERVICES_STREAMREPACKAGER_H

#include <cstdint>
#include <memory>
#include <vector>

class AVData;

class IStreamRepackager
{
public:
    virtual ~IStreamRepackager() = default;
    // Packages one frame into out (grown as needed; the frame's time and private data may be
    // changed): the byte count, 0 for nothing, or a negative error (-6: no stream for the codec).
    virtual int64_t package(AVData &frame, std::vector<uint8_t> &out) = 0;
};

// A repackager for stream mode 2 or 4, or null.
using StreamRepackagerMaker = std::unique_ptr<IStreamRepackager> (*)(int streamMode);

void setStreamRepackagerMaker(StreamRepackagerMaker maker);
std::unique_ptr<IStreamRepackager> makeStreamRepackager(int streamMode);

#endif
