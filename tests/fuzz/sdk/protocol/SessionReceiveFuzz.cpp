// Feeds outside bytes to a session's receive road as a device would send them: the TCP
// framing of the transfer (head, length, payload), then the pairing of record and binary
// replies, until the stream ends.

#include "base/Socket.h"
#include "protocol/SDKSession.h"
#include "protocol/TCPTransfer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return 0;
    const int buffer = 1 << 20;
    ::setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    // The first byte chooses the road; the rest is the device's byte stream.
    const bool binary = data[0] & 1;
    size_t sent = 1;
    while (sent < size) {
        const ssize_t n = ::send(fds[1], data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
    ::close(fds[1]);

    auto *transfer = new TCPTransfer(1);
    auto *socket = new Socket(1, 1);
    socket->setHandle(fds[0]);
    transfer->setSocket(socket);
    transfer->setHeadParser(SafePointer<ICommandHeadParser>(createHeadParser(kSDKHeadType)));
    const SafePointer<ITransfer> held(transfer);
    SDKSession session;
    session.setTransfer(held);
    session.setReceiveTimeout(0);
    uint8_t reply[256];
    for (int round = 0; round < 64; ++round) {
        int result;
        if (binary) {
            int length = 0;
            result = session.receiveBinaryResponse(*transfer, 33004, 0, reply, sizeof reply, length);
        } else {
            DomainList replies;
            result = session.receiveResponse(*transfer, 11001, 0, replies);
        }
        if (result == -212 || result == -213 || result == -4 || result == -402)
            break;
    }
    return 0;
}
