#pragma once
// Device replies as bytes for protocol tests: record replies through the command parser (with
// another protocol type patched into the head when asked) and binary replies.

#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKCommandParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace testsupport {
inline std::string messageBytes(const SafePointer<CommandParam> &command, ICommandProtocolParser &parser)
{
    ByteBuffer out;
    EXPECT_TRUE(parser.createCommand(command, out));
    return std::string(reinterpret_cast<const char *>(out.getReadPtr()), out.getLength());
}

// A record reply; protocolType other than 1 is patched into the head afterwards.
inline std::string recordReply(int32_t commandId, int32_t sessionId, uint16_t sequence,
                               const DomainList &records, uint16_t protocolType = 1)
{
    auto *command = new SDKCommandParam;
    SDKCommandHeadInfo head;
    head.setCommandId(commandId);
    head.setSessionId(sessionId);
    head.setSequence(sequence);
    command->setHead(head);
    command->setDomains(records);
    SDKCommandParser parser;
    std::string bytes = messageBytes(SafePointer<CommandParam>(command), parser);
    if (protocolType != 1) {
        SDKCommandHeadInfo patched;
        decodeHead(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), patched);
        patched.setProtocolType(protocolType);
        uint8_t raw[kCommandHeadLength];
        encodeHeadBytes(patched, raw);
        bytes.replace(0, kCommandHeadLength, reinterpret_cast<const char *>(raw), kCommandHeadLength);
    }
    return bytes;
}

inline std::string binaryReply(int32_t commandId, int32_t sessionId, uint16_t sequence, int32_t value,
                               const std::string &data)
{
    auto *command = new BinCommandParam;
    SDKCommandHeadInfo head;
    head.setCommandId(commandId);
    head.setSessionId(sessionId);
    head.setSequence(sequence);
    command->setHead(head);
    command->setValue(value);
    if (!data.empty())
        command->setData(reinterpret_cast<const uint8_t *>(data.data()), static_cast<int32_t>(data.size()));
    BinCommandParser parser;
    return messageBytes(SafePointer<CommandParam>(command), parser);
}

} // namespace testsupport
