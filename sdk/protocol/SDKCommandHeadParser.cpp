#include "protocol/SDKCommandHeadParser.h"

#include "protocol/WireReader.h"

namespace {
constexpr uint8_t kMagic = 0xAF;
constexpr uint8_t kTerminator = 0x23;
constexpr uint8_t kFlagBit = 0x80;

uint8_t xorOf(const uint8_t *bytes, int count)
{
    uint8_t x = 0;
    for (int i = 0; i < count; ++i)
        x ^= bytes[i];
    return x;
}
} // namespace

void encodeHeadBytes(const SDKCommandHeadInfo &head, uint8_t out[kCommandHeadLength])
{
    out[0] = kMagic;
    out[1] = kMagic;
    putU16BE(out + 2, head.getProtocolType());
    putU16BE(out + 4, head.getSequence());
    out[6] = head.getFlagA() ? kFlagBit : 0;
    out[7] = head.getFlagB() ? kFlagBit : 0;
    putU32BE(out + 8, uint32_t(head.getCommandId()));
    putU32BE(out + 12, uint32_t(head.getSessionId()));
    putU32BE(out + 16, uint32_t(head.getPayloadLength()));
    out[20] = 0;
    out[21] = 0;
    out[22] = xorOf(out, 22);
    out[23] = kTerminator;
}

bool encodeHead(const SDKCommandHeadInfo &head, ByteBuffer &out)
{
    uint8_t bytes[kCommandHeadLength];
    encodeHeadBytes(head, bytes);
    if (!out.alloc(kCommandHeadLength))
        return false;
    return out.append(bytes, kCommandHeadLength);
}

bool decodeHead(const uint8_t *data, size_t length, SDKCommandHeadInfo &head)
{
    if (data == nullptr || length < size_t(kCommandHeadLength))
        return false;
    if (data[0] != kMagic || data[1] != kMagic || data[23] != kTerminator)
        return false;
    if (xorOf(data, 22) != data[22])
        return false;
    head.setProtocolType(getU16BE(data + 2));
    head.setSequence(getU16BE(data + 4));
    head.setFlagA((data[6] & kFlagBit) != 0);
    head.setFlagB((data[7] & kFlagBit) != 0);
    head.setCommandId(int32_t(getU32BE(data + 8)));
    head.setSessionId(int32_t(getU32BE(data + 12)));
    head.setPayloadLength(int32_t(getU32BE(data + 16)));
    return true;
}

bool SDKCommandHeadParser::createCommandHead(const SafePointer<CommandHeadInfo> &head, ByteBuffer &out)
{
    const auto *sdkHead = dynamic_cast<const SDKCommandHeadInfo *>(head.operator->());
    if (sdkHead == nullptr || sdkHead->getHeadType() != kSDKHeadType)
        return false;
    return encodeHead(*sdkHead, out);
}

bool SDKCommandHeadParser::parseCommandHead(const uint8_t *data, unsigned length,
                                            SafePointer<CommandHeadInfo> &head)
{
    auto *decoded = new SDKCommandHeadInfo();
    if (!decodeHead(data, length, *decoded)) {
        delete decoded;
        return false;
    }
    head = SafePointer<CommandHeadInfo>(decoded);
    return true;
}

bool SDKCommandHeadParser::parseCommandHead(ByteBuffer &in, SafePointer<CommandHeadInfo> &head)
{
    return parseCommandHead(in.getReadPtr(), unsigned(in.getLength()), head);
}

ICommandHeadParser *createHeadParser(int headType)
{
    if (headType == kSDKHeadType)
        return new SDKCommandHeadParser();
    return nullptr;
}
