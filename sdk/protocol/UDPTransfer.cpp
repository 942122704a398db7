#include "protocol/UDPTransfer.h"

#include "base/DebugPrint.h"
#include "base/Socket.h"

namespace {
constexpr int kDatagramSocket = 2;
} // namespace

UDPTransfer::UDPTransfer(int ipVersion) : ITransfer(ipVersion, kUDPTransferType)
{
}

UDPTransfer::~UDPTransfer() = default;

int UDPTransfer::open()
{
    Socket *socket = new Socket(m_ipVersion == 2 ? 2 : 1, kDatagramSocket);
    if (!socket->open()) {
        delete socket;
        return -202;
    }
    replaceSocket(socket);
    return 0;
}

int UDPTransfer::sendCommand(ByteBuffer &message, const InetAddr &destination, int)
{
    if (!m_socket)
        return -4;
    const int sent = m_socket->sendTo(reinterpret_cast<const char *>(message.getReadPtr()),
                                      static_cast<int>(message.getLength()), destination);
    return sent < 0 ? -210 : 0;
}

int UDPTransfer::sendData(ByteBuffer &)
{
    return 0;
}

int UDPTransfer::receiveCommand(ByteBuffer &out, int timeoutMs, InetAddr &sender)
{
    if (!m_socket)
        return -4;
    if (!out.alloc(kMaxDatagram)) {
        trace("p_objRecvBuf.alloc failed ", __FILE__, __LINE__);
        return -2;
    }
    InetAddr from;
    const int got =
        m_socket->recvFrom(reinterpret_cast<char *>(out.getData()), kMaxDatagram, from, timeoutMs);
    if (got == -2)
        return -213;
    if (got < 0) {
        trace("recv socket error!", __FILE__, __LINE__);
        return -212;
    }
    out.setLength(static_cast<unsigned>(got));
    sender = from;
    m_lastSender = from;
    return 0;
}

int UDPTransfer::receiveCommandNoWait(ByteBuffer &)
{
    return 0;
}

int UDPTransfer::connect(const InetAddr &address, int)
{
    return ITransfer::connect(address);
}

int UDPTransfer::listen(int)
{
    return 0;
}

int UDPTransfer::accept(ITransfer *, int)
{
    return 0;
}

bool UDPTransfer::setBroadcast(bool on)
{
    return m_socket && m_socket->setBroadcast(on);
}

bool UDPTransfer::joinMulticastGroup(const InetAddr &group)
{
    return m_socket && m_socket->joinMulticastGroup(group);
}

bool UDPTransfer::bindMulticast(const InetAddr &group)
{
    return m_socket && m_socket->listenMulticast(group);
}

InetAddr UDPTransfer::getRemoteAddress()
{
    return m_lastSender;
}
