// Device bytes into the live frame extractor, as the packs of one data channel: the input is a
// run of packs, each a 2-byte little-endian length and that many bytes (the last takes what is
// left); every pack is extracted in place, and every other one also into an owned buffer.
#include "domain/records/AVData.h"
#include "services/TSFrameExtractor.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TSFrameExtractor extractor;
    std::vector<uint8_t> pack;
    size_t at = 0;
    for (int n = 0; at < size; ++n) {
        size_t length = size - at;
        if (length >= 2) {
            const size_t asked = size_t(data[at]) | size_t(data[at + 1]) << 8;
            at += 2;
            length = asked < size - at ? asked : size - at;
        } else {
            at = size;
            break;
        }
        pack.assign(data + at, data + at + length); // the pack alone, so reads past it are seen
        at += length;
        AVData in;
        in.setPackType(2);
        if (!pack.empty())
            in.setDataPointer(pack.data(), int32_t(pack.size()));
        extractor.reserve(int(pack.size() * 1.2));
        AVFrameData out;
        if (n % 2 == 1)
            out.allocData(4096);
        if (extractor.extract(in, out, n % 2 == 1) == 0 && out.getDataLength() > 0) {
            volatile uint8_t last = out.getData()[out.getDataLength() - 1];
            (void)last;
        }
    }
    return 0;
}
