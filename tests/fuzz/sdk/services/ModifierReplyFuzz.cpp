// A message on the network-settings modifier's port, from anyone on the network: read against
// the request's sequence. Nothing crashes; only a 32505 or 10000 of session 0 and the request's
// sequence counts as the answer.
#include "base/ByteBuffer.h"
#include "protocol/SDKCommandHeadParser.h"
#include "services/DeviceModifyer.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteBuffer message;
    if (!message.alloc(int(size) + 1) || !message.append(data, unsigned(size)))
        return 0;
    int result = 12345;
    const int read = DeviceModifyer::readReply(message, 7, result);
    if (read == 1) {
        // The head says what it is: command id at bytes 8..11, sequence at 4..5, session at 12..15.
        const uint32_t id = uint32_t(data[8]) << 24 | uint32_t(data[9]) << 16 | uint32_t(data[10]) << 8 | data[11];
        const uint16_t seq = uint16_t(data[4] << 8 | data[5]);
        if ((id != 32505 && id != 10000) || seq != 7 || result == 12345)
            std::abort();
    } else if (read != 0 && read != -233) {
        std::abort();
    }
    return 0;
}
