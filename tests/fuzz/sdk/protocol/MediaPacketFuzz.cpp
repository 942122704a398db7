// Feeds outside bytes to the media data connection's packet framing: first the packet parser
// straight over the bytes (one packet after the other, as the batch read does), then, for half
// of the inputs, the single-frame read over a socket pair, which compacts and grows its buffer.
// The first byte chooses the road; a frame's payload must lie inside the bytes given.

#include "SocketPairTransfer.h"
#include "protocol/TCPDataConnector.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void checkInside(const AVData &frame, const uint8_t *begin, const uint8_t *end)
{
    if (frame.getDataLength() < 0 || frame.getData() < begin || frame.getData() + frame.getDataLength() > end)
        std::abort();
}

void feedSocket(const uint8_t *data, size_t size)
{
    const SafePointer<ITransfer> held = transferOverBytes(data, size);
    if (!held.get())
        return;
    // One connector for every input (its buffers are large): reset as after a reconnection.
    static TCPDataConnector *reader = new TCPDataConnector();
    TCPDataConnector &connector = *reader;
    connector.reset();
    connector.setTransfer(held);
    for (int round = 0; round < 256; ++round) {
        AVData frame;
        const int result = connector.recvFrameData(frame, false, true, 0);
        if (result != 0 && result != -213)
            break;
        if (result == 0 && frame.getDataLength() > 0) {
            // The whole payload must be readable (the address sanitizer checks the ends).
            volatile uint8_t first = frame.getData()[0];
            volatile uint8_t last = frame.getData()[frame.getDataLength() - 1];
            (void)first;
            (void)last;
        }
    }
    connector.setTransfer(SafePointer<ITransfer>());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t *bytes = data + 1;
    const int64_t n = int64_t(size - 1);
    static TCPDataConnector *parser = new TCPDataConnector();
    int64_t at = 0;
    while (at < n) {
        AVData frame;
        int consumed = 0;
        if (parser->parseFrame(frame, bytes + at, n - at, consumed) != 0)
            break;
        if (consumed <= 0 || consumed > n - at)
            std::abort();
        checkInside(frame, bytes + at, bytes + n);
        at += consumed;
    }
    if (data[0] & 1)
        feedSocket(bytes, size_t(n));
    return 0;
}
