// Feeds outside bytes to the media data connection's slice reader over a socket pair: slice
// heads, bodies of interleaved streams, frame reassembly and the slice frame headers, until
// the bytes run out or the reader reports a broken head. An emitted frame must lie inside its
// stream's frame buffer (1.5 MiB).

#include "SocketPairTransfer.h"
#include "protocol/TCPDataConnector.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SafePointer<ITransfer> held = transferOverBytes(data, size);
    if (!held.get())
        return 0;
    // One connector for every input (its buffers are large): reset as after a reconnection,
    // which also returns the slice reader to reading a head with no partial frames.
    static TCPDataConnector *reader = new TCPDataConnector();
    TCPDataConnector &connector = *reader;
    connector.reset();
    connector.setReadMode(2);
    connector.setTransfer(held);
    for (int round = 0; round < 4096; ++round) {
        std::vector<AVData> frames;
        const int result = connector.readFrames(frames, false, true, 0);
        for (const AVData &frame : frames) {
            if (frame.getDataLength() < 0 || frame.getDataLength() > 1572864 - 16)
                std::abort();
            if (frame.getDataLength() > 0) {
                volatile uint8_t last = frame.getData()[frame.getDataLength() - 1];
                (void)last;
            }
        }
        if (result != 0 && result != -213)
            break;
    }
    connector.setTransfer(SafePointer<ITransfer>());
    return 0;
}
