#pragma once
// A TCP transfer: a byte stream cut into messages by a head parser, first the fixed-size head,
// then exactly as many payload bytes as the head announces.
//
// A head that the parser refuses, or that announces a payload above the accepted maximum,
// leaves nothing to resynchronise on: the head state is reset and the connection closed. A
// payload cut short (error, time-out or the peer closing) closes it as well, for the same
// reason. A time-out inside the head keeps the bytes read so far for the next call.

#include "protocol/ITransfer.h"

#include <cstdint>

class TCPTransfer : public ITransfer
{
public:
    explicit TCPTransfer(int ipVersion);
    ~TCPTransfer() override;

    bool setHeadParser(const SafePointer<ICommandHeadParser> &parser) override;
    int open() override;
    int sendCommand(ByteBuffer &message, const InetAddr &destination, int timeoutMs) override;
    int sendData(ByteBuffer &message) override;
    int receiveCommand(ByteBuffer &out, int timeoutMs, InetAddr &sender) override;
    int receiveCommandNoWait(ByteBuffer &out) override;
    int listen(int backlog) override;
    int accept(ITransfer *client, int timeoutMs) override;
    InetAddr getRemoteAddress() override;
    bool extensionHook3() override;
    bool extensionHook4(int value) override;

    // receiveCommand with a deadline for the whole message, head and payload together, however
    // the peer paces its bytes (receiveCommand counts its time-out from the call).
    int receiveCommandUntil(ByteBuffer &out, SteadyDeadline deadline, InetAddr &sender);

    // Between messages: no head bytes held and no head complete.
    bool isBetweenMessages() const { return !m_headComplete && m_headBytesRead == 0; }

private:
    // Reads the head into the head area; 0 when complete. noWait: a receive that would block
    // gives -238.
    int readHead(SteadyDeadline deadline, bool noWait);
    // Drops the head state (and a partly received payload) and closes the connection.
    void failStream();
    void resetHead();

    static constexpr int kHeadAreaSize = 1400;

    bool m_headComplete = false;
    uint8_t m_headArea[kHeadAreaSize] = {};
    int m_headBytesRead = 0;
    SafePointer<ICommandHeadParser> m_headParser;
    SafePointer<CommandHeadInfo> m_currentHead;
    // receiveCommandNoWait: a message whose payload is still arriving.
    ByteBuffer m_pending;
    int m_pendingPayloadRead = 0;
    bool m_pendingActive = false;
};
