#pragma once
// Command parsers: a command to the bytes of one whole message (header and payload) and
// back. SDKCommandParser carries a list of records (body parser chosen by command id),
// BinCommandParser a 32-bit value followed by raw bytes.

#include "base/ByteBuffer.h"
#include "base/SafePointer.h"
#include "protocol/CommandParam.h"

class ICommandProtocolParser
{
public:
    virtual ~ICommandProtocolParser() = default;
    // On success out holds exactly one message and nothing else.
    virtual bool createCommand(const SafePointer<CommandParam> &command, ByteBuffer &out) = 0;
    // in holds one received message; on success command holds a new command. A message
    // whose stated payload is longer than the bytes received, or above
    // kMaxCommandPayloadLength, is refused.
    virtual bool parseCommand(ByteBuffer &in, SafePointer<CommandParam> &command) = 0;
};

class SDKCommandParser : public ICommandProtocolParser
{
public:
    bool createCommand(const SafePointer<CommandParam> &command, ByteBuffer &out) override;
    bool parseCommand(ByteBuffer &in, SafePointer<CommandParam> &command) override;
};

class BinCommandParser : public ICommandProtocolParser
{
public:
    bool createCommand(const SafePointer<CommandParam> &command, ByteBuffer &out) override;
    bool parseCommand(ByteBuffer &in, SafePointer<CommandParam> &command) override;
};

// Protocol type 1 gives a new SDKCommandParser, 3 a new BinCommandParser, else nullptr.
ICommandProtocolParser *createProtocolParser(int protocolType);
