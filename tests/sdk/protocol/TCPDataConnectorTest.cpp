// The media data connector byte by byte over a loopback peer: packet framing (single and batch
// reads), slice framing with interleaved streams, every broken-head case, and the sender.

#include "base/Socket.h"
#include "protocol/TCPDataConnector.h"
#include "protocol/TCPDataSender.h"
#include "protocol/TransferFactoryMap.h"

#include "MediaStreamBytes.h"
#include "support/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace mediabytes;
using testsupport::LoopbackPeer;

namespace {
constexpr int kWaitMs = 300;

std::string dataOf(const AVData &frame)
{
    return std::string(reinterpret_cast<const char *>(frame.getData()), size_t(frame.getDataLength()));
}

// A fresh data connection to a loopback peer, accepted by it; empty when either side failed.
SafePointer<ITransfer> connectTo(LoopbackPeer &peer)
{
    DeviceInfoEx device;
    InetAddr address;
    address.setIP(peer.host());
    address.setPORT(uint16_t(peer.port()));
    device.setDeviceAddr(address);
    SafePointer<ITransfer> made;
    if (createConnectedTransferRef(device, kTCPTransferType, made, 3000) != 0 || !peer.accept())
        return SafePointer<ITransfer>();
    return made;
}

class ConnectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerTransferFactories();
        DeviceInfoEx device;
        InetAddr address;
        address.setIP(peer.host());
        address.setPORT(uint16_t(peer.port()));
        address.setIPProtoVer(1);
        device.setDeviceAddr(address);
        ASSERT_EQ(0, createConnectedTransferRef(device, kTCPTransferType, transfer, 3000));
        ASSERT_TRUE(peer.accept());
        connector.setTransfer(transfer);
    }

    // Reads with readFrame until a frame or an error other than "not yet".
    int readOne(AVData &out, int tries = 50)
    {
        int result = -213;
        for (int i = 0; i < tries && result == -213; ++i)
            result = connector.readFrame(out, false, true, kWaitMs);
        return result;
    }

    LoopbackPeer peer;
    SafePointer<ITransfer> transfer;
    TCPDataConnector connector;
};

TEST_F(ConnectorTest, FullPacketCarriesEveryField)
{
    PacketFields f;
    f.channelId = -1;
    ASSERT_TRUE(peer.send(packet(f, "")));
    AVData frame;
    ASSERT_EQ(0, connector.recvFrameData(frame, false, true, kWaitMs));
    EXPECT_EQ(frame.getDataLength(), 0) << "a 74-byte packet with D = 0";
    EXPECT_EQ(frame.getSequenceId(), 1);
    EXPECT_EQ(frame.getTimeStamp(), 0x0000000100000002ll);
    EXPECT_EQ(frame.getTimeStamp2(), 77);
    EXPECT_EQ(frame.getAuxValue3(), 1) << "attribute A";
    EXPECT_EQ(frame.getAuxValue4(), 1) << "stream id";
    EXPECT_EQ(frame.getHeight(), 720);
    EXPECT_EQ(frame.getWidth(), 1280);
    EXPECT_EQ(frame.getPackType(), 1);
    EXPECT_EQ(frame.getMediaType(), 1);
    EXPECT_EQ(frame.getEncoderType(), 1);
    EXPECT_EQ(frame.getBitRate(), 2048);
    EXPECT_EQ(frame.getFrameRate(), 25);
    EXPECT_EQ(frame.getFrameType(), 1);
    EXPECT_EQ(frame.getAuxValue5(), -2) << "attribute B keeps its sign";
    EXPECT_EQ(frame.getAuxValue6(), 3);
    EXPECT_EQ(frame.getAuxValue1(), -1) << "channel id keeps its sign";
    EXPECT_STREQ(frame.getAuxText(), "cam");
}

TEST_F(ConnectorTest, PartialPacketsAndShortFrameInformation)
{
    PacketFields first;
    first.text = "first";
    const std::string whole = packet(first, "payload-1");
    AVData frame;
    // A 70-byte prefix is not enough; the rest completes it.
    ASSERT_TRUE(peer.send(whole.substr(0, 70)));
    EXPECT_EQ(-213, connector.recvFrameData(frame, false, true, kWaitMs));
    ASSERT_TRUE(peer.send(whole.substr(70)));
    ASSERT_EQ(0, connector.recvFrameData(frame, false, true, kWaitMs));
    EXPECT_EQ(dataOf(frame), "payload-1");

    // L = 40: the text is absent and keeps the previous packet's, the channel id (offset 43) is
    // read, the payload starts at byte 64.
    PacketFields second;
    second.text = "other";
    second.channelId = 9;
    second.sequence = 2;
    const std::string shortInfo = packet(second, "payload-2-with-more-bytes", 40);
    ASSERT_EQ(shortInfo.substr(64), "payload-2-with-more-bytes");
    ASSERT_TRUE(peer.send(shortInfo));
    ASSERT_EQ(0, connector.recvFrameData(frame, false, true, kWaitMs));
    EXPECT_STREQ(frame.getAuxText(), "first");
    EXPECT_EQ(frame.getAuxValue1(), 9);
    EXPECT_EQ(frame.getSequenceId(), 2);
    EXPECT_EQ(dataOf(frame), "payload-2-with-more-bytes");

    // Nothing more: a time-out.
    EXPECT_EQ(-213, connector.recvFrameData(frame, false, true, 50));
}

// A live stream as the session reads it: frames of growing size arrive one at a time, each cut
// into pieces (inside the head too) with pauses between them, so most reads empty the socket and
// the next one waits first. Every frame comes out once, whole and in order; a burst of frames
// sent at once comes out in order too; a peer that closes is an error, not a time-out.
TEST_F(ConnectorTest, AStreamInPiecesComesOutFrameByFrameInOrder)
{
    std::vector<std::string> payloads, packets;
    for (uint32_t i = 1; i <= 40; ++i) {
        PacketFields f;
        f.sequence = i;
        payloads.push_back("frame-" + std::to_string(i) + std::string(i * 997 % 20000, char('a' + i % 26)));
        packets.push_back(packet(f, payloads.back()));
    }
    std::thread sender([&] {
        for (size_t i = 0; i < packets.size(); ++i) {
            const std::string &p = packets[i];
            if (i >= 30) { // the last ten in one burst
                std::string burst;
                for (size_t j = i; j < packets.size(); ++j)
                    burst += packets[j];
                peer.send(burst);
                break;
            }
            const size_t cut = 1 + (i * 37) % (p.size() - 1);
            peer.send(p.substr(0, cut));
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            peer.send(p.substr(cut));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (size_t i = 0; i < packets.size(); ++i) {
        AVData frame;
        ASSERT_EQ(0, readOne(frame)) << "frame " << i + 1;
        EXPECT_EQ(frame.getSequenceId(), int(i + 1));
        EXPECT_EQ(dataOf(frame), payloads[i]);
    }
    sender.join();
    AVData frame;
    EXPECT_EQ(-213, connector.readFrame(frame, false, true, 50)) << "nothing more yet";
    peer.closeConnection();
    EXPECT_EQ(-212, connector.readFrame(frame, false, true, kWaitMs)) << "the peer closed";
}

struct BrokenHeadCase
{
    const char *name;
    std::string bytes;
};

TEST_F(ConnectorTest, BrokenHeadsCloseTheConnection)
{
    PacketFields badMagic;
    badMagic.magic = 0xFE;
    PacketFields badVersion;
    badVersion.version = 2;
    const BrokenHeadCase cases[] = {
        {"magic 0xFE", packet(badMagic, "x")},
        {"version 2", packet(badVersion, "x")},
        {"L above 1024", packet(PacketFields(), "x", 50) .replace(20, 4, std::string("\x00\x00\x04\x01", 4))},
        {"D above 16 MiB", packet(PacketFields(), "x", 50, 16 * 1024 * 1024 + 1)},
        {"D of 4 GiB - 1", packet(PacketFields(), "x", 50, 0xFFFFFFFFll)},
    };
    for (const BrokenHeadCase &c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackPeer other;
        SafePointer<ITransfer> made = connectTo(other);
        ASSERT_NE(made.get(), nullptr);
        for (int mode = 0; mode < 2; ++mode) {
            TCPDataConnector reader(made);
            ASSERT_TRUE(other.send(c.bytes + packet(PacketFields(), "good")));
            AVData frame;
            std::vector<AVData> frames;
            const int result = mode == 0 ? reader.recvFrameData(frame, false, true, kWaitMs)
                                         : reader.recvFrameDataEx(frames, false, kWaitMs);
            EXPECT_EQ(-231, result);
            EXPECT_TRUE(frames.empty());
            // Closed: the broken bytes are never read again and nothing stale comes out.
            EXPECT_EQ(-201, reader.recvFrameData(frame, false, true, kWaitMs));
            EXPECT_EQ(reader.getBufferFill(), 0);
            made = connectTo(other);
            ASSERT_NE(made.get(), nullptr);
        }
    }
}

TEST_F(ConnectorTest, BatchReadYieldsEveryCompletePacketAndKeepsTheRest)
{
    std::string bytes;
    for (uint32_t i = 1; i <= 5; ++i) {
        PacketFields f;
        f.sequence = i;
        bytes += packet(f, "frame-" + std::to_string(i));
    }
    PacketFields sixth;
    sixth.sequence = 6;
    const std::string last = packet(sixth, "frame-6");
    ASSERT_TRUE(peer.send(bytes + last.substr(0, 30)));
    std::vector<AVData> frames;
    ASSERT_EQ(0, connector.readFrames(frames, false, true, kWaitMs));
    ASSERT_EQ(frames.size(), 5u);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].getSequenceId(), int(i + 1));
        EXPECT_EQ(dataOf(frames[i]), "frame-" + std::to_string(i + 1));
    }
    frames.clear();
    ASSERT_TRUE(peer.send(last.substr(30)));
    ASSERT_EQ(0, connector.readFrames(frames, false, true, kWaitMs));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(dataOf(frames[0]), "frame-6");
    frames.clear();
    EXPECT_EQ(-213, connector.readFrames(frames, false, true, 50));

    // A good packet before a broken head is still handed out and the connection closed; the
    // next read of either kind reports the broken head, the one after that the closed socket.
    PacketFields bad;
    bad.magic = 0;
    for (int next = 0; next < 2; ++next) {
        SCOPED_TRACE(next == 0 ? "batch read next" : "single read next");
        LoopbackPeer other;
        SafePointer<ITransfer> made = connectTo(other);
        ASSERT_NE(made.get(), nullptr);
        TCPDataConnector reader(made);
        ASSERT_TRUE(other.send(packet(PacketFields(), "kept") + packet(bad, "x")));
        frames.clear();
        ASSERT_EQ(0, reader.readFrames(frames, false, true, kWaitMs));
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(dataOf(frames[0]), "kept");
        AVData frame;
        EXPECT_EQ(-231, next == 0 ? reader.readFrames(frames, false, true, 50)
                                  : reader.recvFrameData(frame, false, true, 50));
        EXPECT_EQ(-201, reader.readFrames(frames, false, true, 50));
    }

    connector.setReadMode(5);
    EXPECT_EQ(5, connector.readFrames(frames, false, true, 50)) << "an unknown mode reads nothing";
}

// A packet larger than the 3 MiB receive buffer: both reads grow the buffer to it.
TEST_F(ConnectorTest, PacketLargerThanTheReceiveBuffer)
{
    std::string big(5 * 1000 * 1000, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 + (i >> 13));
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode == 0 ? "recvFrameData" : "recvFrameDataEx");
        PacketFields f;
        f.sequence = uint32_t(10 + mode);
        const std::string bytes = packet(f, big) + packet(PacketFields(), "after");
        std::thread writer([&] { peer.send(bytes); });
        std::vector<AVData> frames;
        int reads = 0;
        while (frames.empty() && reads < 500) {
            ++reads;
            AVData frame;
            const int result = mode == 0 ? connector.recvFrameData(frame, false, true, 1000)
                                         : connector.recvFrameDataEx(frames, false, 1000);
            if (mode == 0 && result == 0)
                frames.push_back(frame);
            else
                ASSERT_TRUE(result == 0 || result == -213) << result;
        }
        writer.join();
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames[0].getSequenceId(), 10 + mode);
        EXPECT_TRUE(dataOf(frames[0]) == big);
        EXPECT_GE(connector.getBufferCapacity(), int(big.size()) + 74);
        AVData after;
        if (frames.size() > 1)
            after = frames[1];
        else
            ASSERT_EQ(0, connector.recvFrameData(after, false, true, kWaitMs));
        EXPECT_EQ(dataOf(after), "after");
    }
}

class SliceTest : public ConnectorTest
{
protected:
    void SetUp() override
    {
        ConnectorTest::SetUp();
        connector.setReadMode(2);
        connector.setTickSource(&SliceTest::ticks);
        s_ticks = 0;
    }
    static int ticks() { return s_ticks; }
    static int s_ticks;
};
int SliceTest::s_ticks = 0;

std::string videoFrame(const std::string &body, bool key = true, uint16_t width = 1920, uint16_t height = 1080,
                       uint64_t ts = 40000)
{
    return sliceFrameHeader(key ? 0x82 : 0x02, 0x80, width, height, ts) + body;
}

TEST_F(SliceTest, InterleavedStreamsAreReassembledUnderTheirOwnKeys)
{
    const std::string a = videoFrame(std::string(10000, 'a'), true, 1920, 1080, 1);
    const std::string b = videoFrame(std::string(7000, 'b'), false, 640, 360, 2);
    const std::string slicesA = slicedFrame(3, 0x01, a, 4096);
    const std::string slicesB = slicedFrame(3, 0x20, b, 4096);
    // Alternate slice by slice: A0 B0 A1 B1 A2.
    auto cut = [](const std::string &s, std::vector<std::string> &out) {
        for (size_t at = 0; at < s.size();) {
            const size_t length = uint8_t(s[at + 4]) | (uint8_t(s[at + 5]) << 8) | (uint8_t(s[at + 6]) << 16);
            out.push_back(s.substr(at, 8 + length));
            at += 8 + length;
        }
    };
    std::vector<std::string> sa, sb;
    cut(slicesA, sa);
    cut(slicesB, sb);
    ASSERT_EQ(sa.size(), 3u);
    ASSERT_EQ(sb.size(), 2u);
    ASSERT_TRUE(peer.send(sa[0] + sb[0] + sa[1] + sb[1] + sa[2]));

    AVData first;
    AVData second;
    ASSERT_EQ(0, readOne(first));
    const std::string firstData = dataOf(first);
    ASSERT_EQ(0, readOne(second));
    EXPECT_EQ(first.getAuxValue4(), 2) << "stream 2 completes first";
    EXPECT_EQ(firstData, std::string(7000, 'b'));
    EXPECT_EQ(first.getFrameType(), 2);
    EXPECT_EQ(first.getWidth(), 640);
    EXPECT_EQ(second.getAuxValue4(), 1);
    EXPECT_EQ(dataOf(second), std::string(10000, 'a'));
    EXPECT_EQ(second.getAuxValue1(), 3);
    EXPECT_EQ(second.getTimeStamp(), 1);
    EXPECT_EQ(connector.streamBufferCount(), 2u) << "keys 3/1 and 3/2";
}

// A device that names many (channel, stream) pairs gets frame buffers only for the two streams of
// the channel the owner opened (or, with none opened, the first two pairs it names): the slices
// of every other pair are read past and counted, and the frames of the kept pairs come through
// whole between them.
TEST_F(SliceTest, OnlyThePairsTheOwnerOpenedGetFrameBuffers)
{
    const std::string mine = videoFrame(std::string(9000, 'm'), true, 1920, 1080, 7);
    // A frame of three slices on every other pair of the 128 channels and 2 streams.
    const auto spray = [](uint8_t myChannel, uint8_t myStreamByte) {
        std::string s;
        for (int channel = 1; channel <= 128; ++channel)
            for (uint8_t stream : {uint8_t(0x01), uint8_t(0x20)})
                if (channel != myChannel || stream != myStreamByte)
                    s += slicedFrame(uint8_t(channel), stream, videoFrame(std::string(3000, 'x')), 1024);
        return s;
    };
    const struct
    {
        const char *what;
        int channel, stream; // opened; channel 0: none
        uint8_t myChannel, myStreamByte;
        size_t buffers;
        uint64_t dropped;
    } cases[] = {
        // Kept: the opened channel's two streams, its own and the spray's other.
        {"channel 5, stream 1 opened", 5, 1, 5, 0x01, TCPDataConnector::kMaxPairs, 254 * 3},
        {"channel 128, stream 2 opened", 128, 2, 128, 0x20, TCPDataConnector::kMaxPairs, 254 * 3},
        // Kept: its own pair, named first, and the spray's first (1/1).
        {"none opened", 0, 0, 9, 0x01, TCPDataConnector::kMaxPairs, 254 * 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackPeer device;
        TCPDataConnector reader;
        reader.setTransfer(connectTo(device));
        reader.setReadMode(2);
        reader.setChannelId(c.channel);
        reader.setStreamId(c.stream);
        // The frame of the owner's own stream is cut in two around the spray: its buffer must
        // survive it.
        const std::string ownSlices = slicedFrame(c.myChannel, c.myStreamByte, mine, 5000);
        const size_t firstCut = 8 + 5000;
        ASSERT_TRUE(device.send(ownSlices.substr(0, firstCut) + spray(c.myChannel, c.myStreamByte) +
                                ownSlices.substr(firstCut)));
        std::vector<AVData> frames;
        for (int i = 0; i < 5000 && (frames.empty() || dataOf(frames.back()) != std::string(9000, 'm'));
             ++i) {
            AVData frame;
            const int r = reader.readFrame(frame, false, true, kWaitMs);
            ASSERT_TRUE(r == 0 || r == -213) << r;
            if (r == 0)
                frames.push_back(frame);
        }
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(dataOf(frames.back()), std::string(9000, 'm'));
        EXPECT_EQ(frames.back().getAuxValue1(), c.myChannel);
        if (c.channel != 0) {
            for (const AVData &f : frames)
                EXPECT_EQ(f.getAuxValue1(), c.channel) << "a frame of a channel not opened";
        }
        EXPECT_EQ(reader.streamBufferCount(), c.buffers);
        EXPECT_EQ(reader.droppedSliceCount(), c.dropped);
    }
}

TEST_F(SliceTest, SliceFrameHeaderKinds)
{
    struct Case
    {
        const char *name;
        std::string frame;
        int mediaType, frameType, codec, width, height, dataOffset;
    };
    const std::string body = "0123456789abcdef";
    const Case cases[] = {
        {"video key H.264", sliceFrameHeader(0x82, 0x80, 1920, 1080, 5) + body, 1, 1, 1, 1920, 1080, 20},
        {"video P H.265", sliceFrameHeader(0x02, 0x81, 1280, 720, 5) + body, 1, 2, 7, 1280, 720, 20},
        {"audio G.711 A-law", sliceFrameHeader(0x01, 0x90, 0, 0, 5) + body, 2, 2, 102, 1280, 720, 20},
        {"private data, 16-byte header", sliceFrameHeader(0x04, 0x00, 0, 0, 5) + body, 4, 2, 255, 1280, 720, 16},
        {"unknown kind and codec", sliceFrameHeader(0x85, 0x7F, 0, 0, 5) + body, 0, 1, 255, 1280, 720, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(peer.send(slice(0x80, 5, 0x01, c.frame)));
        AVData frame;
        ASSERT_EQ(0, readOne(frame));
        EXPECT_EQ(frame.getMediaType(), c.mediaType);
        EXPECT_EQ(frame.getFrameType(), c.frameType);
        EXPECT_EQ(frame.getEncoderType(), c.codec);
        EXPECT_EQ(frame.getWidth(), c.width) << "the last video header's size";
        EXPECT_EQ(frame.getHeight(), c.height);
        EXPECT_EQ(frame.getTimeStamp(), 5);
        EXPECT_EQ(frame.getAuxValue2(), 1);
        EXPECT_EQ(dataOf(frame), c.frame.substr(size_t(c.dataOffset)));
    }
    // A frame under 20 bytes yields no record.
    ASSERT_TRUE(peer.send(slice(0x80, 5, 0x01, std::string(19, '\x02'))));
    AVData frame;
    EXPECT_EQ(-213, connector.readFrame(frame, false, true, kWaitMs));
}

TEST_F(SliceTest, PartialFrameIsDroppedByTheNextFirstSlice)
{
    const std::string lost = videoFrame(std::string(5000, 'x'));
    const std::string kept = videoFrame(std::string(3000, 'y'));
    std::string bytes = slicedFrame(7, 0x01, lost, 2048);
    // Without its last slice:
    bytes.resize(bytes.size() - (8 + (lost.size() % 2048)));
    bytes += slicedFrame(7, 0x01, kept, 2048);
    ASSERT_TRUE(peer.send(bytes));
    AVData frame;
    ASSERT_EQ(0, readOne(frame));
    EXPECT_EQ(dataOf(frame), std::string(3000, 'y'));
}

TEST_F(SliceTest, BadSliceHeadsCloseTheConnection)
{
    const std::string frame = videoFrame("body");
    const BrokenHeadCase cases[] = {
        {"slice length 0", slice(0x80, 1, 0x01, "", 0)},
        {"slice length above 1572864", slice(0x80, 1, 0x01, "", 1572865)},
        {"channel byte 0", slice(0x80, 0, 0x01, frame)},
        {"channel byte 129", slice(0x80, 129, 0x01, frame)},
        {"slice type 0x02", slice(0x02, 1, 0x01, frame)},
    };
    for (const BrokenHeadCase &c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackPeer other;
        SafePointer<ITransfer> made = connectTo(other);
        ASSERT_NE(made.get(), nullptr);
        TCPDataConnector reader(made);
        reader.setReadMode(2);
        // A partial frame of another stream is pending too: it must not survive.
        ASSERT_TRUE(other.send(slice(0x00, 2, 0x01, videoFrame("partial")) + c.bytes));
        AVData out;
        int result = 0;
        for (int i = 0; i < 10 && result != -231; ++i)
            result = reader.readFrame(out, false, true, kWaitMs);
        EXPECT_EQ(-231, result);
        EXPECT_EQ(reader.getSliceState(), 0);
        EXPECT_EQ(-201, reader.readFrame(out, false, true, 50));
    }
}

TEST_F(SliceTest, FrameBufferOverflowWritesNothingBeyondIt)
{
    // 1572864 bytes fill the buffer exactly; one more slice byte overflows.
    std::string bytes;
    bytes += slice(0x00, 1, 0x01, videoFrame(std::string(1572864 - 20 - 1000, 'z')));
    bytes += slice(0x01, 1, 0x01, std::string(1000, 'z'));
    bytes += slice(0x01, 1, 0x01, "!");
    std::thread writer([&] { peer.send(bytes); });
    AVData out;
    int result = 0;
    for (int i = 0; i < 50 && result != -231; ++i)
        result = connector.readFrame(out, false, true, 1000);
    writer.join();
    EXPECT_EQ(-231, result);
}

TEST_F(SliceTest, ResetStartsAtAHeadWithNoPartialFrames)
{
    const std::string whole = slicedFrame(1, 0x01, videoFrame(std::string(3000, 'p')), 1024);
    ASSERT_TRUE(peer.send(whole.substr(0, 8 + 1024 + 8 + 100)));
    AVData out;
    EXPECT_EQ(-213, connector.readFrame(out, false, true, 100));
    EXPECT_NE(connector.getSliceState(), 0);
    connector.reset();
    EXPECT_EQ(connector.getSliceState(), 0);
    // A reconnection: the rest of the old connection's slice never continues the frame.
    const std::string fresh = slicedFrame(1, 0x01, videoFrame(std::string(1500, 'q')), 1024);
    LoopbackPeer other;
    SafePointer<ITransfer> made = connectTo(other);
    ASSERT_NE(made.get(), nullptr);
    connector.setTransfer(made);
    ASSERT_TRUE(other.send(fresh));
    ASSERT_EQ(0, readOne(out));
    EXPECT_EQ(dataOf(out), std::string(1500, 'q'));
}

TEST_F(SliceTest, BitRateOfTheLastThreeSecondWindow)
{
    const std::string frame = videoFrame(std::string(30000, 'v'));
    AVData out;
    const struct
    {
        int tick;
        int rate;
    } steps[] = {{0, 0}, {10, 0}, {30, 0}, {31, (3 * 30000 * 80 / 30) / 1024}, {40, (3 * 30000 * 80 / 30) / 1024},
                 {62, (2 * 30000 * 80 / 30) / 1024}};
    for (const auto &step : steps) {
        s_ticks = step.tick;
        ASSERT_TRUE(peer.send(slice(0x80, 1, 0x01, frame)));
        ASSERT_EQ(0, readOne(out));
        EXPECT_EQ(out.getBitRate(), step.rate) << "tick " << step.tick;
    }
    // Audio frames do not count.
    s_ticks = 100;
    ASSERT_TRUE(peer.send(slice(0x80, 1, 0x01, sliceFrameHeader(0x01, 0x90, 0, 0, 1) + std::string(500, 'a'))));
    ASSERT_EQ(0, readOne(out));
    EXPECT_EQ(out.getBitRate(), (2 * 30000 * 80 / 30) / 1024);
}

TEST_F(ConnectorTest, NoTransferNoSocket)
{
    TCPDataConnector bare;
    AVData frame;
    std::vector<AVData> frames;
    EXPECT_EQ(-4, bare.recvFrameData(frame, false, true, 10));
    EXPECT_EQ(-4, bare.readFrames(frames, false, true, 10));
    bare.setReadMode(2);
    EXPECT_EQ(-4, bare.readFrames(frames, false, true, 10));
    transfer->close();
    EXPECT_EQ(-201, connector.recvFrameData(frame, false, true, 10));
    EXPECT_EQ(-201, connector.readFrames(frames, false, true, 10));
}

// ---- sender ----

TEST_F(ConnectorTest, SenderWritesOnePacketPerFrame)
{
    TCPDataSender sender(transfer);
    std::string payload = "talk-frame";
    AVData frame;
    frame.setDataPointer(reinterpret_cast<uint8_t *>(payload.data()), int32_t(payload.size()));
    frame.setPackType(1);
    frame.setMediaType(2);
    frame.setEncoderType(102);
    frame.setTimeStamp(0x0102030405060708ll);
    frame.setTimeStamp2(9);
    frame.setAuxValue3(1);
    frame.setAuxValue4(2);
    frame.setFrameRate(25);
    frame.setFrameType(2);
    frame.setAuxValue5(-1);
    frame.setAuxValue6(4);
    frame.setAuxValue1(7); // the channel id is written as 0
    ASSERT_EQ(0, sender.sendFrame(frame));
    ASSERT_EQ(0, sender.sendFrame(frame));

    PacketFields f;
    f.sequence = 0;
    f.timeStamp = 0x0102030405060708ull;
    f.timeStamp2 = 9;
    f.streamId = 2;
    f.height = 0;
    f.width = 0;
    f.mediaType = 2;
    f.codec = 102;
    f.bitRate = 0;
    f.frameType = 2;
    f.attributeB = -1;
    f.attributeC = 4;
    f.channelId = 0;
    f.text = "";
    std::string expected = packet(f, payload);
    f.sequence = 1;
    expected += packet(f, payload);
    std::string got;
    ASSERT_TRUE(peer.read(got, expected.size()));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(uint8_t(got[19]), 54 + payload.size()) << "length = 54 + D";
}

TEST_F(ConnectorTest, SenderRefusals)
{
    std::vector<uint8_t> bytes(6071, 1);
    AVData frame;
    TCPDataSender none;
    frame.setDataPointer(bytes.data(), 10);
    EXPECT_EQ(-503, none.sendFrame(frame));
    TCPDataSender sender(transfer);
    EXPECT_EQ(-4, sender.sendFrame(AVData())) << "no data";
    frame.setDataPointer(bytes.data(), 6070);
    EXPECT_EQ(0, sender.sendFrame(frame)) << "6070 bytes fit the 6144-byte buffer";
    frame.setDataPointer(bytes.data(), 6071);
    EXPECT_EQ(-2, sender.sendFrame(frame));
    transfer->close();
    frame.setDataPointer(bytes.data(), 10);
    EXPECT_EQ(-4, sender.sendFrame(frame)) << "no socket";
}

// A peer that stops reading: five time-outs drop their frames, the sixth is -210; once the peer
// reads again the stream goes on with whole packets only.
TEST_F(ConnectorTest, SenderToleratesFiveTimeouts)
{
    const int small = 4096;
    ::setsockopt(transfer->getSocket()->getHandle(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    TCPDataSender sender(transfer);
    std::vector<uint8_t> bytes(6000, 'd');
    AVData frame;
    frame.setDataPointer(bytes.data(), int32_t(bytes.size()));
    // Fill the connection until two sends in a row time out: after a first time-out, what is
    // still in flight may make room again, so the first one is followed by a pause.
    int sentFrames = 0;
    while (sender.getConsecutiveTimeouts() < 2 && sentFrames < 20000) {
        ASSERT_EQ(0, sender.sendFrame(frame));
        ++sentFrames;
        if (sender.getConsecutiveTimeouts() == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ASSERT_EQ(sender.getConsecutiveTimeouts(), 2);
    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(0, sender.sendFrame(frame));
        EXPECT_EQ(sender.getConsecutiveTimeouts(), i);
    }
    EXPECT_EQ(-210, sender.sendFrame(frame));
    EXPECT_EQ(-210, sender.sendFrame(frame));

    // Drain on another thread while sending resumes: the count starts again from 0, and the
    // bytes the peer gets are whole packets one after the other (a cut packet was finished).
    std::string received;
    std::thread reader([&] {
        std::string chunk;
        while (peer.read(chunk, 4096, 400))
            received += chunk;
    });
    bool resumed = false;
    for (int i = 0; i < 200 && !resumed; ++i)
        resumed = sender.sendFrame(frame) == 0 && sender.getConsecutiveTimeouts() == 0;
    EXPECT_TRUE(resumed);
    reader.join();
    size_t at = 0;
    int packets = 0;
    while (at + 20 <= received.size()) {
        ASSERT_EQ(uint8_t(received[at]), 0xFF) << "packet " << packets << " at " << at;
        ASSERT_EQ(uint8_t(received[at + 1]), 0x01);
        const auto *b = reinterpret_cast<const uint8_t *>(received.data() + at + 16);
        at += 20 + ((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3]);
        ++packets;
    }
    EXPECT_GT(packets, sentFrames / 2);
}
} // namespace
