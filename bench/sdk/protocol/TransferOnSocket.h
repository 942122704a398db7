#pragma once
// A TCP transfer over a descriptor the benchmark made (one end of a socket pair); the transfer
// owns the descriptor from then on and closes it.

#include "base/SafePointer.h"
#include "base/Socket.h"
#include "protocol/TCPTransfer.h"

inline SafePointer<ITransfer> transferOn(int fd)
{
    auto *transfer = new TCPTransfer(1);
    auto *socket = new Socket(1, 1);
    socket->setHandle(fd);
    transfer->setSocket(socket);
    return SafePointer<ITransfer>(transfer);
}
