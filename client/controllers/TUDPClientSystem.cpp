// The server command client: fresh socket per command, replies only from the server.
#include "controllers/TUDPClientSystem.h"

#include <QDeadlineTimer>
#include <QHostInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QUdpSocket>

#include <mutex>

#include "foundation/TConfig.h"

Q_LOGGING_CATEGORY(lcUdp, "velmora.servercmd")

namespace {

std::mutex serverLock;
bool serverSet = false;
QString serverHost;
quint16 serverPort = 0;
std::atomic<int> timeoutMs{400};
// The last resolved name, so that a command does not ask the resolver each time.
QString resolvedHost;
QHostAddress resolvedAddress;

QHostAddress plain(const QHostAddress &a)
{
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : QHostAddress(a.toIPv6Address());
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
        if (host == resolvedHost) {
            addr = resolvedAddress;
            return true;
        }
    }
    QHostAddress literal;
    if (literal.setAddress(host)) {
        addr = literal;
    } else {
        const QHostInfo info = QHostInfo::fromName(host);
        if (info.addresses().isEmpty())
            return false;
        addr = info.addresses().first();
    }
    std::lock_guard lock(serverLock);
    resolvedHost = host;
    resolvedAddress = addr;
    return true;
}

} // namespace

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

void TUDPClientSystem::SetTimeout(int ms)
{
    timeoutMs = ms;
}

int TUDPClientSystem::Timeout()
{
    return timeoutMs;
}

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
    if (d != double(qint64(d)) || d < -2147483648.0 || d > 2147483647.0)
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
    const QHostAddress want = plain(addr);
    QUdpSocket sock;
    // Straight to the server: no system proxy look-up (it runs in a library thread of its own).
    sock.setProxy(QNetworkProxy::NoProxy);
    const bool v6 = want.protocol() == QAbstractSocket::IPv6Protocol;
    if (!sock.bind(v6 ? QHostAddress(QHostAddress::AnyIPv6) : QHostAddress(QHostAddress::AnyIPv4), 0)) {
        qCWarning(lcUdp) << "no socket for a server command:" << sock.errorString();
        code = 6;
        return false;
    }
    const QByteArray out = QJsonDocument(msg).toJson(QJsonDocument::Compact);
    if (sock.writeDatagram(out, want, port) != out.size()) {
        qCWarning(lcUdp) << "server command not sent:" << sock.errorString();
        code = 6;
        return false;
    }
    QDeadlineTimer deadline(timeoutMs.load());
    for (;;) {
        while (sock.hasPendingDatagrams()) {
            QByteArray data(int(qMax<qint64>(sock.pendingDatagramSize(), 0)), Qt::Uninitialized);
            QHostAddress from;
            quint16 fromPort = 0;
            const qint64 n = sock.readDatagram(data.data(), data.size(), &from, &fromPort);
            if (n < 0 || fromPort != port || plain(from) != want)
                continue; // not the server: ignored
            data.truncate(int(n));
            bool valid = false;
            code = ReplyCode(data, &valid);
            if (!valid)
                qCWarning(lcUdp).noquote() << "the server program answered" << msg.value(QLatin1String("Cmd")).toString()
                                           << "with a datagram that is not a result:" << data.left(200).toHex();
            return code == -1;
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !sock.waitForReadyRead(int(left)))
            break;
    }
    code = 5;
    return false;
}

bool TUDPClientSystem::Command(TServerOp op, qint32 ControlID, qint32 Target, const QJsonObject &fields, int &code)
{
    return Exchange(ServerMessage(op, ControlID, Target, fields), code);
}
