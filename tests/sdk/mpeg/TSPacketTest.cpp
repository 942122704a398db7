// Transport packets and PES headers: reading every header and adaptation field of a packet,
// writing PES and PSI packets (stuffing, the one-byte adaptation field, continuity), and the
// PES header's bounds against its unit.
#include "mpeg/PESHeader.h"
#include "mpeg/TS_Packet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
std::vector<uint8_t> bytesOf(int n, uint8_t first)
{
    std::vector<uint8_t> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(first + i);
    return v;
}

TEST(TSPacketTest, ParsesHeaderAndAdaptationField)
{
    // PUSI, priority, PID 0x1011, AF + payload, cc 7; AF: discontinuity, random access, PCR,
    // private data of 3 bytes.
    uint8_t p[188];
    std::memset(p, 0xAA, sizeof p);
    const uint8_t head[] = {0x47, 0x70, 0x11, 0x37, 15, 0xD2,
                            // PCR base 0x1_2345_6789 (33 bits), extension 0x1FF
                            0x91, 0xA2, 0xB3, 0xC4, 0xFF, 0xFF, 3, 'a', 'b', 'c'};
    std::memcpy(p, head, sizeof head);
    TS_Packet t;
    int len = 0;
    const uint8_t *payload = t.parse(p, len);
    ASSERT_EQ(p + 20, payload);
    EXPECT_EQ(168, len);
    EXPECT_EQ(1, t.payloadUnitStartIndicator);
    EXPECT_EQ(1, t.transportPriority);
    EXPECT_EQ(0x1011, t.pid);
    EXPECT_EQ(3, t.adaptationFieldControl);
    EXPECT_EQ(7, t.continuityCounter);
    EXPECT_EQ(1, t.discontinuityIndicator);
    EXPECT_EQ(1, t.randomAccessIndicator);
    EXPECT_EQ(1, t.pcrFlag);
    EXPECT_EQ(0x123456789ULL, t.pcrBase);
    EXPECT_EQ(0x1FF, t.pcrExtension);
    ASSERT_EQ(3, t.privateDataLength);
    EXPECT_EQ(0, std::memcmp(t.privateData, "abc", 3));

    // The next parse starts from a cleared packet.
    const uint8_t plain[] = {0x47, 0x00, 0x00, 0x10};
    std::memcpy(p, plain, sizeof plain);
    ASSERT_EQ(p + 4, t.parse(p, len));
    EXPECT_EQ(184, len);
    EXPECT_EQ(0, t.pcrFlag);
    EXPECT_EQ(0, t.privateDataLength);
    EXPECT_EQ(0, t.pid);
}

TEST(TSPacketTest, DamagedPackets)
{
    struct Case
    {
        const char *what;
        uint8_t b0, b3, afLength;
        bool payload;
        int length;
    } cases[] = {
        {"no sync byte", 0x46, 0x10, 0, false, 0},
        {"adaptation field only, empty", 0x47, 0x20, 0, true, 183},
        {"adaptation field 183", 0x47, 0x30, 183, true, 0},
        {"adaptation field over the packet", 0x47, 0x30, 200, true, -17},
    };
    for (const Case &c : cases) {
        uint8_t p[188] = {c.b0, 0x00, 0x20, c.b3, c.afLength, 0x12};
        TS_Packet t;
        int len = 99;
        const uint8_t *payload = t.parse(p, len);
        EXPECT_EQ(c.payload, payload != nullptr) << c.what;
        EXPECT_EQ(c.length, len) << c.what;
    }
}

TEST(TSPacketTest, WritesFirstPacketOfAFrameWithStuffing)
{
    // A 19-byte header and 100 data bytes end exactly at byte 188 behind flags, PCR and 0xFF.
    TS_Packet w(0x1011);
    w.randomAccessIndicator = 1;
    w.esPriorityIndicator = 1;
    w.pcrFlag = 1;
    w.pcrBase = 0x1ABCDEF01ULL;
    w.payloadUnitStartIndicator = 1;
    const std::vector<uint8_t> data = bytesOf(119, 1);
    uint8_t out[188];
    ASSERT_EQ(119, w.writePES(out, data.data(), 119, true));
    EXPECT_EQ(0, std::memcmp(out + 188 - 119, data.data(), 119));
    EXPECT_EQ(57, w.stuffingCount);
    EXPECT_EQ(0xFF, out[12]);
    EXPECT_EQ(0xFF, out[68]);
    EXPECT_EQ(0x70, out[5]); // random access, ES priority, PCR
    EXPECT_EQ(1, w.continuityCounter);
    EXPECT_EQ(0, w.pcrFlag); // only the first packet carries them
    EXPECT_EQ(0, w.randomAccessIndicator);

    TS_Packet r;
    int len = 0;
    const uint8_t *payload = r.parse(out, len);
    ASSERT_NE(nullptr, payload);
    EXPECT_EQ(119, len);
    EXPECT_EQ(0x1011, r.pid);
    EXPECT_EQ(1, r.transportPriority);
    EXPECT_EQ(0x1ABCDEF01ULL, r.pcrBase);
    EXPECT_EQ(1, r.randomAccessIndicator);
    EXPECT_EQ(0, r.continuityCounter);
}

TEST(TSPacketTest, PrivateDataRoundTripsAndIsCapped)
{
    TS_Packet w(0x1011);
    const std::vector<uint8_t> big = bytesOf(200, 0);
    w.setPrivateData(big.data(), 200);
    EXPECT_EQ(128, w.privateDataLength);
    w.pcrFlag = 1;
    const std::vector<uint8_t> data = bytesOf(300, 7);
    uint8_t out[188];
    const int taken = w.writePES(out, data.data(), 300, true);
    EXPECT_EQ(184 - 1 - 1 - 6 - 1 - 128, taken);
    TS_Packet r;
    int len = 0;
    ASSERT_NE(nullptr, r.parse(out, len));
    EXPECT_EQ(taken, len);
    ASSERT_EQ(128, r.privateDataLength);
    EXPECT_EQ(0, std::memcmp(r.privateData, big.data(), 128));

    w.setPrivateData(nullptr, 0);
    EXPECT_EQ(0, w.privateDataFlag);
}

TEST(TSPacketTest, LaterPacketsOfAFrame)
{
    struct Case
    {
        int left;
        int taken;
        int afc;
        int afLength; // -1: none
    } cases[] = {
        {500, 184, 1, -1}, {184, 184, 1, -1}, {183, 183, 3, 0}, {182, 182, 3, 1}, {10, 10, 3, 173},
    };
    for (const Case &c : cases) {
        TS_Packet w(0x21);
        w.esPriorityIndicator = 1;
        const std::vector<uint8_t> data = bytesOf(c.left, 3);
        uint8_t out[188];
        EXPECT_EQ(c.taken, w.writePES(out, data.data(), c.left, false)) << c.left;
        EXPECT_EQ(c.afc, (out[3] >> 4) & 3) << c.left;
        if (c.afLength >= 0) {
            EXPECT_EQ(c.afLength, out[4]) << c.left;
            if (c.afLength > 0) {
                EXPECT_EQ(0x20, out[5]) << "a stuffing field keeps only the priority bit";
            }
        }
        EXPECT_EQ(0, std::memcmp(out + 188 - c.taken, data.data(), c.taken)) << c.left;
    }
}

TEST(TSPacketTest, WritesSectionsAndCountsContinuity)
{
    TS_Packet w(0);
    w.payloadUnitStartIndicator = 1;
    const std::vector<uint8_t> section = bytesOf(200, 0x10);
    uint8_t out[188];
    EXPECT_EQ(183, w.writePSI(out, section.data(), 200));
    EXPECT_EQ(0x40 | 0x20, out[1]); // unit start, priority 1, PID 0
    EXPECT_EQ(0x10, out[3]);        // payload only, cc 0
    EXPECT_EQ(0x00, out[4]);        // pointer field
    EXPECT_EQ(0x10, out[5]);
    w.payloadUnitStartIndicator = 0;
    EXPECT_EQ(17, w.writePSI(out, section.data() + 183, 17));
    EXPECT_EQ(0x11, out[3]);
    EXPECT_EQ(0x10 + 183, out[4]);
    EXPECT_EQ(0xFF, out[4 + 17]);
    EXPECT_EQ(0xFF, out[187]);
    for (int i = 2; i < 16; ++i)
        w.writePSI(out, section.data(), 1);
    w.writePSI(out, section.data(), 1);
    EXPECT_EQ(0x10, out[3]) << "the counter wraps at 16";
}

TEST(PESHeaderTest, BuildsAndReadsTheHeader)
{
    struct Case
    {
        int dataLength;
        bool iFrame;
        uint64_t time;
        int lengthField;
    } cases[] = {
        {100, true, 0x1FFFFFFFFULL, 113},
        {0, false, 90000, 13},
        {65507, false, 0x3FFFFFFFFULL, 65520}, // time wraps to 33 bits
        {65508, true, 1, 0},
    };
    for (const Case &c : cases) {
        std::vector<uint8_t> unit(PESHeader::kSize + c.dataLength, 0x5A);
        PESHeader h;
        ASSERT_EQ(19, h.buildHeader(unit.data(), 0xE0, c.dataLength, c.iFrame, c.time));
        EXPECT_EQ(c.lengthField, (unit[4] << 8) | unit[5]);
        EXPECT_EQ(c.iFrame ? 0x8B : 0x83, unit[6]);
        EXPECT_EQ(0xC0, unit[7]);
        EXPECT_EQ(10, unit[8]);
        EXPECT_EQ(0x3, unit[9] >> 4);
        EXPECT_EQ(0x1, unit[14] >> 4);
        PESHeader r;
        int len = -1;
        const uint8_t *payload = r.readHeader(unit.data(), int(unit.size()), len);
        ASSERT_EQ(unit.data() + 19, payload) << c.dataLength;
        EXPECT_EQ(c.dataLength, len);
        EXPECT_EQ(0xE0, r.streamId);
        EXPECT_EQ(c.time & 0x1FFFFFFFFULL, r.pts);
        EXPECT_EQ(c.time & 0x1FFFFFFFFULL, r.dts);
    }
}

TEST(PESHeaderTest, RefusesUnitsItCannotDelimit)
{
    auto unit = [](int length, int lengthField, uint8_t third = 1) {
        std::vector<uint8_t> u(length, 0);
        if (length >= 6) {
            u[2] = third;
            u[3] = 0xC0;
            u[4] = static_cast<uint8_t>(lengthField >> 8);
            u[5] = static_cast<uint8_t>(lengthField);
        }
        return u;
    };
    struct Case
    {
        const char *what;
        std::vector<uint8_t> bytes;
        int payload; // -1: refused
    } cases[] = {
        {"length field 0: the unit's length", unit(40, 0), 21},
        {"exact length", unit(40, 34), 21},
        {"no start code", unit(40, 34, 2), -1},
        {"unit shorter than its length", unit(40, 35), -1},
        {"unit longer than its length", unit(40, 33), -1},
        {"length 0, under 19 bytes", unit(18, 0), -1},
        {"length field below the header", unit(18, 12), -1},
        {"header only", unit(19, 13), 0},
        {"three bytes", unit(3, 0), -1},
    };
    for (Case &c : cases) {
        PESHeader h;
        int len = -1;
        const uint8_t *payload = h.readHeader(c.bytes.data(), int(c.bytes.size()), len);
        if (c.payload < 0) {
            EXPECT_EQ(nullptr, payload) << c.what;
        } else {
            ASSERT_NE(nullptr, payload) << c.what;
            EXPECT_EQ(c.payload, len) << c.what;
        }
    }
}
} // namespace
