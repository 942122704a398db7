/*
 * Fixed records are turned into complete messages, and the messages into dictionary words.
 * sampleMessages fills the records and hands them to recordMessage or binaryMessage, which wrap
 * them in a command, let the matching parser serialise it and copy the buffer out through bytesOf.
 * protocolWords calls sampleMessages again and cuts its words from the resulting bytes, so new
 * samples bring their words along. A message that cannot be built comes back as an empty string,
 * which callers have to test for.
 */
#pragma once
// Whole messages of the main road made by the library's own command parsers, for the seed
// programs of the protocol fuzz targets: a login and its reply, keep-alive, results, stream
// commands, the fixed binary bodies and a binary command.

#include "domain/records/DataBuffer.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKCommandParser.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzseeds {

// An empty bytes means the parser refused the command, so check the size before cutting off the
// head.
struct SampleMessage
{
    int32_t commandId;
    std::string bytes; // head and payload
};

// The explicit length keeps zero bytes, which a C string copy would stop at.
inline std::string bytesOf(const ByteBuffer &b)
{
    return std::string(reinterpret_cast<const char *>(b.getReadPtr()), b.getLength());
}

// Puts a copy on the heap, so one local record can go into several messages and none of them
// points at the stack. T must derive from BaseDomain.
template <class T> SafePointer<BaseDomain> shared(const T &record)
{
    return SafePointer<BaseDomain>(new T(record));
}

// The raw command passes to a SafePointer in the createCommand call and must not be used after it.
inline std::string recordMessage(int32_t commandId, const DomainList &records, int32_t sessionId = 0,
                                 uint16_t sequence = 0)
{
    auto *command = new SDKCommandParam;
    SDKCommandHeadInfo head;
    head.setCommandId(commandId);
    head.setSessionId(sessionId);
    head.setSequence(sequence);
    command->setHead(head);
    command->setDomains(records);
    ByteBuffer out;
    if (!SDKCommandParser().createCommand(SafePointer<CommandParam>(command), out))
        return std::string();
    return bytesOf(out);
}

// For bodies made of a value and raw bytes instead of records. With empty data setData is not
// called, and session id and sequence keep the head's defaults.
inline std::string binaryMessage(int32_t commandId, int32_t value, const std::string &data)
{
    auto *command = new BinCommandParam;
    SDKCommandHeadInfo head;
    head.setCommandId(commandId);
    command->setHead(head);
    command->setValue(value);
    if (!data.empty())
        command->setData(reinterpret_cast<const uint8_t *>(data.data()), static_cast<int32_t>(data.size()));
    ByteBuffer out;
    if (!BinCommandParser().createCommand(SafePointer<CommandParam>(command), out))
        return std::string();
    return bytesOf(out);
}

// Order and ids matter to the seed programs. SessionReceiveSeeds keeps the first sample of each
// id, so its 10000 reply is the one holding ok, not refused. It also looks up 11002, 10000, 33005
// and 14006 with at(), which throws if one is missing or its payload exceeds 255 bytes.
inline std::vector<SampleMessage> sampleMessages()
{
    EtResult ok;
    EtResult refused;
    refused.setCode(-501);
    EtSessionId session;
    session.setSessionId(5);
    UserParam user;
    user.setUserName("admin");
    user.setPassword("YWRtaW4=");
    EtMakeKeyFrame keyFrame;
    keyFrame.setCameraId(1);
    keyFrame.setConsumerId(5);
    EtConsumerId consumer;
    consumer.setId(5);
    consumer.setCameraId(1);
    EtPTZOperation ptz;
    ptz.setPTZOperation("zoomin");
    ptz.setName("preset 1");
    EtFileDataPack pack;
    pack.setpackFlag(1);
    // The third byte is zero, so a string made from this array needs sizeof jpeg, or it would end
    // after two bytes.
    const uint8_t jpeg[] = {0xFF, 0xD8, 0x00, 0x01, 0xFF, 0xD9};
    pack.getdataBuffer().setData(jpeg, sizeof jpeg);
    DataBuffer picture;
    picture.setData(jpeg, sizeof jpeg);
    EtCOMWriteData com;
    com.getcomData().setData(jpeg, 2);
    com.setfirstValue(11);
    com.setsecondValue(-2);

    std::vector<SampleMessage> out = {
        {11001, recordMessage(11001, {shared(user)})},
        {11002, recordMessage(11002, {shared(ok), shared(session)})},
        {11007, recordMessage(11007, {shared(session)}, 5, 2)},
        {10000, recordMessage(10000, {shared(ok)}, 5, 2)},
        {10000, recordMessage(10000, {shared(refused)}, 5, 3)},
        {13006, recordMessage(13006, {shared(keyFrame)}, 5, 4)},
        {13003, recordMessage(13003, {shared(consumer)}, 5, 5)},
        {14006, recordMessage(14006, {shared(ok), shared(ptz)})},
        {15020, recordMessage(15020, {shared(pack), shared(ok)})},
        {47005, recordMessage(47005, {shared(pack), shared(refused)})},
        {31026, recordMessage(31026, {shared(ok), shared(picture)})},
        {33019, recordMessage(33019, {shared(com)})},
        {33026, recordMessage(33026, {shared(picture)})},
        {33005, binaryMessage(33005, 0, std::string(reinterpret_cast<const char *>(jpeg), sizeof jpeg))},
    };
    return out;
}

// The format's words: the head's magic and end bytes, each sample's command id as it travels
// (big-endian) and the element and attribute names of the XML bodies.
inline std::vector<std::string> protocolWords()
{
    std::vector<std::string> words;
    for (const SampleMessage &m : sampleMessages()) {
        // Skips samples that failed to build; substr would throw on an empty string when asked to
        // start past its end.
        if (m.bytes.size() < kCommandHeadLength)
            continue;
        words.push_back(m.bytes.substr(0, 2));
        words.push_back(m.bytes.substr(kCommandHeadLength - 1, 1));
        const uint32_t id = static_cast<uint32_t>(m.commandId);
        // Id 11002 is 0x2AFA and becomes 00 00 2A FA. The brace list keeps the leading zeros as
        // characters.
        words.push_back(std::string{char(id >> 24), char(id >> 16), char(id >> 8), char(id)});
        const std::string body = m.bytes.substr(kCommandHeadLength);
        // A word is '<' plus the name after it, without the closing bracket. Closing tags and the
        // XML declaration yield nothing, as '/' or '?' ends the name at once.
        for (std::size_t at = body.find('<'); at != std::string::npos; at = body.find('<', at + 1)) {
            std::size_t end = at + 1;
            while (end < body.size() &&
                   (std::isalnum(static_cast<unsigned char>(body[end])) || body[end] == '_'))
                ++end;
            if (end > at + 1)
                words.push_back(body.substr(at, end - at));
        }
        // Walks back from =" to the preceding space: in <R Name="x"> the match is at 7 and begin
        // stops at 3, so the word is Name=" with its opening quote.
        for (std::size_t at = body.find("=\""); at != std::string::npos; at = body.find("=\"", at + 2)) {
            std::size_t begin = at;
            while (begin > 0 && body[begin - 1] != ' ')
                --begin;
            words.push_back(body.substr(begin, at - begin + 2));
        }
    }
    // Added by hand because the tag loop cannot produce them. Words repeated across samples are
    // not filtered out here.
    words.push_back("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    words.push_back("</Parameters>");
    return words;
}

} // namespace fuzzseeds
