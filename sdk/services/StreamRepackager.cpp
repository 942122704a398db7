// The installed repackager maker.
#include "services/StreamRepackager.h"

#include <atomic>

namespace {
std::atomic<StreamRepackagerMaker> g_maker{nullptr};
}

void setStreamRepackagerMaker(StreamRepackagerMaker maker)
{
    g_maker = maker;
}

std::unique_ptr<IStreamRepackager> makeStreamRepackager(int streamMode)
{
    const StreamRepackagerMaker maker = g_maker;
    return maker ? maker(streamMode) : nullptr;
}
