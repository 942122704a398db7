#include "base/Socket.h"

#include "base/DebugPrint.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

const int kStream = 1;
const int kDatagram = 2;
const int kKeepAliveMs = 3000;

std::atomic<bool> g_waitsAbandoned{false};

// Readable once abandonWaits wrote it: every wait polls it beside its own socket.
int abandonSignal()
{
    static const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return fd;
}

bool wouldBlock(int err)
{
    return err == EAGAIN || err == EWOULDBLOCK;
}

bool setBlockingMode(int fd, bool nonBlocking)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return false;
    const int wanted = nonBlocking ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return wanted == flags || fcntl(fd, F_SETFL, wanted) == 0;
}

// Numeric host and service texts of a socket address.
bool numericName(const sockaddr *sa, socklen_t len, char *host, size_t hostSize, char *service,
                 size_t serviceSize)
{
    return getnameinfo(sa, len, host, (socklen_t)hostSize, service, (socklen_t)serviceSize,
                       NI_NUMERICHOST | NI_NUMERICSERV) == 0;
}

} // namespace

// The first result of one address resolution, released on every path.
struct Socket::Resolved
{
    addrinfo *list = nullptr;
    ~Resolved()
    {
        if (list)
            freeaddrinfo(list);
    }
    const addrinfo *first() const { return list; }
};

Socket::Socket(int ipProtoVer, int type)
    : handle(-1), ipProtoVer(ipProtoVer), family(ipProtoVer == 2 ? AF_INET6 : AF_INET),
      type(type == kStream     ? SOCK_STREAM
           : type == kDatagram ? SOCK_DGRAM
                               : type),
      lastError(0), sendBufferSize(-1), sendTimeout(0)
{
}

Socket::~Socket()
{
    close();
}

void Socket::reportError(const char *func)
{
    const int err = errno;
    if (type == SOCK_STREAM)
        lastError = err;
    // The owner turns the failure into its own code; the line is for the debug output.
    char line[256];
    std::snprintf(line, sizeof line, "socket error!! errorno=%d(%s),func=%s,pid=%d,socket=%d", err,
                  std::strerror(err), func, (int)getpid(), handle);
    debugPrint(1, "Socket", "%s\n", line);
}

int Socket::resolve(const char *ip, int port, int flags, Resolved &out)
{
    if (lastError != 0)
        return -1;
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = type;
    hints.ai_flags = flags;
    char service[16];
    std::snprintf(service, sizeof service, "%d", port);
    // Resolver failures carry resolver codes, not system errors: they fail the
    // operation without marking the socket.
    const int rc = getaddrinfo(ip, service, &hints, &out.list);
    if (rc != 0 || !out.list)
        return -1;
    return 0;
}

bool Socket::open()
{
    // A socket opened again starts afresh.
    close();
    handle = ::socket(family, type | SOCK_CLOEXEC, 0);
    if (handle < 0) {
        handle = -1;
        reportError("open");
        return false;
    }
    if (type == SOCK_STREAM) {
        setNoDelay();
        setKeepAlive();
    }
    if (type != SOCK_DGRAM) {
        int size = -1;
        sendBufferSize = getSendBufferSize(&size) ? size : -1;
    } else {
        sendBufferSize = -1;
    }
    lastError = 0;
    return true;
}

bool Socket::close()
{
    if (handle != -1) {
        ::close(handle);
        handle = -1;
    }
    return true;
}

int Socket::getHandle()
{
    return handle;
}

void Socket::setHandle(int h)
{
    handle = h;
}

InetAddr &Socket::getAddress()
{
    return address;
}

bool Socket::setKeepAlive()
{
    // First probe after 3 s idle, then every 3 s.
    int on = 1;
    int seconds = kKeepAliveMs / 1000;
    bool ok = setsockopt(handle, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) == 0;
    ok = setsockopt(handle, IPPROTO_TCP, TCP_KEEPIDLE, &seconds, sizeof seconds) == 0 && ok;
    ok = setsockopt(handle, IPPROTO_TCP, TCP_KEEPINTVL, &seconds, sizeof seconds) == 0 && ok;
    return ok;
}

bool Socket::bind(const char *ip, int port)
{
    if (!ip)
        return false;
    Resolved res;
    if (resolve(ip, port, AI_PASSIVE, res) != 0)
        return false;
    if (lastError != 0)
        return false;
    if (::bind(handle, res.first()->ai_addr, res.first()->ai_addrlen) != 0) {
        reportError("bind");
        return false;
    }
    return true;
}

bool Socket::bind(const char *ip)
{
    if (family == AF_INET) {
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_port = 0;
        if (!ip) {
            sin.sin_addr.s_addr = htonl(INADDR_ANY);
        } else if (inet_pton(AF_INET, ip, &sin.sin_addr) != 1) {
            // inet_addr's INADDR_NONE: a text that is no address cannot be bound.
            sin.sin_addr.s_addr = htonl(INADDR_NONE);
        }
        if (lastError != 0)
            return false;
        if (::bind(handle, reinterpret_cast<sockaddr *>(&sin), sizeof sin) != 0) {
            reportError("bind");
            return false;
        }
        return true;
    }
    if (ip)
        return bind(ip, 0);
    sockaddr_in6 sin6{};
    sin6.sin6_family = AF_INET6;
    sin6.sin6_addr = in6addr_any;
    if (lastError != 0)
        return false;
    if (::bind(handle, reinterpret_cast<sockaddr *>(&sin6), sizeof sin6) != 0) {
        reportError("bind");
        return false;
    }
    return true;
}

bool Socket::bind(const InetAddr &addr)
{
    return bind(addr.getIP().c_str(), addr.getPORT());
}

int Socket::sendToResolved(const char *data, int len, const char *ip, int port, unsigned chunk)
{
    Resolved res;
    if (resolve(ip && *ip ? ip : nullptr, port, AI_PASSIVE | AI_NUMERICHOST, res) != 0)
        return -1;
    const addrinfo *to = res.first();
    int sent = 0;
    for (;;) {
        const unsigned rest = (unsigned)(len - sent);
        const bool last = rest <= chunk;
        const unsigned piece = last ? rest : chunk;
        if (lastError != 0)
            return -1;
        const ssize_t n = ::sendto(handle, data + sent, piece, MSG_NOSIGNAL, to->ai_addr, to->ai_addrlen);
        if (n <= 0) {
            reportError("sendto");
            return -1;
        }
        sent += (int)n;
        if (last)
            return sent;
    }
}

int Socket::sendTo(const char *data, int len, const char *ip, int port, int chunk)
{
    if (!data || len < 0)
        return -1;
    // Compared unsigned: a negative chunk sends everything at once.
    return sendToResolved(data, len, ip, port, (unsigned)chunk);
}

int Socket::sendTo(const char *data, int len, const char *ip, int port)
{
    if (!data || len < 0)
        return -1;
    return sendToResolved(data, len, ip, port, UINT_MAX);
}

int Socket::sendTo(const char *data, int len, InetAddr addr, int chunk)
{
    return sendTo(data, len, addr.getIP().c_str(), addr.getPORT(), chunk);
}

int Socket::sendTo(const char *data, int len, InetAddr addr)
{
    return sendTo(data, len, addr.getIP().c_str(), addr.getPORT());
}

int Socket::sendTo(const unsigned char *data, int len, InetAddr addr)
{
    return sendTo(reinterpret_cast<const char *>(data), len, std::move(addr));
}

void Socket::abandonWaits()
{
    g_waitsAbandoned = true;
    const uint64_t one = 1;
    if (const int fd = abandonSignal(); fd >= 0)
        (void)!::write(fd, &one, sizeof one);
}

bool Socket::waitsAbandoned()
{
    return g_waitsAbandoned;
}

// 0 ready, -2 time-out (also once waits are abandoned), -1 failure (reported as "select").
int Socket::wait(short events, int timeout)
{
    if (lastError != 0)
        return -1;
    if (handle < 0) {
        errno = EBADF;
        reportError("select");
        return -1;
    }
    if (g_waitsAbandoned)
        return -2;
    const int signal = abandonSignal();
    pollfd p[2] = {{handle, events, 0}, {signal, POLLIN, 0}};
    int rc;
    do {
        rc = ::poll(p, signal >= 0 ? 2 : 1, timeout < 0 ? -1 : timeout);
    } while (rc < 0 && errno == EINTR);
    if (rc < 0 || (rc > 0 && (p[0].revents & POLLNVAL))) {
        if (rc > 0)
            errno = EBADF;
        reportError("select");
        return -1;
    }
    if (rc > 0 && p[0].revents == 0)
        return -2; // only the abandon signal
    return rc == 0 ? -2 : 0;
}

int Socket::waitReadable(int timeout)
{
    return wait(POLLIN, timeout);
}

int Socket::waitWritable(int timeout)
{
    return wait(POLLOUT, timeout);
}

int Socket::recvFrom(char *buf, int len, InetAddr &from, int timeout)
{
    const int w = waitReadable(timeout);
    if (w != 0)
        return w;
    return recvFrom(buf, len, from);
}

int Socket::recvFrom(char *buf, int len, InetAddr &from)
{
    char host[49];
    int port = 0;
    const int n = recvFrom(buf, len, host, port);
    if (n > 0) {
        from.setIP(host);
        from.setPORT((uint16_t)port);
        from.setIPProtoVer(ipProtoVer);
    }
    return n;
}

int Socket::recvFrom(char *buf, int len, char *host, int &port)
{
    if (lastError != 0)
        return -1;
    if (!buf || len < 0 || !host)
        return -1;
    sockaddr_storage from{};
    socklen_t fromLen = sizeof from;
    // For a datagram MSG_TRUNC gives its real size: one that does not fit is a failure.
    const int flags = type == SOCK_DGRAM ? MSG_TRUNC : 0;
    const ssize_t n =
        ::recvfrom(handle, buf, (size_t)len, flags, reinterpret_cast<sockaddr *>(&from), &fromLen);
    if (n < 0) {
        reportError("recvfrom");
        return -1;
    }
    if (n > len) {
        errno = EMSGSIZE;
        reportError("recvfrom");
        return -1;
    }
    if (n == 0)
        return -1;
    char hostText[49];
    char service[20];
    if (!numericName(reinterpret_cast<sockaddr *>(&from), fromLen, hostText, sizeof hostText, service,
                     sizeof service))
        return -1;
    std::memcpy(host, hostText, std::strlen(hostText) + 1);
    port = std::atoi(service);
    return (int)n;
}

bool Socket::connect(const char *ip, int port, int timeout)
{
    if (!setNonBlocking(true))
        return false;
    {
        Resolved res;
        if (resolve(ip, port, AI_NUMERICHOST, res) != 0)
            return false;
        if (::connect(handle, res.first()->ai_addr, res.first()->ai_addrlen) != 0 && errno != EINPROGRESS &&
            errno != EINTR && !wouldBlock(errno)) {
            // Refused or unreachable at once: nothing to wait for.
            return false;
        }
    }
    if (lastError != 0)
        return false;
    const int w = wait(POLLOUT, timeout);
    if (w != 0)
        return false;
    // Writable also means "failed": only a connection without a pending error
    // and with a peer counts.
    if (!checkError())
        return false;
    sockaddr_storage peer{};
    socklen_t peerLen = sizeof peer;
    if (getpeername(handle, reinterpret_cast<sockaddr *>(&peer), &peerLen) != 0)
        return false;
    if (!setNonBlocking(false))
        return false;
    address.setIP(ip);
    address.setPORT((uint16_t)port);
    address.setIPProtoVer(ipProtoVer);
    return true;
}

bool Socket::connect(const char *ip, int port)
{
    Resolved res;
    if (resolve(ip, port, AI_NUMERICHOST, res) != 0)
        return false;
    if (lastError != 0)
        return false;
    if (::connect(handle, res.first()->ai_addr, res.first()->ai_addrlen) != 0) {
        reportError("connect");
        return false;
    }
    address.setIP(ip);
    address.setPORT((uint16_t)port);
    address.setIPProtoVer(ipProtoVer);
    return true;
}

bool Socket::connect(const InetAddr &addr, int timeout)
{
    return connect(addr.getIP().c_str(), addr.getPORT(), timeout);
}

bool Socket::connect(const InetAddr &addr)
{
    return connect(addr.getIP().c_str(), addr.getPORT());
}

bool Socket::listen(int backlog)
{
    if (lastError != 0)
        return false;
    if (::listen(handle, backlog) != 0) {
        reportError("listen");
        return false;
    }
    return true;
}

int Socket::accept(Socket &client, int timeout)
{
    const int w = wait(POLLIN, timeout);
    if (w != 0)
        return w;
    if (lastError != 0)
        return -1;
    sockaddr_storage peer{};
    socklen_t peerLen = sizeof peer;
    const int accepted = ::accept4(handle, reinterpret_cast<sockaddr *>(&peer), &peerLen, SOCK_CLOEXEC);
    if (accepted < 0) {
        reportError("accept");
        return -1;
    }
    char host[128];
    char service[32];
    if (lastError != 0 || !numericName(reinterpret_cast<sockaddr *>(&peer), peerLen, host, sizeof host,
                                       service, sizeof service)) {
        // Not handed out, so not kept open either.
        ::close(accepted);
        return -1;
    }
    client.close();
    client.address.setIP(host);
    client.address.setPORT((uint16_t)std::atoi(service));
    client.address.setIPProtoVer(ipProtoVer);
    client.handle = accepted;
    client.family = family;
    client.lastError = 0;
    return 0;
}

int Socket::accept(Socket **client, int timeout)
{
    if (!client)
        return -1;
    Socket *made = new Socket(ipProtoVer, type == SOCK_STREAM ? kStream : kDatagram);
    const int rc = accept(*made, timeout);
    if (rc != 0) {
        delete made;
        return rc;
    }
    *client = made;
    return 0;
}

int Socket::send(const char *data, int len, int timeout)
{
    const int t = timeout > 0 ? timeout : 0;
    if (t != sendTimeout) {
        sendTimeout = t;
        if (lastError == 0) {
            timeval tv{t / 1000, (t % 1000) * 1000};
            if (setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0)
                reportError("setsockopt");
        }
    }
    if (lastError != 0)
        return -1;
    if (!data || len < 0)
        return -1;
    const ssize_t n = ::send(handle, data, (size_t)len, MSG_NOSIGNAL);
    if (n < 0) {
        // The send time-out expired with nothing sent: the connection is still usable.
        if (wouldBlock(errno))
            return -2;
        reportError("send");
        return -1;
    }
    return (int)n;
}

int Socket::send(const char *data, int len)
{
    return send(data, len, -1);
}

int Socket::send(const char *data, int len, bool all)
{
    if (!data || len < 0)
        return -1;
    if (!all) {
        const ssize_t n = ::send(handle, data, (size_t)len, MSG_NOSIGNAL);
        if (n < 0)
            return wouldBlock(errno) ? -3 : -1;
        return (int)n;
    }
    int sent = 0;
    int successes = 0;
    int waits = 0;
    while (sent < len) {
        const ssize_t n = ::send(handle, data + sent, (size_t)(len - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += (int)n;
            if (successes > 3)
                break;
            ++successes;
            continue;
        }
        if (n == 0 || !wouldBlock(errno))
            return -1;
        if (waits > 3)
            return sent > 0 ? sent : -3;
        if (lastError == 0) {
            pollfd p{handle, POLLOUT, 0};
            // The shortest wait poll offers; select waited one microsecond.
            if (::poll(&p, 1, 0) < 0)
                reportError("select");
        }
        ++waits;
    }
    return sent;
}

int Socket::recv(char *buf, int len)
{
    if (!buf || len < 0)
        return -1;
    const ssize_t n = ::recv(handle, buf, (size_t)len, 0);
    if (n < 0)
        return wouldBlock(errno) ? -3 : -1;
    if (n == 0)
        return -1;
    return (int)n;
}

int Socket::recv(char *buf, int len, int timeout, bool noWait)
{
    if (lastError != 0)
        return -1;
    if (!buf || len < 0)
        return -1;
    if (!noWait && handle >= 0) {
        // Bytes already waiting are taken at once; only an empty socket waits (a poll saved per
        // read on a busy connection).
        const ssize_t ready = ::recv(handle, buf, (size_t)len, MSG_DONTWAIT);
        if (ready > 0)
            return (int)ready;
        if (ready == 0 && len > 0)
            return -1; // the peer closed
        if (ready < 0 && !wouldBlock(errno) && errno != EINTR) {
            reportError("recv");
            return -1;
        }
    }
    if (!noWait) {
        const int w = wait(POLLIN, timeout);
        if (w != 0)
            return w;
    }
    const ssize_t n = ::recv(handle, buf, (size_t)len, 0);
    if (n < 0) {
        reportError("recv");
        return -1;
    }
    if (n == 0)
        return -1; // the peer closed
    return (int)n;
}

bool Socket::getLocalAddress(InetAddr &out)
{
    if (lastError != 0)
        return false;
    sockaddr_storage local{};
    socklen_t localLen = sizeof local;
    if (getsockname(handle, reinterpret_cast<sockaddr *>(&local), &localLen) != 0) {
        reportError("getsockname");
        return false;
    }
    char host[128];
    char service[20];
    if (local.ss_family == AF_INET) {
        const auto *sin = reinterpret_cast<const sockaddr_in *>(&local);
        if (!inet_ntop(AF_INET, &sin->sin_addr, host, sizeof host))
            return false;
        out.setIP(host);
        out.setPORT(ntohs(sin->sin_port));
    } else {
        if (!numericName(reinterpret_cast<sockaddr *>(&local), localLen, host, sizeof host, service,
                         sizeof service))
            return false;
        out.setIP(host);
        out.setPORT((uint16_t)std::atoi(service));
    }
    out.setIPProtoVer(ipProtoVer);
    return true;
}

int Socket::sendAll(const char *data, int len)
{
    int sent = 0;
    while (sent < len) {
        const int n = send(data + sent, len - sent, 300);
        if (n <= 0)
            return -1;
        sent += n;
    }
    return sent;
}

int Socket::recvAll(char *buf, int len)
{
    int got = 0;
    while (got < len) {
        const int n = recv(buf + got, len - got, -1, false);
        if (n <= 0)
            return -1;
        got += n;
    }
    return got;
}

namespace {

bool setIntOption(int fd, int name, int value)
{
    return setsockopt(fd, SOL_SOCKET, name, &value, sizeof value) == 0;
}

bool getIntOption(int fd, int name, int *value)
{
    int v = 0;
    socklen_t len = sizeof v;
    if (getsockopt(fd, SOL_SOCKET, name, &v, &len) != 0)
        return false;
    if (value)
        *value = v;
    return true;
}

} // namespace

bool Socket::setRecvBufferSize(int size)
{
    if (lastError != 0)
        return false;
    if (!setIntOption(handle, SO_RCVBUF, size)) {
        reportError("setsockopt");
        return false;
    }
    return true;
}

bool Socket::getRecvBufferSize(int *size)
{
    if (lastError != 0)
        return false;
    if (!getIntOption(handle, SO_RCVBUF, size)) {
        reportError("getsockopt");
        return false;
    }
    return true;
}

bool Socket::setSendBufferSize(int size)
{
    if (lastError != 0)
        return false;
    if (!setIntOption(handle, SO_SNDBUF, size)) {
        reportError("setsockopt");
        return false;
    }
    if (type != SOCK_DGRAM) {
        int current = -1;
        sendBufferSize = getSendBufferSize(&current) ? current : -1;
    } else {
        sendBufferSize = -1;
    }
    return true;
}

bool Socket::getSendBufferSize(int *size)
{
    if (lastError != 0)
        return false;
    if (!getIntOption(handle, SO_SNDBUF, size)) {
        reportError("getsockopt");
        return false;
    }
    return true;
}

bool Socket::reservedOption1(int)
{
    return false;
}

bool Socket::reservedOption2(int)
{
    return false;
}

bool Socket::setReuseAddress(bool on)
{
    if (lastError != 0)
        return false;
    if (!setIntOption(handle, SO_REUSEADDR, on ? 1 : 0)) {
        reportError("setsockopt");
        return false;
    }
    return true;
}

bool Socket::setBroadcast(bool on)
{
    if (lastError != 0)
        return false;
    if (!setIntOption(handle, SO_BROADCAST, on ? 1 : 0)) {
        reportError("setsockopt");
        return false;
    }
    return true;
}

bool Socket::joinMulticastGroup(const InetAddr &group)
{
    if (ipProtoVer == 1) {
        ip_mreq request{};
        if (inet_pton(AF_INET, group.getIP().c_str(), &request.imr_multiaddr) != 1)
            request.imr_multiaddr.s_addr = htonl(INADDR_NONE);
        InetAddr local;
        getLocalAddress(local);
        if (inet_pton(AF_INET, local.getIP().c_str(), &request.imr_interface) != 1)
            request.imr_interface.s_addr = htonl(INADDR_ANY);
        if (lastError != 0)
            return false;
        if (setsockopt(handle, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) != 0) {
            reportError("setsockopt");
            return false;
        }
        return true;
    }
    if (ipProtoVer == 2) {
        Resolved res;
        if (resolve(group.getIP().c_str(), group.getPORT(), AI_NUMERICHOST, res) != 0)
            return false;
        const auto *sin6 = reinterpret_cast<const sockaddr_in6 *>(res.first()->ai_addr);
        ipv6_mreq request{};
        request.ipv6mr_multiaddr = sin6->sin6_addr;
        request.ipv6mr_interface = sin6->sin6_scope_id;
        if (lastError != 0)
            return false;
        if (setsockopt(handle, IPPROTO_IPV6, IPV6_ADD_MEMBERSHIP, &request, sizeof request) != 0) {
            reportError("setsockopt");
            return false;
        }
        return true;
    }
    return true;
}

bool Socket::joinMulticastGroupOn(const InetAddr &group, const char *interfaceName)
{
    if (!interfaceName)
        return false;
    const unsigned index = if_nametoindex(interfaceName);
    if (index == 0)
        return false;
    if (lastError != 0)
        return false;
    if (ipProtoVer == 1) {
        ip_mreqn request{};
        if (inet_pton(AF_INET, group.getIP().c_str(), &request.imr_multiaddr) != 1)
            return false;
        request.imr_ifindex = (int)index;
        if (setsockopt(handle, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) != 0) {
            reportError("setsockopt");
            return false;
        }
        return true;
    }
    if (ipProtoVer == 2) {
        ipv6_mreq request{};
        if (inet_pton(AF_INET6, group.getIP().c_str(), &request.ipv6mr_multiaddr) != 1)
            return false;
        request.ipv6mr_interface = index;
        if (setsockopt(handle, IPPROTO_IPV6, IPV6_ADD_MEMBERSHIP, &request, sizeof request) != 0) {
            reportError("setsockopt");
            return false;
        }
        return true;
    }
    return false;
}

bool Socket::listenMulticast(const InetAddr &group)
{
    setReuseAddress(true);
    if (ipProtoVer == 1) {
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_addr.s_addr = htonl(INADDR_ANY);
        sin.sin_port = htons(group.getPORT());
        if (::bind(handle, reinterpret_cast<sockaddr *>(&sin), sizeof sin) == -1) {
            reportError("bind");
            return false;
        }
    } else if (ipProtoVer == 2) {
        Resolved res;
        if (resolve(nullptr, group.getPORT(), AI_PASSIVE, res) != 0)
            return false;
        if (::bind(handle, res.first()->ai_addr, res.first()->ai_addrlen) != 0) {
            reportError("bind");
            return false;
        }
    }
    return joinMulticastGroup(group);
}

bool Socket::setNonBlocking(bool on)
{
    return handle >= 0 && setBlockingMode(handle, on);
}

bool Socket::setNoDelay()
{
    int on = 1;
    return setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

bool Socket::checkError()
{
    int err = 0;
    socklen_t len = sizeof err;
    return getsockopt(handle, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
}

int Socket::getIPProtoVer()
{
    return ipProtoVer;
}

void Socket::reservedAction1()
{
}

void Socket::reservedAction2()
{
}

bool Socket::reservedQuery()
{
    return true;
}

bool Socket::reservedCheck(int)
{
    return true;
}
