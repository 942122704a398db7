#include "protocol/SDKSession.h"

#include "domain/records/ProtocolRecords.h"
#include "protocol/ReplyTable.h"
#include "protocol/SDKCommandParser.h"
#include "protocol/TransferFactoryMap.h"

#include <chrono>
#include <cstring>
#include <thread>

SDKSession::SDKSession() = default;

SDKSession::~SDKSession() = default;

SDKCommandHeadInfo SDKSession::makeHead(int commandId, uint16_t sequence, uint16_t protocolType) const
{
    SDKCommandHeadInfo head;
    head.setHeadType(kSDKHeadType);
    head.setProtocolType(protocolType);
    head.setCommandId(commandId);
    head.setSessionId(m_sessionId);
    head.setSequence(sequence);
    head.setFlagA(false);
    head.setFlagB(false);
    return head;
}

int SDKSession::sendCommand(int commandId, const DomainList &requests, DomainList &replies)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    return exchangeLocked(commandId, requests, replies);
}

bool SDKSession::trySendCommand(int commandId, const DomainList &requests, DomainList &replies, int &result)
{
    return sendCommandWithin(commandId, requests, replies, 0, result);
}

bool SDKSession::sendCommandWithin(int commandId, const DomainList &requests, DomainList &replies, int waitMs,
                                   int &result)
{
    if (!lockWithin(waitMs))
        return false;
    result = exchangeLocked(commandId, requests, replies);
    m_lock.unlock(__FILE__, __LINE__);
    return true;
}

bool SDKSession::lockWithin(int waitMs)
{
    const SteadyDeadline until = deadlineIn(waitMs < 0 ? 0 : waitMs);
    for (;;) {
        if (m_lock.tryLock(__FILE__, __LINE__))
            return true;
        if (remainingMs(until) == 0)
            return false;
        // The exchange that holds it ends by its own deadline; a short poll keeps this wait
        // within its bound without a second lock beside the session's mutex.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

int SDKSession::exchangeLocked(int commandId, const DomainList &requests, DomainList &replies)
{
    if (!m_transfer.get())
        return -4;
    // The reply time-out counts from the request, for the whole reply and every stray before it.
    const SteadyDeadline deadline = deadlineIn(m_receiveTimeoutMs);
    const uint16_t sequence = nextSequence();
    // A full pointer table fails this exchange only (-234 building the request, -233 reading
    // the reply); nothing of it reaches the caller's thread as a raise.
    int sent = -234;
    try {
        sent = sendRequest(*m_transfer, commandId, sequence, requests);
    } catch (const SafePointerTableFull &) {
    }
    if (sent != 0)
        return sent;
    try {
        return receiveResponseUntil(*m_transfer, commandId, sequence, replies, deadline);
    } catch (const SafePointerTableFull &) {
        return -233;
    }
}

int SDKSession::sendOneWay(int commandId, const DomainList &requests)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_transfer.get())
        return -4;
    try {
        return sendRequest(*m_transfer, commandId, nextSequence(), requests);
    } catch (const SafePointerTableFull &) {
        return -234;
    }
}

int SDKSession::sendBinaryCommand(int commandId, int value, const uint8_t *requestBytes, int requestLength,
                                  uint8_t *replyBuffer, int replyCapacity, int &replyLength)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (!m_transfer.get())
        return -4;
    const SteadyDeadline deadline = deadlineIn(m_receiveTimeoutMs);
    const uint16_t sequence = nextSequence();
    const int sent = sendBinaryRequest(*m_transfer, commandId, sequence, value, requestBytes, requestLength);
    if (sent != 0)
        return sent;
    try {
        return receiveBinaryResponseUntil(*m_transfer, commandId, sequence, replyBuffer, replyCapacity,
                                          replyLength, deadline);
    } catch (const SafePointerTableFull &) {
        return -233;
    }
}

namespace {
// Holds a request for its parser; a full pointer table fails the request (-234) and frees it.
bool holdRequest(CommandParam *command, SafePointer<CommandParam> &held)
{
    try {
        held = SafePointer<CommandParam>(command);
        return true;
    } catch (const ZQRuntimeError &) {
        delete command;
        return false;
    }
}
} // namespace

int SDKSession::sendRequest(ITransfer &transfer, int commandId, uint16_t sequence, const DomainList &requests)
{
    auto *command = new SDKCommandParam;
    command->setHead(makeHead(commandId, sequence, m_protocolType));
    command->setDomains(requests);
    SafePointer<CommandParam> held;
    if (!holdRequest(command, held))
        return -234;
    SDKCommandParser parser;
    ByteBuffer message;
    if (!parser.createCommand(held, message))
        return -234;
    return transfer.sendCommand(message, m_connectAddress, kSendTimeoutMs);
}

int SDKSession::receiveResponse(ITransfer &transfer, int commandId, uint16_t sequence, DomainList &replies)
{
    return receiveResponseUntil(transfer, commandId, sequence, replies, deadlineIn(m_receiveTimeoutMs));
}

int SDKSession::receiveResponseUntil(ITransfer &transfer, int commandId, uint16_t sequence, DomainList &replies,
                                     SteadyDeadline deadline)
{
    SDKCommandParser parser;
    for (int strays = 0;;) {
        ByteBuffer message;
        InetAddr sender;
        const int received = transfer.receiveCommandUntil(message, deadline, sender);
        if (received != 0)
            return received;
        SafePointer<CommandParam> parsed;
        if (!parser.parseCommand(message, parsed))
            return -233;
        auto &command = static_cast<SDKCommandParam &>(*parsed);
        const SDKCommandHeadInfo &head = command.getHead();
        m_protocolType = head.getProtocolType();
        int32_t replyCommandId = 0;
        if (!findReplyCommandId(commandId, replyCommandId))
            return -506;
        if (head.getSessionId() == m_sessionId && head.getSequence() == sequence) {
            if (head.getCommandId() != replyCommandId)
                return -501;
            int result = -501;
            for (const SafePointer<BaseDomain> &record : command.getDomains()) {
                if (record->getTypeId() == EtResult::kTypeId)
                    result = static_cast<const EtResult &>(*record).getCode();
                replies.push_back(record);
            }
            return result;
        }
        // A reply to some other request (a late one, or another session's): skipped.
        if (++strays > m_strayLimit)
            return -501;
    }
}

int SDKSession::sendBinaryRequest(ITransfer &transfer, int commandId, uint16_t sequence, int value,
                                  const uint8_t *bytes, int length)
{
    auto *command = new BinCommandParam;
    command->setHead(makeHead(commandId, sequence, BinCommandParam::kParamType));
    command->setValue(value);
    if (bytes && length > 0 && !command->setData(bytes, length)) {
        delete command;
        return -234;
    }
    SafePointer<CommandParam> held;
    if (!holdRequest(command, held))
        return -234;
    BinCommandParser parser;
    ByteBuffer message;
    if (!parser.createCommand(held, message))
        return -234;
    return transfer.sendCommand(message, m_connectAddress, kSendTimeoutMs);
}

int SDKSession::receiveBinaryResponse(ITransfer &transfer, int commandId, uint16_t sequence,
                                      uint8_t *replyBuffer, int replyCapacity, int &replyLength)
{
    return receiveBinaryResponseUntil(transfer, commandId, sequence, replyBuffer, replyCapacity, replyLength,
                                      deadlineIn(m_receiveTimeoutMs));
}

int SDKSession::receiveBinaryResponseUntil(ITransfer &transfer, int commandId, uint16_t sequence,
                                           uint8_t *replyBuffer, int replyCapacity, int &replyLength,
                                           SteadyDeadline deadline)
{
    BinCommandParser parser;
    for (int strays = 0;;) {
        ByteBuffer message;
        InetAddr sender;
        const int received = transfer.receiveCommandUntil(message, deadline, sender);
        if (received != 0)
            return received;
        SafePointer<CommandParam> parsed;
        if (!parser.parseCommand(message, parsed))
            return -233;
        const auto &command = static_cast<const BinCommandParam &>(*parsed);
        const SDKCommandHeadInfo &head = command.getHead();
        int32_t replyCommandId = 0;
        if (!findReplyCommandId(commandId, replyCommandId))
            return -506;
        if (head.getCommandId() == replyCommandId && head.getSessionId() == m_sessionId &&
            head.getSequence() == sequence) {
            // Bytes that do not fit leave the length as the caller had it.
            if (replyBuffer && replyCapacity != 0) {
                const int length = command.getDataLength();
                if (replyCapacity < length)
                    return -10;
                if (length > 0)
                    std::memcpy(replyBuffer, command.getData(), static_cast<size_t>(length));
                replyLength = length;
            } else {
                replyLength = 0;
            }
            return command.getValue();
        }
        if (++strays > m_strayLimit)
            return -501;
    }
}

void SDKSession::setTransfer(const SafePointer<ITransfer> &transfer)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    std::lock_guard<std::mutex> guard(m_transferRefLock);
    m_transfer = transfer;
}

SafePointer<ITransfer> SDKSession::getTransfer()
{
    std::lock_guard<std::mutex> guard(m_transferRefLock);
    return m_transfer.get() ? m_transfer : SafePointer<ITransfer>();
}

void SDKSession::close()
{
    // Wake an exchange that waits on the connection, so that closing never waits for a
    // receive time-out; then close under the session's mutex.
    const SafePointer<ITransfer> transfer = getTransfer();
    if (transfer.get())
        transfer->interrupt();
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    registerTransferFactories();
    closeTransfer(m_transfer);
}

void SDKSession::setDeviceInfo(const DeviceInfoEx &device)
{
    m_device = device;
    m_connectAddress = device.getConnectAddr();
}
