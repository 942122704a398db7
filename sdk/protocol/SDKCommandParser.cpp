#include "protocol/SDKCommandParser.h"

#include "base/DebugPrint.h"
#include "protocol/CommandBodyParser.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/TraceRedaction.h"
#include "protocol/WireReader.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace {
constexpr const char *kSource = "SDKCommandParser";

// True when a trace of this level would be printed (avoids building redacted texts).
bool traceEnabled(int level)
{
    const DebugPrintState &state = debugPrintState();
    return state.enabled && level <= state.level;
}

// Joins header and payload into out (earlier content dropped).
bool writeMessage(SDKCommandHeadInfo &head, const uint8_t *body, int bodyLength, ByteBuffer &out)
{
    uint8_t headBytes[kCommandHeadLength];
    head.setPayloadLength(bodyLength);
    encodeHeadBytes(head, headBytes);
    if (!out.alloc(kCommandHeadLength + bodyLength) || !out.append(headBytes, kCommandHeadLength))
        return false;
    return bodyLength == 0 || out.append(body, bodyLength);
}

// Decodes the header of a received message and checks that its stated payload is
// acceptable and fully present; payload then points at it.
bool readMessage(ByteBuffer &in, SDKCommandHeadInfo &head, const uint8_t *&payload)
{
    const uint8_t *bytes = in.getReadPtr();
    const size_t length = in.getLength();
    if (!decodeHead(bytes, length, head))
        return false;
    const int32_t payloadLength = head.getPayloadLength();
    if (!isAcceptablePayloadLength(payloadLength) || length - kCommandHeadLength < size_t(payloadLength))
        return false;
    payload = bytes + kCommandHeadLength;
    return true;
}

// A payload copy with one extra zero byte, so an XML body ends as a text.
bool copyPayload(const uint8_t *payload, int32_t payloadLength, ByteBuffer &out)
{
    if (!out.alloc(payloadLength + 1))
        return false;
    if (payloadLength > 0 && !out.append(payload, payloadLength))
        return false;
    return true;
}
} // namespace

bool SDKCommandParser::createCommand(const SafePointer<CommandParam> &command, ByteBuffer &out)
{
    const auto *param = dynamic_cast<const SDKCommandParam *>(command.get());
    if (param == nullptr)
        return false;
    SDKCommandHeadInfo head = param->getHead();
    const int32_t commandId = head.getCommandId();
    std::unique_ptr<ICommandBodyParser> bodyParser(createBodyParser(commandId));
    if (!bodyParser) {
        debugPrint(1, kSource, "SDKCommandParser::createCommand nCommandId = %d createBodyParser failed \n",
                   commandId);
        return false;
    }
    ByteBuffer body;
    if (!bodyParser->createCommandBody(param->getDomains(), body)) {
        debugPrint(1, kSource, "SDKCommandParser::createCommand  nCommandId = %d createCommandBody failed \n",
                   commandId);
        return false;
    }
    head.setProtocolType(1);
    return writeMessage(head, body.getReadPtr(), int(body.getLength()), out);
}

namespace {
// Hands a parsed command to the caller's pointer; a full pointer table fails the parse and the
// command goes.
bool holdCommand(CommandParam *param, SafePointer<CommandParam> &command)
{
    std::unique_ptr<CommandParam> owned(param);
    try {
        command = SafePointer<CommandParam>(param);
    } catch (const ZQRuntimeError &) {
        return false;
    }
    owned.release();
    return true;
}
} // namespace

bool SDKCommandParser::parseCommand(ByteBuffer &in, SafePointer<CommandParam> &command)
{
    SDKCommandHeadInfo head;
    const uint8_t *payloadBytes = nullptr;
    if (!readMessage(in, head, payloadBytes))
        return false;
    const int32_t payloadLength = head.getPayloadLength();
    debugPrint(3, kSource, "recv:nPayloadLength =%d\n\n", payloadLength);
    ByteBuffer payload;
    if (!copyPayload(payloadBytes, payloadLength, payload))
        return false;
    const int32_t commandId = head.getCommandId();
    if (traceEnabled(3)) {
        const std::string text(reinterpret_cast<const char *>(payloadBytes), size_t(payloadLength));
        debugPrint(3, kSource, "recv:nCommandID =%d\n %s\n", commandId, redactCredentials(text).c_str());
    }
    std::unique_ptr<ICommandBodyParser> bodyParser(createBodyParser(commandId));
    if (!bodyParser) {
        debugPrint(1, kSource, "SDKCommandParser::parseCommand nCommandId = %d createBodyParser failed \n",
                   commandId);
        return false;
    }
    const ICommandBodyParser &parserRef = *bodyParser;
    debugPrint(3, kSource, "SDKCommandParser::parseCommand  CommandBodyParser name is %s\n",
               typeid(parserRef).name());
    DomainList domains;
    if (!bodyParser->parseCommandBody(payload, domains)) {
        debugPrint(1, kSource, "SDKCommandParser::parseCommand  nCommandId = %d parseCommandBody failed \n",
                   commandId);
        return false;
    }
    auto *param = new SDKCommandParam();
    param->setDomains(domains);
    param->setHead(head);
    return holdCommand(param, command);
}

bool BinCommandParser::createCommand(const SafePointer<CommandParam> &command, ByteBuffer &out)
{
    const auto *param = dynamic_cast<const BinCommandParam *>(command.get());
    if (param == nullptr)
        return false;
    SDKCommandHeadInfo head = param->getHead();
    const int32_t dataLength = (param->getData() && param->getDataLength() >= 1) ? param->getDataLength() : 0;
    std::string payload(size_t(4 + dataLength), '\0');
    putU32BE(reinterpret_cast<uint8_t *>(payload.data()), uint32_t(param->getValue()));
    if (dataLength > 0)
        payload.replace(4, size_t(dataLength), reinterpret_cast<const char *>(param->getData()),
                        size_t(dataLength));
    head.setProtocolType(3);
    return writeMessage(head, reinterpret_cast<const uint8_t *>(payload.data()), int(payload.size()), out);
}

bool BinCommandParser::parseCommand(ByteBuffer &in, SafePointer<CommandParam> &command)
{
    SDKCommandHeadInfo head;
    const uint8_t *payload = nullptr;
    if (!readMessage(in, head, payload))
        return false;
    WireReader r(payload, size_t(head.getPayloadLength()));
    int32_t value = 0;
    if (!r.readI32BE(value))
        return false;
    auto *param = new BinCommandParam();
    param->setHead(head);
    param->setValue(value);
    if (r.remaining() > 0)
        param->setData(payload + 4, int32_t(r.remaining()));
    return holdCommand(param, command);
}

ICommandProtocolParser *createProtocolParser(int protocolType)
{
    switch (protocolType) {
    case 1:
        return new SDKCommandParser();
    case 3:
        return new BinCommandParser();
    default:
        return nullptr;
    }
}
