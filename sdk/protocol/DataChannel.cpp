#include "protocol/DataChannel.h"

#include "domain/records/ProtocolRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "protocol/RecordRequest.h"
#include "protocol/TransferFactoryMap.h"

namespace {
constexpr int kDataChannel = 12005;
constexpr int kConnectTimeoutMs = 3000;
constexpr int kReceiveTimeoutMs = 3000;
constexpr int kMediaReceiveBuffer = 262144;

DeviceInfoEx dataDevice(const InetAddr &address)
{
    DeviceInfoEx device;
    device.setDeviceAddr(address);
    return device;
}

// A new connection to the device's address, carrying the given head parser.
int connectDataTransfer(int transferType, const SafePointer<ICommandHeadParser> &parser,
                        const DeviceInfoEx &device, SafePointer<ITransfer> &made, int receiveBufferSize = 0)
{
    registerTransferFactories();
    const int connected = createConnectedTransferRef(device, transferType, made, kConnectTimeoutMs);
    if (connected != 0)
        return connected;
    if (receiveBufferSize > 0)
        made->setReceiveBufferSize(receiveBufferSize);
    made->setHeadParser(parser);
    return 0;
}

// Asks for a data channel over the session; a refusal closes the session.
int requestDataChannel(const SafePointer<SDKSession> &session, int &dataChannelId)
{
    EtDataChannelId channel;
    const int result = PARAM_I0_O1(session.get(), kDataChannel, channel);
    if (result != 0) {
        session->close();
        return result;
    }
    dataChannelId = channel.getId();
    return 0;
}

SafePointer<SDKSession> temporarySession(const SafePointer<ITransfer> &transfer, const DeviceInfoEx &device)
{
    const SafePointer<SDKSession> session(new SDKSession);
    session->setTransfer(transfer);
    session->setDeviceInfo(device);
    session->setReceiveTimeout(kReceiveTimeoutMs);
    return session;
}
} // namespace

int getSessionConnectAddress(const SafePointer<SDKSession> &session, InetAddr &out)
{
    if (!session.get())
        return -4;
    const DeviceInfoEx device = session->getDeviceInfo();
    out = device.getConnectAddr();
    return 0;
}

int openDataChannel(int transferType, const SafePointer<ICommandHeadParser> &parser, const InetAddr &address,
                    SafePointer<ITransfer> &transfer, int &dataChannelId)
{
    const DeviceInfoEx device = dataDevice(address);
    SafePointer<ITransfer> made;
    if (const int connected = connectDataTransfer(transferType, parser, device, made); connected != 0)
        return connected;
    if (const int result = requestDataChannel(temporarySession(made, device), dataChannelId); result != 0)
        return result;
    made->extensionHook2();
    transfer = made;
    return 0;
}

int openDataChannelOnSession(int transferType, const SafePointer<ICommandHeadParser> &parser,
                             const InetAddr &address, const SafePointer<SDKSession> &session,
                             int &dataChannelId)
{
    const DeviceInfoEx device = dataDevice(address);
    SafePointer<ITransfer> made;
    if (const int connected = connectDataTransfer(transferType, parser, device, made); connected != 0)
        return connected;
    if (!session.get())
        return -4;
    session->setTransfer(made);
    session->setDeviceInfo(device);
    if (const int result = requestDataChannel(session, dataChannelId); result != 0)
        return result;
    made->extensionHook2();
    return 0;
}

int openMediaDataChannel(int transferType, const SafePointer<ICommandHeadParser> &parser,
                         const InetAddr &address, SafePointer<ITransfer> &transfer, int &dataChannelId,
                         int &packFormat)
{
    const DeviceInfoEx device = dataDevice(address);
    SafePointer<ITransfer> made;
    if (const int connected = connectDataTransfer(transferType, parser, device, made, kMediaReceiveBuffer);
        connected != 0)
        return connected;
    const SafePointer<SDKSession> session = temporarySession(made, device);
    Protocol protocol;
    protocol.setType(1);
    PackFormat requested;
    requested.setMode(2);
    DomainList replies;
    const int result = session->sendCommand(kDataChannel, recordrequest::requestList(protocol, requested), replies);
    // -501 is also what a reply with another command id or a run of stray replies gives; only a
    // reply that came (it carries records) may lack its result record.
    if ((result != 0 && result != -501) || (result == -501 && replies.empty())) {
        session->close();
        return result;
    }
    EtDataChannelId channel;
    PackFormat replied;
    findReplyRecord(replies, channel);
    findReplyRecord(replies, replied);
    dataChannelId = channel.getId();
    packFormat = replied.getMode();
    made->extensionHook2();
    transfer = made;
    return 0;
}
