// Feeds outside bytes to a session's receive road as a device would send them: the TCP
// framing of the transfer (head, length, payload), then the pairing of record and binary
// replies, until the stream ends.
//
// The input is read as a list of pieces, so that most heads are well formed and the pairing,
// the stray limit and the body parsers are reached: each piece is a control byte, a length
// byte and that many payload bytes, sent behind a head built from the control byte (reply
// command, session id, sequence, and now and then a broken check byte, a length above the
// cap, a length longer than the bytes that follow, or the raw bytes without a head).

#include "base/Socket.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKSession.h"
#include "protocol/TCPTransfer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
const int32_t kReplyIds[] = {11002, 10000, 33005, 10001, 30542, 14006};

std::string streamOf(const uint8_t *data, size_t size)
{
    std::string stream;
    size_t at = 0;
    while (at + 2 <= size) {
        const uint8_t control = data[at];
        size_t length = data[at + 1];
        at += 2;
        if (length > size - at)
            length = size - at;
        const std::string payload(reinterpret_cast<const char *>(data + at), length);
        at += length;
        if ((control & 0xE0) == 0xE0) {
            stream += payload; // raw bytes, no head
            continue;
        }
        SDKCommandHeadInfo head;
        head.setProtocolType(control & 0x10 ? 3 : 1);
        head.setCommandId(kReplyIds[control % 6]);
        head.setSessionId(control & 0x08 ? 5 : 0);
        head.setSequence(control & 0x04 ? 1 : 0);
        head.setPayloadLength(static_cast<int32_t>(length));
        if ((control & 0xE0) == 0xC0)
            head.setPayloadLength(kMaxCommandPayloadLength + 1);
        else if ((control & 0xE0) == 0xA0)
            head.setPayloadLength(static_cast<int32_t>(length) + 7);
        uint8_t bytes[kCommandHeadLength];
        encodeHeadBytes(head, bytes);
        if ((control & 0xE0) == 0x80)
            bytes[22] ^= 0x40;
        stream.append(reinterpret_cast<const char *>(bytes), sizeof bytes);
        stream += payload;
    }
    return stream;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string stream = streamOf(data + 1, size - 1);
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return 0;
    const int buffer = 1 << 20;
    ::setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    size_t sent = 0;
    while (sent < stream.size()) {
        const ssize_t n = ::send(fds[1], stream.data() + sent, stream.size() - sent, MSG_NOSIGNAL);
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
    // The first byte chooses the road.
    const bool binary = data[0] & 1;
    uint8_t reply[64];
    for (int round = 0; round < 64; ++round) {
        int result;
        if (binary) {
            int length = 0;
            result = session.receiveBinaryResponse(*transfer, 33004, 0, reply, sizeof reply, length);
        } else {
            DomainList replies;
            result = session.receiveResponse(*transfer, data[0] & 2 ? 11003 : 11001, 0, replies);
        }
        if (result == -212 || result == -213 || result == -4 || result == -402 || result == -2)
            break;
    }
    return 0;
}
