// Packet framing on the sending side: head, a full 50-byte frame information block, the data.
#include "protocol/TCPDataSender.h"

#include "base/Socket.h"
#include "protocol/MediaFraming.h"

using namespace mediaframing;

TCPDataSender::TCPDataSender()
{
    m_sendBuffer.alloc(kSendBufferSize);
}

TCPDataSender::TCPDataSender(const SafePointer<ITransfer> &transfer) : TCPDataSender()
{
    setTransfer(transfer);
}

void TCPDataSender::setTransfer(const SafePointer<ITransfer> &transfer)
{
    if (transfer.get())
        m_transfer = transfer;
    else
        releaseReference(m_transfer);
}

int TCPDataSender::sendFrame(const AVData &frame)
{
    if (!m_transfer.get())
        return -503;
    if (!frame.getData())
        return -4;
    Socket *socket = m_transfer->getSocket();
    if (!socket)
        return -4;
    const int32_t dataLength = frame.getDataLength() > 0 ? frame.getDataLength() : 0;
    m_sendBuffer.setLength(0);
    const uint32_t sequence = uint32_t(m_packetCounter++);
    uint8_t head[kPacketHeadLength];
    writePacketHead(sequence, uint8_t(frame.getPackType()), uint32_t(4 + kFullFrameInfoLength + dataLength),
                    head);
    if (!m_sendBuffer.append(head, sizeof head))
        return -234;
    FrameInfo info;
    frameInfoFromAVData(frame, info);
    info.values[kSequence] = sequence;
    uint8_t block[4 + kFullFrameInfoLength];
    writeFrameInfo(info, block);
    if (m_sendBuffer.getCapacity() - m_sendBuffer.getLength() < sizeof block)
        return -2;
    if (!m_sendBuffer.append(block, sizeof block))
        return -234;
    if (dataLength > 0 && !m_sendBuffer.append(frame.getData(), unsigned(dataLength)))
        return -2;

    // The rest of a packet cut short by a time-out goes first, so the device never sees a
    // packet broken off in the middle; while it cannot go, new frames are dropped.
    if (!m_unsent.empty()) {
        const int sent = socket->send(m_unsent.data(), int(m_unsent.size()), kSendTimeoutMs);
        if (sent == -2)
            return timedOut();
        if (sent < 0)
            return -210;
        m_unsent.erase(0, size_t(sent));
        if (!m_unsent.empty())
            return timedOut();
    }
    const char *bytes = reinterpret_cast<const char *>(m_sendBuffer.getReadPtr());
    const int length = int(m_sendBuffer.getLength());
    const int sent = socket->send(bytes, length, kSendTimeoutMs);
    if (sent == -2)
        return timedOut();
    if (sent < 0)
        return -210;
    m_consecutiveTimeouts = 0;
    if (sent < length)
        m_unsent.assign(bytes + sent, size_t(length - sent));
    return 0;
}

int TCPDataSender::timedOut()
{
    ++m_consecutiveTimeouts;
    return m_consecutiveTimeouts <= kToleratedTimeouts ? 0 : -210;
}
