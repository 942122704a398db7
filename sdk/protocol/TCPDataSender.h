#pragma once
// Writes frames to a device's data connection in packet framing (the talk direction): each frame
// becomes one packet built in a 6144-byte buffer and sent in one call with a 100 ms time-out.
// Up to five time-outs in a row drop their frames silently; the sixth answers -210. A packet
// that a time-out cut short is finished before the next one.

#include "base/ByteBuffer.h"
#include "base/SafePointer.h"
#include "domain/records/AVData.h"
#include "protocol/ITransfer.h"

#include <cstdint>
#include <string>

class TCPDataSender
{
public:
    static constexpr int kSendBufferSize = 6144;
    static constexpr int kSendTimeoutMs = 100;
    static constexpr int kToleratedTimeouts = 5;

    TCPDataSender();
    explicit TCPDataSender(const SafePointer<ITransfer> &transfer);
    TCPDataSender(const TCPDataSender &) = delete;
    TCPDataSender &operator=(const TCPDataSender &) = delete;

    // A non-empty transfer is shared; an empty one is dropped.
    void setTransfer(const SafePointer<ITransfer> &transfer);

    // 0 (sent, or dropped on a tolerated time-out), -503 no transfer, -4 no data or socket,
    // -234 head or block does not fit, -2 data does not fit, -210 send failed.
    int sendFrame(const AVData &frame);

    int getConsecutiveTimeouts() const { return m_consecutiveTimeouts; }
    int getPacketCounter() const { return m_packetCounter; }

private:
    // A time-out drops the frame: 0 for the first five in a row, then -210.
    int timedOut();

    SafePointer<ITransfer> m_transfer;
    ByteBuffer m_sendBuffer;
    int32_t m_consecutiveTimeouts = 0;
    int32_t m_packetCounter = 0;
    // The unsent end of a packet a time-out cut short.
    std::string m_unsent;
};
