#pragma once
// In-memory form of a command header.

#include <cstdint>

class CommandHeadInfo
{
public:
    virtual ~CommandHeadInfo() = default;
};

// The header of the device command protocol. Fields are stored as given; encoding
// and decoding live in SDKCommandHeadParser.
class SDKCommandHeadInfo : public CommandHeadInfo
{
public:
    int32_t getHeadType() const { return headType; }
    void setHeadType(int32_t v) { headType = v; }
    int32_t getPayloadLength() const { return payloadLength; }
    void setPayloadLength(int32_t v) { payloadLength = v; }
    uint16_t getProtocolType() const { return protocolType; }
    void setProtocolType(uint16_t v) { protocolType = v; }
    uint16_t getSequence() const { return sequence; }
    void setSequence(uint16_t v) { sequence = v; }
    bool getFlagA() const { return flagA; }
    void setFlagA(bool v) { flagA = v; }
    bool getFlagB() const { return flagB; }
    void setFlagB(bool v) { flagB = v; }
    int32_t getCommandId() const { return commandId; }
    void setCommandId(int32_t v) { commandId = v; }
    int32_t getSessionId() const { return sessionId; }
    void setSessionId(int32_t v) { sessionId = v; }

    bool operator==(const SDKCommandHeadInfo &o) const
    {
        return headType == o.headType && payloadLength == o.payloadLength && protocolType == o.protocolType &&
               sequence == o.sequence && flagA == o.flagA && flagB == o.flagB && commandId == o.commandId &&
               sessionId == o.sessionId;
    }

private:
    int32_t headType = 0; // 1: the 24-byte header of this protocol
    int32_t payloadLength = 0;
    uint16_t protocolType = 0;
    uint16_t sequence = 0;
    bool flagA = false;
    bool flagB = false;
    int32_t commandId = 0;
    int32_t sessionId = 0;
};
