// TCP and UDP transfers over loopback, IPv4 and IPv6: message framing, the bounded and
// recovering reads, sends, the factory registry and connected-transfer creation.

#include "base/Socket.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/TCPTransfer.h"
#include "protocol/TransferFactoryMap.h"
#include "protocol/UDPTransfer.h"
#include "support/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

using testsupport::LoopbackPeer;

namespace {
std::string headBytes(int32_t commandId, int32_t payloadLength, uint16_t sequence = 7)
{
    SDKCommandHeadInfo head;
    head.setProtocolType(1);
    head.setSequence(sequence);
    head.setCommandId(commandId);
    head.setSessionId(42);
    head.setPayloadLength(payloadLength);
    uint8_t bytes[kCommandHeadLength];
    encodeHeadBytes(head, bytes);
    return std::string(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

DeviceInfoEx deviceAt(const char *host, int port, int ipVersion)
{
    DeviceInfoEx device;
    InetAddr address;
    address.setIP(host);
    address.setPORT(static_cast<uint16_t>(port));
    address.setIPProtoVer(ipVersion);
    device.setDeviceAddr(address);
    return device;
}

std::string bytesOf(const ByteBuffer &buffer)
{
    return std::string(reinterpret_cast<const char *>(buffer.getReadPtr()), buffer.getLength());
}

// A connected TCP transfer with a head parser, and the peer's end of it.
class TcpFraming : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        registerTransferFactories();
        ASSERT_GT(peer.port(), 0);
        ITransfer *made = nullptr;
        ASSERT_EQ(0, createConnectedTransfer(deviceAt(peer.host(), peer.port(), GetParam()), kTCPTransferType,
                                             made, 3000));
        transfer.reset(static_cast<TCPTransfer *>(made));
        ASSERT_TRUE(transfer->setHeadParser(SafePointer<ICommandHeadParser>(createHeadParser(kSDKHeadType))));
        ASSERT_TRUE(peer.accept());
    }

    int receive(ByteBuffer &out, int timeoutMs = 2000)
    {
        InetAddr sender;
        return transfer->receiveCommand(out, timeoutMs, sender);
    }

    LoopbackPeer peer{GetParam()};
    std::unique_ptr<TCPTransfer> transfer;
};

TEST_P(TcpFraming, DeliversWholeMessagesAndAHeadSplitAcrossATimeout)
{
    ByteBuffer out;
    ASSERT_TRUE(peer.send(headBytes(11002, 5) + "hello" + headBytes(10000, 0)));
    ASSERT_EQ(0, receive(out));
    EXPECT_EQ(headBytes(11002, 5) + "hello", bytesOf(out));
    ASSERT_EQ(0, receive(out));
    EXPECT_EQ(headBytes(10000, 0), bytesOf(out)) << "a message without payload is its 24 head bytes";
    EXPECT_TRUE(transfer->isBetweenMessages());

    const std::string head = headBytes(30542, 3);
    ASSERT_TRUE(peer.send(head.substr(0, 10)));
    EXPECT_EQ(-213, receive(out, 100));
    EXPECT_FALSE(transfer->isBetweenMessages()) << "head bytes read so far are kept";
    ASSERT_TRUE(peer.send(head.substr(10, 7)));
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        peer.send(head.substr(17) + "abc");
    });
    EXPECT_EQ(0, receive(out));
    later.join();
    EXPECT_EQ(head + "abc", bytesOf(out));
    EXPECT_TRUE(transfer->isBetweenMessages());
}

// Heads the stream cannot be resynchronised after: the head state is reset and the connection
// closed, so no later read parses the same bytes again.
TEST_P(TcpFraming, RefusedHeadsCloseTheConnection)
{
    struct Case
    {
        const char *what;
        std::string bytes;
    };
    std::string badCheck = headBytes(11002, 0);
    badCheck[22] = static_cast<char>(badCheck[22] ^ 0x01);
    std::string badMagic = headBytes(11002, 0);
    badMagic[0] = static_cast<char>(0xAE);
    std::string badEnd = headBytes(11002, 0);
    badEnd[23] = 0x24;
    const Case cases[] = {
        {"bad check byte", badCheck},
        {"bad magic", badMagic},
        {"bad terminator", badEnd},
        {"payload above the cap", headBytes(11002, kMaxCommandPayloadLength + 1)},
        {"negative payload length", headBytes(11002, -1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_TRUE(peer.send(c.bytes));
        ByteBuffer out;
        EXPECT_EQ(-402, receive(out));
        EXPECT_TRUE(transfer->isBetweenMessages());
        EXPECT_EQ(nullptr, transfer->getSocket()) << "the connection is closed";
        EXPECT_EQ(-4, receive(out));
        peer.closeConnection();
    }
}

TEST_P(TcpFraming, PayloadCutShortGivesItsCodeAndClosesTheConnection)
{
    ByteBuffer out;
    ASSERT_TRUE(peer.send(headBytes(11002, 10) + "12345"));
    peer.closeConnection();
    EXPECT_EQ(-212, receive(out));
    EXPECT_EQ(headBytes(11002, 10) + "12345", bytesOf(out)) << "the head and the payload bytes received";
    EXPECT_EQ(nullptr, transfer->getSocket());

    TearDown();
    SetUp();
    ASSERT_TRUE(peer.send(headBytes(11002, 10) + "123"));
    EXPECT_EQ(-213, receive(out, 100)) << "a payload that stops arriving";
    EXPECT_EQ(nullptr, transfer->getSocket());
}

TEST_P(TcpFraming, ErrorsWithoutParserOrSocketAndPeerClosingBetweenMessages)
{
    ByteBuffer out;
    InetAddr sender;
    TCPTransfer bare(GetParam());
    EXPECT_FALSE(bare.setHeadParser(SafePointer<ICommandHeadParser>()));
    EXPECT_EQ(-212, bare.receiveCommand(out, 10, sender)) << "no head parser";
    ASSERT_TRUE(bare.setHeadParser(SafePointer<ICommandHeadParser>(createHeadParser(kSDKHeadType))));
    EXPECT_EQ(-4, bare.receiveCommand(out, 10, sender)) << "no socket";
    EXPECT_EQ(-4, bare.sendCommand(out, sender, 10));
    EXPECT_EQ(-4, bare.listen(1));

    peer.closeConnection();
    EXPECT_EQ(-212, receive(out));
}

TEST_P(TcpFraming, SendsWholeMessagesAndKnowsThePeer)
{
    ByteBuffer message;
    const std::string bytes = headBytes(11001, 4) + "body";
    ASSERT_TRUE(message.alloc(static_cast<int>(bytes.size())));
    ASSERT_TRUE(message.append(bytes.data(), static_cast<unsigned>(bytes.size())));
    EXPECT_EQ(0, transfer->sendCommand(message, InetAddr(), 3000));
    std::string head;
    std::string payload;
    ASSERT_TRUE(peer.readMessage(head, payload));
    EXPECT_EQ(bytes, head + payload);
    EXPECT_EQ(0, transfer->sendData(message));
    ASSERT_TRUE(peer.readMessage(head, payload));
    EXPECT_EQ(bytes, head + payload);

    const InetAddr remote = transfer->getRemoteAddress();
    EXPECT_EQ(peer.host(), remote.getIP());
    EXPECT_EQ(peer.port(), remote.getPORT());
    EXPECT_EQ(GetParam(), transfer->getIPVersion());

    peer.closeConnection();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The first send after the peer left may still succeed; a later one fails.
    int result = 0;
    for (int i = 0; i < 5 && result == 0; ++i)
        result = transfer->sendCommand(message, InetAddr(), 3000);
    EXPECT_EQ(-210, result);
}

TEST_P(TcpFraming, ReceiveWithoutWaitingResumesAPartMessage)
{
    ByteBuffer out;
    EXPECT_EQ(-238, transfer->receiveCommandNoWait(out)) << "nothing there";
    const std::string message = headBytes(30542, 6) + "abcdef";
    auto deliver = [&](size_t from, size_t count) {
        ASSERT_TRUE(peer.send(message.substr(from, count)));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    deliver(0, 10);
    EXPECT_EQ(-238, transfer->receiveCommandNoWait(out)) << "inside the head";
    deliver(10, 16);
    EXPECT_EQ(-238, transfer->receiveCommandNoWait(out)) << "inside the payload";
    deliver(26, 4);
    ASSERT_EQ(0, transfer->receiveCommandNoWait(out));
    EXPECT_EQ(message, bytesOf(out));
    EXPECT_TRUE(transfer->isBetweenMessages());
    peer.closeConnection();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(-212, transfer->receiveCommandNoWait(out));
}

TEST_P(TcpFraming, InterruptWakesABlockedReceive)
{
    auto pending = std::async(std::launch::async, [&] {
        ByteBuffer out;
        return receive(out, 10000);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto begin = std::chrono::steady_clock::now();
    transfer->interrupt();
    ASSERT_EQ(std::future_status::ready, pending.wait_for(std::chrono::seconds(2)));
    EXPECT_EQ(-212, pending.get());
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
}

TEST_P(TcpFraming, ListensAndAccepts)
{
    TCPTransfer server(GetParam());
    ASSERT_EQ(0, server.open());
    ASSERT_EQ(0, server.bindAddress(peer.host()));
    ASSERT_EQ(0, server.listen(2));
    InetAddr local;
    ASSERT_TRUE(server.getLocalAddress(local));
    TCPTransfer accepted(GetParam());
    EXPECT_EQ(-208, server.accept(&accepted, 50));

    TCPTransfer client(GetParam());
    ASSERT_EQ(0, client.open());
    InetAddr target;
    target.setIP(peer.host());
    target.setPORT(local.getPORT());
    target.setIPProtoVer(GetParam());
    ASSERT_EQ(0, client.connect(target, 1000));
    ASSERT_EQ(0, server.accept(&accepted, 1000));
    EXPECT_NE(nullptr, accepted.getSocket());
}

INSTANTIATE_TEST_SUITE_P(Loopback, TcpFraming, ::testing::Values(1, 2),
                         [](const auto &info) { return info.param == 2 ? "IPv6" : "IPv4"; });

TEST(TransferFactory, UnknownTypeAndUnreachableDeviceLeaveNothing)
{
    registerTransferFactories();
    ITransfer *made = nullptr;
    EXPECT_EQ(-217, createConnectedTransfer(deviceAt("127.0.0.1", 1, 1), 3, made, 500));
    EXPECT_EQ(nullptr, made);

    int port = 0;
    {
        LoopbackPeer closed(1);
        port = closed.port();
    }
    SafePointer<ITransfer> ref;
    EXPECT_EQ(-204, createConnectedTransferRef(deviceAt("127.0.0.1", port, 1), kTCPTransferType, ref, 500));
    EXPECT_EQ(nullptr, ref.get());

    EXPECT_NE(nullptr, TransferFactoryMap::getInstance()->getFactory(kTCPTransferType));
    EXPECT_NE(nullptr, TransferFactoryMap::getInstance()->getFactory(kUDPTransferType));
    EXPECT_EQ(nullptr, TransferFactoryMap::getInstance()->getFactory(3));
    EXPECT_EQ(registerTCPTransferFactory(), TransferFactoryMap::getInstance()->getFactory(kTCPTransferType))
        << "registered once per process";
}

TEST(TransferFactory, RouterMappingConnectsToTheRouterPort)
{
    registerTransferFactories();
    LoopbackPeer router(1);
    DeviceInfoEx device = deviceAt("192.0.2.1", 9, 1);
    device.setRouterMappingEnableFlag(true);
    device.setRouterAddr("127.0.0.1");
    device.setRouterMappingControlPort(static_cast<uint16_t>(router.port()));
    SafePointer<ITransfer> ref;
    ASSERT_EQ(0, createConnectedTransferRef(device, kTCPTransferType, ref, 1000));
    EXPECT_TRUE(router.accept());
    closeTransfer(ref);
    EXPECT_EQ(nullptr, ref->getSocket());
    closeTransfer(SafePointer<ITransfer>());
}

class UdpDatagrams : public ::testing::TestWithParam<int>
{
};

TEST_P(UdpDatagrams, OneDatagramIsOneMessageAndAnOversizedOneIsDropped)
{
    const int version = GetParam();
    const char *host = version == 2 ? "::1" : "127.0.0.1";
    UDPTransfer receiver(version);
    ASSERT_EQ(0, receiver.open());
    ASSERT_EQ(0, receiver.bindAddress(host));
    InetAddr local;
    ASSERT_TRUE(receiver.getLocalAddress(local));
    local.setIP(host);
    local.setIPProtoVer(version);

    UDPTransfer sender(version);
    ASSERT_EQ(0, sender.open());
    ASSERT_EQ(0, sender.bindAddress(host));
    InetAddr senderAddress;
    ASSERT_TRUE(sender.getLocalAddress(senderAddress));

    auto sendBytes = [&](size_t size, char fill) {
        ByteBuffer message;
        const std::string bytes(size, fill);
        message.alloc(static_cast<int>(size));
        message.append(bytes.data(), static_cast<unsigned>(size));
        return sender.sendCommand(message, local, 0);
    };
    ByteBuffer out;
    InetAddr from;
    EXPECT_EQ(-213, receiver.receiveCommand(out, 50, from));
    ASSERT_EQ(0, sendBytes(UDPTransfer::kMaxDatagram, 'a'));
    ASSERT_EQ(0, receiver.receiveCommand(out, 1000, from));
    EXPECT_EQ(std::string(UDPTransfer::kMaxDatagram, 'a'), bytesOf(out));
    EXPECT_EQ(senderAddress.getPORT(), from.getPORT());
    EXPECT_EQ(senderAddress.getPORT(), receiver.getRemoteAddress().getPORT());

    ASSERT_EQ(0, sendBytes(6000, 'b'));
    ASSERT_EQ(0, sendBytes(10, 'c'));
    EXPECT_EQ(-212, receiver.receiveCommand(out, 1000, from));
    ASSERT_EQ(0, receiver.receiveCommand(out, 1000, from)) << "the socket stays after a datagram too large";
    EXPECT_EQ(std::string(10, 'c'), bytesOf(out));

    EXPECT_FALSE(receiver.setHeadParser(SafePointer<ICommandHeadParser>(createHeadParser(kSDKHeadType))));
    EXPECT_FALSE(receiver.setHeadParser(SafePointer<ICommandHeadParser>()));
    EXPECT_EQ(0, receiver.close());
    EXPECT_EQ(-4, receiver.receiveCommand(out, 10, from));
}

INSTANTIATE_TEST_SUITE_P(Loopback, UdpDatagrams, ::testing::Values(1, 2),
                         [](const auto &info) { return info.param == 2 ? "IPv6" : "IPv4"; });
} // namespace
