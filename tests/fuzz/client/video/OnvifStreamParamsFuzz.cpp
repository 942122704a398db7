// The ONVIF-family stream parameter message as the library's data callback hands it over
// (buffer and size from outside): every block the reader gives lies whole inside the message,
// and reading it all never leaves the buffer (the input is copied to a buffer of exactly its
// size, so AddressSanitizer sees any byte beyond).
#include "video/OnvifStreamParams.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    std::vector<unsigned char> message(data, data + size);
    const unsigned char *begin = message.empty() ? nullptr : message.data();
    ROnvifStreamParams params;
    const bool read = ReadOnvifStreamParams(begin, quint32(size), params);
    if (!read && (params.First || params.Second))
        std::abort();
    if (size < ROnvifStreamParams::CountsEnd && read)
        std::abort();
    unsigned char block[ROnvifStreamParams::BlockSize];
    for (const unsigned char *b : {params.First, params.Second}) {
        if (!b)
            continue;
        if (b < begin || b + ROnvifStreamParams::BlockSize > begin + size)
            std::abort();
        std::memcpy(block, b, sizeof block);
    }
    return 0;
}
