// Random bytes as the XML body of a command: the body parser creates a record per top-level
// element through the record factory and reads it with its mapper; what it read is written back
// by the body writer and parsed again. Nothing may escape the parser but its answer.

#include "protocol/SDKNormalXmlBodyParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteBuffer payload;
    if (size == 0 || !payload.alloc(int(size) + 1) || !payload.append(data, unsigned(size)))
        return 0;
    SDKNormalXmlBodyParser parser;
    DomainList records;
    if (!parser.parseCommandBody(payload, records))
        return 0;
    ByteBuffer written;
    if (!parser.createCommandBody(records, written))
        return 0;
    DomainList again;
    parser.parseCommandBody(written, again);
    return 0;
}
