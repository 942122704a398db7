#pragma once
// Body parsers: turn the record list of a command into its payload and back. The parser
// is chosen by command id: a few ids carry a fixed binary layout, all others XML.

#include "base/ByteBuffer.h"
#include "protocol/CommandParam.h"

class ICommandBodyParser
{
public:
    virtual ~ICommandBodyParser() = default;
    // out holds exactly the payload on success.
    virtual bool createCommandBody(const DomainList &domains, ByteBuffer &out) = 0;
    // Appends the records of the payload to domains.
    virtual bool parseCommandBody(ByteBuffer &payload, DomainList &domains) = 0;
};

// A new body parser for the command id (the caller owns it).
ICommandBodyParser *createBodyParser(int commandId);
