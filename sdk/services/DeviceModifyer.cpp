#include "services/DeviceModifyer.h"

#include "base/PasswordCodec.h"
#include "base/Socket.h"
#include "domain/DomainContainer.h"
#include "domain/records/ProtocolRecords.h"
#include "protocol/CommandParam.h"
#include "protocol/SDKCommandParser.h"
#include "protocol/TransferFactoryMap.h"
#include "services/MulticastAdapters.h"

namespace {
constexpr int kNotSupported = -217;
constexpr int kNoMemory = -2;
constexpr int kBindFailed = -203;
constexpr int kEncodeFailed = -663;
constexpr int kBuildFailed = -234;
constexpr int kParseFailed = -233;
constexpr int kUnexpected = -501;
constexpr int kSendTimeoutMs = 3000;

const char *groupOf(int version)
{
    return version == 2 ? "ff12::1" : "234.5.6.7";
}

int socketOf(ITransfer &transfer)
{
    Socket *socket = transfer.getSocket();
    return socket ? socket->getHandle() : -1;
}
} // namespace

void DeviceModifyer::prepare()
{
    registerUDPTransferFactory();
    registerTCPTransferFactory();
}

int DeviceModifyer::open(const InetAddr &local, SafePointer<ITransfer> &transfer, std::string &adapter)
{
    const int version = local.getIPProtoVer();
    ITransferFactory *factory = TransferFactoryMap::getInstance()->getFactory(kUDPTransferType);
    if (!factory)
        return kNotSupported;
    ITransfer *made = factory->createTransfer(version);
    if (!made)
        return kNoMemory;
    const SafePointer<ITransfer> created(made);
    if (const int r = created->open(); r != 0)
        return r;
    created->setReuseAddress(true);
    // Linux delivers no group traffic to a socket bound to a unicast address: the answer is read
    // on the any address, with the group joined on the interface that holds the local address,
    // and the request leaves from that interface.
    adapter = interfaceOfAddress(local.getIP());
    InetAddr any;
    any.setIP(version == 2 ? "::" : "0.0.0.0");
    any.setPORT(kListenPort);
    any.setIPProtoVer(version);
    if (adapter.empty() || created->bind(any) != 0) {
        created->close();
        return kBindFailed;
    }
    const int socket = socketOf(*created);
    if (version == 1)
        multicast::ownMembershipsOnly(socket);
    multicast::sendFrom(socket, version, adapter);
    if (!multicast::join(socket, version, groupOf(version), adapter)) {
        created->close();
        return kBindFailed;
    }
    transfer = created;
    return 0;
}

int DeviceModifyer::setHostNetwork(const InetAddr &localAddress, const HostNetwork &settings, const User &credentials,
                                   const DeviceId &device)
{
    const int version = localAddress.getIPProtoVer();
    if (version != 1 && version != 2)
        return kNotSupported;
    SafePointer<ITransfer> transfer;
    std::string adapter;
    if (const int r = open(localAddress, transfer, adapter); r != 0)
        return r;
    const uint16_t sequence = nextSequence();
    int result = sendRequest(*transfer, sequence, settings, credentials, device);
    if (result == 0)
        result = waitReply(*transfer, sequence);
    release(*transfer, adapter);
    return result;
}

int DeviceModifyer::sendRequest(ITransfer &transfer, uint16_t sequence, const HostNetwork &settings,
                                const User &credentials, const DeviceId &device)
{
    const int version = transfer.getIPVersion() == 2 ? 2 : 1;
    InetAddr destination;
    destination.setIP(groupOf(version));
    destination.setPORT(kDevicePort);
    destination.setIPProtoVer(version);
    // The wire form of the credentials: an obfuscation the devices share, not a secret.
    User user;
    std::string name;
    std::string password;
    if (!encodePassword(credentials.getUserName(), name) || !encodePassword(credentials.getPassword(), password))
        return kEncodeFailed;
    user.setUserName(name);
    user.setPassword(password);
    EtAdapterType adapterType;
    adapterType.setType(0);
    EtIPProtoVer protoVer;
    protoVer.setIPProtoVer(settings.getIPProtoVer());

    auto *param = new SDKCommandParam;
    const SafePointer<CommandParam> command(param);
    SDKCommandHeadInfo head;
    head.setCommandId(kRequest);
    head.setSequence(sequence);
    head.setSessionId(0);
    param->setHead(head);
    DomainList records;
    records.push_back(SafePointer<BaseDomain>(new User(user)));
    records.push_back(SafePointer<BaseDomain>(new DeviceId(device)));
    records.push_back(SafePointer<BaseDomain>(new EtAdapterType(adapterType)));
    records.push_back(SafePointer<BaseDomain>(new EtIPProtoVer(protoVer)));
    records.push_back(SafePointer<BaseDomain>(new HostNetwork(settings)));
    param->setDomains(records);
    ByteBuffer bytes;
    SDKCommandParser parser;
    if (!parser.createCommand(command, bytes))
        return kBuildFailed;
    return transfer.sendCommand(bytes, destination, kSendTimeoutMs);
}

int DeviceModifyer::readReply(ByteBuffer &message, uint16_t sequence, int &result)
{
    SDKCommandParser parser;
    SafePointer<CommandParam> command;
    try {
        if (!parser.parseCommand(message, command))
            return kParseFailed;
    } catch (...) {
        return kParseFailed;
    }
    const auto *param = dynamic_cast<const SDKCommandParam *>(command.get());
    if (!param)
        return kParseFailed;
    const SDKCommandHeadInfo &head = param->getHead();
    const int id = head.getCommandId();
    if ((id != kReply && id != kGenericReply) || head.getSessionId() != 0 || head.getSequence() != sequence)
        return 0;
    // The device's verdict: a refusal (a wrong password) is no success. No Result: 0.
    EtResult code;
    result = findDomain(param->getDomains(), code) ? code.getCode() : 0;
    return 1;
}

int DeviceModifyer::waitReply(ITransfer &transfer, uint16_t sequence)
{
    for (int unrelated = 0;;) {
        ByteBuffer message;
        InetAddr sender;
        if (const int r = transfer.receiveCommand(message, m_receiveTimeoutMs, sender); r != 0)
            return r;
        int result = 0;
        const int read = readReply(message, sequence, result);
        if (read < 0)
            return read;
        if (read == 1)
            return result;
        if (++unrelated >= kUnrelatedLimit)
            return kUnexpected;
    }
}

void DeviceModifyer::release(ITransfer &transfer, const std::string &adapter)
{
    const int version = transfer.getIPVersion() == 2 ? 2 : 1;
    multicast::leave(socketOf(transfer), version, groupOf(version), adapter);
    transfer.close();
}
