// The fixed binary bodies and the binary command: layouts, round trips and refusal of
// truncated, over-long and corrupted input without reading past the received bytes.

#include "domain/DomainContainer.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/ProtocolRecords.h"
#include "protocol/BinaryBodyParsers.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKCommandParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Takes getLength bytes from the read pointer on, which is the unread part of the buffer.
Bytes toBytes(const ByteBuffer &b)
{
    return Bytes(b.getReadPtr(), b.getReadPtr() + b.getLength());
}

// Two digits make one byte, so "7570" gives 0x75 and 0x70. The bound i + 1 leaves out an odd last
// digit.
Bytes hexBytes(const std::string &hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// A whole message around a payload, with a correct header.
Bytes message(int commandId, const Bytes &payload, uint16_t protocolType = 1)
{
    // The length is taken from the payload as given. A payload cut by a test therefore comes with
    // a header that agrees with it, and the refusal has to come from the body parser.
    SDKCommandHeadInfo head;
    head.setProtocolType(protocolType);
    head.setCommandId(commandId);
    head.setPayloadLength(int32_t(payload.size()));
    uint8_t h[kCommandHeadLength];
    encodeHeadBytes(head, h);
    Bytes out(kCommandHeadLength + payload.size());
    std::copy(h, h + kCommandHeadLength, out.begin());
    std::copy(payload.begin(), payload.end(), out.begin() + kCommandHeadLength);
    return out;
}

bool parseMessage(const Bytes &bytes, SafePointer<CommandParam> &out, bool binary = false)
{
    ByteBuffer in;
    // One byte more than the message, so an empty message still asks for a non-zero size. The
    // append is skipped in that case because data() of an empty vector may be null.
    EXPECT_TRUE(in.alloc(int(bytes.size()) + 1));
    if (!bytes.empty())
        in.append(bytes.data(), unsigned(bytes.size()));
    if (binary)
        return BinCommandParser().parseCommand(in, out);
    return SDKCommandParser().parseCommand(in, out);
}

// Only the command id is set in the head; createCommand picks the body layout by it and fills in
// the payload length. The parameter object goes into a SafePointer and is not deleted here.
Bytes buildMessage(int commandId, const DomainList &records)
{
    auto *param = new SDKCommandParam();
    SDKCommandHeadInfo head;
    head.setCommandId(commandId);
    param->setHead(head);
    param->setDomains(records);
    ByteBuffer out;
    EXPECT_TRUE(SDKCommandParser().createCommand(SafePointer<CommandParam>(param), out));
    return toBytes(out);
}

// A cast to a reference throws std::bad_cast for another kind of command, so a wrong type ends the
// test and is not read as a list of records.
const DomainList &domainsOf(const SafePointer<CommandParam> &command)
{
    return dynamic_cast<SDKCommandParam &>(*command).getDomains();
}

EtResult result(int code)
{
    EtResult r;
    r.setCode(code);
    return r;
}

// Puts a copy of the record on the heap, so changing the original afterwards does not alter a list
// that was already built.
template <class T> SafePointer<BaseDomain> shared(const T &record)
{
    return SafePointer<BaseDomain>(new T(record));
}

TEST(BinaryBodyTest, PTZOperationLayoutAndRoundTrip)
{
    EtPTZOperation op;
    op.setCameraId(1);
    op.setPTZId(1);
    op.setPTZOperation("up");
    // Code 0 (no EtResult given), CameraId 1, L1 2, "up", L2 0, PTZId 1.
    const Bytes payload = hexBytes("00000000"
                                   "00000001"
                                   "00000002"
                                   "7570"
                                   "00000000"
                                   "00000001");
    const Bytes built = buildMessage(14006, {shared(op)});
    // 24 header bytes, then 4 + 4 + 4 + 2 + 4 + 4 = 22 bytes of payload.
    ASSERT_EQ(built.size(), 24 + payload.size());
    EXPECT_EQ(Bytes(built.begin() + 24, built.end()), payload);

    op.setCameraId(3);
    op.setPTZId(9);
    op.setPTZOperation("zoomin");
    op.setName("preset 1");
    SafePointer<CommandParam> parsed;
    // The optional EtResult supplies the leading code word, and -501 shows that its sign survives.
    // Records are looked up by type, so their order in the list does not matter.
    ASSERT_TRUE(parseMessage(buildMessage(14006, {shared(result(-501)), shared(op)}), parsed));
    EtPTZOperation back;
    EtResult code;
    ASSERT_TRUE(findDomain(domainsOf(parsed), back));
    ASSERT_TRUE(findDomain(domainsOf(parsed), code));
    EXPECT_TRUE(back == op);
    EXPECT_EQ(code.getCode(), -501);
}

TEST(BinaryBodyTest, PTZOperationWithoutOrWithAShortTailTakesPTZId1)
{
    // Code 0, CameraId 5, "a" and "b" with a length word each, then PTZId 7: 22 bytes. The cuts
    // keep 18, 19 and 21 of them, so the id is missing or incomplete; a partial id is dropped in
    // favour of 1, not read from the bytes that are left.
    const Bytes full = hexBytes("00000000000000050000000161000000016200000007");
    for (size_t cut : {full.size() - 4, full.size() - 3, full.size() - 1}) {
        SafePointer<CommandParam> parsed;
        ASSERT_TRUE(parseMessage(message(14006, Bytes(full.begin(), full.begin() + long(cut))), parsed))
            << cut;
        EtPTZOperation op;
        ASSERT_TRUE(findDomain(domainsOf(parsed), op));
        EXPECT_EQ(op.getPTZId(), 1);
        EXPECT_EQ(op.getPTZOperation(), "a");
        EXPECT_EQ(op.getName(), "b");
    }
    // Texts are read up to a zero byte inside their length.
    SafePointer<CommandParam> parsed;
    // L1 is 3 over the bytes 61 00 63. The text ends at the zero, but the parser still has to step
    // over all 3 bytes to find L2; the one byte after L2 is a short tail again.
    ASSERT_TRUE(parseMessage(message(14006, hexBytes("0000000000000001000000036100630000000000")), parsed));
    EtPTZOperation op;
    ASSERT_TRUE(findDomain(domainsOf(parsed), op));
    EXPECT_EQ(op.getPTZOperation(), "a");
}

TEST(BinaryBodyTest, FileReadDataCodeIsWrittenBigEndianAndReadLeastSignificantFirst)
{
    // The layout is the data length in 4 bytes, the pack flag in 1, the code in 4 and then the
    // data, so the length word does not count the flag or the code.
    EtFileDataPack pack;
    pack.setpackFlag(2);
    const uint8_t data[] = {'a', 'b', 'c'};
    pack.getdataBuffer().setData(data, 3);
    const Bytes built = buildMessage(47005, {shared(pack), shared(result(1))});
    EXPECT_EQ(Bytes(built.begin() + 24, built.end()), hexBytes("000000030200000001616263"));

    SafePointer<CommandParam> parsed;
    // The code bytes 01 00 00 00 give 1 only when read least significant first; the other order
    // would give 16777216. A data length of 0 is valid and yields a pack with an empty buffer.
    ASSERT_TRUE(parseMessage(message(15020, hexBytes("000000000101000000")), parsed));
    EtFileDataPack back;
    EtResult code;
    ASSERT_TRUE(findDomain(domainsOf(parsed), back));
    ASSERT_TRUE(findDomain(domainsOf(parsed), code));
    EXPECT_EQ(back.getpackFlag(), 1);
    EXPECT_EQ(back.getdataBuffer().getDataLength(), 0);
    EXPECT_EQ(code.getCode(), 1);

    // Only flag and data are compared after this round trip, because the two byte orders differ:
    // the code 1 was written as 00000001 and reads back as 0x01000000.
    ASSERT_TRUE(parseMessage(built, parsed)); // 47005 uses the same layout
    ASSERT_TRUE(findDomain(domainsOf(parsed), back));
    EXPECT_EQ(back.getpackFlag(), 2);
    ASSERT_EQ(back.getdataBuffer().getDataLength(), 3);
    EXPECT_EQ(Bytes(back.getdataBuffer().getData(), back.getdataBuffer().getData() + 3),
              Bytes(data, data + 3));
}

TEST(BinaryBodyTest, SnapshotSerialWriteAndImportRoundTrip)
{
    // The zero in the middle checks that the data is taken by its length and does not end at a
    // zero byte.
    const uint8_t bytes[] = {0xFF, 0xD8, 0x00, 0x01, 0xFF, 0xD9};
    DataBuffer picture;
    picture.setData(bytes, 6);
    // The four ids share one layout: data length 6, code 7, then the 6 bytes. The length word
    // comes before the code but counts only the data.
    for (int id : {31026, 32743, 32821, 33028}) {
        const Bytes built = buildMessage(id, {shared(result(7)), shared(picture)});
        EXPECT_EQ(Bytes(built.begin() + 24, built.end()), hexBytes("0000000600000007FFD80001FFD9")) << id;
        SafePointer<CommandParam> parsed;
        ASSERT_TRUE(parseMessage(built, parsed)) << id;
        DataBuffer back;
        EtResult code;
        ASSERT_TRUE(findDomain(domainsOf(parsed), back));
        ASSERT_TRUE(findDomain(domainsOf(parsed), code));
        EXPECT_EQ(Bytes(back.getData(), back.getData() + back.getDataLength()), Bytes(bytes, bytes + 6));
        EXPECT_EQ(code.getCode(), 7);
    }

    EtCOMWriteData com;
    com.getcomData().setData(bytes, 2);
    com.setfirstValue(11);
    com.setsecondValue(-2);
    Bytes built = buildMessage(33019, {shared(com)});
    // Length 2, the bytes FF D8, then 11 as 0000000B and -2 in two's complement as FFFFFFFE. Both
    // values follow the data, so a parser can find them only after checking the length.
    EXPECT_EQ(Bytes(built.begin() + 24, built.end()), hexBytes("00000002FFD80000000BFFFFFFFE"));
    SafePointer<CommandParam> parsed;
    ASSERT_TRUE(parseMessage(built, parsed));
    EtCOMWriteData comBack;
    ASSERT_TRUE(findDomain(domainsOf(parsed), comBack));
    EXPECT_EQ(comBack.getfirstValue(), 11);
    EXPECT_EQ(comBack.getsecondValue(), -2);
    ASSERT_EQ(comBack.getcomData().getDataLength(), 2);
    EXPECT_EQ(comBack.getcomData().getData()[1], 0xD8);

    // This body has no code word, so the data starts at byte 4 and not at byte 8.
    built = buildMessage(33026, {shared(picture)});
    EXPECT_EQ(Bytes(built.begin() + 24, built.end()), hexBytes("00000006FFD80001FFD9"));
    ASSERT_TRUE(parseMessage(built, parsed));
    DataBuffer imported;
    ASSERT_TRUE(findDomain(domainsOf(parsed), imported));
    EXPECT_EQ(imported.getDataLength(), 6);
}

// The body parsers are called directly, without a header. A PTZ body can do without an EtResult
// but not without its EtPTZOperation; the other calls pass records whose data block is empty,
// which counts as missing.
TEST(BinaryBodyTest, BuildingFailsWithoutTheRequiredRecords)
{
    ByteBuffer out;
    DomainList none;
    DataBuffer empty;
    EtCOMWriteData emptyCom;
    EXPECT_FALSE(PTZOperationBodyParser().createCommandBody(none, out));
    EXPECT_FALSE(FileReadDataCommandBodyParser().createCommandBody({shared(EtFileDataPack())}, out));
    EXPECT_FALSE(RemoteSnapshotRespBodyParser().createCommandBody({shared(empty), shared(result(0))}, out));
    EXPECT_FALSE(COMWriteDataCommandBodyParser().createCommandBody({shared(emptyCom)}, out));
    EXPECT_FALSE(ParamImportReqBodyParser().createCommandBody({shared(empty)}, out));
}

struct BodyCase
{
    int commandId;
    Bytes payload;     // a well-formed payload
    size_t shortestOk; // a cut at or above this length still parses
};

// Every truncation, every over-long or negative length and every header bit flip is
// refused; AddressSanitizer watches that nothing is read past the received bytes.
TEST(BinaryBodyTest, CorruptedInputIsRefusedWithoutReadingPastTheEnd)
{
    // Only 14006 can lose bytes: its 22 end in an optional 4-byte PTZId, so 18 are enough. The
    // others need their whole payload, for instance 4 + 4 + 3 = 11 for 31026.
    const std::vector<BodyCase> cases = {
        {14006, hexBytes("0000000000000005000000016100000001620000000A"), 18},
        {15020, hexBytes("000000030200000000616263"), 12},
        {31026, hexBytes("0000000300000000616263"), 11},
        {33019,
         hexBytes("00000002616200000001"
                  "00000002"),
         4 + 2 + 8},
        {33026, hexBytes("00000003616263"), 7},
    };
    for (const BodyCase &c : cases) {
        SafePointer<CommandParam> parsed;
        ASSERT_TRUE(parseMessage(message(c.commandId, c.payload), parsed)) << c.commandId;
        for (size_t cut = 0; cut < c.payload.size(); ++cut) {
            const Bytes cutPayload(c.payload.begin(), c.payload.begin() + long(cut));
            // The expected answer turns at shortestOk: for 14006 the cuts 0 to 17 are refused and
            // 18 to 21 parse.
            EXPECT_EQ(parseMessage(message(c.commandId, cutPayload), parsed), cut >= c.shortestOk)
                << c.commandId << " cut at " << cut;
        }
        // The first length word made over-long or negative.
        for (uint32_t length : {0x7FFFFFFFu, 0xFFFFFFFFu, 0x80000000u, uint32_t(c.payload.size())}) {
            // As signed 32-bit numbers the first three lengths are the largest value, -1 and the
            // smallest value; adding an offset to the largest would overflow, so a check has to
            // compare with the bytes left. The payload's own size is the near miss: 33026 then
            // claims 7 bytes where 3 follow.
            Bytes bad = c.payload;
            // In 14006 the code and the CameraId take the first 8 bytes, so its first length word
            // starts at 8; the other bodies begin with theirs.
            const size_t at = c.commandId == 14006 ? 8 : 0;
            bad[at] = uint8_t(length >> 24);
            bad[at + 1] = uint8_t(length >> 16);
            bad[at + 2] = uint8_t(length >> 8);
            bad[at + 3] = uint8_t(length);
            EXPECT_FALSE(parseMessage(message(c.commandId, bad), parsed))
                << c.commandId << " length " << length;
        }
        // Any single bit flipped in the header (the check byte covers bytes 0-21).
        const Bytes good = message(c.commandId, c.payload);
        // 192 flips, one at a time: bit 19, for example, is bit 3 of byte 2. Bytes 22 and 23 lie
        // outside the covered range, yet a flip there must be refused too.
        for (size_t bit = 0; bit < 24 * 8; ++bit) {
            Bytes flipped = good;
            flipped[bit / 8] ^= uint8_t(1u << (bit % 8));
            EXPECT_FALSE(parseMessage(flipped, parsed)) << c.commandId << " bit " << bit;
        }
    }
}

TEST(BinaryBodyTest, MessageShorterThanItsHeaderStatesIsRefused)
{
    Bytes m = message(31026, hexBytes("0000000300000000616263"));
    // The header still states 11 payload bytes while 10 follow. The next two inputs stop before a
    // header is complete, with 23 of its 24 bytes and with none.
    m.pop_back();
    SafePointer<CommandParam> parsed;
    EXPECT_FALSE(parseMessage(m, parsed));
    EXPECT_FALSE(parseMessage(Bytes(m.begin(), m.begin() + 23), parsed));
    EXPECT_FALSE(parseMessage(Bytes(), parsed));
}

TEST(BinaryBodyTest, PayloadLengthAboveTheCapIsRefusedBeforeAnyAllocation)
{
    SDKCommandHeadInfo head;
    head.setProtocolType(1);
    head.setCommandId(14006);
    // One above the largest accepted length, in a header that is otherwise properly encoded.
    head.setPayloadLength(kMaxCommandPayloadLength + 1);
    uint8_t h[kCommandHeadLength];
    encodeHeadBytes(head, h);
    SafePointer<CommandParam> parsed;
    EXPECT_FALSE(parseMessage(Bytes(h, h + 24), parsed));
    head.setPayloadLength(-1);
    encodeHeadBytes(head, h);
    // The last argument selects BinCommandParser, so the negative length is tried on that parser
    // and the cap on the other one.
    EXPECT_FALSE(parseMessage(Bytes(h, h + 24), parsed, true));
}

TEST(BinaryCommandTest, ValueAndDataRoundTrip)
{
    auto *param = new BinCommandParam();
    // param stays in use after it is handed to command: the later setValue and setData change the
    // same object, so the second createCommand encodes the new content.
    param->setValue(7);
    SafePointer<CommandParam> command(param);
    ByteBuffer out;
    ASSERT_TRUE(BinCommandParser().createCommand(command, out));
    const Bytes bytes = toBytes(out);
    // 24 header bytes and the 4-byte value; without data the payload ends there.
    ASSERT_EQ(bytes.size(), 28u);
    EXPECT_EQ(Bytes(bytes.begin() + 24, bytes.end()), hexBytes("00000007"));
    EXPECT_EQ(bytes[3], 3); // protocol type 3

    const uint8_t data[] = {1, 2, 3, 4, 5};
    param->setValue(-9);
    param->setData(data, 5);
    // out still holds the first message, so createCommand must replace the content and not append
    // to it; otherwise the value 7 would come first.
    ASSERT_TRUE(BinCommandParser().createCommand(command, out));
    SafePointer<CommandParam> parsed;
    ASSERT_TRUE(parseMessage(toBytes(out), parsed, true));
    auto &back = dynamic_cast<BinCommandParam &>(*parsed);
    EXPECT_EQ(back.getValue(), -9);
    ASSERT_EQ(back.getDataLength(), 5);
    EXPECT_EQ(Bytes(back.getData(), back.getData() + 5), Bytes(data, data + 5));
    EXPECT_EQ(back.getHead().getProtocolType(), 3);

    // A payload shorter than the value is refused.
    EXPECT_FALSE(parseMessage(message(1, hexBytes("000007"), 3), parsed, true));
}

// Both parsers accept the common CommandParam pointer, so a wrong kind compiles and has to be
// detected at run time, with false as the answer.
TEST(BinaryCommandTest, EachParserRefusesTheOtherKindOfCommand)
{
    ByteBuffer out;
    EXPECT_FALSE(SDKCommandParser().createCommand(SafePointer<CommandParam>(new BinCommandParam()), out));
    EXPECT_FALSE(BinCommandParser().createCommand(SafePointer<CommandParam>(new SDKCommandParam()), out));
    // No parser exists for type 2, and the factory reports that with null, which a caller has to
    // check before use.
    EXPECT_EQ(createProtocolParser(2), nullptr);
}

} // namespace
