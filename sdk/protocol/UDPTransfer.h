#pragma once
// A UDP transfer: every datagram is one message.

#include "protocol/ITransfer.h"

class UDPTransfer : public ITransfer
{
public:
    // The largest datagram received whole.
    static constexpr int kMaxDatagram = 5600;

    explicit UDPTransfer(int ipVersion);
    ~UDPTransfer() override;

    int open() override;
    int sendCommand(ByteBuffer &message, const InetAddr &destination, int timeoutMs) override;
    int sendData(ByteBuffer &message) override;
    // A datagram larger than kMaxDatagram is consumed and refused (-212); the socket stays.
    int receiveCommand(ByteBuffer &out, int timeoutMs, InetAddr &sender) override;
    int receiveCommandNoWait(ByteBuffer &out) override;
    int connect(const InetAddr &address, int timeoutMs) override;
    int listen(int backlog) override;
    int accept(ITransfer *client, int timeoutMs) override;
    bool setBroadcast(bool on) override;
    bool joinMulticastGroup(const InetAddr &group) override;
    bool bindMulticast(const InetAddr &group) override;
    InetAddr getRemoteAddress() override;

private:
    InetAddr m_lastSender;
};
