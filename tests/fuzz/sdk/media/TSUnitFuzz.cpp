// Arbitrary bytes as transport packets: the demultiplexer's searchPrivateData (unit parser,
// PAT, PMT and text sections, PES headers) over the whole input, and the PES header reader on
// the input as one unit.
#include "domain/records/AVData.h"
#include "mpeg/MPEG_TS_Unpackager.h"
#include "mpeg/PESHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PESHeader header;
    int payloadLength = 0;
    const uint8_t *payload = header.readHeader(data, int(size), payloadLength);
    if (payload != nullptr && payloadLength > 0) {
        // The payload lies inside the input.
        volatile uint8_t last = payload[payloadLength - 1];
        (void)last;
    }

    MPEG_TS_Unpackager unpackager;
    unpackager.setPayloadBufferSize(4096);
    int pos = 0;
    for (int round = 0; round < 10000 && int(size) - pos >= 188; ++round) {
        AVData record;
        int consumed = 0;
        const int pid = unpackager.searchPrivateData(data + pos, int(size) - pos, consumed, record);
        if (pid > 0 && record.getDataLength() > 0) {
            volatile uint8_t last = record.getData()[record.getDataLength() - 1];
            (void)last;
        }
        if (consumed <= 0 && pid == 0)
            break;
        pos += consumed;
    }
    return 0;
}
