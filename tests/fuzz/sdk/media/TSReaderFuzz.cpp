// Arbitrary bytes pushed into the recorded-data reader in split blocks: the first 2 bytes give
// the block size (1 to 65,536), the rest is cut into blocks of that size; the queue is read
// out after each push and after the end of the data.
#include "domain/records/AVData.h"
#include "media/DecodeTsToAVData.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t block = (size_t(data[0]) << 8 | data[1]) + 1;
    data += 2;
    size -= 2;
    DecodeTsToAVData reader;
    reader.setSleeper([](int) {});
    auto drain = [&reader] {
        AVData record;
        std::unique_ptr<uint8_t[]> payload;
        while (reader.readFrame(record, payload) == 0) {
            if (record.getDataLength() > 0) {
                volatile uint8_t last = payload[record.getDataLength() - 1];
                (void)last;
            }
        }
    };
    for (size_t at = 0; at < size; at += block) {
        const size_t n = size - at < block ? size - at : block;
        reader.push(data + at, int(n));
        drain();
    }
    // The end of the data: the unit in progress becomes the last frame.
    reader.finishData();
    drain();
    return 0;
}
