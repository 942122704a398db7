// The server command client: fresh socket per command, replies only from the server.
#include "controllers/TUDPClientSystem.h"

#include <QDeadlineTimer>
#include <QHostInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "foundation/TConfig.h"

// Sends one JSON command to the server program and blocks until its reply or the deadline. Command
// builds the message and Exchange does the rest: server finds the address, Peer turns it into a
// socket address and later tests each sender against it, and ReplyCode reads the result. The
// server settings and the last resolved name are shared by all threads under serverLock, while the
// socket belongs to a single call.
Q_LOGGING_CATEGORY(lcUdp, "velmora.servercmd")

namespace {

// Guards the server settings and the resolved pair below; it is not held while a name is being
// resolved.
std::mutex serverLock;
bool serverSet = false;
QString serverHost;
quint16 serverPort = 0;
// Atomic, so it is read and set without serverLock.
std::atomic<int> timeoutMs{400};
// The last resolved name, so that a command does not ask the resolver each time.
QString resolvedHost;
QHostAddress resolvedAddress;

// Reduces an IPv4-mapped IPv6 address to plain IPv4, so that Peer picks the IPv4 family for it.
// Any other address is rebuilt from its 16 bytes, which do not carry the scope, so the scope is
// copied over separately.
QHostAddress plain(const QHostAddress &a)
{
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    if (ok)
        return QHostAddress(v4);
    QHostAddress v6(a.toIPv6Address());
    v6.setScopeId(a.scopeId());
    return v6;
}

// The server's address and port; false when its name cannot be resolved.
bool server(QHostAddress &addr, quint16 &port)
{
    QString host;
    {
        std::lock_guard lock(serverLock);
        if (serverSet) {
            host = serverHost;
            port = serverPort;
        }
    }
    // A null host means no server was set here, or one was set with a null name; host and port
    // then both come from the configuration. An empty but not null name keeps the port given to
    // SetServer.
    if (host.isNull()) {
        const RRunConfig rc = GetConfig()->RunConfig();
        host = rc.ServerHost;
        port = quint16(rc.ServerPort);
    }
    host = host.trimmed();
    if (host.isEmpty() || host == QLatin1String("."))
        host = QStringLiteral("127.0.0.1");
    {
        std::lock_guard lock(serverLock);
        // The host is never empty at this point, so the cache cannot match before its first fill.
        // Only the address is cached; the port was already taken from the current settings.
        if (host == resolvedHost) {
            addr = resolvedAddress;
            return true;
        }
    }
    QHostAddress literal;
    if (literal.setAddress(host)) {
        addr = literal;
    } else {
        // This look-up can block for long, which is why it runs outside the lock. A failure is not
        // cached, so the next command asks again.
        const QHostInfo info = QHostInfo::fromName(host);
        if (info.addresses().isEmpty())
            return false;
        addr = info.addresses().first();
    }
    std::lock_guard lock(serverLock);
    // Name and address change together under the lock, so no thread pairs a host with another
    // host's address. The cache holds one name, and a different host replaces it.
    resolvedHost = host;
    resolvedAddress = addr;
    return true;
}

// The server's socket address, and the test of a sender against it.
class Peer
{
public:
    Peer(const QHostAddress &a, quint16 port)
    {
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            FV4.sin_family = AF_INET;
            FV4.sin_port = htons(port);
            // toIPv4Address gives host byte order and the socket needs network order; the IPv6
            // bytes below are already in network order and are copied as they are.
            FV4.sin_addr.s_addr = htonl(a.toIPv4Address());
            FLen = sizeof FV4;
        } else {
            FV6.sin6_family = AF_INET6;
            FV6.sin6_port = htons(port);
            const Q_IPV6ADDR v6 = a.toIPv6Address();
            memcpy(FV6.sin6_addr.s6_addr, v6.c, 16);
            // A link-local address names its interface ("fe80::1%eth0" or "%2").
            const QString scope = a.scopeId();
            if (!scope.isEmpty()) {
                bool numeric = false;
                const uint index = scope.toUInt(&numeric);
                // The scope is taken as an interface number when it parses as one, otherwise as an
                // interface name; if_nametoindex gives 0 for an unknown name.
                FV6.sin6_scope_id = numeric ? index : if_nametoindex(scope.toLocal8Bit().constData());
            }
            FLen = sizeof FV6;
        }
    }
    // Only one of the two structures is filled. FV4 starts zeroed, so its family equals AF_INET
    // only when the constructor took the IPv4 branch.
    int Family() const { return FV4.sin_family == AF_INET ? AF_INET : AF_INET6; }
    const sockaddr *Address() const
    {
        return Family() == AF_INET ? reinterpret_cast<const sockaddr *>(&FV4) : reinterpret_cast<const sockaddr *>(&FV6);
    }
    socklen_t Length() const { return FLen; }
    // Whether a datagram came from the server's address and port.
    bool Is(const sockaddr_storage &from) const
    {
        if (from.ss_family == AF_INET && Family() == AF_INET) {
            const auto &f = reinterpret_cast<const sockaddr_in &>(from);
            // Both sides are in network byte order, so they compare without conversion.
            return f.sin_port == FV4.sin_port && f.sin_addr.s_addr == FV4.sin_addr.s_addr;
        }
        if (from.ss_family == AF_INET6 && Family() == AF_INET6) {
            const auto &f = reinterpret_cast<const sockaddr_in6 &>(from);
            return f.sin6_port == FV6.sin6_port && memcmp(&f.sin6_addr, &FV6.sin6_addr, sizeof f.sin6_addr) == 0;
        }
        return false;
    }

private:
    sockaddr_in FV4{};
    sockaddr_in6 FV6{};
    socklen_t FLen = 0;
};

} // namespace

// Takes effect with the next command; one already under way has copied its address.
void TUDPClientSystem::SetServer(const QString &host, quint16 port)
{
    std::lock_guard lock(serverLock);
    serverSet = true;
    serverHost = host;
    serverPort = port;
}

void TUDPClientSystem::UseConfiguredServer()
{
    std::lock_guard lock(serverLock);
    serverSet = false;
    serverHost.clear();
}

// Exchange reads the value once when it starts waiting, so a command already waiting keeps its old
// limit.
void TUDPClientSystem::SetTimeout(int ms)
{
    timeoutMs = ms;
}

int TUDPClientSystem::Timeout()
{
    return timeoutMs;
}

// A Result of -1 gives -1 and sets valid. A Result of 2.5, the text "3", a missing Result or
// broken JSON gives 6 and leaves valid false.
int TUDPClientSystem::ReplyCode(const QByteArray &datagram, bool *valid)
{
    if (valid)
        *valid = false;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(datagram, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return 6;
    const QJsonValue v = doc.object().value(QLatin1String("Result"));
    if (!v.isDouble())
        return 6;
    const double d = v.toDouble();
    // The range first: converting a double outside it (1e96) to an integer is undefined.
    if (!(d >= -2147483648.0 && d <= 2147483647.0) || d != double(qint64(d)))
        return 6;
    if (valid)
        *valid = true;
    return int(d);
}

bool TUDPClientSystem::Exchange(const QJsonObject &msg, int &code)
{
    QHostAddress addr;
    quint16 port = 0;
    if (!server(addr, port)) {
        qCWarning(lcUdp) << "the server program's name cannot be resolved";
        code = 3;
        return false;
    }
    const Peer want(plain(addr), port);
    // A plain socket per command: the fewest system calls (socket, send, poll, receive, close).
    // Unbound, it gets its own ephemeral port from the send.
    const int fd = ::socket(want.Family(), SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        qCWarning(lcUdp) << "no socket for a server command:" << strerror(errno);
        code = 6;
        return false;
    }
    // Closes the socket on every return below, whichever way the wait ends.
    const auto closer = qScopeGuard([fd] { ::close(fd); });
    const QByteArray out = QJsonDocument(msg).toJson(QJsonDocument::Compact);
    if (::sendto(fd, out.constData(), size_t(out.size()), MSG_NOSIGNAL, want.Address(), want.Length()) !=
        ssize_t(out.size())) {
        qCWarning(lcUdp) << "server command not sent:" << strerror(errno);
        code = 6;
        return false;
    }
    // Room for the largest datagram, kept per thread.
    thread_local std::vector<char> buf;
    buf.resize(65536);
    // One deadline covers the whole wait, so ignored datagrams and interrupted polls do not extend
    // it: with 400 ms set, a stray datagram after 150 ms leaves 250 ms for the next poll.
    QDeadlineTimer deadline(timeoutMs.load());
    for (;;) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready == 0)
            break;
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        sockaddr_storage from{};
        socklen_t fromLen = sizeof from;
        // MSG_DONTWAIT keeps the call within the deadline: poll can report a datagram that the
        // kernel then drops, and a blocking receive would wait on without limit.
        const ssize_t n =
            ::recvfrom(fd, buf.data(), buf.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr *>(&from), &fromLen);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            break; // an error the peer caused (an ICMP report): no reply comes
        }
        if (!want.Is(from))
            continue; // not the server: ignored
        // Wraps the thread's buffer without copying, so data must not be used after the next
        // receive into buf.
        const QByteArray data = QByteArray::fromRawData(buf.data(), qsizetype(n));
        bool valid = false;
        // The first datagram from the server ends the wait even when it is malformed; code is then
        // 6.
        code = ReplyCode(data, &valid);
        if (!valid)
            qCWarning(lcUdp).noquote() << "the server program answered" << msg.value(QLatin1String("Cmd")).toString()
                                       << "with a datagram that is not a result:" << data.left(200).toHex();
        return code == -1;
    }
    // Reached on time-out and also when poll or the receive fails, so all of these report 5.
    code = 5;
    return false;
}

bool TUDPClientSystem::Command(TServerOp op, qint32 ControlID, qint32 Target, const QJsonObject &fields, int &code)
{
    return Exchange(ServerMessage(op, ControlID, Target, fields), code);
}
