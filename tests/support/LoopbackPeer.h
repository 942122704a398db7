/*
 * Opens a listening loopback socket in the constructor, on a port the kernel picks, so a test
 * reads the port, points its client there and then calls accept. After that, send, read and
 * readMessage work on the single accepted descriptor, with readMessage built from two calls of
 * read. Failures come back as false or as port 0. The destructor closes both sockets.
 */
#pragma once
// The far end of one loopback TCP connection for protocol tests: listens on 127.0.0.1 or ::1,
// accepts one connection and reads and writes raw bytes and whole command messages.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace testsupport {
class LoopbackPeer
{
public:
    // ipVersion 2: ::1, else 127.0.0.1.
    explicit LoopbackPeer(int ipVersion = 1) : m_ipVersion(ipVersion)
    {
        const int family = ipVersion == 2 ? AF_INET6 : AF_INET;
        m_listener = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroed storage leaves the port field 0, which asks the kernel for a free port, and it is
        // large enough for either address family.
        sockaddr_storage address{};
        socklen_t length = 0;
        if (family == AF_INET6) {
            auto *a = reinterpret_cast<sockaddr_in6 *>(&address);
            a->sin6_family = AF_INET6;
            a->sin6_addr = in6addr_loopback;
            length = sizeof *a;
        } else {
            auto *a = reinterpret_cast<sockaddr_in *>(&address);
            a->sin_family = AF_INET;
            a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof *a;
        }
        // On failure the port stays 0, which is how a caller can tell; the destructor still closes
        // the descriptor. Once listening, the kernel completes a client's connect before accept
        // runs, so one thread can do both in turn.
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(m_listener, 4) != 0)
            return;
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        // The kernel stores the port in network byte order: bytes 1F 90 become 8080.
        m_port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6 *>(&address)->sin6_port
                                          : reinterpret_cast<sockaddr_in *>(&address)->sin_port);
    }

    ~LoopbackPeer()
    {
        closeConnection();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    // A copy would close the same descriptors a second time.
    LoopbackPeer(const LoopbackPeer &) = delete;
    LoopbackPeer &operator=(const LoopbackPeer &) = delete;

    int port() const { return m_port; }
    const char *host() const { return m_ipVersion == 2 ? "::1" : "127.0.0.1"; }
    int ipVersion() const { return m_ipVersion; }

    // Waits for a client, and answers false on a time-out or a poll error. Call closeConnection
    // before accepting again, since m_conn is overwritten.
    bool accept(int timeoutMs = 3000)
    {
        pollfd p{m_listener, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1)
            return false;
        m_conn = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (m_conn >= 0) {
            // Sends small writes at once instead of holding them back to be merged.
            const int on = 1;
            ::setsockopt(m_conn, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        }
        return m_conn >= 0;
    }

    bool send(const std::string &bytes) const
    {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // write to a closed connection into an error return rather than a SIGPIPE that would
            // end the test program.
            const ssize_t n = ::send(m_conn, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // Reads exactly count bytes; false on time-out or when the connection ends first.
    bool read(std::string &out, size_t count, int timeoutMs = 3000) const
    {
        out.clear();
        char chunk[4096];
        while (out.size() < count) {
            // The time-out starts anew for each chunk, so a slow sender can stretch the whole read
            // beyond timeoutMs. A count of 0 never gets here and succeeds at once.
            pollfd p{m_conn, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) != 1)
                return false;
            // Never asks for more than is still missing, so bytes of a following message stay in
            // the socket for the next read.
            const size_t want = count - out.size() < sizeof chunk ? count - out.size() : sizeof chunk;
            const ssize_t n = ::recv(m_conn, chunk, want, 0);
            if (n <= 0)
                return false;
            out.append(chunk, static_cast<size_t>(n));
        }
        return true;
    }

    // Reads one command message: its 24 head bytes and the payload the head announces.
    bool readMessage(std::string &head, std::string &payload, int timeoutMs = 3000) const
    {
        if (!read(head, 24, timeoutMs))
            return false;
        // Unsigned bytes keep values from 0x80 up from being sign-extended. The length is
        // big-endian at offset 16: 00 00 01 02 gives 258.
        const auto *b = reinterpret_cast<const uint8_t *>(head.data());
        const uint32_t length =
            (uint32_t(b[16]) << 24) | (uint32_t(b[17]) << 16) | (uint32_t(b[18]) << 8) | b[19];
        return read(payload, length, timeoutMs);
    }

    void closeConnection()
    {
        if (m_conn >= 0) {
            ::close(m_conn);
            // Makes a second call, or the destructor after it, do nothing.
            m_conn = -1;
        }
    }

private:
    int m_ipVersion;
    int m_listener = -1;
    int m_conn = -1;
    int m_port = 0;
};
} // namespace testsupport
