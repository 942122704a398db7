// Address classification, resolution and local address enumeration.
#include "api/Morvane.h"
#include "domain/records/CoreDeviceRecords.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

struct IPToolTestAccess
{
    static int dtob(IPTool &t, int value, char *out) { return t.dtob(value, out); }
};

TEST(IPTool, ClassifiesAddressTexts)
{
    struct Case
    {
        const char *text;
        bool valid;
        int version;
    };
    const Case cases[] = {
        {"192.168.1.1", true, 1},
        {"192.168.1.254:8000", true, 1},
        {"010.001.002.003", true, 1},
        {"1:2.3.4.5", true, 1},
        {"0.0.0.0", true, 1},
        {"249.250.251.254", true, 1},
        {"192.168.1.255", false, 0},
        {"256.1.1.1", false, 0},
        {"1.260.1.1", false, 0},
        {"1.2.3", false, 0},
        {"1.2.3.4.5", false, 0},
        {"1.2.3.4.", false, 0},
        {"1..3.4", false, 0},
        {"1.2.3.4:0", false, 0},
        {"1.2.3.4:70000", false, 0},
        {"1.2.3.4:99999999999999999999", false, 0},
        {"1.2.3.1000", false, 0},
        {"fe80::1", true, 2},
        {"::", true, 2},
        {"FE80::1/64", true, 2},
        {"fe80::1/128", true, 2},
        {"1234", true, 2},
        {"cafe", true, 2},
        {"", true, 2},
        {"1:2:3:4:5:6:7:8", true, 2},
        {"12345", false, 0},
        {"1:2:3:4:5:6:7:8:9", false, 0},
        {"::ffff:1.2.3.4", false, 0},
        {"fe80::1/129", false, 0},
        {"fe80::1/-1", false, 0},
        {"fe80::g", false, 0},
        {"host.example", false, 0},
        {"1.2.3.4 ", false, 0},
    };
    IPTool tool;
    for (const Case &c : cases) {
        int version = 0;
        EXPECT_EQ(tool.checkIPAddress(c.text, version), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(version, c.version) << '"' << c.text << '"';
    }
    int version = 7;
    EXPECT_FALSE(tool.checkIPAddress(nullptr, version));
    EXPECT_EQ(version, 7);
}

TEST(IPTool, InetAddrFromLiteralsAndNames)
{
    IPTool tool;
    InetAddr a;
    a.setPORT(8000);
    ASSERT_TRUE(tool.getInetAddr("192.168.1.10:8000", a));
    EXPECT_EQ(a.getIP(), "192.168.1.10:8000");
    EXPECT_EQ(a.getIPProtoVer(), 1);
    EXPECT_EQ(a.getPORT(), 8000); // never touched

    ASSERT_TRUE(tool.getInetAddr("fe80::1", a));
    EXPECT_EQ(a.getIP(), "fe80::1");
    EXPECT_EQ(a.getIPProtoVer(), 2);

    // Names resolve; "localhost" is in every hosts file.
    ASSERT_TRUE(tool.getInetAddr("localhost", a));
    EXPECT_TRUE(a.getIP() == "127.0.0.1" || a.getIP() == "::1") << a.getIP();
    EXPECT_EQ(a.getIPProtoVer(), a.getIP() == "::1" ? 2 : 1);

    InetAddr untouched;
    untouched.setIP("keep");
    untouched.setIPProtoVer(9);
    EXPECT_FALSE(tool.getInetAddr(nullptr, untouched));
    EXPECT_FALSE(tool.getInetAddr("no-such-host.invalid", untouched));
    EXPECT_FALSE(tool.getIPbyHostname(nullptr, untouched));
    EXPECT_EQ(untouched.getIP(), "keep");
    EXPECT_EQ(untouched.getIPProtoVer(), 9);
}

// A host name made only of hexadecimal letters is still a host name: it is
// resolved, not stored as an IPv6 address that nothing can connect to.
TEST(IPTool, HexLookingHostNamesAreResolved)
{
    IPTool tool;
    InetAddr a;
    a.setIP("keep");
    a.setIPProtoVer(9);
    EXPECT_FALSE(tool.getInetAddr("bad.invalid", a));
    // "cafe" and "bad" are not in the hosts file: they fail like any unknown name.
    EXPECT_FALSE(tool.getInetAddr("cafe", a));
    EXPECT_FALSE(tool.getInetAddr("bad", a));
    EXPECT_EQ(a.getIP(), "keep");
    EXPECT_EQ(a.getIPProtoVer(), 9);
}

TEST(IPTool, EnumeratesLocalAddressesOfOneVersion)
{
    std::set<std::string> v4;
    int v6 = 0;
    ifaddrs *list = nullptr;
    ASSERT_EQ(getifaddrs(&list), 0);
    for (ifaddrs *it = list; it; it = it->ifa_next) {
        if (!it->ifa_addr || !(it->ifa_flags & IFF_UP))
            continue;
        char text[64];
        if (it->ifa_addr->sa_family == AF_INET) {
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in *>(it->ifa_addr)->sin_addr, text, sizeof text);
            v4.insert(text);
        } else if (it->ifa_addr->sa_family == AF_INET6 &&
                   !IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<sockaddr_in6 *>(it->ifa_addr)->sin6_addr)) {
            ++v6;
        }
    }
    freeifaddrs(list);

    IPTool tool;
    char out[49];
    EXPECT_FALSE(tool.getEnumIP(0, out));
    ASSERT_TRUE(tool.enumIPList(1));
    ASSERT_GT(tool.getEnumIPNum(), 0);
    std::set<std::string> listed;
    for (int i = 0; i < tool.getEnumIPNum(); ++i) {
        ASSERT_TRUE(tool.getEnumIP(i, out));
        listed.insert(out);
    }
    EXPECT_EQ(listed, v4);
    EXPECT_FALSE(tool.getEnumIP(tool.getEnumIPNum(), out));
    EXPECT_FALSE(tool.getEnumIP(-1, out));
    EXPECT_FALSE(tool.getEnumIP(0, nullptr));

    // IPv6: the list is replaced, holds every address but the loopback one,
    // link-local ones with their scope.
    ASSERT_TRUE(tool.enumIPList(2));
    EXPECT_EQ(tool.getEnumIPNum(), std::min(v6, 30));
    for (int i = 0; i < tool.getEnumIPNum(); ++i) {
        ASSERT_TRUE(tool.getEnumIP(i, out));
        EXPECT_LE(std::strlen(out), 48u);
        std::string address(out);
        address = address.substr(0, address.find('%'));
        in6_addr parsed{};
        ASSERT_EQ(inet_pton(AF_INET6, address.c_str(), &parsed), 1) << out;
        EXPECT_FALSE(IN6_IS_ADDR_LOOPBACK(&parsed)) << out;
    }

    IPTool copy;
    copy = tool;
    EXPECT_EQ(copy.getEnumIPNum(), tool.getEnumIPNum());
}

TEST(IPTool, LocalIPAndPlaceholders)
{
    IPTool tool;
    char ip[16] = {0};
    if (tool.getLocalIP(0, ip)) {
        in_addr parsed{};
        EXPECT_EQ(inet_pton(AF_INET, ip, &parsed), 1) << ip;
    }
    EXPECT_FALSE(tool.getLocalIP(0, nullptr));

    char untouched[8] = "same";
    int mask = 5;
    EXPECT_TRUE(tool.get3GIP(0, untouched));
    EXPECT_TRUE(tool.getAdslIP(0, untouched));
    EXPECT_TRUE(tool.getEthIP(0, untouched));
    EXPECT_TRUE(tool.getMacAddr(untouched));
    EXPECT_TRUE(tool.getIpv6Mask(mask));
    EXPECT_STREQ(untouched, "same");
    EXPECT_EQ(mask, 5);
}

TEST(IPTool, BinaryDigits)
{
    IPTool tool;
    char out[40];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(IPToolTestAccess::dtob(tool, 6, out), 3);
    EXPECT_EQ(std::string(out, 4), "110#");
    EXPECT_EQ(IPToolTestAccess::dtob(tool, 0, out), 0);
    EXPECT_EQ(IPToolTestAccess::dtob(tool, -3, out), -1);
    EXPECT_EQ(IPToolTestAccess::dtob(tool, 0x7fffffff, out), 31);
    EXPECT_EQ(std::string(out, 31), std::string(31, '1'));
}
