// PTZ replies come from the device: the binary 14006 body and the operation text in it must
// survive any bytes. A text that reads has 1 to 21 items and -1 for every item it lacks.
#include "domain/DomainContainer.h"
#include "domain/records/ProtocolRecords.h"
#include "protocol/BinaryBodyParsers.h"
#include "base/ByteBuffer.h"
#include "services/PTZOperationText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void check(const std::string &text)
{
    PTZOperationText reader;
    if (!reader.parse(text)) {
        for (int i = 0; i < PTZOperationText::kMaxItems; ++i)
            if (reader.item(i) != -1)
                std::abort();
        return;
    }
    const int n = reader.itemCount();
    if (n < 1 || n > PTZOperationText::kMaxItems)
        std::abort();
    for (int i = n; i < PTZOperationText::kMaxItems; ++i)
        if (reader.item(i) != -1)
            std::abort();
    if (reader.item(-1) != -1 || reader.item(PTZOperationText::kMaxItems) != -1)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes as a reply text of their own.
    check(std::string(reinterpret_cast<const char *>(data), size));

    // The bytes as a 14006 reply body: its operation text, when one is there.
    ByteBuffer payload;
    if (size > 0 && (!payload.alloc(int(size)) || !payload.append(data, int(size))))
        return 0;
    PTZOperationBodyParser parser;
    DomainList records;
    if (parser.parseCommandBody(payload, records)) {
        EtPTZOperation op;
        if (!findDomain(records, op))
            std::abort();
        check(op.getPTZOperation());
    }
    return 0;
}
