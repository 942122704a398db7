#include "services/AlarmSession.h"

#include "base/Socket.h"
#include "domain/DomainContainer.h"
#include "domain/records/ProtocolRecords.h"
#include "protocol/DataChannel.h"
#include "protocol/RecordRequest.h"
#include "protocol/SDKCommandParser.h"
#include "protocol/SDK_DeviceSessionCreator.h"
#include "protocol/TransferFactoryMap.h"

namespace {
constexpr int kAlarmConsumer = 17007;
constexpr int kAlarmRelease = 17006;
constexpr int kAlarmPush = 17009;
constexpr int kBusy = -505;
constexpr int kParseFailed = -233;
constexpr int kCut = -212;
// The data channel request's receive time-out.
constexpr int kDataChannelMs = 3000;
} // namespace

AlarmSession::AlarmSession(const DeviceInfoEx &device, int timeoutMs, int receiveMs)
    : m_device(device), m_address(device.getDeviceAddr()), m_timeoutMs(timeoutMs), m_reader(receiveMs)
{
}

AlarmSession::~AlarmSession()
{
    disconnect();
    closeCommand();
}

void AlarmSession::logout()
{
    SafePointer<SDKSession> command;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_command.get())
            command = m_command;
    }
    if (!command.get())
        return;
    SDK_DeviceSessionCreator::logout(command);
    command->setSessionId(0);
}

void AlarmSession::closeCommand()
{
    SafePointer<SDKSession> command;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_command.get()) {
            command = m_command;
            releaseReference(m_command);
        }
    }
    if (command.get())
        command->close();
}

void AlarmSession::closeData()
{
    SafePointer<ITransfer> data;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_data.get()) {
            data = m_data;
            releaseReference(m_data);
        }
    }
    std::lock_guard<std::mutex> reading(*m_readLock);
    closeTransfer(data);
}

void AlarmSession::interrupt()
{
    m_interrupted = true;
    SafePointer<SDKSession> command, opening;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_command.get())
            command = m_command;
        if (m_opening.get())
            opening = m_opening;
    }
    interruptSession(command);
    interruptSession(opening);
}

int AlarmSession::connect()
{
    if (m_connected)
        return kBusy;
    closeCommand();
    registerTransferFactories();
    SafePointer<ITransfer> transfer;
    if (const int r = createConnectedTransferRef(m_device, kTCPTransferType, transfer, m_timeoutMs); r != 0)
        return r;
    transfer->setHeadParser(SafePointer<ICommandHeadParser>(createHeadParser(kSDKHeadType)));
    const SafePointer<SDKSession> command(new SDKSession);
    command->setDeviceInfo(m_device);
    command->setTransfer(transfer);
    command->setReceiveTimeout(m_timeoutMs);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_command = command;
    }
    if (m_interrupted) {
        closeCommand();
        return kCut;
    }
    if (const int r = SDK_DeviceSessionCreator::login(command); r != 0 || m_interrupted) {
        closeCommand();
        return r != 0 ? r : kCut;
    }
    // The data connection goes to the device's own address, never through the router. Its
    // request runs on a session interrupt() can reach.
    int channelId = 0;
    SafePointer<ITransfer> data;
    int opened = openPushChannel(m_address, kDataChannelMs, m_lock, m_opening, data, channelId);
    if (opened == 0 && m_interrupted)
        opened = kCut;
    if (opened != 0) {
        closeTransfer(data);
        if (!m_interrupted)
            logout();
        closeCommand();
        return opened;
    }
    {
        std::lock_guard<std::mutex> reading(*m_readLock);
        m_reader.reset();
        std::lock_guard<std::mutex> guard(m_lock);
        m_data = data;
    }
    EtDataChannelId channel;
    channel.setId(channelId);
    EtConsumerId consumer;
    if (const int r = PARAM_I1_O1(command.get(), kAlarmConsumer, channel, consumer); r != 0 || m_interrupted) {
        // A refused consumer leaves no data connection behind.
        closeData();
        if (!m_interrupted)
            logout();
        closeCommand();
        return r != 0 ? r : kCut;
    }
    m_consumerId = consumer.getId();
    logout();
    m_connected = true;
    return 0;
}

void AlarmSession::disconnect()
{
    if (const std::function<void()> release = takeDisconnect())
        release();
}

std::function<void()> AlarmSession::takeDisconnect()
{
    if (!m_connected.exchange(false))
        return {};
    SafePointer<SDKSession> command;
    SafePointer<ITransfer> data;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_command.get()) {
            command = m_command;
            releaseReference(m_command);
        }
        if (m_data.get()) {
            data = m_data;
            releaseReference(m_data);
        }
    }
    return [command, data, consumerId = m_consumerId, readLock = m_readLock] {
        if (command.get()) {
            EtConsumerId consumer;
            consumer.setId(consumerId);
            PARAM_I1_O0(command.get(), kAlarmRelease, consumer);
        }
        {
            std::lock_guard<std::mutex> reading(*readLock);
            closeTransfer(data);
        }
        if (command.get())
            command->close();
    };
}

int AlarmSession::getSocket()
{
    std::lock_guard<std::mutex> guard(m_lock);
    Socket *socket = m_data.get() ? m_data->getSocket() : nullptr;
    return socket ? socket->getHandle() : -1;
}

bool AlarmSession::isDataOpen()
{
    return getSocket() >= 0;
}

int AlarmSession::receiveAlarm(AlarmInfo &alarm, bool &isAlarm)
{
    isAlarm = false;
    std::lock_guard<std::mutex> reading(*m_readLock);
    SafePointer<ITransfer> data;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_data.get())
            data = m_data;
    }
    if (!data.get())
        return -212;
    ByteBuffer message;
    if (const int r = m_reader.read(*data, message); r != 0)
        return r;
    return parseAlarm(message, alarm, isAlarm);
}

bool AlarmSession::pushOverdue()
{
    std::lock_guard<std::mutex> reading(*m_readLock);
    return m_reader.overdue();
}

int AlarmSession::parseAlarm(ByteBuffer &message, AlarmInfo &alarm, bool &isAlarm)
{
    isAlarm = false;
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
    // Only an alarm push with its record is an alarm; anything else is read and dropped.
    if (param->getHead().getCommandId() == kAlarmPush && findDomain(param->getDomains(), alarm))
        isAlarm = true;
    return 0;
}
