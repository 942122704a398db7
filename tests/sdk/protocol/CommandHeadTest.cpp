// The 24-byte command header, the command records and the request sequence.

#include "protocol/CommandParam.h"
#include "protocol/SDKCommandHeadParser.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Protocol type 1, sequence 5, no flags, command 11001, session 0, payload 40.
const Bytes kExampleHead = {0xAF, 0xAF, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x2A, 0xF9,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0xFF, 0x23};

// The head type is set for SDKCommandHeadParser, which accepts type 1 and refuses type 0. It has
// no place in the 24 bytes, so kExampleHead does not show it.
SDKCommandHeadInfo exampleHead()
{
    SDKCommandHeadInfo head;
    head.setHeadType(1);
    head.setProtocolType(1);
    head.setSequence(5);
    head.setCommandId(11001);
    head.setPayloadLength(40);
    return head;
}

Bytes bufferBytes(const ByteBuffer &buffer)
{
    return Bytes(buffer.getReadPtr(), buffer.getReadPtr() + buffer.getLength());
}

// Recomputes the check byte after a test changed bytes 0-21.
Bytes withCheckByte(Bytes b)
{
    // Running XOR over bytes 0-21. In the example head the two 0xAF cancel, 01 ^ 05 gives 04, 2A ^
    // F9 brings it to D7, and the payload byte 28 makes it FF, the value at index 22.
    uint8_t x = 0;
    for (int i = 0; i < 22; ++i)
        x ^= b[i];
    b[22] = x;
    return b;
}

TEST(CommandHeadTest, EncodesTheExampleHeadByteForByte)
{
    ByteBuffer out;
    ASSERT_TRUE(encodeHead(exampleHead(), out));
    EXPECT_EQ(bufferBytes(out), kExampleHead);

    // The same header through the parser class must give the same bytes as the free function, so
    // the two ways of encoding cannot drift apart.
    SDKCommandHeadParser parser;
    ByteBuffer viaParser;
    ASSERT_TRUE(parser.createCommandHead(SafePointer<CommandHeadInfo>(new SDKCommandHeadInfo(exampleHead())),
                                         viaParser));
    EXPECT_EQ(bufferBytes(viaParser), kExampleHead);
}

TEST(CommandHeadTest, EncodesEveryFieldBigEndianAndFlagsInBit7)
{
    SDKCommandHeadInfo head;
    head.setProtocolType(0x0103);
    head.setSequence(0xFFFE);
    head.setFlagA(true);
    // A negative id shows that all 32 bits are written: -2 becomes FF FF FF FE in bytes 8-11.
    head.setCommandId(-2);
    head.setSessionId(0x12345678);
    head.setPayloadLength(0x01020304);
    ByteBuffer out;
    ASSERT_TRUE(encodeHead(head, out));
    // The 0x00 at index 22 only holds the place; withCheckByte() overwrites it, here with 0x8E.
    // Flag A gives 0x80 at index 6, and flag B, left unset, gives 0x00 at index 7.
    const Bytes expected =
        withCheckByte({0xAF, 0xAF, 0x01, 0x03, 0xFF, 0xFE, 0x80, 0x00, 0xFF, 0xFF, 0xFF, 0xFE,
                       0x12, 0x34, 0x56, 0x78, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x23});
    EXPECT_EQ(bufferBytes(out), expected);

    SDKCommandHeadInfo decoded;
    ASSERT_TRUE(decodeHead(expected.data(), expected.size(), decoded));
    EXPECT_EQ(decoded, head);
}

TEST(CommandHeadTest, HeadParserRefusesAHeadOfAnotherType)
{
    SDKCommandHeadParser parser;
    SDKCommandHeadInfo head = exampleHead();
    // The head type is the one difference from the head that encodes in the first test, so the
    // refusal can come from nothing else.
    head.setHeadType(0);
    ByteBuffer out;
    EXPECT_FALSE(parser.createCommandHead(SafePointer<CommandHeadInfo>(new SDKCommandHeadInfo(head)), out));
    EXPECT_EQ(parser.getHeadLength(), 24);
}

// One change to kExampleHead and whether decodeHead() must still accept the result.
struct DecodeCase
{
    const char *what;
    int index;     // byte to change, -1 for none
    uint8_t value; // its new value
    bool fixCheck; // recompute the check byte afterwards
    bool accepted;
};

TEST(CommandHeadTest, DecodeChecksMagicCheckByteAndTerminatorOnly)
{
    // The magic rows recompute the check byte, so the magic alone causes their refusal. The
    // payload row keeps the old check byte: 28 became 29, so the XOR is FE while the header still
    // says FF. Byte 23 lies outside the XOR and needs no recomputing.
    const DecodeCase cases[] = {
        {"unchanged", -1, 0, false, true},
        {"first magic byte 0xAE", 0, 0xAE, true, false},
        {"second magic byte 0x00", 1, 0x00, true, false},
        {"terminator 0x24", 23, 0x24, false, false},
        {"check byte off by one bit", 22, 0xFE, false, false},
        {"payload byte flipped, check byte stale", 19, 0x29, false, false},
        {"reserved bytes set", 20, 0x12, true, true},
    };
    for (const DecodeCase &c : cases) {
        Bytes b = kExampleHead;
        if (c.index >= 0)
            b[size_t(c.index)] = c.value;
        if (c.fixCheck)
            b = withCheckByte(b);
        SDKCommandHeadInfo head;
        EXPECT_EQ(decodeHead(b.data(), b.size(), head), c.accepted) << c.what;
        if (c.accepted) {
            SDKCommandHeadInfo expected = exampleHead();
            expected.setHeadType(0); // decoding leaves it alone
            EXPECT_EQ(head, expected) << c.what;
        }
    }
}

TEST(CommandHeadTest, FlagsAreReadFromBit7Only)
{
    const std::array<std::pair<uint8_t, bool>, 4> values = {
        {{0x7F, false}, {0x80, true}, {0xFF, true}, {0x00, false}}};
    for (auto [byte, expected] : values) {
        Bytes b = kExampleHead;
        // Both flag bytes take the same value, so they cancel in the XOR and the check byte stays
        // 0xFF for each row. 0x7F has every bit but bit 7 and must read as false.
        b[6] = byte;
        b[7] = byte;
        b = withCheckByte(b);
        SDKCommandHeadInfo head;
        ASSERT_TRUE(decodeHead(b.data(), b.size(), head));
        EXPECT_EQ(head.getFlagA(), expected) << int(byte);
        EXPECT_EQ(head.getFlagB(), expected) << int(byte);
    }
}

TEST(CommandHeadTest, ShortInputIsRefusedAndLengthIsNotCheckedByTheHead)
{
    SDKCommandHeadInfo head;
    // One byte short of a header, then a null pointer with a sufficient length: both must come
    // back as false.
    EXPECT_FALSE(decodeHead(kExampleHead.data(), 23, head));
    EXPECT_FALSE(decodeHead(nullptr, 24, head));

    // 24 bytes whatever the payload length says: the header alone is well-formed.
    Bytes b = kExampleHead;
    // Byte 16 is the top byte of the payload length, so 40 turns into 0xFF000028, which is
    // -16777176 as an int32_t. The decoder passes it on, and isAcceptablePayloadLength() is the
    // step that refuses it.
    b[16] = 0xFF;
    b = withCheckByte(b);
    ASSERT_TRUE(decodeHead(b.data(), b.size(), head));
    EXPECT_EQ(head.getPayloadLength(), int32_t(0xFF000028));
    EXPECT_FALSE(isAcceptablePayloadLength(head.getPayloadLength()));
}

TEST(CommandHeadTest, ParseCommandHeadKeepsTheOutputOnFailure)
{
    // createHeadParser() returns a raw pointer that the caller owns, and null for head type 2.
    std::unique_ptr<ICommandHeadParser> parser(createHeadParser(1));
    ASSERT_TRUE(parser);
    EXPECT_EQ(createHeadParser(2), nullptr);

    SafePointer<CommandHeadInfo> out(new SDKCommandHeadInfo());
    // The raw address is remembered to show that a failed parse leaves the caller's object in
    // place instead of swapping in a new or empty one.
    CommandHeadInfo *before = out.get();
    Bytes bad = kExampleHead;
    bad[23] = 0;
    EXPECT_FALSE(parser->parseCommandHead(bad.data(), unsigned(bad.size()), out));
    EXPECT_EQ(out.get(), before);

    // This overload reads from a ByteBuffer rather than from a pointer and a length.
    ByteBuffer in;
    ASSERT_TRUE(in.alloc(24));
    ASSERT_TRUE(in.append(kExampleHead.data(), 24));
    ASSERT_TRUE(parser->parseCommandHead(in, out));
    auto *head = dynamic_cast<SDKCommandHeadInfo *>(out.get());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getCommandId(), 11001);
    EXPECT_EQ(head->getPayloadLength(), 40);
}

TEST(CommandParamTest, BinCommandParamDefaultsAndDataReuse)
{
    BinCommandParam param;
    EXPECT_EQ(param.getValue(), -1);
    EXPECT_EQ(param.getDataLength(), 0);
    EXPECT_EQ(param.getDataCapacity(), 1024);
    EXPECT_EQ(param.getParamType(), 3);

    // 2000 bytes exceed the initial capacity of 1024, so the array has to grow, and it grows to
    // exactly the size asked for.
    std::vector<uint8_t> big(2000, 0x5A);
    ASSERT_TRUE(param.setData(big.data(), 2000));
    EXPECT_EQ(param.getDataCapacity(), 2000);
    // Kept to show that the shorter write below reuses the same array: the capacity stays 2000 and
    // only the length drops to 10.
    const uint8_t *array = param.getData();
    const uint8_t small[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_TRUE(param.setData(small, 10));
    EXPECT_EQ(param.getData(), array);
    EXPECT_EQ(param.getDataLength(), 10);
    EXPECT_EQ(param.getDataCapacity(), 2000);
    EXPECT_EQ(param.getData()[9], 10);
    EXPECT_EQ(param.getData()[10], 0x5A); // only the first n bytes are rewritten

    // Refused input must not disturb what is stored, so the length is still 10 afterwards.
    EXPECT_FALSE(param.setData(nullptr, 3));
    EXPECT_FALSE(param.setData(small, -1));
    EXPECT_EQ(param.getDataLength(), 10);
}

TEST(CommandParamTest, SDKCommandParamSharesItsRecords)
{
    SDKCommandParam param;
    EXPECT_EQ(param.getParamType(), 1);
    SafePointer<BaseDomain> record(new BaseDomain());
    // The same record is listed twice on purpose: the list keeps both entries, and each points to
    // the one object rather than to a copy.
    DomainList list{record, record};
    param.setDomains(list);
    ASSERT_EQ(param.getDomains().size(), 2u);
    EXPECT_EQ(param.getDomains()[0].get(), record.get());
}

TEST(CommandParamTest, SequenceWrapsAfter65535)
{
    // Other tests in the process may have drawn numbers already, so the test works from whatever
    // value comes first.
    const uint16_t start = nextSequence();
    uint16_t last = start;
    for (int i = 0; i < 65535; ++i)
        last = nextSequence();
    // After 65535 further calls the counter stands one before the start: with start 5, last is 4.
    // The cast is needed because last + 1 is computed as int, so 65535 + 1 would otherwise be
    // 65536 and not 0.
    EXPECT_EQ(uint16_t(last + 1), start);
    EXPECT_EQ(nextSequence(), start);
}

} // namespace
