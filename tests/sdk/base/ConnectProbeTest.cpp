// Reachability of many loopback addresses at once.
#include "base/ConnectProbe.h"
#include "base/Socket.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The version is 1 for IPv4 and 2 for IPv6 in these tests.
InetAddr address(const char *ip, int port, int ver)
{
    InetAddr a;
    a.setIP(ip);
    a.setPORT((uint16_t)port);
    a.setIPProtoVer(ver);
    return a;
}

// Binding to port 0 lets the system pick a free port, which is read back into `port`. The caller
// must keep the returned socket for as long as connections should succeed.
std::unique_ptr<Socket> listenOn(const char *ip, int ver, int backlog, int &port)
{
    auto s = std::make_unique<Socket>(ver, 1);
    EXPECT_TRUE(s->open());
    EXPECT_TRUE(s->bind(ip, 0));
    EXPECT_TRUE(s->listen(backlog));
    InetAddr local;
    EXPECT_TRUE(s->getLocalAddress(local));
    port = local.getPORT();
    return s;
}

// The socket is bound but never listens, so a connection to its port is refused.
int unusedPort(const char *ip, int ver)
{
    Socket s(ver, 1);
    EXPECT_TRUE(s.open());
    EXPECT_TRUE(s.bind(ip, 0));
    InetAddr local;
    EXPECT_TRUE(s.getLocalAddress(local));
    return local.getPORT();
}

} // namespace

TEST(ConnectProbe, ReportsAcceptingAddressesOfBothVersions)
{
    int port4 = 0, port6 = 0;
    auto l4 = listenOn("127.0.0.1", 1, 8, port4);
    auto l6 = listenOn("::1", 2, 8, port6);
    const int closed = unusedPort("127.0.0.1", 1);

    ConnectProbe probe;
    ASSERT_TRUE(probe.add(address("127.0.0.1", port4, 1)));
    ASSERT_TRUE(probe.add(address("127.0.0.1", closed, 1))); // refuses
    ASSERT_TRUE(probe.add(address("localhost", port4, 1)));  // not numeric: skipped
    ASSERT_TRUE(probe.add(address("::1", port6, 2)));
    // The non-numeric address still counts as a candidate; it is only missing from the result.
    EXPECT_EQ(probe.candidates.size(), 4u);

    EXPECT_EQ(probe.probe(1000), 2);
    std::set<std::string> found;
    for (const InetAddr &a : probe.reachable)
        found.insert(a.getIP());
    EXPECT_EQ(found, (std::set<std::string>{"127.0.0.1", "::1"}));
    for (const InetAddr &a : probe.reachable)
        EXPECT_EQ(a.getPORT(), a.getIPProtoVer() == 2 ? port6 : port4);

    // closeAll drops the candidates but keeps the result of the last probe.
    probe.closeAll();
    EXPECT_TRUE(probe.candidates.empty());
    EXPECT_EQ(probe.reachable.size(), 2u);
}

TEST(ConnectProbe, EmptyProbeAnswersAtOnce)
{
    ConnectProbe probe;
    // With no candidates a negative timeout does not matter: the answer is 0.
    EXPECT_EQ(probe.probe(-1), 0);
}

TEST(ConnectProbe, MoreThanOneBatch)
{
    int port = 0;
    // Nothing accepts these connections, so the backlog has to hold all 66 that succeed.
    auto l = listenOn("127.0.0.1", 1, 256, port);
    const int closed = unusedPort("127.0.0.1", 1);
    ConnectProbe probe;
    // 100 candidates: two batches (64 and 36); every third one refuses.
    int expected = 0;
    // The indices 0, 3, up to 99 refuse, which is 34 of the 100 and leaves 66 expected.
    for (int i = 0; i < 100; ++i) {
        const bool open = i % 3 != 0;
        expected += open;
        ASSERT_TRUE(probe.add(address("127.0.0.1", open ? port : closed, 1)));
    }
    EXPECT_EQ(probe.probe(2000), expected);
}
