#include "protocol/ITransfer.h"

#include "base/Socket.h"
#include "protocol/TCPTransfer.h"

#include <sys/socket.h>

ITransfer::ITransfer(int ipVersion, int transferType) : m_ipVersion(ipVersion), m_transferType(transferType)
{
}

ITransfer::~ITransfer()
{
    ITransfer::close();
}

bool ITransfer::setHeadParser(const SafePointer<ICommandHeadParser> &)
{
    return false;
}

void ITransfer::replaceSocket(Socket *socket)
{
    Socket *old = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_socketLock);
        old = m_socket;
        m_socket = socket;
    }
    if (old && old != socket) {
        old->close();
        delete old;
    }
}

int ITransfer::close()
{
    replaceSocket(nullptr);
    return 0;
}

int ITransfer::receiveCommandUntil(ByteBuffer &out, SteadyDeadline deadline, InetAddr &sender)
{
    if (auto *tcp = dynamic_cast<TCPTransfer *>(this))
        return tcp->receiveCommandUntil(out, deadline, sender);
    return receiveCommand(out, remainingMs(deadline), sender);
}

void ITransfer::interrupt()
{
    std::lock_guard<std::mutex> guard(m_socketLock);
    if (m_socket && m_socket->getHandle() >= 0)
        ::shutdown(m_socket->getHandle(), SHUT_RDWR);
}

int ITransfer::setReuseAddress(bool on)
{
    if (!m_socket)
        return -4;
    return m_socket->setReuseAddress(on) ? 0 : -215;
}

int ITransfer::bindAddress(const char *address)
{
    if (!m_socket)
        return -4;
    return address && m_socket->bind(address) ? 0 : -203;
}

int ITransfer::bind(const InetAddr &address)
{
    if (!m_socket)
        return -4;
    return m_socket->bind(address) ? 0 : -203;
}

bool ITransfer::getLocalAddress(InetAddr &out)
{
    return m_socket && m_socket->getLocalAddress(out);
}

void ITransfer::setSocket(Socket *socket)
{
    replaceSocket(socket);
}

Socket *ITransfer::getSocket()
{
    return m_socket;
}

int ITransfer::connect(const InetAddr &address, int timeoutMs)
{
    if (!m_socket)
        return -4;
    return m_socket->connect(address, timeoutMs) ? 0 : -204;
}

int ITransfer::connect(const InetAddr &address)
{
    if (!m_socket)
        return -4;
    return m_socket->connect(address) ? 0 : -204;
}

bool ITransfer::setBroadcast(bool)
{
    return false;
}

bool ITransfer::joinMulticastGroup(const InetAddr &)
{
    return false;
}

bool ITransfer::bindMulticast(const InetAddr &)
{
    return false;
}

int ITransfer::getIPVersion()
{
    return m_socket && m_socket->getIPProtoVer() == 2 ? 2 : 1;
}

bool ITransfer::setReceiveBufferSize(int bytes)
{
    return m_socket && m_socket->setRecvBufferSize(bytes);
}

bool ITransfer::setSendBufferSize(int bytes)
{
    return m_socket && m_socket->setSendBufferSize(bytes);
}

void ITransfer::extensionHook1()
{
}

void ITransfer::extensionHook2()
{
}

bool ITransfer::extensionHook3()
{
    return false;
}

bool ITransfer::extensionHook4(int)
{
    return false;
}
