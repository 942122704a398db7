#pragma once
// A data connection whose peer has already sent the given bytes and hung up, so that the media
// fuzz targets read outside bytes through the real socket and transfer code.

#include "base/SafePointer.h"
#include "base/Socket.h"
#include "protocol/TCPTransfer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

// Empty when no socket pair could be made.
inline SafePointer<ITransfer> transferOverBytes(const uint8_t *data, size_t size)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return SafePointer<ITransfer>();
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
    return SafePointer<ITransfer>(transfer);
}
