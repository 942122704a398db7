#include "protocol/TCPTransfer.h"

#include "base/DebugPrint.h"
#include "base/Socket.h"

#include <cerrno>
#include <cstring>

namespace {
constexpr int kStreamSocket = 1;
} // namespace

TCPTransfer::TCPTransfer(int ipVersion) : ITransfer(ipVersion, kTCPTransferType)
{
}

TCPTransfer::~TCPTransfer()
{
    releaseReference(m_headParser);
    releaseReference(m_currentHead);
}

bool TCPTransfer::setHeadParser(const SafePointer<ICommandHeadParser> &parser)
{
    if (!parser.get())
        return false;
    m_headParser = parser;
    return true;
}

int TCPTransfer::open()
{
    Socket *socket = new Socket(m_ipVersion == 2 ? 2 : 1, kStreamSocket);
    if (!socket->open()) {
        delete socket;
        return -202;
    }
    replaceSocket(socket);
    resetHead();
    m_pendingActive = false;
    return 0;
}

int TCPTransfer::sendCommand(ByteBuffer &message, const InetAddr &, int timeoutMs)
{
    if (!m_socket)
        return -4;
    const int length = static_cast<int>(message.getLength());
    const int sent = m_socket->send(reinterpret_cast<const char *>(message.getReadPtr()), length, timeoutMs);
    if (sent == -2)
        return -211;
    if (sent < 0) {
        debugPrint(3, "TCPTransfer", "[%s %s %d] m_pobjSocket->send() nRet=%d Failed\n", "TCPTransfer",
                   "TCPTransfer::sendCommand", __LINE__, sent);
        return -210;
    }
    return sent == length ? 0 : -210;
}

int TCPTransfer::sendData(ByteBuffer &message)
{
    if (!m_socket)
        return -4;
    const int length = static_cast<int>(message.getLength());
    const int sent = m_socket->send(reinterpret_cast<const char *>(message.getReadPtr()), length, true);
    return sent == length ? 0 : -210;
}

void TCPTransfer::resetHead()
{
    std::memset(m_headArea, 0, sizeof m_headArea);
    m_headBytesRead = 0;
    m_headComplete = false;
}

void TCPTransfer::failStream()
{
    resetHead();
    m_pendingActive = false;
    m_pendingPayloadRead = 0;
    close();
}

int TCPTransfer::readHead(SteadyDeadline deadline, bool noWait)
{
    if (!m_headParser.get())
        return -212;
    if (!m_socket)
        return -4;
    const int headLength = m_headParser->getHeadLength();
    if (headLength <= 0 || headLength > kHeadAreaSize)
        return -212;
    while (m_headBytesRead < headLength) {
        char *at = reinterpret_cast<char *>(m_headArea) + m_headBytesRead;
        const int want = headLength - m_headBytesRead;
        int got;
        if (noWait) {
            const int ready = m_socket->waitReadable(0);
            if (ready == -2)
                return -238;
            got = ready < 0 ? -1 : m_socket->recv(at, want, 0, true);
        } else {
            got = m_socket->recvUntil(at, want, deadline);
        }
        if (got == -2)
            return -213;
        if (got < 0)
            return -212;
        m_headBytesRead += got;
    }
    SafePointer<CommandHeadInfo> head;
    bool accepted = m_headParser->parseCommandHead(m_headArea, static_cast<unsigned>(m_headBytesRead), head);
    if (accepted) {
        const auto *sdkHead = dynamic_cast<const SDKCommandHeadInfo *>(head.get());
        accepted = sdkHead && isAcceptablePayloadLength(sdkHead->getPayloadLength());
    }
    if (!accepted) {
        failStream();
        return -402;
    }
    m_currentHead = head;
    m_headComplete = true;
    return 0;
}

int TCPTransfer::receiveCommand(ByteBuffer &out, int timeoutMs, InetAddr &sender)
{
    return receiveCommandUntil(out, deadlineIn(timeoutMs), sender);
}

int TCPTransfer::receiveCommandUntil(ByteBuffer &out, SteadyDeadline deadline, InetAddr &sender)
{
    if (!m_headComplete) {
        const int result = readHead(deadline, false);
        if (result != 0)
            return result;
    }
    const int headLength = m_headBytesRead;
    const int payloadLength = static_cast<const SDKCommandHeadInfo &>(*m_currentHead).getPayloadLength();
    if (!out.alloc(headLength + payloadLength) ||
        !out.append(m_headArea, static_cast<unsigned>(headLength))) {
        m_headComplete = false;
        return -2;
    }
    // Only the head's bytes were written since the area was last cleared.
    std::memset(m_headArea, 0, size_t(headLength));
    m_headBytesRead = 0;
    m_headComplete = false;

    if (!m_socket)
        return -4;
    int received = 0;
    int result = 0;
    while (received < payloadLength) {
        char *at = reinterpret_cast<char *>(out.getData()) + headLength + received;
        const int got = m_socket->recvUntil(at, payloadLength - received, deadline);
        if (got < 0) {
            result = got == -2 ? -213 : -212;
            break;
        }
        received += got;
    }
    out.setLength(static_cast<unsigned>(headLength + received));
    if (result != 0) {
        failStream();
        return result;
    }
    sender = m_socket->getAddress();
    return 0;
}

int TCPTransfer::receiveCommandNoWait(ByteBuffer &out)
{
    if (!m_pendingActive) {
        if (!m_headComplete) {
            const int result = readHead(SteadyDeadline(), true);
            if (result != 0)
                return result;
        }
        const int headLength = m_headBytesRead;
        const int payloadLength = static_cast<const SDKCommandHeadInfo &>(*m_currentHead).getPayloadLength();
        if (!m_pending.alloc(headLength + payloadLength) ||
            !m_pending.append(m_headArea, static_cast<unsigned>(headLength))) {
            m_headComplete = false;
            return -2;
        }
        m_pendingActive = true;
        m_pendingPayloadRead = 0;
    }
    if (!m_socket)
        return -4;
    const int headLength = m_headBytesRead;
    const int payloadLength = static_cast<int>(m_pending.getCapacity()) - headLength;
    while (m_pendingPayloadRead < payloadLength) {
        const int ready = m_socket->waitReadable(0);
        if (ready == -2)
            return -238;
        char *at = reinterpret_cast<char *>(m_pending.getData()) + headLength + m_pendingPayloadRead;
        const int got = ready < 0 ? -1 : m_socket->recv(at, payloadLength - m_pendingPayloadRead, 0, true);
        if (got < 0) {
            failStream();
            return -212;
        }
        m_pendingPayloadRead += got;
        m_pending.setLength(static_cast<unsigned>(headLength + m_pendingPayloadRead));
    }
    // The whole message: hand it over and start afresh.
    if (!out.alloc(static_cast<int>(m_pending.getCapacity())) || !out.appendBuffer(m_pending)) {
        failStream();
        return -2;
    }
    m_pendingActive = false;
    resetHead();
    return 0;
}

int TCPTransfer::listen(int backlog)
{
    if (!m_socket)
        return -4;
    return m_socket->listen(backlog) ? 0 : -206;
}

int TCPTransfer::accept(ITransfer *client, int timeoutMs)
{
    if (!m_socket)
        return -4;
    if (!client)
        return -4;
    Socket *accepted = new Socket(m_ipVersion == 2 ? 2 : 1, kStreamSocket);
    const int result = m_socket->accept(*accepted, timeoutMs);
    if (result != 0) {
        delete accepted;
        return result == -2 ? -208 : -207;
    }
    client->setSocket(accepted);
    return 0;
}

InetAddr TCPTransfer::getRemoteAddress()
{
    if (!m_socket)
        return InetAddr();
    return m_socket->getAddress();
}

bool TCPTransfer::extensionHook3()
{
    return true;
}

bool TCPTransfer::extensionHook4(int)
{
    return true;
}
