// Login and data-channel replies that the simulator does not send, from a scripted device on
// loopback: a login reply without session id, and media channel replies without pack format or
// without result.

#include "domain/records/ProtocolRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "protocol/DataChannel.h"
#include "protocol/DeviceSessionManager.h"
#include "protocol/SDK_DeviceSessionCreator.h"
#include "protocol/TransferFactoryMap.h"
#include "support/CommandBytes.h"
#include "support/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>

using testsupport::LoopbackPeer;
using testsupport::recordReply;

namespace {
template <class R> SafePointer<BaseDomain> record(std::function<void(R &)> fill)
{
    auto *r = new R;
    fill(*r);
    return SafePointer<BaseDomain>(r);
}

SafePointer<BaseDomain> result(int code)
{
    return record<EtResult>([code](EtResult &r) { r.setCode(code); });
}

SafePointer<BaseDomain> channelId(int id)
{
    return record<EtDataChannelId>([id](EtDataChannelId &r) { r.setId(id); });
}

// Accepts the connection, answers the first request with the records, and tells whether the
// library closed the connection afterwards.
std::future<bool> answerOnce(LoopbackPeer &peer, int32_t replyId, DomainList records)
{
    return std::async(std::launch::async, [&peer, replyId, records] {
        std::string head;
        std::string payload;
        if (!peer.accept() || !peer.readMessage(head, payload))
            return false;
        SDKCommandHeadInfo request;
        decodeHead(reinterpret_cast<const uint8_t *>(head.data()), head.size(), request);
        if (!peer.send(recordReply(replyId, request.getSessionId(), request.getSequence(), records)))
            return false;
        std::string more;
        return !peer.read(more, 1, 2000);
    });
}

InetAddr addressOf(const LoopbackPeer &peer)
{
    InetAddr address;
    address.setIP(peer.host());
    address.setPORT(static_cast<uint16_t>(peer.port()));
    address.setIPProtoVer(peer.ipVersion());
    return address;
}

TEST(SessionCreator, LoginReplyWithoutSessionIdFailsAndClosesTheConnection)
{
    DeviceSessionManager::getInstance()->setHeartBeatTiming({60000, 60000});
    LoopbackPeer peer(1);
    auto closed = answerOnce(peer, 11002, {result(0)});
    DeviceInfoEx device;
    device.setDeviceAddr(addressOf(peer));
    device.setUserID("admin");
    int id = -1;
    EXPECT_EQ(-501, SDK_DeviceSessionCreator::createSession(device, 2000, id));
    EXPECT_EQ(-1, id);
    EXPECT_TRUE(closed.get());
    EXPECT_EQ(0u, DeviceSessionManager::getInstance()->sessionCount());
}

TEST(SessionCreator, MediaChannelReplies)
{
    struct Case
    {
        const char *what;
        DomainList records;
        int expected;
        int channel;
        int packFormat;
        bool closed;
    };
    const Case cases[] = {
        {"pack format named",
         {result(0), channelId(9), record<PackFormat>([](PackFormat &p) { p.setMode(2); })},
         0,
         9,
         2,
         false},
        {"no pack format", {result(0), channelId(9)}, 0, 9, 1, false},
        {"no result: the reply's id still taken", {channelId(9)}, 0, 9, 1, false},
        {"a reply without a single record", {}, -501, 0, 0, true},
        {"refused", {result(-502)}, -502, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackPeer peer(2);
        auto closed = answerOnce(peer, 12006, c.records);
        SafePointer<ITransfer> transfer;
        int channel = 0;
        int packFormat = 0;
        EXPECT_EQ(c.expected, openMediaDataChannel(kTCPTransferType,
                                                   SafePointer<ICommandHeadParser>(new SDKCommandHeadParser),
                                                   addressOf(peer), transfer, channel, packFormat));
        EXPECT_EQ(c.channel, channel);
        EXPECT_EQ(c.packFormat, packFormat);
        if (!c.closed)
            closeTransfer(transfer);
        EXPECT_TRUE(closed.get());
        EXPECT_EQ(c.closed, transfer.get() == nullptr);
    }
}
} // namespace
