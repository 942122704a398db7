#include "services/MessageSession.h"

#include "base/Socket.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "protocol/DataChannel.h"
#include "protocol/RecordRequest.h"
#include "protocol/SDKCommandParser.h"
#include "protocol/SDK_DeviceSessionCreator.h"
#include "protocol/TransferFactoryMap.h"

#include <cstdio>
#include <vector>

namespace {
constexpr int kConsumer = 42523;
constexpr int kSubscribe = 42527;
constexpr int kParseFailed = -233;
constexpr int kCut = -212;
// The data channel request's receive time-out.
constexpr int kDataChannelMs = 3000;
} // namespace

MessageSession::MessageSession(const DeviceInfoEx &device)
    : m_device(device), m_address(device.getDeviceAddr()), m_command(new SDKSession)
{
}

MessageSession::~MessageSession()
{
    close();
}

void MessageSession::interrupt()
{
    m_interrupted = true;
    SafePointer<SDKSession> opening;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_opening.get())
            opening = m_opening;
    }
    interruptSession(m_command);
    interruptSession(opening);
}

int MessageSession::login(int timeoutMs)
{
    if (m_interrupted)
        return kCut;
    registerTransferFactories();
    SafePointer<ITransfer> transfer;
    if (const int r = createConnectedTransferRef(m_device, kTCPTransferType, transfer, timeoutMs); r != 0)
        return r;
    transfer->setHeadParser(SafePointer<ICommandHeadParser>(createHeadParser(kSDKHeadType)));
    m_command->setTransfer(transfer);
    m_command->setDeviceInfo(m_device);
    m_command->setReceiveTimeout(timeoutMs);
    m_command->setSessionId(0);
    int r = SDK_DeviceSessionCreator::login(m_command);
    if (r == 0 && m_interrupted)
        r = kCut;
    if (r != 0)
        m_command->close();
    return r;
}

void MessageSession::logout()
{
    SDK_DeviceSessionCreator::logout(m_command);
    m_command->close();
    m_command->setSessionId(0);
}

int MessageSession::open(int timeoutMs)
{
    if (const int r = login(timeoutMs); r != 0)
        return r;
    // The data channel's request runs on a session interrupt() can reach.
    int channelId = -1;
    SafePointer<ITransfer> data;
    int opened = openPushChannel(m_device.getConnectAddr(), kDataChannelMs, m_lock, m_opening, data, channelId);
    if (opened == 0 && m_interrupted)
        opened = kCut;
    if (opened != 0) {
        closeTransfer(data);
        close();
        logout();
        return opened;
    }
    {
        std::lock_guard<std::mutex> reading(m_readLock);
        m_reader.reset();
        std::lock_guard<std::mutex> guard(m_lock);
        m_data = data;
        m_dataChannelId = channelId;
    }
    EtDataChannelId channel;
    channel.setId(channelId);
    EtConsumerId consumer;
    int result = PARAM_I1_O1(m_command.get(), kConsumer, channel, consumer);
    if (result == 0 && m_interrupted)
        result = kCut;
    if (result == 0)
        m_consumerId = consumer.getId();
    else
        close();
    logout();
    return result;
}

int MessageSession::subscribe(const std::set<int> &types, int timeoutMs)
{
    if (const int r = login(timeoutMs); r != 0)
        return r;
    EtConsumerId consumer;
    consumer.setId(m_consumerId);
    RecordList<ZQInterger> list;
    for (const int type : types) // a std::set is ascending
        list.emplace_back(type);
    const int result = PARAM_I2_O0(m_command.get(), kSubscribe, consumer, list);
    logout();
    return result;
}

void MessageSession::close()
{
    SafePointer<ITransfer> data;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_data.get()) {
            data = m_data;
            releaseReference(m_data);
        }
        m_consumerId = -1;
        m_dataChannelId = -1;
    }
    std::lock_guard<std::mutex> reading(m_readLock);
    closeTransfer(data);
}

int MessageSession::getSocket()
{
    std::lock_guard<std::mutex> guard(m_lock);
    Socket *socket = m_data.get() ? m_data->getSocket() : nullptr;
    return socket ? socket->getHandle() : -1;
}

bool MessageSession::isDataOpen()
{
    return getSocket() >= 0;
}

int MessageSession::recvMessage(int &commandId, DomainList &records, int timeoutMs)
{
    std::lock_guard<std::mutex> reading(m_readLock);
    SafePointer<ITransfer> data;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_data.get())
            data = m_data;
    }
    if (!data.get())
        return -212;
    ByteBuffer message;
    m_reader.setReceiveTimeout(timeoutMs);
    if (const int r = m_reader.read(*data, message); r != 0) {
        if (r == PushReader::kIncomplete)
            return r;
        std::printf("[%s %s %d] m_objDataTransferPtr->receiveCommand() Failed\n", "MessageSession",
                    "MessageSession::recvMessage", __LINE__);
        std::fflush(stdout);
        return r;
    }
    return parseMessage(message, commandId, records);
}

bool MessageSession::pushOverdue()
{
    std::lock_guard<std::mutex> reading(m_readLock);
    return m_reader.overdue();
}

int MessageSession::parseMessage(ByteBuffer &message, int &commandId, DomainList &records)
{
    SDKCommandParser parser;
    SafePointer<CommandParam> command;
    try {
        if (!parser.parseCommand(message, command)) {
            std::printf("[%s %s %d] objSDKCommandParser->parseCommand() Failed\n", "MessageSession",
                        "MessageSession::recvMessage", __LINE__);
            std::fflush(stdout);
            return kParseFailed;
        }
    } catch (...) {
        std::printf("[%s %s %d] try{}catch() Failed\n", "MessageSession", "MessageSession::recvMessage", __LINE__);
        std::fflush(stdout);
        return kParseFailed;
    }
    const auto *param = dynamic_cast<const SDKCommandParam *>(command.get());
    if (!param)
        return kParseFailed;
    commandId = param->getHead().getCommandId();
    records.insert(records.end(), param->getDomains().begin(), param->getDomains().end());
    return 0;
}
