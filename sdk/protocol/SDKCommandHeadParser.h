#pragma once
// The 24-byte command header: encoding, decoding and the head parser that transfers
// use to cut messages out of a byte stream.
//
// Layout (multi-byte fields big-endian):
//   0-1 magic AF AF | 2-3 protocolType | 4-5 sequence | 6 flagA in bit 7 | 7 flagB in bit 7
//   8-11 commandId | 12-15 sessionId | 16-19 payloadLength | 20-21 zero
//   22 XOR of bytes 0-21 | 23 '#'

#include "base/ByteBuffer.h"
#include "base/SafePointer.h"
#include "protocol/CommandHeadInfo.h"

#include <cstddef>
#include <cstdint>

constexpr int kCommandHeadLength = 24;
constexpr int kSDKHeadType = 1;
// Largest payload the library accepts from a peer. A header may state any 32-bit
// length; a longer (or negative) one is refused before anything is allocated.
constexpr int32_t kMaxCommandPayloadLength = 16 * 1024 * 1024;

// Writes the 24 header bytes of head into out.
void encodeHeadBytes(const SDKCommandHeadInfo &head, uint8_t out[kCommandHeadLength]);
// Replaces the content of out by exactly the 24 header bytes.
bool encodeHead(const SDKCommandHeadInfo &head, ByteBuffer &out);
// Checks magic, check byte and terminator of the first 24 bytes and fills head
// (headType is left as it was). The payload length is not checked here.
bool decodeHead(const uint8_t *data, size_t length, SDKCommandHeadInfo &head);
// True when a decoded payload length may be read: 0 to kMaxCommandPayloadLength.
inline bool isAcceptablePayloadLength(int32_t payloadLength)
{
    return payloadLength >= 0 && payloadLength <= kMaxCommandPayloadLength;
}

class ICommandHeadParser
{
public:
    virtual ~ICommandHeadParser() = default;
    virtual int getHeadLength() = 0;
    virtual bool createCommandHead(const SafePointer<CommandHeadInfo> &head, ByteBuffer &out) = 0;
    virtual bool parseCommandHead(const uint8_t *data, unsigned length,
                                  SafePointer<CommandHeadInfo> &head) = 0;
    virtual bool parseCommandHead(ByteBuffer &in, SafePointer<CommandHeadInfo> &head) = 0;
};

class SDKCommandHeadParser : public ICommandHeadParser
{
public:
    int getHeadLength() override { return kCommandHeadLength; }
    bool createCommandHead(const SafePointer<CommandHeadInfo> &head, ByteBuffer &out) override;
    bool parseCommandHead(const uint8_t *data, unsigned length, SafePointer<CommandHeadInfo> &head) override;
    bool parseCommandHead(ByteBuffer &in, SafePointer<CommandHeadInfo> &head) override;
};

// Head type 1 gives a new SDKCommandHeadParser, any other type none (nullptr).
// The caller owns the object.
ICommandHeadParser *createHeadParser(int headType);
