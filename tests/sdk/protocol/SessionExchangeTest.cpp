// The command exchange of a session against a scripted device over loopback: pairing by
// session id, sequence and the request-to-reply table, stray replies, results, binary
// exchanges, and the table itself.

#include "domain/records/ProtocolRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "protocol/ReplyTable.h"
#include "protocol/SDKCommandParser.h"
#include "protocol/SDKSession.h"
#include "protocol/TransferFactoryMap.h"
#include "support/CommandBytes.h"
#include "support/LoopbackPeer.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <set>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using testsupport::binaryReply;
using testsupport::LoopbackPeer;
using testsupport::recordReply;

namespace {
SafePointer<BaseDomain> result(int code)
{
    auto *r = new EtResult;
    r->setCode(code);
    return SafePointer<BaseDomain>(r);
}

SafePointer<BaseDomain> sessionIdRecord(int id)
{
    auto *r = new EtSessionId;
    r->setSessionId(id);
    return SafePointer<BaseDomain>(r);
}

// A session connected to a loopback peer that answers each request with what a script gives.
class Exchange : public ::testing::Test
{
protected:
    using Script = std::function<std::string(const SDKCommandHeadInfo &request)>;

    void SetUp() override
    {
        registerTransferFactories();
        DeviceInfoEx device;
        InetAddr address;
        address.setIP("127.0.0.1");
        address.setPORT(static_cast<uint16_t>(peer.port()));
        address.setIPProtoVer(1);
        device.setDeviceAddr(address);
        SafePointer<ITransfer> transfer;
        ASSERT_EQ(0, createConnectedTransferRef(device, kTCPTransferType, transfer, 3000));
        transfer->setHeadParser(SafePointer<ICommandHeadParser>(createHeadParser(kSDKHeadType)));
        ASSERT_TRUE(peer.accept());
        session.setDeviceInfo(device);
        session.setTransfer(transfer);
        session.setReceiveTimeout(1000);
        session.setSessionId(77);
    }

    // Runs one exchange while the peer reads the request and answers with the script's bytes.
    int exchange(int commandId, const Script &script, DomainList &replies, DomainList requests = {})
    {
        auto device = std::async(std::launch::async, [&] { return answer(script); });
        const int code = session.sendCommand(commandId, requests, replies);
        EXPECT_TRUE(device.get());
        return code;
    }

    bool answer(const Script &script)
    {
        std::string head;
        std::string payload;
        if (!peer.readMessage(head, payload))
            return false;
        lastRequest = SDKCommandHeadInfo();
        decodeHead(reinterpret_cast<const uint8_t *>(head.data()), head.size(), lastRequest);
        lastPayload = payload;
        const std::string reply = script(lastRequest);
        return reply.empty() || peer.send(reply);
    }

    LoopbackPeer peer{1};
    SDKSession session;
    SDKCommandHeadInfo lastRequest;
    std::string lastPayload;
};

TEST_F(Exchange, PairsTheReplyByTableSessionAndSequence)
{
    DomainList replies;
    // 11004 is answered by 10000.
    EXPECT_EQ(0, exchange(
                     11004,
                     [](const SDKCommandHeadInfo &q) {
                         return recordReply(10000, q.getSessionId(), q.getSequence(), {result(0)});
                     },
                     replies));
    EXPECT_EQ(77, lastRequest.getSessionId());
    EXPECT_EQ(1, lastRequest.getProtocolType());
    ASSERT_EQ(1u, replies.size());

    // A device's non-zero code is the result; the reply records are handed over all the same.
    replies.clear();
    EXPECT_EQ(-508, exchange(
                        11001,
                        [](const SDKCommandHeadInfo &q) {
                            return recordReply(11002, q.getSessionId(), q.getSequence(),
                                               {result(-508), sessionIdRecord(5)});
                        },
                        replies));
    EXPECT_EQ(2u, replies.size());
}

TEST_F(Exchange, ResultCases)
{
    struct Case
    {
        const char *what;
        int commandId;
        std::function<std::string(const SDKCommandHeadInfo &)> reply;
        int expected;
        size_t records;
    };
    const Case cases[] = {
        {"three stray replies, then the right one", 30001,
         [](const SDKCommandHeadInfo &q) {
             std::string s;
             for (int k = 1; k <= 3; ++k)
                 s += recordReply(30002, q.getSessionId(), uint16_t(q.getSequence() + k), {result(0)});
             return s + recordReply(30002, q.getSessionId(), q.getSequence(), {result(-7)});
         },
         -7, 1},
        {"four stray replies", 30001,
         [](const SDKCommandHeadInfo &q) {
             std::string s;
             for (int k = 1; k <= 4; ++k)
                 s += recordReply(30002, q.getSessionId(), uint16_t(q.getSequence() + k), {result(0)});
             return s + recordReply(30002, q.getSessionId(), q.getSequence(), {result(0)});
         },
         -501, 0},
        {"another session's reply is stray", 30001,
         [](const SDKCommandHeadInfo &q) {
             return recordReply(30002, 78, q.getSequence(), {result(0)}) +
                    recordReply(30002, q.getSessionId(), q.getSequence(), {result(0)});
         },
         0, 1},
        {"right ids, wrong reply command", 11001,
         [](const SDKCommandHeadInfo &q) {
             return recordReply(10001, q.getSessionId(), q.getSequence(), {result(0)});
         },
         -501, 0},
        {"no EtResult", 30001,
         [](const SDKCommandHeadInfo &q) {
             return recordReply(30002, q.getSessionId(), q.getSequence(), {sessionIdRecord(3)});
         },
         -501, 1},
        {"two EtResults: the last wins", 30001,
         [](const SDKCommandHeadInfo &q) {
             return recordReply(30002, q.getSessionId(), q.getSequence(), {result(0), result(-5)});
         },
         -5, 2},
        {"request id not in the table", 12345,
         [](const SDKCommandHeadInfo &q) {
             return recordReply(10000, q.getSessionId(), q.getSequence(), {result(0)});
         },
         -506, 0},
        {"no reply at all", 12345, [](const SDKCommandHeadInfo &) { return std::string(); }, -213, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DomainList replies;
        EXPECT_EQ(c.expected, exchange(c.commandId, c.reply, replies));
        EXPECT_EQ(c.records, replies.size());
        // Drain what a failed exchange left unread, so the next case starts between messages.
        session.setReceiveTimeout(50);
        for (DomainList rest; session.receiveResponse(*session.getTransfer(), 30001, 0, rest) == -501;)
            ;
        session.setReceiveTimeout(300);
    }
}

TEST_F(Exchange, UnparsableReplyAndProtocolTypeOfEveryReply)
{
    DomainList replies;
    EXPECT_EQ(-233, exchange(
                        30001,
                        [](const SDKCommandHeadInfo &q) {
                            SDKCommandHeadInfo h;
                            h.setProtocolType(1);
                            h.setCommandId(30002);
                            h.setSessionId(q.getSessionId());
                            h.setSequence(q.getSequence());
                            h.setPayloadLength(4);
                            uint8_t raw[kCommandHeadLength];
                            encodeHeadBytes(h, raw);
                            return std::string(reinterpret_cast<const char *>(raw), sizeof raw) + "<no>";
                        },
                        replies));

    // Every parsed reply, a stray one too, sets the session's protocol type; the record body
    // of a request still goes out as protocol type 1, which its head must name.
    session.setReceiveTimeout(100);
    EXPECT_EQ(-213, exchange(
                        30001,
                        [](const SDKCommandHeadInfo &q) {
                            return recordReply(30002, q.getSessionId(), uint16_t(q.getSequence() + 9),
                                               {result(0)}, 5);
                        },
                        replies));
    EXPECT_EQ(5, session.getProtocolType());
    exchange(
        30001,
        [](const SDKCommandHeadInfo &q) { return recordReply(30002, q.getSessionId(), q.getSequence(), {}); },
        replies);
    EXPECT_EQ(1, lastRequest.getProtocolType());
}

TEST_F(Exchange, SequenceWrapIsMatched)
{
    while (nextSequence() != 65534)
        ;
    std::vector<uint16_t> seen;
    for (int i = 0; i < 3; ++i) {
        DomainList replies;
        EXPECT_EQ(0, exchange(
                         11007,
                         [](const SDKCommandHeadInfo &q) {
                             return recordReply(10000, q.getSessionId(), q.getSequence(), {result(0)});
                         },
                         replies));
        seen.push_back(lastRequest.getSequence());
    }
    EXPECT_EQ((std::vector<uint16_t>{65535, 0, 1}), seen);
}

TEST_F(Exchange, BinaryExchange)
{
    const std::string data(100, 'x');
    auto run = [&](const std::function<std::string(const SDKCommandHeadInfo &)> &script, uint8_t *buffer,
                   int capacity, int &length) {
        auto device = std::async(std::launch::async, [&] { return answer(script); });
        const uint8_t request[3] = {1, 2, 3};
        const int code = session.sendBinaryCommand(33004, 9, request, 3, buffer, capacity, length);
        EXPECT_TRUE(device.get());
        return code;
    };
    uint8_t buffer[100] = {};
    int length = -1;
    auto reply = [&](const SDKCommandHeadInfo &q) {
        return binaryReply(33005, q.getSessionId(), q.getSequence(), 4, data);
    };
    EXPECT_EQ(-10, run(reply, buffer, 50, length));
    EXPECT_EQ(-1, length) << "bytes that do not fit leave the length alone";
    EXPECT_EQ(3, lastRequest.getProtocolType());
    EXPECT_EQ(std::string("\x00\x00\x00\x09\x01\x02\x03", 7), lastPayload);
    EXPECT_EQ(4, run(reply, buffer, 100, length));
    EXPECT_EQ(100, length);
    EXPECT_EQ(data, std::string(reinterpret_cast<char *>(buffer), 100));
    EXPECT_EQ(4, run(reply, nullptr, 0, length));
    EXPECT_EQ(0, length);
    EXPECT_EQ(1, session.getProtocolType()) << "a binary exchange leaves the protocol type";

    // Another command id with the right sequence is a stray reply.
    EXPECT_EQ(0, run(
                     [&](const SDKCommandHeadInfo &q) {
                         return binaryReply(33006, q.getSessionId(), q.getSequence(), 1, "") +
                                binaryReply(33005, q.getSessionId(), q.getSequence(), 0, "");
                     },
                     buffer, 100, length));
}

TEST_F(Exchange, OneWayAndMissingTransfer)
{
    auto device = std::async(
        std::launch::async, [&] { return answer([](const SDKCommandHeadInfo &) { return std::string(); }); });
    EXPECT_EQ(0, session.sendOneWay(13011, {}));
    EXPECT_TRUE(device.get());
    EXPECT_EQ(13011, lastRequest.getCommandId());

    SDKSession empty;
    DomainList replies;
    int length = 0;
    EXPECT_EQ(-4, empty.sendCommand(11007, {}, replies));
    EXPECT_EQ(-4, empty.sendOneWay(11007, {}));
    EXPECT_EQ(-4, empty.sendBinaryCommand(33005, 0, nullptr, 0, nullptr, 0, length));
    EXPECT_THROW(empty.setTransfer(SafePointer<ITransfer>()), ZQRuntimeError);

    session.close();
    EXPECT_EQ(nullptr, session.getTransfer()->getSocket());
    EXPECT_EQ(77, session.getSessionId()) << "closing keeps the session id";
    EXPECT_EQ(-4, session.sendCommand(11007, {}, replies));
}

// The reply time-out is a deadline for the whole reply, counted from the request: a device that
// paces its bytes (or its stray replies) cannot stretch the exchange past it.
struct PacedCase
{
    const char *name;
    // The bytes the device sends after the request, each piece after its pause.
    std::function<std::vector<std::pair<int, std::string>>(const SDKCommandHeadInfo &)> pieces;
    int expected;
};

void PrintTo(const PacedCase &c, std::ostream *out)
{
    *out << c.name;
}

class PacedReply : public Exchange, public ::testing::WithParamInterface<PacedCase>
{
};

constexpr int kPacedTimeoutMs = 600;

std::vector<std::pair<int, std::string>> byteByByte(const std::string &bytes, int pauseMs)
{
    std::vector<std::pair<int, std::string>> out;
    for (char c : bytes)
        out.emplace_back(pauseMs, std::string(1, c));
    return out;
}

const PacedCase kPacedCases[] = {
    {"WholeReplyInTime",
     [](const SDKCommandHeadInfo &q) {
         return std::vector<std::pair<int, std::string>>{
             {100, recordReply(30002, q.getSessionId(), q.getSequence(), {result(-7)})}};
     },
     -7},
    {"TrickledAByteEvery40ms",
     [](const SDKCommandHeadInfo &q) {
         return byteByByte(recordReply(30002, q.getSessionId(), q.getSequence(), {result(0)}), 40);
     },
     -213},
    {"BodyAfterTheDeadline",
     [](const SDKCommandHeadInfo &q) {
         const std::string whole = recordReply(30002, q.getSessionId(), q.getSequence(), {result(0)});
         return std::vector<std::pair<int, std::string>>{{0, whole.substr(0, 30)}, {900, whole.substr(30)}};
     },
     -213},
    {"StraysPacedPastTheDeadline",
     [](const SDKCommandHeadInfo &q) {
         std::vector<std::pair<int, std::string>> out;
         for (int k = 1; k <= 3; ++k)
             out.emplace_back(250, recordReply(30002, q.getSessionId(), uint16_t(q.getSequence() + k), {result(0)}));
         out.emplace_back(250, recordReply(30002, q.getSessionId(), q.getSequence(), {result(0)}));
         return out;
     },
     -213},
};

TEST_P(PacedReply, EndsByTheDeadline)
{
    const PacedCase &c = GetParam();
    session.setReceiveTimeout(kPacedTimeoutMs);
    std::atomic<bool> stop{false};
    auto device = std::async(std::launch::async, [&] {
        std::string head, payload;
        if (!peer.readMessage(head, payload))
            return;
        SDKCommandHeadInfo request;
        decodeHead(reinterpret_cast<const uint8_t *>(head.data()), head.size(), request);
        for (const auto &[pauseMs, bytes] : c.pieces(request)) {
            for (int waited = 0; waited < pauseMs && !stop; waited += 5)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (stop || !peer.send(bytes))
                return;
        }
    });
    DomainList replies;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(c.expected, session.sendCommand(30001, {}, replies));
    const auto tookMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    stop = true;
    device.get();
    // Loaded machines and sanitizers: the exchange itself ends at the deadline; the slack is
    // the scheduler's.
    EXPECT_LE(tookMs, kPacedTimeoutMs + 300 * vmtest::kSanitizerSlowdown);
    if (c.expected == -213) {
        EXPECT_GE(tookMs, kPacedTimeoutMs - 20) << "not before the deadline";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PacedReply, ::testing::ValuesIn(kPacedCases),
                         [](const ::testing::TestParamInfo<PacedCase> &info) { return std::string(info.param.name); });

// The keep-alives and the farewell never wait behind an exchange under way: trySendCommand gives
// up at once, sendCommandWithin after its bound; both run normally on a free session.
TEST_F(Exchange, BusySessionIsSkippedNotWaitedFor)
{
    session.setReceiveTimeout(1500);
    DomainList replies;
    int code = 99;
    // An exchange the device never answers holds the session.
    auto held = std::async(std::launch::async, [&] {
        DomainList r;
        return session.sendCommand(30001, {}, r);
    });
    std::string head, payload;
    ASSERT_TRUE(peer.readMessage(head, payload)) << "the held exchange's request";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(session.trySendCommand(11007, {}, replies, code));
    EXPECT_FALSE(session.sendCommandWithin(11003, {}, replies, 100, code));
    const auto tookMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(99, code) << "nothing ran";
    EXPECT_GE(tookMs, 95);
    EXPECT_LE(tookMs, 100 + 300 * vmtest::kSanitizerSlowdown);
    EXPECT_EQ(-213, held.get());

    // Free again: the keep-alive runs and is answered.
    auto device = std::async(std::launch::async, [&] {
        return answer([](const SDKCommandHeadInfo &q) {
            return recordReply(10000, q.getSessionId(), q.getSequence(), {result(0)});
        });
    });
    EXPECT_TRUE(session.trySendCommand(11007, {}, replies, code));
    EXPECT_EQ(0, code);
    EXPECT_TRUE(device.get());
}

TEST(ReplyTable, RowsAndReplies)
{
    size_t count = 0;
    const ReplyTableRow *rows = replyTableRows(count);
    ASSERT_EQ(511u, count);
    std::set<int32_t> requests;
    for (size_t i = 0; i < count; ++i)
        requests.insert(rows[i].requestCommandId);
    EXPECT_EQ(508u, requests.size()) << "15023 has two rows, 15024 three";
    EXPECT_EQ(11004, rows[0].requestCommandId);
    EXPECT_EQ(20083, rows[count - 1].requestCommandId);

    struct Case
    {
        int32_t request;
        int32_t reply;
    };
    const Case cases[] = {{11001, 11002}, {11003, 10000}, {11007, 10000}, {12005, 12006},
                          {30541, 30542}, {15024, 10000}, {14006, 14006}, {15008, 15030},
                          {31041, 31026}, {32811, 32811}, {34903, 34902}, {35033, 35035},
                          {43810, 43812}, {43860, 41025}, {60142, 60143}, {60144, 10000},
                          {19034, 19035}};
    for (const Case &c : cases) {
        int32_t reply = 0;
        EXPECT_TRUE(findReplyCommandId(c.request, reply)) << c.request;
        EXPECT_EQ(c.reply, reply) << c.request;
    }
    int32_t reply = -1;
    EXPECT_FALSE(findReplyCommandId(12345, reply));
    EXPECT_FALSE(findReplyCommandId(10000, reply));
    EXPECT_EQ(-1, reply);
}
} // namespace
