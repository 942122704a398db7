// Feeds outside bytes to the media data connection's slice reader over a socket pair: slice
// heads, bodies of interleaved streams, frame reassembly and the slice frame headers, until
// the bytes run out or the reader reports a broken head. An emitted frame must lie inside its
// stream's frame buffer (1.5 MiB).

#include "base/Socket.h"
#include "protocol/TCPDataConnector.h"
#include "protocol/TCPTransfer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return 0;
    const int buffer = 1 << 20;
    ::setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    size_t sent = 0;
    while (sent < size) {
        const ssize_t n = ::send(fds[1], data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += size_t(n);
    }
    ::close(fds[1]);
    auto *transfer = new TCPTransfer(1);
    auto *socket = new Socket(1, 1);
    socket->setHandle(fds[0]);
    transfer->setSocket(socket);
    const SafePointer<ITransfer> held(transfer);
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
