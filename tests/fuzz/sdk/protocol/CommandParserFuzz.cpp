// Feeds outside bytes to the command parsers: either as a raw message (header checks
// included) or as a payload behind a valid header, so the body parsers are reached too.

#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKCommandParser.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
// Command ids that select each body parser, and one for the XML body.
const int kCommandIds[] = {14006, 15020, 47005, 31026, 33019, 33026, 10000, 11002};

void parseBoth(const uint8_t *bytes, size_t size)
{
    ByteBuffer in;
    if (!in.alloc(int(size) + 1) || (size > 0 && !in.append(bytes, unsigned(size))))
        return;
    SafePointer<CommandParam> command;
    SDKCommandParser().parseCommand(in, command);
    BinCommandParser().parseCommand(in, command);
    SafePointer<CommandHeadInfo> head;
    SDKCommandHeadParser().parseCommandHead(in, head);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    ++data;
    --size;
    if (mode & 1) {
        parseBoth(data, size);
        return 0;
    }
    SDKCommandHeadInfo head;
    head.setProtocolType(1);
    head.setCommandId(kCommandIds[(mode >> 1) % (sizeof kCommandIds / sizeof kCommandIds[0])]);
    // Mostly the true length; sometimes one the bytes do not back.
    head.setPayloadLength((mode & 0x80) ? int32_t(size) + (mode & 0x0F) : int32_t(size));
    std::vector<uint8_t> message(kCommandHeadLength + size);
    encodeHeadBytes(head, message.data());
    if (size > 0)
        std::copy(data, data + size, message.begin() + kCommandHeadLength);
    parseBoth(message.data(), message.size());
    return 0;
}
