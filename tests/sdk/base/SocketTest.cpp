// Sockets over loopback, IPv4 (127.0.0.1) and IPv6 (::1).
#include "base/Socket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Second constructor argument of Socket; the first is the IP version. The connection tests pass 1,
// the datagram and multicast tests 2.
const int kStream = 1;
const int kDatagram = 2;

struct LoopbackAddress
{
    // 1 selects IPv4 and 2 selects IPv6, the numbering that versionName and the checks below rely
    // on. These are neither AF_ constants nor the digits 4 and 6.
    int ipProtoVer;
    const char *loopback;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LoopbackAddress. Without it a failing case would be reported as raw bytes rather than as "::1".
void PrintTo(const LoopbackAddress &v, std::ostream *os)
{
    *os << v.loopback;
}

// The result becomes the suffix of the test name, as in
// Loopback/SocketTest.OptionsAndBinding/IPv4. GoogleTest accepts letters, digits and underscores
// there, so the address text with its dots or colons could not be used.
std::string versionName(const testing::TestParamInfo<LoopbackAddress> &info)
{
    return info.param.ipProtoVer == 1 ? "IPv4" : "IPv6";
}

// Every TEST_P below runs once for each address of the suite at the end. The helpers take their
// ports from the kernel, so no fixed port number has to be free on the machine.
class SocketTest : public testing::TestWithParam<LoopbackAddress>
{
protected:
    const char *loop() const { return GetParam().loopback; }
    int ver() const { return GetParam().ipProtoVer; }

    // A listening stream socket on the loopback address and an ephemeral port.
    std::unique_ptr<Socket> listener(int backlog = 8)
    {
        // EXPECT is used instead of ASSERT because the function returns a value, and the ASSERT
        // macros compile only in functions returning void.
        auto s = std::make_unique<Socket>(ver(), kStream);
        EXPECT_TRUE(s->open());
        // Address reuse has to be set before bind, since bind is the call that looks at it.
        EXPECT_TRUE(s->setReuseAddress(true));
        // Port 0 makes the kernel choose a free port; tests learn the number afterwards through
        // portOf.
        EXPECT_TRUE(s->bind(loop(), 0));
        EXPECT_TRUE(s->listen(backlog));
        return s;
    }

    // Gives a meaningful number once the socket is bound, either by bind or by a connect that
    // bound it implicitly.
    static int portOf(Socket &s)
    {
        InetAddr local;
        EXPECT_TRUE(s.getLocalAddress(local));
        return local.getPORT();
    }

    // A loopback port nobody listens on.
    int closedPort()
    {
        Socket s(ver(), kStream);
        EXPECT_TRUE(s.open());
        // The socket is bound but does not listen, so a connection request to this port is
        // answered with a reset instead of being queued.
        EXPECT_TRUE(s.bind(loop(), 0));
        return portOf(s);
    }

    // A connected pair: client side and the accepted server side.
    void connectPair(Socket &server, std::unique_ptr<Socket> &client, std::unique_ptr<Socket> &accepted)
    {
        client = std::make_unique<Socket>(ver(), kStream);
        ASSERT_TRUE(client->open());
        // The kernel completes the handshake for a listening socket before accept is called. That
        // is why one thread can connect first and accept afterwards without blocking itself.
        ASSERT_TRUE(client->connect(loop(), portOf(server), 1000));
        Socket *made = nullptr;
        ASSERT_EQ(server.accept(&made, 1000), 0);
        ASSERT_NE(made, nullptr);
        // The pointer form of accept makes a new Socket, and its ownership passes to the caller
        // here.
        accepted.reset(made);
    }
};

bool isNonBlocking(int fd)
{
    // Asks the kernel for the descriptor's flags, so the checks see the real mode and not a value
    // remembered by Socket.
    return (fcntl(fd, F_GETFL, 0) & O_NONBLOCK) != 0;
}

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time during a test cannot distort the
// bounds.
long msSince(Clock::time_point start)
{
    return (long)std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

} // namespace

TEST_P(SocketTest, ConnectsAcceptsAndExchangesData)
{
    auto server = listener();
    std::unique_ptr<Socket> client, accepted;
    connectPair(*server, client, accepted);

    // After connect, getAddress describes the remote end: its address and port are those of the
    // listener.
    EXPECT_EQ(client->getAddress().getIP(), loop());
    EXPECT_EQ(client->getAddress().getPORT(), portOf(*server));
    EXPECT_EQ(client->getAddress().getIPProtoVer(), ver());
    // A timed connect that succeeds leaves the descriptor blocking. The refused and timed-out
    // cases further down expect it to be still non-blocking.
    EXPECT_FALSE(isNonBlocking(client->getHandle()));
    // The accepted side knows its peer: the client's local address.
    InetAddr clientLocal;
    // The client was not bound explicitly, so its port was picked during connect and has to be
    // read back before it can be compared with what the accepted side saw.
    ASSERT_TRUE(client->getLocalAddress(clientLocal));
    EXPECT_EQ(accepted->getAddress().getIP(), loop());
    EXPECT_EQ(accepted->getAddress().getPORT(), clientLocal.getPORT());
    EXPECT_EQ(accepted->getIPProtoVer(), ver());

    std::string big(200000, 'q');
    // 31 is odd, so the pattern runs through all 256 byte values before it repeats. A lost or
    // shifted piece therefore shows up unless the shift is a multiple of 256.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = (char)(i * 31);
    std::string got(big.size(), '\0');
    int received = 0;
    // Receiving has to run on its own thread: 200000 bytes may exceed what the socket buffers
    // hold, and then sendAll can finish only while the other side reads.
    std::thread reader([&] { received = accepted->recvAll(got.data(), (int)got.size()); });
    EXPECT_EQ(client->sendAll(big.data(), (int)big.size()), (int)big.size());
    reader.join();
    EXPECT_EQ(received, (int)big.size());
    EXPECT_EQ(got, big);
    // No time-out was passed to sendAll, and 300 is what the socket reports after it.
    EXPECT_EQ(client->getSendTimeout(), 300);

    char buf[16];
    EXPECT_EQ(accepted->send("pong", 4, 1000), 4);
    EXPECT_EQ(client->recv(buf, sizeof buf, 1000, false), 4);
    EXPECT_EQ(std::string(buf, 4), "pong");

    // A zero length is a success that moves nothing for sendAll and recvAll, unlike sendTo with an
    // empty datagram, which returns -1.
    EXPECT_EQ(client->sendAll("x", 0), 0);
    EXPECT_EQ(client->recvAll(buf, 0), 0);

    // The reference form of accept fills a given socket.
    Socket second(ver(), kStream);
    ASSERT_TRUE(second.open());
    ASSERT_TRUE(second.connect(loop(), portOf(*server)));
    Socket into(ver(), kStream);
    // The socket passed in was never opened; accept gives it the handle of the new connection.
    EXPECT_EQ(server->accept(into, 1000), 0);
    EXPECT_GE(into.getHandle(), 0);
    EXPECT_EQ(into.send("hi", 2, 1000), 2);
    EXPECT_EQ(second.recv(buf, sizeof buf, 1000, false), 2);
}

TEST_P(SocketTest, RefusedConnectIsAFailure)
{
    const int port = closedPort();
    Socket s(ver(), kStream);
    ASSERT_TRUE(s.open());
    const auto start = Clock::now();
    EXPECT_FALSE(s.connect(loop(), port, 2000));
    // The bound lies well below the 2000 ms time-out, so waiting the time-out out would fail the
    // check.
    EXPECT_LT(msSince(start), 1500); // refused at once, not timed out
    EXPECT_TRUE(isNonBlocking(s.getHandle()));
    // The timed form reports a refusal by its return value alone and leaves no remembered error,
    // in contrast to the blocking form below.
    EXPECT_EQ(s.getLastError(), 0);

    // The blocking form reports the failure and the socket refuses further work.
    Socket b(ver(), kStream);
    ASSERT_TRUE(b.open());
    EXPECT_FALSE(b.connect(loop(), port));
    // The blocking form keeps the errno value. While it is kept, listen fails and waitWritable
    // returns -1 rather than the time-out code -2, until open clears it.
    EXPECT_EQ(b.getLastError(), ECONNREFUSED);
    EXPECT_FALSE(b.listen(1));
    EXPECT_EQ(b.waitWritable(0), -1);
    // Opening again starts afresh.
    ASSERT_TRUE(b.open());
    EXPECT_EQ(b.getLastError(), 0);
    EXPECT_TRUE(b.bind(loop(), 0));
}

TEST_P(SocketTest, ConnectTimesOutWhenNobodyAnswers)
{
    // A listener whose queue is full drops further connection requests.
    auto server = listener(0);
    const int port = portOf(*server);
    std::vector<std::unique_ptr<Socket>> fillers;
    bool timedOut = false;
    // Even with a backlog of 0 the kernel may still complete a connection or so. The loop adds
    // clients until one gets no answer, and gives up after eight.
    for (int i = 0; i < 8 && !timedOut; ++i) {
        auto c = std::make_unique<Socket>(ver(), kStream);
        ASSERT_TRUE(c->open());
        const auto start = Clock::now();
        if (!c->connect(loop(), port, 300)) {
            timedOut = true;
            // 250 instead of 300 leaves room for rounding and timer granularity, while still
            // telling a time-out from an immediate refusal.
            EXPECT_GE(msSince(start), 250);
            EXPECT_TRUE(isNonBlocking(c->getHandle()));
        }
        // Holding the clients keeps their connections open, so no close disturbs the full queue
        // before the poll with time-out 0 below.
        fillers.push_back(std::move(c));
    }
    EXPECT_TRUE(timedOut);

    // Time-out 0 polls once.
    Socket once(ver(), kStream);
    ASSERT_TRUE(once.open());
    EXPECT_FALSE(once.connect(loop(), port, 0));
}

TEST_P(SocketTest, AcceptAndReceiveTimeOut)
{
    auto server = listener();
    Socket *made = nullptr;
    // -2 is the time-out code, shared by accept, recv and the wait functions. The output pointer
    // stays null, so there is nothing to delete.
    EXPECT_EQ(server->accept(&made, 50), -2);
    EXPECT_EQ(made, nullptr);

    std::unique_ptr<Socket> client, accepted;
    connectPair(*server, client, accepted);
    char buf[8];
    EXPECT_EQ(accepted->recv(buf, sizeof buf, 50, false), -2);
    EXPECT_EQ(accepted->waitReadable(0), -2);
    EXPECT_EQ(accepted->waitWritable(0), 0);
    // Time-outs are not remembered as errors, so the same socket can be used again straight away.
    EXPECT_EQ(accepted->getLastError(), 0);

    // Non-blocking raw reads say "would block".
    ASSERT_TRUE(accepted->setNonBlocking(true));
    // -3 means that the call would have blocked, which is distinct from -2, where a given time was
    // waited in vain.
    EXPECT_EQ(accepted->recv(buf, sizeof buf), -3);
    EXPECT_EQ(accepted->send("ab", 2, true), 2);
    EXPECT_EQ(client->recv(buf, sizeof buf, 1000, false), 2);
}

TEST_P(SocketTest, SendAllGivesUpOnAFullBuffer)
{
    auto server = listener();
    std::unique_ptr<Socket> client, accepted;
    connectPair(*server, client, accepted);
    // A small send buffer fills sooner. The 8388608 bytes offered below are then far more than the
    // sending and receiving buffers take together.
    ASSERT_TRUE(client->setSendBufferSize(4096));
    ASSERT_TRUE(client->setNonBlocking(true));
    // Nobody reads: a big buffer goes out only in part.
    const std::string big(8 << 20, 'b');
    const int first = client->send(big.data(), (int)big.size(), true);
    EXPECT_GT(first, 0);
    // A partial send returns the number of bytes accepted, so a caller has to continue from that
    // offset.
    EXPECT_LT(first, (int)big.size());
    // Once the buffers are full nothing goes at all.
    int rc = 0;
    // The kernel may still move bytes to the receiver after the first send and free some room, so
    // -3 can take several rounds. The limit of 100 keeps a failure from looping endlessly.
    for (int i = 0; i < 100 && rc != -3; ++i)
        rc = client->send(big.data(), (int)big.size(), true);
    EXPECT_EQ(rc, -3);
    // With the buffers full even a single byte is turned down, and -3 comes back for this value of
    // the last argument as well.
    EXPECT_EQ(client->send(big.data(), 1, false), -3);
    EXPECT_EQ(client->getLastError(), 0);
}

TEST_P(SocketTest, PeerCloseEndsReceivingWithoutMarkingTheSocket)
{
    auto server = listener();
    std::unique_ptr<Socket> client, accepted;
    connectPair(*server, client, accepted);
    client->close();
    char buf[8];
    // An orderly close makes the kernel's receive return 0, which is passed on as -1. The last
    // error stays 0, and that tells this case from a reset.
    EXPECT_EQ(accepted->recv(buf, sizeof buf, 1000, false), -1);
    EXPECT_EQ(accepted->getLastError(), 0);
    // The end of the stream counts as readable, so the wait succeeds although the next receive
    // would fail.
    EXPECT_EQ(accepted->waitReadable(0), 0);
}

TEST_P(SocketTest, ResetIsStickyUntilOpenedAgain)
{
    auto server = listener();
    std::unique_ptr<Socket> client, accepted;
    connectPair(*server, client, accepted);
    // Closing with a zero linger time resets the connection.
    linger hard{1, 0};
    // Set through the raw handle. With lingering on and a time of zero, close sends a reset
    // instead of the normal ending.
    ASSERT_EQ(setsockopt(client->getHandle(), SOL_SOCKET, SO_LINGER, &hard, sizeof hard), 0);
    client->close();

    char buf[8];
    EXPECT_EQ(accepted->recv(buf, sizeof buf, 1000, false), -1);
    EXPECT_EQ(accepted->getLastError(), ECONNRESET);
    const auto start = Clock::now();
    // From here on the remembered ECONNRESET decides. The three calls with 5000 ms time-outs have
    // to fail within the one second checked below, and so do the option setter and the address
    // query.
    EXPECT_EQ(accepted->waitReadable(5000), -1);
    EXPECT_EQ(accepted->recv(buf, sizeof buf, 5000, false), -1);
    EXPECT_EQ(accepted->send("x", 1, 5000), -1);
    EXPECT_FALSE(accepted->setReuseAddress(true));
    InetAddr local;
    EXPECT_FALSE(accepted->getLocalAddress(local));
    EXPECT_LT(msSince(start), 1000); // refused at once, no waiting
    // The raw receive does not consult the remembered failure.
    EXPECT_EQ(accepted->recv(buf, sizeof buf), -1);
}

TEST_P(SocketTest, SendTimeoutIsSetOnlyWhenItChanges)
{
    auto server = listener();
    std::unique_ptr<Socket> client, accepted;
    connectPair(*server, client, accepted);
    // Reads the time-out from the kernel, so the value Socket reports and the value really in
    // force are checked separately.
    auto sndtimeoMs = [&] {
        timeval tv{};
        socklen_t len = sizeof tv;
        EXPECT_EQ(getsockopt(client->getHandle(), SOL_SOCKET, SO_SNDTIMEO, &tv, &len), 0);
        // The kernel splits the time: 1500 ms comes back as 1 s and 500000 microseconds, and 1 *
        // 1000 + 500000 / 1000 is 1500 again.
        return tv.tv_sec * 1000 + tv.tv_usec / 1000;
    };
    EXPECT_EQ(client->send("a", 1, 1500), 1);
    EXPECT_EQ(client->getSendTimeout(), 1500);
    EXPECT_EQ(sndtimeoMs(), 1500);
    // A negative time-out is taken as 0, which for SO_SNDTIMEO means waiting without limit.
    EXPECT_EQ(client->send("b", 1, -5), 1);
    EXPECT_EQ(client->getSendTimeout(), 0);
    EXPECT_EQ(sndtimeoMs(), 0);
    // The form without a time-out leaves the stored value as the call before set it.
    EXPECT_EQ(client->send("c", 1), 1);
    EXPECT_EQ(client->getSendTimeout(), 0);
}

TEST_P(SocketTest, OptionsAndBinding)
{
    Socket s(ver(), kStream);
    ASSERT_TRUE(s.open());
    EXPECT_TRUE(s.setNoDelay());
    EXPECT_TRUE(s.checkError());
    EXPECT_TRUE(s.setRecvBufferSize(65536));
    int size = 0;
    EXPECT_TRUE(s.getRecvBufferSize(&size));
    // Linux doubles the requested buffer size for its own bookkeeping, so the value read back is
    // compared with "at least" and not for equality.
    EXPECT_GE(size, 65536);
    EXPECT_TRUE(s.setSendBufferSize(32768));
    EXPECT_TRUE(s.getSendBufferSize(&size));
    EXPECT_GE(size, 32768);
    // Returns false even on an open, healthy socket, while reservedQuery returns true; neither
    // result says anything about the connection.
    EXPECT_FALSE(s.reservedOption1(1));
    EXPECT_TRUE(s.reservedQuery());
    int keepAlive = 0;
    socklen_t len = sizeof keepAlive;
    ASSERT_EQ(getsockopt(s.getHandle(), SOL_SOCKET, SO_KEEPALIVE, &keepAlive, &len), 0);
    // No call in this test names keep-alive, so it was switched on by one of the Socket calls
    // above.
    EXPECT_EQ(keepAlive, 1);

    // No text and no port: the any-address of the version, an ephemeral port.
    EXPECT_FALSE(s.bind(nullptr, 5000));
    ASSERT_TRUE(s.bind(nullptr));
    InetAddr local;
    ASSERT_TRUE(s.getLocalAddress(local));
    EXPECT_EQ(local.getIP(), ver() == 1 ? "0.0.0.0" : "::");
    EXPECT_GT(local.getPORT(), 0);
    EXPECT_EQ(local.getIPProtoVer(), ver());

    Socket closed(ver(), kStream);
    // Before open the handle is -1. Closing such a socket still succeeds, whereas waiting on it
    // fails at once.
    EXPECT_EQ(closed.getHandle(), -1);
    EXPECT_TRUE(closed.close());
    EXPECT_EQ(closed.waitReadable(0), -1);
}

TEST_P(SocketTest, DatagramsToAndFromAddresses)
{
    Socket a(ver(), kDatagram), b(ver(), kDatagram);
    ASSERT_TRUE(a.open());
    ASSERT_TRUE(b.open());
    // No port is given, so the kernel picks one for each socket; both are read back because each
    // side has to know the other's.
    ASSERT_TRUE(a.bind(loop()));
    ASSERT_TRUE(b.bind(loop()));
    const int portA = portOf(a);
    const int portB = portOf(b);

    InetAddr to;
    // Text and port are enough for this destination; the version is not set on it in either run.
    to.setIP(loop());
    to.setPORT((uint16_t)portB);
    EXPECT_EQ(a.sendTo("hello", 5, to), 5);
    char buf[64];
    InetAddr from;
    ASSERT_EQ(b.recvFrom(buf, sizeof buf, from, 1000), 5);
    EXPECT_EQ(std::string(buf, 5), "hello");
    EXPECT_EQ(from.getIP(), loop());
    EXPECT_EQ(from.getPORT(), portA);
    EXPECT_EQ(from.getIPProtoVer(), ver());

    // Chunked: 10 bytes in pieces of 4 are three datagrams.
    EXPECT_EQ(a.sendTo("0123456789", 10, loop(), portB, 4), 10);
    for (const char *piece : {"0123", "4567", "89"}) {
        // Receives the sender's address as text. The longest plain IPv6 text needs 46 bytes with
        // its terminator.
        char host[49];
        int port = 0;
        // This form of recvFrom takes no time-out, so the wait before it is what keeps a lost
        // datagram from blocking the test.
        ASSERT_EQ(b.waitReadable(1000), 0);
        ASSERT_EQ(b.recvFrom(buf, sizeof buf, host, port), (int)std::strlen(piece));
        EXPECT_EQ(std::string(buf, std::strlen(piece)), piece);
        EXPECT_STREQ(host, loop());
        EXPECT_EQ(port, portA);
    }

    // An empty datagram counts as a failure on both sides; a time-out is -2.
    EXPECT_EQ(a.sendTo("", 0, loop(), portB), -1);
    // -1 instead of -2 shows that the empty datagram did arrive although sendTo reported a
    // failure. The -2 on the next call shows that it was used up.
    EXPECT_EQ(b.recvFrom(buf, sizeof buf, from, 1000), -1);
    EXPECT_EQ(b.recvFrom(buf, sizeof buf, from, 50), -2);
    EXPECT_EQ(a.sendTo("x", 1, "not an address", portB), -1);

    // A datagram that does not fit is a failure that does not stick.
    EXPECT_EQ(a.sendTo("too long for it", 15, loop(), portB), 15);
    // 15 bytes do not fit into 4. The kernel drops the rest of the datagram, so the next receive
    // starts with "ok" and not with leftovers.
    EXPECT_EQ(b.recvFrom(buf, 4, from, 1000), -1);
    EXPECT_EQ(a.sendTo(reinterpret_cast<const unsigned char *>("ok"), 2, to), 2);
    EXPECT_EQ(b.recvFrom(buf, sizeof buf, from, 1000), 2);
    EXPECT_EQ(b.getLastError(), 0);
}

INSTANTIATE_TEST_SUITE_P(Loopback, SocketTest,
                         testing::Values(LoopbackAddress{1, "127.0.0.1"}, LoopbackAddress{2, "::1"}),
                         versionName);

namespace {

// A UDP port free on the any-address right now.
int freeUdpPort(int ver)
{
    Socket s(ver, kDatagram);
    EXPECT_TRUE(s.open());
    // Port 0 on the any-address yields a number that the multicast tests need beforehand, since
    // the receiver and the group address must agree on it.
    EXPECT_TRUE(s.bind(nullptr));
    InetAddr local;
    EXPECT_TRUE(s.getLocalAddress(local));
    return local.getPORT();
}

std::string readFile(const char *path)
{
    std::ifstream in(path);
    std::stringstream text;
    // Reads until the end instead of asking for the size first, because files under /proc report a
    // size of 0. A file that cannot be opened gives an empty text.
    text << in.rdbuf();
    return text.str();
}

// The lines of /proc/net/igmp that follow the "lo" device line, up to the next device.
std::string igmpGroupsOfLoopback()
{
    std::istringstream in(readFile("/proc/net/igmp"));
    std::string line, groups;
    bool inLo = false;
    while (std::getline(in, line)) {
        // Device lines start with an index and group lines with a tab. The name is matched with
        // its leading tab and a following blank or colon, so another device whose name merely
        // contains "lo" is not taken.
        if (!line.empty() && line[0] != '\t')
            inLo = line.find("\tlo ") != std::string::npos || line.find("\tlo:") != std::string::npos;
        else if (inLo)
            groups += line + "\n";
    }
    return groups;
}

} // namespace

TEST(SocketMulticast, IPv4JoinOnTheBoundInterface)
{
    Socket s(1, kDatagram);
    ASSERT_TRUE(s.open());
    ASSERT_TRUE(s.bind("127.0.0.1"));
    InetAddr group;
    group.setIP("239.255.77.11");
    ASSERT_TRUE(s.joinMulticastGroup(group));
    // 239.255.77.11 as the kernel prints it (network order read as a host word).
    EXPECT_NE(igmpGroupsOfLoopback().find("0B4DFFEF"), std::string::npos) << readFile("/proc/net/igmp");
}

TEST(SocketMulticast, IPv4DeliveryOnLoopback)
{
    const int port = freeUdpPort(1);
    Socket receiver(1, kDatagram);
    ASSERT_TRUE(receiver.open());
    ASSERT_TRUE(receiver.setReuseAddress(true));
    ASSERT_TRUE(receiver.bind("0.0.0.0", port));
    InetAddr group;
    group.setIP("239.255.77.12");
    group.setPORT((uint16_t)port);
    ASSERT_TRUE(receiver.joinMulticastGroupOn(group, "lo"));
    // An unknown interface name fails without undoing the membership on lo, which the delivery
    // below depends on.
    EXPECT_FALSE(receiver.joinMulticastGroupOn(group, "no-such-if0"));

    // Sent from the loopback address, the datagram leaves through lo.
    Socket sender(1, kDatagram);
    ASSERT_TRUE(sender.open());
    ASSERT_TRUE(sender.bind("127.0.0.1"));
    ASSERT_EQ(sender.sendTo("group", 5, group), 5);
    char buf[16];
    InetAddr from;
    ASSERT_EQ(receiver.recvFrom(buf, sizeof buf, from, 1000), 5);
    EXPECT_EQ(std::string(buf, 5), "group");
    EXPECT_EQ(from.getIP(), "127.0.0.1");
}

TEST(SocketMulticast, IPv6JoinOnTheGroupsScope)
{
    const int port = freeUdpPort(2);
    Socket s(2, kDatagram);
    ASSERT_TRUE(s.open());
    InetAddr group;
    // Addresses starting with ff12 are link-local in scope, so the group is complete only with an
    // interface, given after the percent sign.
    group.setIP("ff12::7711%lo");
    group.setPORT((uint16_t)port);
    group.setIPProtoVer(2);
    // Binds as well as joins: no bind is called here, yet the local port checked below is the
    // group's.
    ASSERT_TRUE(s.listenMulticast(group));
    // The kernel lists IPv6 groups as 32 hexadecimal digits without colons, so the zeros that "::"
    // stands for are written out.
    EXPECT_NE(readFile("/proc/net/igmp6").find("ff120000000000000000000000007711"), std::string::npos);
    InetAddr local;
    ASSERT_TRUE(s.getLocalAddress(local));
    EXPECT_EQ(local.getPORT(), port);

    group.setIP("ff12::7711%no-such-if0");
    EXPECT_FALSE(s.joinMulticastGroup(group));
}

TEST(SocketMulticast, IPv6DeliveryOnAMulticastInterface)
{
    // The loopback interface carries no IPv6 multicast routes; use the first
    // interface that does, with the sender's own copy looped back.
    std::string name;
    ifaddrs *list = nullptr;
    ASSERT_EQ(getifaddrs(&list), 0);
    // An entry may have no address, hence the null check before the family is read. The search
    // ends at the first match.
    for (ifaddrs *it = list; it && name.empty(); it = it->ifa_next)
        if (it->ifa_addr && it->ifa_addr->sa_family == AF_INET6 && (it->ifa_flags & IFF_UP) &&
            (it->ifa_flags & IFF_MULTICAST) && !(it->ifa_flags & IFF_LOOPBACK))
            name = it->ifa_name;
    // The name was copied into a string, so the list can be released before it is used.
    freeifaddrs(list);
    if (name.empty())
        GTEST_SKIP() << "no IPv6 multicast interface on this machine";

    const int port = freeUdpPort(2);
    Socket receiver(2, kDatagram);
    ASSERT_TRUE(receiver.open());
    InetAddr group;
    group.setIP("ff12::7712%" + name);
    group.setPORT((uint16_t)port);
    group.setIPProtoVer(2);
    ASSERT_TRUE(receiver.listenMulticast(group));

    Socket sender(2, kDatagram);
    ASSERT_TRUE(sender.open());
    // The sender neither binds nor joins; the scope in the group address selects the interface for
    // it.
    ASSERT_EQ(sender.sendTo("six", 3, group), 3);
    char buf[16];
    InetAddr from;
    ASSERT_EQ(receiver.recvFrom(buf, sizeof buf, from, 1000), 3);
    EXPECT_EQ(std::string(buf, 3), "six");
}

TEST(SocketMulticast, OtherVersionsJoinNothing)
{
    // With version 3 the socket is not even opened, so the true returned by the join cannot stand
    // for a real membership.
    Socket s(3, kDatagram);
    InetAddr group;
    group.setIP("239.255.77.13");
    EXPECT_TRUE(s.joinMulticastGroup(group));
    EXPECT_EQ(s.getIPProtoVer(), 3);
}
