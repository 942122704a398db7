#include "protocol/CommandParam.h"

#include <atomic>
#include <cstring>

BinCommandParam::BinCommandParam()
    : CommandParam(kParamType), data(new uint8_t[kDefaultCapacity]()), capacity(kDefaultCapacity)
{
}

bool BinCommandParam::setData(const uint8_t *bytes, int32_t n)
{
    if (n < 0 || (bytes == nullptr && n > 0))
        return false;
    // The array is never smaller than 1024 bytes, so n <= 1024 always fits.
    if (n > kDefaultCapacity && n != capacity) {
        data.reset(new uint8_t[size_t(n)]());
        capacity = n;
    }
    if (n > 0) {
        std::memset(data.get(), 0, size_t(n));
        std::memcpy(data.get(), bytes, size_t(n));
    }
    dataLength = n;
    return true;
}

namespace {
std::atomic<uint16_t> g_sequence{0};
}

uint16_t nextSequence()
{
    return g_sequence.fetch_add(1, std::memory_order_relaxed);
}
